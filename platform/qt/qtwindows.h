// The Qt side of windows, for controls written as Qt widgets (platform/qt only).
// Provides: widget_for, hwnd_for, WidgetFactory, register_widget_factory.
// Not provided: anything outside platform/qt may include this header.
//
// Every window has one QWidget. A plain window gets a surface widget that shows the window's
// surface and reports its input; a window of a class with a registered factory gets the
// widget the factory makes (a push button, a list box ...), parented to the parent's widget.
#pragma once

#include "platform/qt/screen.h"
#include "platform/user/window.h"

class QWidget;

namespace screen {

QWidget* widget_for(HWND hwnd);          // null for a window without one
HWND hwnd_for(const QWidget* widget);    // the window of the widget or of its nearest ancestor

// Makes the widget for a new window of a class; `parent` is the parent window's widget (null
// for a top-level window). The factory returns null to refuse, which fails CreateWindow.
using WidgetFactory = QWidget* (*)(const NativeSpec& spec, QWidget* parent);

// Class names compare without regard to letter case; a later registration replaces one.
void register_widget_factory(const char* class_name, WidgetFactory factory);

}  // namespace screen
