// Inside the native controls: what the widget files share.
#pragma once

#include "platform/qt/controlnative.h"
#include "platform/qt/qtstrings.h"
#include "platform/qt/qtwindows.h"

#include <QWidget>

// Reports a notification of `control` to the dialog layer.
void report_notification(HWND control, WORD code);

// Hands the dialog keys (Tab, Shift+Tab, Return, Enter, Escape) pressed in `widget` to the
// dialog layer before the widget or Qt's own focus chain sees them.
void route_dialog_keys(QWidget* widget, HWND control);

// The widget of `control` when it is a `Widget`; null otherwise.
template <typename Widget>
Widget* control_widget(HWND control)
{
    return qobject_cast<Widget*>(screen::widget_for(control));
}

// The widget factories of the control classes.
QWidget* make_push_button(HWND control, QWidget* parent, const CREATESTRUCT& create);
QWidget* make_list_box(HWND control, QWidget* parent, const CREATESTRUCT& create);
QWidget* make_edit(HWND control, QWidget* parent, const CREATESTRUCT& create);
QWidget* make_static_text(HWND control, QWidget* parent, const CREATESTRUCT& create);
QWidget* make_borbtn(HWND control, QWidget* parent, const CREATESTRUCT& create);
