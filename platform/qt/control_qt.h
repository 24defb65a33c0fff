// Inside the control views: what the widget files share.
#pragma once

#include "platform/qt/controlnative.h"
#include "platform/qt/qtstrings.h"
#include "platform/qt/qtwindows.h"

#include <QWidget>

// Hands the keys the window layer handles (Tab, Return, Escape, arrows, Home, End, Page Up and
// Down, without Ctrl or Alt) pressed in `widget` to it before the widget or Qt's own focus
// chain sees them; the widget gets those the layer leaves.
void route_dialog_keys(QWidget* widget, HWND control);

// The widget of `control` when it is a `Widget`; null otherwise.
template <typename Widget>
Widget* control_widget(HWND control)
{
    return qobject_cast<Widget*>(screen::widget_for(control));
}

// The widget factories of the control classes.
QWidget* make_push_button(const port::NativeSpec& spec, QWidget* parent);
QWidget* make_list_box(const port::NativeSpec& spec, QWidget* parent);
QWidget* make_edit(const port::NativeSpec& spec, QWidget* parent);
QWidget* make_static_text(const port::NativeSpec& spec, QWidget* parent);
QWidget* make_borbtn(const port::NativeSpec& spec, QWidget* parent);

// Each kind's share of update_control_view.
void update_push_button(QWidget* widget, const port::ControlState& state, port::ControlUpdate update);
void update_list_box(QWidget* widget, const port::ControlState& state, port::ControlUpdate update);
void update_edit(QWidget* widget, const port::ControlState& state, port::ControlUpdate update);
void update_static_text(QWidget* widget, const port::ControlState& state);
