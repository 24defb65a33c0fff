// The list box control's widget: single selection, rows holding exact bytes.
#pragma once

#include "platform/qt/control_qt.h"

#include <QListWidget>

class ListBoxWidget : public QListWidget {
public:
    ListBoxWidget(QWidget* host, HWND control, DWORD style);

    int add(const QByteArray& text);
    int insert(int index, const QByteArray& text);
    int remove(int index);
    void reset();
    bool text_of(int index, std::string* text) const;
    int selection() const;
    bool select(int index);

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
