// What the window layer needs from a screen: native windows that show a surface or a
// control's state, the loop's waiting and waking, cursors and icons, the dialog font, help.
// Provides: Screen, NativeShow, NativeSpec, ListBoxMetrics, NativeWindow, install_screen, the_screen.
// Not provided: any rule of the windows or controls; those stay in platform/user, which
//   hands the screen what to show and hears back what the user did (screenevents.h).
//
// The programs' entry point installs a real screen before WinMain; tests install their own.
// Until one is installed the layer runs on a screen that makes no windows (every
// CreateWindow fails with the reason) but whose loop still waits and wakes.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/refusal.h"
#include "platform/user/port/controlstate.h"
#include "platform/user/port/messagebox.h"
#include "platform/wintypes.h"

#include <cstddef>
#include <memory>
#include <string>

namespace port {

enum class NativeShow { hide, normal, minimized, maximized, covering };

// A list box as the screen draws it, in pixels: one row, and what the frame and a sideways
// scroll bar take of the list's height.
struct ListBoxMetrics {
    int row_height = 0;    // 0: not known (the list keeps the height it is given)
    int frame = 0;         // the frame's top and bottom together
    int sideways_bar = 0;  // a horizontal scroll bar below the rows, while it shows
};

struct NativeSpec {
    HWND hwnd;
    HWND parent;                  // null for a top-level window
    const char* class_name;
    const char* title;
    DWORD style;
    DWORD ex_style;
    RECT rect;                    // screen coordinates, or the parent's surface coordinates
    const ControlState* control;  // what a control shows; null for a plain surface window.
                                  // It lives until destroy_window.
};

// What the screen keeps for one of its windows (its native widget, say). The window's record
// owns it, so it goes with the window; the screen reads it back through native_window()
// (screenevents.h).
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
};

class Screen {
public:
    virtual ~Screen() = default;

    // Starting: refused, with the reason, when there is no display to show windows on.
    virtual Result<void> start() = 0;
    virtual RECT geometry() = 0;  // the primary screen, in screen coordinates
    // The primary screen as a window covering it counts it: in pixels of its surface, which
    // may be squares of several device pixels on a scaled screen.
    virtual RECT covering_geometry() { return geometry(); }

    // Native windows, one per HWND: null when the screen cannot make it. destroy_window comes
    // while the window's record, with what create_window gave, still exists.
    virtual std::unique_ptr<NativeWindow> create_window(const NativeSpec& spec) = 0;
    virtual void destroy_window(HWND hwnd) = 0;
    virtual void show_window(HWND hwnd, NativeShow how) = 0;
    virtual void move_window(HWND hwnd, RECT rect) = 0;
    virtual void set_title(HWND hwnd, const char* text) = 0;
    virtual void set_enabled(HWND hwnd, bool enabled) = 0;
    virtual void set_focus(HWND hwnd) = 0;
    virtual void set_cursor(HWND hwnd, HCURSOR cursor) = 0;
    virtual void set_icon(HWND hwnd, HICON icon) = 0;
    // That part of the surface changed. A top-level window shows nothing until its first
    // present (the window layer presents every shown window once its first update is gone),
    // so its first frame holds its first picture; the screen never asks for a paint.
    virtual void present(HWND hwnd, RECT surface_rect) = 0;
    virtual void keep_awake(HWND hwnd, bool awake) = 0;  // hold off blanking while it covers

    // Controls: the state changed as `update` says; `state` is the one given at creation.
    virtual void update_control(HWND control, const ControlState& state,
                                ControlUpdate update) = 0;
    virtual int list_page_rows(HWND control) = 0;  // whole rows in view, at least 1
    virtual ListBoxMetrics list_box_metrics(HWND control) = 0;  // in its font and style
    virtual void show_bitmap(HWND control, const BitmapView& bitmap) = 0;  // copied

    // Dialogs: the width of "A".."Z" and "a".."z" together and the line height of the dialog
    // font (false: no screen to measure on); a dialog's frame once its controls exist.
    virtual bool dialog_font_metrics(int* letters_width, int* height) = 0;
    // The pixel width of one line of text in the dialog font, as a control draws it (0: none).
    virtual int dialog_text_width(const std::string& text) = 0;
    virtual void finish_dialog(HWND dialog) = 0;

    // The loop: handle what is queued; wait until something happens (-1: no limit); wake.
    virtual void pump() = 0;
    virtual void wait(int timeout_ms) = 0;
    virtual void wake() = 0;

    // Cursors and icons from ICO / CUR bytes (checked; null when malformed), and the system's.
    virtual HCURSOR cursor_from_file(const unsigned char* data, std::size_t size) = 0;
    virtual HICON icon_from_file(const unsigned char* data, std::size_t size) = 0;
    virtual HCURSOR system_cursor(unsigned id) = 0;
    virtual HICON system_icon(unsigned id) = 0;

    // A modal message box: waits until a button is chosen and gives its id (0: none shown).
    virtual int message_box(const MessageBoxSpec& spec) = 0;

    // The help window, beside `owner`'s (when not null): an HTML page (false when it cannot
    // be shown), a plain message, closing.
    virtual bool show_help_page(const std::string& host_path, HWND owner) = 0;
    virtual void show_help_message(const std::string& title, const std::string& text,
                                   HWND owner) = 0;
    virtual void close_help() = 0;
};

// Null puts back the screen without windows. The screen must outlive its use.
void install_screen(Screen* screen);
Screen& the_screen();

}  // namespace port
