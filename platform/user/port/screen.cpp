#include "platform/user/port/screen.h"

#include "platform/user/port/loopsignal.h"

namespace port {
namespace {

// No windows at all; the loop still waits for timers and wakes for posted messages.
class NoScreen final : public Screen {
public:
    Result<void> start() override
    {
        return Refusal(Refusal::Kind::unavailable, "no screen: the program's entry point installs none");
    }
    RECT geometry() override { return RECT{0, 0, 640, 480}; }
    std::unique_ptr<NativeWindow> create_window(const NativeSpec&) override { return nullptr; }
    void destroy_window(HWND) override {}
    void show_window(HWND, NativeShow) override {}
    void move_window(HWND, RECT) override {}
    void set_title(HWND, const char*) override {}
    void set_enabled(HWND, bool) override {}
    void set_focus(HWND) override {}
    void set_cursor(HWND, HCURSOR) override {}
    void set_icon(HWND, HICON) override {}
    void present(HWND, RECT) override {}
    void keep_awake(HWND, bool) override {}
    void update_control(HWND, const ControlState&, ControlUpdate) override {}
    // Keeps to the interface's minimum of one row.
    int list_page_rows(HWND) override { return 1; }
    ListBoxMetrics list_box_metrics(HWND) override { return {}; }
    void show_bitmap(HWND, const BitmapView&) override {}
    bool dialog_font_metrics(int*, int*) override { return false; }
    int dialog_text_width(const std::string&) override { return 0; }
    void finish_dialog(HWND) override {}
    void pump() override {}
    // With pump() doing nothing, a wait without limit ends only through wake(), which PostMessage
    // and PostQuitMessage call.
    void wait(int timeout_ms) override { m_signal.wait(timeout_ms); }
    void wake() override { m_signal.wake(); }
    HCURSOR cursor_from_file(const unsigned char*, std::size_t) override { return nullptr; }
    HICON icon_from_file(const unsigned char*, std::size_t) override { return nullptr; }
    HCURSOR system_cursor(unsigned) override { return nullptr; }
    HICON system_icon(unsigned) override { return nullptr; }
    // MessageBox returns this 0 to its caller as "no box shown".
    int message_box(const MessageBoxSpec&) override { return 0; }
    bool show_help_page(const std::string&, HWND) override { return false; }
    void show_help_message(const std::string&, const std::string&, HWND) override {}
    void close_help() override {}

private:
    LoopSignal m_signal;
};

// Built on first use and kept for the whole run, so a wake and a later wait meet on the same
// signal.
NoScreen& no_screen()
{
    static NoScreen screen;
    return screen;
}

// Not owned: installing another screen does not destroy this one.
Screen* installed = nullptr;

}  // namespace

void install_screen(Screen* screen) { installed = screen; }

// Looked up on each call, so a newly installed screen serves the next call; a reference kept from
// before still names the old one.
Screen& the_screen() { return installed != nullptr ? *installed : no_screen(); }

}  // namespace port
