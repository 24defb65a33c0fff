// What a user does to the Qt screen's widgets, for tests of the layers above it: keys as Qt
// delivers them to a widget, clicks, typing, the focus and the active window.
// Provides: Key, Modifiers, press, press_in_focus, type, select_all, click, click_in_list,
//   double_click_in_list, close_window, give_focus, has_qt_focus, activate, modal_open.
// Not provided: keys from a real keyboard (support/xserver.h types them through an X server).
#pragma once

#include "platform/wintypes.h"

#include <string>

namespace probe {

// Backtab is what Qt delivers for Shift+Tab; keypad_enter is the Enter key of the number pad.
enum class Key { tab, backtab, enter, keypad_enter, escape, space, up, down, end, shift, alt, f4, f10, a, x };

struct Modifiers {
    bool shift = false;
    bool alt = false;
};

void press(HWND hwnd, Key key, Modifiers modifiers = {});  // to the window's widget
bool press_in_focus(Key key, Modifiers modifiers = {});     // false when no widget has the focus
void type(HWND hwnd, const std::string& text);
void select_all(HWND edit);  // selects the whole text of an edit field
void click(HWND hwnd);  // the left button, at the widget's centre

// In a list's rows area (its viewport), at a point of it.
void click_in_list(HWND list, POINT at);
void double_click_in_list(HWND list, POINT at);

void close_window(HWND hwnd);  // as the window manager's close button does
void give_focus(HWND hwnd);    // Qt's focus, as a click on the widget would give it
bool has_qt_focus(HWND hwnd);  // the widget is the application's focus widget
bool activate(HWND hwnd);      // makes the window active and waits until Qt says so
bool modal_open();             // a modal window (a message box) is up

}  // namespace probe
