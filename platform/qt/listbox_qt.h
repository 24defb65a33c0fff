// The list box control's view: the window layer's rows, selection and top row in a QListView.
// Provides: ListBoxWidget, behind make_list_box, update_list_box, list_view_page_rows and
//   list_view_metrics.
// Not provided: multiple selection, owner-drawn rows.
//
// Rows are drawn whole, never shortened: the list scrolls sideways when a row is wider than
// it, and such a row offers its whole text as its tooltip and accessible description.
//
// The window layer gives a list the height of its frame and whole rows (integral height), with
// room for a sideways scroll bar under them when its style has WS_HSCROLL. Rows stay whole
// when the bar's room is not taken, or a bar the style does not have takes room from the rows:
// what is left below the last whole row stays empty. A list with LBS_NOINTEGRALHEIGHT shows
// the part of a row that fits at its foot.
//
// The view never changes the selection itself: clicks and scrolling are reported to the window
// layer, which decides and hands back the new state (the keys never reach the view at all).
// Appends are stored by the layer without telling the view, which learns of them in one batch
// (ListRows): before anything that could let Qt use or show a row count of its own, before a
// selection or a scroll is shown, and at the start of every event the widget or its viewport
// handles; a posted event makes sure one comes soon after the first append of a batch.
//
// The focus is drawn as the old list box drew it, plainly whatever the style: a dotted
// rectangle around the selected row (the top row when none is selected), or just inside the
// frame when the list is empty.
#pragma once

#include "platform/qt/control_qt.h"
#include "platform/qt/listrows_qt.h"
#include "platform/qt/rowwidths.h"

#include <QListView>

class ListBoxWidget : public QListView {
    Q_OBJECT

public:
    ListBoxWidget(QWidget* parent, HWND control, DWORD style, const port::ListBoxState* state);

    void show_change(port::ControlUpdate update);
    int page_rows();
    port::ListBoxMetrics metrics();
    void detach();

    int row_height() const;
    int row_extent() const;  // the width every row is laid out in: the widest row's
    bool is_cut(const std::string& row) const;  // wider than the list shows

    // For assistive technologies: the rows as shown, and a row chosen as the mouse would.
    // Reading changes nothing: rows appended meanwhile reach a reader when the view shows
    // them, so a reader's question never makes the list forget the row it asks about.
    int row_count() const;
    QString row_text(int row, int role = Qt::DisplayRole) const;  // a role of the rows' model
    int selected_row() const;
    QRect row_rect(int row) const;        // in the viewport's coordinates
    void choose_row(int row, bool open);  // a click, or with `open` a double click

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void announce_rows();
    void show_selection();
    void show_top();
    int row_at(const QMouseEvent& event) const;
    int text_margin() const;
    void widths_changed(int widest_before);
    void keep_whole_rows();
    void paint_spare_room();
    void draw_focus();

    ListRows* m_rows = nullptr;  // a child object; null only while it is being made
    const port::ListBoxState* m_state;
    HWND m_control;
    RowWidths m_widths;
    int m_applying = 0;      // > 0 while the view shows the layer's state
    bool m_whole_rows;       // without LBS_NOINTEGRALHEIGHT
};
