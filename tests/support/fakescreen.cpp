/*
 * Records what the window layer asks of its screen in maps and strings that a test reads back, and
 * replaces text drawing with solid blocks. Most calls look a window up by handle and make its
 * entry when there is none. Installed puts its own screen in place for its lifetime and then
 * brings back the earlier one, while the block raster is one object shared by every user.
 */
#include "support/fakescreen.h"

#include <fstream>

namespace fakescreen {

std::unique_ptr<port::NativeWindow> FakeScreen::create_window(const port::NativeSpec& spec)
{
    // A handle already mentioned keeps its entry, so `visible` and `presents` carry over from
    // calls made before this one.
    FakeWindow& window = windows[spec.hwnd];
    window.spec = spec;
    window.rect = spec.rect;
    window.title = spec.title ? spec.title : "";
    window.enabled = !(spec.style & 0x08000000L);  // WS_DISABLED
    return std::make_unique<port::NativeWindow>();
}

void FakeScreen::show_window(HWND hwnd, port::NativeShow how)
{
    windows[hwnd].visible = how != port::NativeShow::hide;
}

// A cell of 6 x 13 pixels: dialog units of 1.5 x 1.625 pixels.
bool FakeScreen::dialog_font_metrics(int* letters_width, int* height)
{
    *letters_width = 52 * 6;
    *height = 13;
    return true;
}

bool FakeScreen::show_help_page(const std::string& host_path, HWND)
{
    if (!std::ifstream(host_path))
        return false;
    help_page = host_path;
    return true;
}

void FakeScreen::show_help_message(const std::string& title, const std::string& text, HWND)
{
    // Leaves the message as the only help showing, since a page and a message are kept separately.
    help_page.clear();
    help_message = title + ": " + text;
}

int FakeScreen::count_updates(HWND control, port::ControlChange what) const
{
    // Each match adds 1: updates of the same kind for A, B and A give 2 when A is asked for.
    int count = 0;
    for (const auto& [hwnd, update] : updates)
        count += hwnd == control && update.what == what;
    return count;
}

bool BlockText::rasterize(const std::string& text, port::TextMask* mask)
{
    mask->width = static_cast<int>(text.size()) * block_width;
    mask->height = block_height;
    // Three characters make a mask of 18 x 10, so 180 entries; empty text makes one of width 0
    // with no entries.
    mask->coverage.assign(static_cast<std::size_t>(mask->width) * mask->height, 255);
    return true;
}

BlockText& block_text()
{
    static BlockText raster;
    return raster;
}

Installed::Installed() : m_previous(&port::the_screen())
{
    // The initializer has already read the earlier screen, which could not be found again after
    // this call.
    port::install_screen(&m_screen);
    port::install_text_raster(&block_text());
}

Installed::~Installed() { port::install_screen(m_previous); }

}  // namespace fakescreen
