// The list box control's widget: single selection, rows holding exact bytes.
#pragma once

#include "platform/qt/control_qt.h"

#include <QListWidget>

class ListBoxWidget : public QListWidget {
    Q_OBJECT

public:
    ListBoxWidget(QWidget* parent, HWND control, DWORD style);

    int add_row(const QByteArray& text);
    int insert_row(int index, const QByteArray& text);
    int remove_row(int index);
    void clear_rows();
    bool row_text(int index, std::string* text) const;
    int selected_row() const;
    bool select_row(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void selection_changed();
    void notify(WORD code);

    HWND m_control;
    bool m_notify;
    bool m_sorted;
    int m_quiet = 0;        // > 0 while the program itself changes rows or the selection
    bool m_in_mouse = false;
};
