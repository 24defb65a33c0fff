#include "platform/qt/saverwindow.h"

#include "platform/qt/endsignals.h"
#include "platform/qt/scaledframe.h"
#include "platform/qt/showrole.h"
#include "platform/qt/wholepixels.h"
#include "platform/qt/x11connection.h"
#include "platform/qt/x11present.h"
#include "platform/user/screenevents.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace screen {
namespace {

constexpr std::uint32_t watched_events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_EXPOSURE;

struct SaverWindow {
    xcb_window_t id = 0;
    int width = 0;
    int height = 0;
    HWND hwnd = nullptr;
    bool ending = false;      // the show was told to end, or the window went
    bool destroyed = false;   // the window went: nothing more can be drawn there
    bool end_asked = false;   // the window layer has been told to close
    std::unique_ptr<X11Presenter> presenter;
    // On a scaled desktop the surface counts squares of n x n device pixels, as a covering
    // window's does; the window, a daemon's, counts device pixels.
    int scale = 1;
    ScaledFrame scaled;

    int surface_width() const { return scale > 1 ? scaled.surface_width() : width; }
    int surface_height() const { return scale > 1 ? scaled.surface_height() : height; }
    void set_size(int new_width, int new_height)
    {
        width = new_width;
        height = new_height;
        if (scale > 1)
            scaled.resize(width, height, scale);
    }
};

SaverWindow& saver()
{
    static SaverWindow window;
    return window;
}

std::string hex(std::uint32_t id)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", id);
    return text;
}

// Closing the covering window ends the show: now, or as soon as there is one.
void end_show()
{
    SaverWindow& w = saver();
    w.ending = true;
    if (w.hwnd != nullptr && !w.end_asked) {
        w.end_asked = true;
        winuser::report_close(w.hwnd);
    }
}

void window_destroyed()
{
    saver().destroyed = true;
    end_show();
}

// `region` of the surface to the window.
void send_again(const QRegion& region)
{
    SaverWindow& w = saver();
    Surface surface{};
    if (w.hwnd == nullptr || !winuser::window_pixels(w.hwnd, &surface) || !w.presenter)
        return;
    if (w.scale == 1) {
        w.presenter->present(w.id, surface, region);
        return;
    }
    const QRegion changed = w.scaled.update(surface, region);
    w.presenter->present(w.id, w.scaled.frame(), changed);
}

// `region` of the window (device pixels) again, as it was last sent.
void send_window_part(const QRegion& region)
{
    SaverWindow& w = saver();
    if (w.scale == 1) {
        send_again(region);
        return;
    }
    const Surface frame = w.scaled.frame();
    if (w.presenter && frame.pixels != nullptr)
        w.presenter->present(w.id, frame, region);
}

class SaverEvents final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        SaverWindow& w = saver();
        switch (event->response_type & 0x7F) {
        case 0:  // an error: requests on a window that has just gone are no news
            return reinterpret_cast<xcb_generic_error_t*>(event)->resource_id == w.id && w.destroyed;
        case XCB_CONFIGURE_NOTIFY: {
            auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            if (configure->window == w.id)
                resized(configure->width, configure->height);
            return false;
        }
        case XCB_EXPOSE: {
            auto* expose = reinterpret_cast<xcb_expose_event_t*>(event);
            if (expose->window == w.id)
                send_window_part(QRegion(expose->x, expose->y, expose->width, expose->height));
            return false;
        }
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == w.id)
                window_destroyed();
            return false;
        default: return false;
        }
    }

private:
    static void resized(int width, int height)
    {
        SaverWindow& w = saver();
        if (width == w.width && height == w.height)
            return;
        w.set_size(width, height);
        if (w.hwnd != nullptr)
            winuser::report_resize(w.hwnd, w.surface_width(), w.surface_height());
    }
};

// The root of the screen DISPLAY names, on Qt's connection.
xcb_window_t display_root(xcb_connection_t* c)
{
    char* host = nullptr;
    int display = 0, screen_number = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen_number))
        std::free(host);
    else
        screen_number = 0;
    xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; s.rem > 0; ++i, xcb_screen_next(&s))
        if (i == screen_number)
            return s.data->root;
    return 0;
}

// Checks the window and selects its size, exposure and end for this client, beside whatever
// Qt selects there (on the root window, say).
Result<void> watch(xcb_connection_t* c, xcb_window_t id, xcb_window_t root)
{
    using Kind = Refusal::Kind;
    const std::string name = "window " + hex(id);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    std::unique_ptr<void, decltype(&std::free)> keep_attributes(attributes, &std::free);
    std::unique_ptr<void, decltype(&std::free)> keep_geometry(geometry, &std::free);
    if (attributes == nullptr || geometry == nullptr)
        return Refusal(Kind::not_found, "there is no " + name + " on the display to draw in");
    if (geometry->root != root)
        return Refusal(Kind::bad_argument,
                       name + " is on another screen than the display's (DISPLAY names the screen)");
    if (!X11Presenter::window_suits(id))
        return Refusal(Kind::unsupported,
                       name + " has a kind of pixels the show cannot draw (24-bit true colour only)");
    const std::uint32_t mask = attributes->your_event_mask | watched_events;
    if (xcb_generic_error_t* error =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, id, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        return Refusal(Kind::not_found, name + " went away before the show could draw in it");
    }
    SaverWindow& w = saver();
    w.id = id;
    const QScreen* primary = QGuiApplication::primaryScreen();
    w.scale = whole_device_pixels(primary ? primary->devicePixelRatio() : 1.0);
    w.set_size(geometry->width, geometry->height);
    return {};
}

}  // namespace

Result<void> open_saver_window()
{
    xcb_connection_t* c = x11_connection();
    if (c == nullptr)
        return Refusal(Refusal::Kind::unavailable, "a screen saver's window needs an X display");
    const xcb_window_t root = display_root(c);
    const SaverTarget& target = saver_target();
    if (Result<void> watched = watch(c, target.root ? root : target.id, root); !watched.ok())
        return watched;
    static SaverEvents events;
    QCoreApplication::instance()->installNativeEventFilter(&events);
    saver().presenter = std::make_unique<X11Presenter>();
    end_on_signals(end_show);
    return {};
}

RECT saver_window_rect() { return RECT{0, 0, saver().surface_width(), saver().surface_height()}; }

void attach_saver_window(HWND hwnd)
{
    SaverWindow& w = saver();
    if (w.id == 0 || w.hwnd != nullptr)
        return;
    w.hwnd = hwnd;
    // the size may have changed between the check and the window
    winuser::report_resize(hwnd, w.surface_width(), w.surface_height());
    if (w.ending)
        end_show();
}

void detach_saver_window(HWND hwnd)
{
    SaverWindow& w = saver();
    if (hwnd == nullptr || w.hwnd != hwnd)
        return;
    w.hwnd = nullptr;
    w.presenter.reset();  // its graphics context and shared memory go with it
    // The window gets its own background back: the root window shows the desktop again.
    // Waited for: a program that ends right after a request may see the server drop it. An
    // error is ignored: the window may have gone meanwhile.
    xcb_connection_t* c = x11_connection();
    if (c != nullptr && !w.destroyed)
        std::free(xcb_request_check(c, xcb_clear_area_checked(c, 1, w.id, 0, 0, 0, 0)));
}

bool is_saver_window(HWND hwnd) { return hwnd != nullptr && saver().hwnd == hwnd; }

void present_in_saver_window(HWND hwnd, RECT r)
{
    if (is_saver_window(hwnd) && !saver().destroyed)
        send_again(QRegion(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

}  // namespace screen
