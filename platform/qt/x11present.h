// A window's surface shown on an X server without Qt's backing store (platform/qt only).
// Provides: X11Presenter.
// Not provided: other visuals than 24-bit TrueColor with 32-bit pixels 0x00RRGGBB in
//   little-endian order (the widget keeps Qt's backing store there), screens scaled by 2 or
//   more (one surface pixel is then several device pixels: wholepixels.h).
//
// Through the backing store a covering window's first frame copies a whole screen of black
// into new shared memory and from there to the server. Here the parts of the surface that hold
// drawing go to the server as images and its black rest is filled by the server itself
// (Surface::drawn), so the first frame of a show costs the picture it shows. The first frame
// travels through the connection; later frames through a segment of shared memory made after
// it (MIT-SHM), where the server can reach one, so a large picture change is one copy into
// memory the server reads from.
#pragma once

#include "platform/gdi/surface.h"

#include <QRegion>

#include <cstdint>
#include <vector>

class QWidget;

namespace screen {

class X11Presenter {
public:
    // Whether a widget about to be shown on this screen can be presented directly: the xcb
    // platform, a device pixel ratio below 2 (a surface pixel is a device pixel), and a screen
    // whose default visual has the pixels of a surface.
    static bool suits(const QWidget& widget);

    ~X11Presenter();

    // Sends `region` of `surface` to the widget's X window and flushes. False, sending
    // nothing, when the window's visual turns out not to suit.
    bool present(const QWidget& widget, const Surface& surface, const QRegion& region);
    // The same for any window of Qt's connection, a window of another client included.
    bool present(std::uint32_t window, const Surface& surface, const QRegion& region);
    // Whether `window` is one this presenter can draw in (its visual, and the server's images).
    static bool window_suits(std::uint32_t window);

private:
    void send_image(std::uint32_t window, const Surface& surface, const QRect& rect);
    void put_shared(std::uint32_t window, const Surface& surface, const QRect& rect);
    void share_memory(const Surface& surface);
    void release_memory();

    std::uint32_t m_gc = 0;
    // The shared segment: the surface's layout, `m_shared_stride` pixels a row.
    std::uint32_t m_segment = 0;
    std::uint32_t* m_shared = nullptr;
    int m_shared_stride = 0;
    int m_shared_height = 0;
    bool m_shared_pending = false;  // the server may still read it for the last frame
    bool m_sharing_failed = false;
    bool m_first_frame_sent = false;
    bool m_checked = false;
    bool m_suits = false;
    std::vector<std::uint32_t> m_band;  // rows of a part narrower than the surface
};

}  // namespace screen
