// A screen for tests of the window layer and everything above it, without Qt: it keeps what
// the layer asks of it (windows, their places and visibility, control updates, help) for a
// test to read, and a test plays the user through platform/user/screenevents.h.
#pragma once

#include "platform/user/port/loopsignal.h"
#include "platform/gdi/port/textraster.h"
#include "platform/user/port/screen.h"

#include <map>
#include <string>
#include <vector>

namespace fakescreen {

struct FakeWindow {
    port::NativeSpec spec{};
    RECT rect{};
    bool visible = false;
    bool enabled = true;
    std::string title;
    unsigned presents = 0;
};

class FakeScreen final : public port::Screen {
public:
    // What tests read.
    std::map<HWND, FakeWindow> windows;
    std::vector<std::pair<HWND, port::ControlUpdate>> updates;
    HWND focused = nullptr;
    std::string help_page;      // the page last shown, empty when closed
    std::string help_message;   // the message last shown
    int page_rows = 5;          // whole rows a list box shows
    // Rows one line of the fake font and a pixel above and below it, a frame of one pixel
    // round them and a sideways bar of 16.
    port::ListBoxMetrics list_metrics{15, 2, 16};
    std::vector<MessageBoxSpec> message_boxes;  // every box shown
    int message_box_choice = 0;  // the button id every box returns
    RECT screen_rect{0, 0, 1024, 768};

    Result<void> start() override { return {}; }
    RECT geometry() override { return screen_rect; }
    std::unique_ptr<port::NativeWindow> create_window(const port::NativeSpec& spec) override;
    void destroy_window(HWND hwnd) override { windows.erase(hwnd); }
    void show_window(HWND hwnd, port::NativeShow how) override;
    void move_window(HWND hwnd, RECT rect) override { windows[hwnd].rect = rect; }
    void set_title(HWND hwnd, const char* text) override { windows[hwnd].title = text ? text : ""; }
    void set_enabled(HWND hwnd, bool enabled) override { windows[hwnd].enabled = enabled; }
    void set_focus(HWND hwnd) override { focused = hwnd; }
    void set_cursor(HWND, HCURSOR) override {}
    void set_icon(HWND, HICON) override {}
    void present(HWND hwnd, RECT) override { ++windows[hwnd].presents; }
    void keep_awake(HWND, bool) override {}
    void update_control(HWND control, const port::ControlState&, port::ControlUpdate update) override
    {
        updates.emplace_back(control, update);
    }
    int list_page_rows(HWND) override { return page_rows; }
    port::ListBoxMetrics list_box_metrics(HWND) override { return list_metrics; }
    void show_bitmap(HWND, const BitmapView&) override {}
    bool dialog_font_metrics(int* letters_width, int* height) override;
    // Its text takes no room: templates are laid out by their dialog units alone.
    int dialog_text_width(const std::string&) override { return 0; }
    void finish_dialog(HWND) override {}
    void pump() override {}
    void wait(int timeout_ms) override { m_signal.wait(timeout_ms); }
    void wake() override { m_signal.wake(); }
    HCURSOR cursor_from_file(const unsigned char*, std::size_t) override { return nullptr; }
    HICON icon_from_file(const unsigned char*, std::size_t) override { return nullptr; }
    // The system's own: a handle of its own for each id.
    HCURSOR system_cursor(unsigned id) override
    {
        return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(0xC000 + id));
    }
    HICON system_icon(unsigned id) override
    {
        return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(0xA000 + id));
    }
    int message_box(const MessageBoxSpec& spec) override
    {
        message_boxes.push_back(spec);
        return message_box_choice;
    }
    bool show_help_page(const std::string& host_path, HWND owner) override;
    void show_help_message(const std::string& title, const std::string& text, HWND owner) override;
    void close_help() override { help_page.clear(); }

    // The updates for one control that changed `what`.
    int count_updates(HWND control, port::ControlChange what) const;

private:
    port::LoopSignal m_signal;
};

// Text as solid blocks: each character a cell of block_width x block_height fully covered
// pixels, so a test can tell where a line of text went.
class BlockText final : public port::TextRaster {
public:
    static constexpr int block_width = 6;
    static constexpr int block_height = 10;
    bool rasterize(const std::string& text, port::TextMask* mask) override;
};
BlockText& block_text();  // installed with the fake screen

// Installs a fresh fake screen under the window layer for as long as it lives; the one before
// comes back afterwards.
class Installed {
public:
    Installed();
    ~Installed();
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    FakeScreen& operator*() { return m_screen; }
    FakeScreen* operator->() { return &m_screen; }

private:
    port::Screen* m_previous;
    FakeScreen m_screen;
};

}  // namespace fakescreen
