// The list box control's widget: single selection, rows holding exact bytes.
// Provides: ListBoxWidget, a QListView over ListRows, behind make_list_box and native_list_*.
// Not provided: multiple selection, owner-drawn rows, styles other than LBS_NOTIFY and LBS_SORT.
#pragma once

#include "platform/qt/control_qt.h"
#include "platform/qt/listrows_qt.h"

#include <QListView>

#include <string>

// Appends are stored without telling the view, which learns of them in one batch. The rule
// that keeps the view true to the rows: the rows not yet announced are always the last
// ones, and they are announced before anything that could let Qt use or show a row count of
// its own: before any other change of the rows (ListRows does it), before a selection or a
// scroll, and at the start of every event the widget or its viewport handles (event() and
// viewportEvent()); a posted event makes sure one comes soon after the first append of a
// batch. Our own count and text calls read the stored rows, so they never wait for it.
class ListBoxWidget : public QListView {
    Q_OBJECT

public:
    ListBoxWidget(QWidget* parent, HWND control, DWORD style);

    int add_row(std::string text);
    int insert_row(int index, std::string text);
    int remove_row(int index);
    void clear_rows();
    int row_count() const { return m_rows->size(); }
    bool row_text(int index, std::string* text) const;
    int selected_row() const;
    bool select_row(int index);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int append_row(std::string text);
    void announce_rows();
    void selection_changed();
    void notify(WORD code);

    ListRows* m_rows = nullptr;  // a child object; null only while it is being made
    HWND m_control;
    bool m_notify;
    bool m_sorted;
    int m_quiet = 0;        // > 0 while the program itself changes rows or the selection
    bool m_in_mouse = false;
};
