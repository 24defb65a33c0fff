/*
 * Copies a surface's pixels to an X window over Qt's own connection, through a shared memory
 * segment where the server can attach it and as ordinary image requests otherwise. The first
 * present checks the window and makes the graphics context; later ones reuse both. Each frame is
 * split into a part sent as images and a rest the server fills with black, then flushed. Pixels go
 * out exactly as they lie in memory, which is why the visual and the image format are checked
 * first.
 */
#include "platform/qt/x11present.h"

#include "platform/qt/wholepixels.h"
#include "platform/qt/x11connection.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace screen {
namespace {

constexpr std::size_t largest_band_bytes = std::size_t{4} << 20;  // rows copied at a time

const xcb_screen_t* default_screen(xcb_connection_t* c)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    return screens.rem > 0 ? screens.data : nullptr;
}

// A visual of 24-bit TrueColor whose pixels are 0x00RRGGBB, looked up on the screen.
bool visual_suits(const xcb_screen_t& screen, xcb_visualid_t id)
{
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(&screen); d.rem > 0;
         xcb_depth_next(&d)) {
        if (d.data->depth != 24)
            continue;
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem > 0;
             xcb_visualtype_next(&v)) {
            if (v.data->visual_id == id)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000
                    && v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF;
        }
    }
    return false;
}

// Images of depth 24 travel as 32-bit pixels, least significant byte first, rows in whole words.
bool images_suit(xcb_connection_t* c)
{
    // The format belongs to the server, not to a window: a big-endian server, or one that packs
    // depth 24 into 24 bits, would misread the surface's 32-bit words.
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0;
         xcb_format_next(&f))
        if (f.data->depth == 24)
            return f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    return false;
}

// The screen whose root is `root`; null when none is.
const xcb_screen_t* screen_of(xcb_connection_t* c, xcb_window_t root)
{
    for (xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem > 0;
         xcb_screen_next(&s))
        if (s.data->root == root)
            return s.data;
    return nullptr;
}

void fill_black(xcb_connection_t* c, xcb_window_t window, xcb_gcontext_t gc, const QRegion& region)
{
    // All rectangles go in one request. Their fields are 16 bits wide in the protocol, so the
    // region has to stay within that range.
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : region)
        rects.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                         static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    if (!rects.empty())
        xcb_poly_fill_rectangle(c, window, gc, static_cast<std::uint32_t>(rects.size()), rects.data());
}

}  // namespace

bool X11Presenter::suits(const QWidget& widget)
{
    // Pixels are sent one to one, with no enlarging. A ratio of 1.5 rounds down to 1 and passes; a
    // ratio of 2 would need each pixel doubled and is refused.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || whole_device_pixels(widget.devicePixelRatioF()) != 1)
        return false;
    xcb_connection_t* c = x11_connection();
    const xcb_screen_t* screen = c ? default_screen(c) : nullptr;
    // This looks at the root window's visual only; the visual the window itself has is checked in
    // the first present.
    return screen != nullptr && images_suit(c) && visual_suits(*screen, screen->root_visual);
}

X11Presenter::~X11Presenter()
{
    // Flushed at once, since no later request from here would carry the release to the server.
    release_memory();
    xcb_connection_t* c = x11_connection();
    if (c != nullptr && m_gc != 0) {
        xcb_free_gc(c, m_gc);
        xcb_flush(c);
    }
}

// A private segment (mode 0600) the server attaches read-only; it is marked for removal as
// soon as the server holds it, so it goes when both let go, even if this process is killed.
void X11Presenter::share_memory(const Surface& surface)
{
    xcb_connection_t* c = x11_connection();
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (shm == nullptr || !shm->present) {
        // Nothing in this code clears the flag again, so after one failure the later frames go by
        // send_image without another attempt.
        m_sharing_failed = true;
        return;
    }
    // The segment is as large as the whole surface, so a pixel has the same offset in both. A
    // stride of 1920 and a height of 1080 take 8,294,400 bytes.
    const std::size_t bytes = static_cast<std::size_t>(surface.stride) * surface.height * 4;
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    // shmat reports failure as -1, not as null; a failed shmget is given the same value, so that
    // one test covers both.
    void* memory = id >= 0 ? shmat(id, nullptr, 0) : reinterpret_cast<void*>(-1);
    if (memory == reinterpret_cast<void*>(-1)) {
        // A System V segment outlives its process unless removed, so one that could not be mapped
        // is removed here.
        if (id >= 0)
            shmctl(id, IPC_RMID, nullptr);
        m_sharing_failed = true;
        return;
    }
    m_segment = xcb_generate_id(c);
    // The checked request waits for the server's answer, so the removal mark below is set only
    // after the server has attached the segment or refused it.
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_shm_attach_checked(c, m_segment, static_cast<std::uint32_t>(id), 1));
    shmctl(id, IPC_RMID, nullptr);
    if (error != nullptr) {  // a server on another machine, say
        std::free(error);
        shmdt(memory);
        m_segment = 0;
        m_sharing_failed = true;
        return;
    }
    // Set only once both sides hold the segment: a non-null m_shared tells release_memory that
    // there is something to detach on both.
    m_shared = static_cast<std::uint32_t*>(memory);
    m_shared_stride = surface.stride;
    m_shared_height = surface.height;
}

void X11Presenter::release_memory()
{
    if (m_shared == nullptr)
        return;
    if (xcb_connection_t* c = x11_connection()) {
        // The server handles requests in order, so images already queued are read before it
        // detaches. The shmdt below ends only this process's mapping.
        xcb_shm_detach(c, m_segment);
        xcb_flush(c);
    }
    shmdt(m_shared);
    m_shared = nullptr;
    m_segment = 0;
}

bool X11Presenter::window_suits(std::uint32_t window)
{
    xcb_connection_t* c = x11_connection();
    if (c == nullptr || !images_suit(c))
        return false;
    // A window that is gone gives null replies, which the tests below turn into false; std::free
    // accepts null.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    // The window may be on another screen than the default one, so its visual is looked up on the
    // screen its root belongs to.
    const xcb_screen_t* screen = geometry ? screen_of(c, geometry->root) : nullptr;
    const bool suits = attributes != nullptr && screen != nullptr && geometry->depth == 24
        && attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT && visual_suits(*screen, attributes->visual);
    std::free(attributes);
    std::free(geometry);
    return suits;
}

bool X11Presenter::present(const QWidget& widget, const Surface& surface, const QRegion& region)
{
    // winId() makes the native window if the widget has none yet.
    return present(static_cast<std::uint32_t>(widget.winId()), surface, region);
}

bool X11Presenter::present(std::uint32_t window, const Surface& surface, const QRegion& region)
{
    xcb_connection_t* c = x11_connection();
    if (c == nullptr)
        return false;
    // Checked once for the presenter's life: the answer and the graphics context come from the
    // first window, so a presenter must stay with windows of the same kind on the same screen.
    if (!m_checked) {  // the visual the window has
        m_checked = true;
        m_suits = window_suits(window);
        if (m_suits) {
            m_gc = xcb_generate_id(c);
            // The values must stand in the order of the mask's bits, foreground before graphics
            // exposures.
            const std::uint32_t values[] = {0, 0};  // black; no exposure events for copies
            xcb_create_gc(c, m_gc, window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
        }
    }
    if (!m_suits)
        return false;
    // Drawn parts go as images; the rest is black, filled by the server.
    QRegion images;
    // Without pixels the images stay empty and the whole region turns black.
    if (surface.pixels != nullptr) {
        const QRect bounds(0, 0, surface.width, surface.height);
        const RECT d = surface.drawn;
        // With known_black only the drawn rectangle is sent: if that is 200 x 100 of an 800 x 600
        // surface, 20,000 pixels travel instead of 480,000. The cut to bounds keeps the copies
        // from reading beyond the surface.
        images = region & (surface.known_black
                               ? QRect(d.left, d.top, d.right - d.left, d.bottom - d.top) & bounds
                               : bounds);
    }
    // This also blackens any part of the region beyond the surface's edge.
    fill_black(c, window, m_gc, region - images);
    // The first frame with an image goes by send_image, so a segment is made only for a window
    // that is presented again.
    if (!images.isEmpty() && m_first_frame_sent && m_shared == nullptr && !m_sharing_failed)
        share_memory(surface);
    // A segment of the wrong size is only dropped here; this frame goes by send_image and the next
    // one with an image makes the new segment.
    if (m_shared != nullptr && (m_shared_stride != surface.stride || m_shared_height != surface.height))
        release_memory();  // the surface has another size now: a segment of that size next time
    if (!images.isEmpty() && m_shared != nullptr) {
        // The rows below overwrite the segment. Without this wait the server could still be
        // reading it and show parts of the new frame in the last one. Any request with a reply
        // would do, because the server answers in order.
        if (m_shared_pending) {  // the server has read the last frame once this is answered
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            m_shared_pending = false;
        }
        for (const QRect& r : images)
            put_shared(window, surface, r);
        m_shared_pending = true;
    } else {
        for (const QRect& r : images)
            send_image(window, surface, r);
    }
    // A frame that was only black does not count as the first.
    m_first_frame_sent = m_first_frame_sent || !images.isEmpty();
    xcb_flush(c);
    return true;
}

// The rectangle's rows go to the same place in the segment, which the server reads from.
void X11Presenter::put_shared(std::uint32_t window, const Surface& surface, const QRect& rect)
{
    const std::size_t row_bytes = static_cast<std::size_t>(rect.width()) * 4;
    // QRect's bottom() is the last row inside the rectangle, hence <=.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        // One offset serves both sides only because present has made sure that the strides are
        // equal.
        const std::size_t at = static_cast<std::size_t>(y) * surface.stride + rect.x();
        std::memcpy(m_shared + at, surface.pixels + at, row_bytes);
    }
    // The segment is described to the server as one image of the full surface, from which the
    // rectangle is cut and put at the same position in the window. No completion event is asked
    // for; present waits by a round trip instead.
    xcb_shm_put_image(x11_connection(), window, m_gc, static_cast<std::uint16_t>(m_shared_stride),
                      static_cast<std::uint16_t>(m_shared_height), static_cast<std::uint16_t>(rect.x()),
                      static_cast<std::uint16_t>(rect.y()), static_cast<std::uint16_t>(rect.width()),
                      static_cast<std::uint16_t>(rect.height()), static_cast<std::int16_t>(rect.x()),
                      static_cast<std::int16_t>(rect.y()), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_segment, 0);
}

void X11Presenter::send_image(std::uint32_t window, const Surface& surface, const QRect& rect)
{
    xcb_connection_t* c = x11_connection();
    const std::size_t row_bytes = static_cast<std::size_t>(rect.width()) * 4;
    // The server's limit is counted in 4-byte units. The 64 bytes taken off below leave room for
    // the request's header.
    const std::size_t request_bytes = static_cast<std::size_t>(xcb_get_maximum_request_length(c)) * 4;
    const std::size_t room = std::min(request_bytes > 64 ? request_bytes - 64 : 0, largest_band_bytes);
    // A row 1920 pixels wide is 7,680 bytes, so 4 MiB hold 546 rows and a height of 1080 goes in
    // two bands, of 546 and 534 rows. At least one row is sent each time, or the loop would not
    // advance.
    const int band_rows = std::max(1, static_cast<int>(room / row_bytes));
    // The request wants its rows without gaps, so the surface can be sent in place only when the
    // rectangle spans the full stride.
    const bool whole_rows = rect.x() == 0 && rect.width() == surface.stride;
    for (int y = rect.top(); y <= rect.bottom(); y += band_rows) {
        const int rows = std::min(band_rows, rect.bottom() + 1 - y);
        const std::uint32_t* first = surface.pixels + static_cast<std::size_t>(y) * surface.stride + rect.x();
        const std::uint32_t* data = first;
        if (!whole_rows) {  // the band's rows side by side
            m_band.resize(static_cast<std::size_t>(rect.width()) * rows);
            for (int r = 0; r < rows; ++r)
                std::memcpy(m_band.data() + static_cast<std::size_t>(r) * rect.width(),
                            first + static_cast<std::size_t>(r) * surface.stride, row_bytes);
            data = m_band.data();
        }
        // xcb has taken the data when the call returns, so the next band may reuse m_band.
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, m_gc, static_cast<std::uint16_t>(rect.width()),
                      static_cast<std::uint16_t>(rows), static_cast<std::int16_t>(rect.x()),
                      static_cast<std::int16_t>(y), 0, 24, static_cast<std::uint32_t>(row_bytes * rows),
                      reinterpret_cast<const std::uint8_t*>(data));
    }
}

}  // namespace screen
