/*
 * Implements the window layer's screen interface, mostly by handing each call to the Qt function
 * that does the work. Its own part is the choice by show role: for a saver, sizes come from the
 * saver's window, and the covering window is attached to that window and presented there instead
 * of being shown. start() has to succeed before windows are created, since native_create returns
 * null while no screen is running and the control factories are registered there. One instance
 * serves the whole program.
 */
#include "platform/qt/qtscreen.h"

#include "platform/qt/controlnative.h"
#include "platform/qt/dialogfont.h"
#include "platform/qt/accessible.h"
#include "platform/qt/helpviewer.h"
#include "platform/qt/listbox_qt.h"
#include "platform/qt/messagebox_qt.h"
#include "platform/qt/qtwindows.h"
#include "platform/qt/saverwindow.h"
#include "platform/qt/screen.h"
#include "platform/qt/textraster.h"
#include "platform/qt/showrole.h"

namespace {

class QtScreen final : public port::Screen {
public:
    Result<void> start() override
    {
        // A failed start is handed back as it is, and no control factories are registered.
        if (Result<void> started = screen::screen_start(); !started.ok())
            return started;
        register_control_widgets();
        return {};
    }
    // A saver draws into the daemon's window: that is all the screen it has.
    RECT geometry() override
    {
        return saver() ? screen::saver_window_rect() : screen::screen_geometry();
    }
    RECT covering_geometry() override
    {
        return saver() ? screen::saver_window_rect() : screen::covering_screen_geometry();
    }

    std::unique_ptr<port::NativeWindow> create_window(const port::NativeSpec& spec) override
    {
        // Null when the screen is not running or the class's factory refuses.
        return screen::native_create(spec);
    }
    void destroy_window(HWND hwnd) override
    {
        // native_destroy only schedules the widget's deletion, so the list box outlives this call
        // and must let go of its rows now.
        if (auto* list = control_widget<ListBoxWidget>(hwnd))
            list->detach();  // its rows go with the window's state
        // Does nothing for a window that is not attached. An attached one still has a widget from
        // create_window, so native_destroy follows in either case.
        screen::detach_saver_window(hwnd);
        screen::native_destroy(hwnd);
    }
    void show_window(HWND hwnd, port::NativeShow how) override
    {
        // Once attached, a window ignores later show requests: covering attaches it, and a hide
        // after that reaches neither branch. Other windows of a saver are shown as usual. Only one
        // window can be attached, so a second covering one is neither attached nor shown.
        if (saver() && how == port::NativeShow::covering)
            screen::attach_saver_window(hwnd);  // no window, covers or pointer of its own
        else if (!screen::is_saver_window(hwnd))
            screen::native_show(hwnd, how);
    }
    void move_window(HWND hwnd, RECT rect) override { screen::native_set_geometry(hwnd, rect); }
    void set_title(HWND hwnd, const char* text) override { screen::native_set_title(hwnd, text); }
    void set_enabled(HWND hwnd, bool enabled) override { screen::native_set_enabled(hwnd, enabled); }
    void set_focus(HWND hwnd) override { screen::native_set_focus(hwnd); }
    void set_cursor(HWND hwnd, HCURSOR cursor) override { screen::native_set_cursor(hwnd, cursor); }
    void set_icon(HWND hwnd, HICON icon) override { screen::native_set_icon(hwnd, icon); }
    void present(HWND hwnd, RECT rect) override
    {
        // Decided by window, not by role: a saver's other windows still present through their own
        // widgets.
        if (screen::is_saver_window(hwnd))
            screen::present_in_saver_window(hwnd, rect);
        else
            screen::native_present(hwnd, rect);
    }
    // A saver is what the blanking shows: it never holds it off.
    void keep_awake(HWND hwnd, bool awake) override
    {
        if (!saver())
            screen::keep_screen_awake(hwnd, awake);
    }

    void update_control(HWND control, const port::ControlState& state,
                        port::ControlUpdate update) override
    {
        update_control_view(control, state, update);
    }
    int list_page_rows(HWND control) override { return list_view_page_rows(control); }
    port::ListBoxMetrics list_box_metrics(HWND control) override
    {
        return list_view_metrics(control);
    }
    void show_bitmap(HWND control, const BitmapView& bitmap) override
    {
        show_control_bitmap(control, bitmap);
    }

    bool dialog_font_metrics(int* letters_width, int* height) override
    {
        // The leading :: is needed: inside the class the plain name finds this member, not the
        // free function. The same holds for dialog_text_width.
        return ::dialog_font_metrics(letters_width, height);
    }
    int dialog_text_width(const std::string& text) override { return ::dialog_text_width(text); }
    void finish_dialog(HWND dialog) override
    {
        finish_dialog_frame(dialog);
        screen::name_dialog_controls(dialog);
    }

    void pump() override { screen::pump_events(); }
    void wait(int timeout_ms) override { screen::wait_for_events(timeout_ms); }
    void wake() override { screen::wake_event_loop(); }

    HCURSOR cursor_from_file(const unsigned char* data, std::size_t size) override
    {
        return screen::cursor_from_file(data, size);
    }
    HICON icon_from_file(const unsigned char* data, std::size_t size) override
    {
        return screen::icon_from_file(data, size);
    }
    HCURSOR system_cursor(unsigned id) override { return screen::system_cursor(id); }
    HICON system_icon(unsigned id) override { return screen::system_icon(id); }

    int message_box(const MessageBoxSpec& spec) override { return native_message_box(spec); }

    bool show_help_page(const std::string& host_path, HWND owner) override
    {
        return help_viewer_show_page(host_path, owner);
    }
    void show_help_message(const std::string& title, const std::string& text, HWND owner) override
    {
        help_viewer_show_message(title, text, owner);
    }
    void close_help() override { help_viewer_close(); }

private:
    // Asked at each call, so no copy of the role is kept here that could go stale.
    static bool saver() { return screen::show_role() == screen::ShowRole::saver; }
};

}  // namespace

port::Screen& qt_screen()
{
    // Made at the first call and kept until the program ends, so the pointer given to
    // install_screen stays valid while it runs.
    static QtScreen screen;
    return screen;
}

void install_qt_screen()
{
    port::install_screen(&qt_screen());
    port::install_text_raster(&qt_text_raster());
}
