/*
 * Shows one window's surface in a Qt widget and turns the widget's input into window messages.
 * present() asks Qt for a repaint, and paintEvent() then fetches the pixels from the window layer
 * and draws them, through the X11 presenter if one was set up and otherwise through QPainter.
 * Keys, mouse, resizes and close requests go the other way, to the window layer under the same
 * HWND. Surface pixels and Qt's logical units differ when m_whole_pixels is set, so rectangles and
 * positions are converted at each crossing.
 */
#include "platform/qt/surfacewidget.h"

#include "platform/qt/keymap.h"
#include "platform/qt/wholepixels.h"
#include "platform/qt/x11present.h"
#include "platform/user/screenevents.h"
#include "platform/user/vkeys.h"
#include "platform/user/winmsg.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// key-message lParam bits
constexpr LPARAM alt_down = 1 << 29;
constexpr LPARAM was_down = 1 << 30;
constexpr LPARAM released = static_cast<LPARAM>(1u << 31);

// mouse messages in the order down, up, double click
constexpr UINT left_messages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
constexpr UINT right_messages[] = {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
constexpr UINT middle_messages[] = {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};

// Qt leaves the button just let go out of a release event's buttons, so a WM_LBUTTONUP arrives
// without MK_LBUTTON.
WPARAM mouse_keys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

}  // namespace

SurfaceWidget::SurfaceWidget(HWND hwnd, QWidget* parent) : QWidget(parent), m_hwnd(hwnd)
{
    // These two attributes keep Qt from clearing the area before each paint. Mouse tracking
    // delivers moves with no button held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

bool SurfaceWidget::event(QEvent* event)
{
    // Tab is a key like any other for a plain window, not a focus move
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt reports Shift+Tab as Key_Backtab. Both bypass QWidget::event(), which would use them
        // to move the focus.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

SurfaceWidget::~SurfaceWidget() = default;

void SurfaceWidget::present_directly()
{
    // Takes effect only on a top-level widget whose native window has not been created yet; later
    // calls, and repeated ones, change nothing.
    if (m_direct || !isWindow() || testAttribute(Qt::WA_WState_Created)
        || !screen::X11Presenter::suits(*this))
        return;
    m_direct = std::make_unique<screen::X11Presenter>();
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
}

QPaintEngine* SurfaceWidget::paintEngine() const
{
    // A widget that draws itself under WA_PaintOnScreen has to return a null engine, or Qt would
    // set up painting of its own.
    return m_direct ? nullptr : QWidget::paintEngine();
}

void SurfaceWidget::hold_until_presented()
{
    // Without updates Qt neither paints nor flushes the widget, and a Wayland surface gets no
    // buffer, so it is not mapped at all until then.
    m_held = true;
    setUpdatesEnabled(false);
}

double SurfaceWidget::surface_scale() const
{
    return m_whole_pixels ? screen::surface_scale(devicePixelRatioF()) : 1.0;
}

void SurfaceWidget::present(const QRect& rect)
{
    // The first present after a hold drops rect; later ones convert it from surface pixels to the
    // logical units update() takes.
    if (m_held) {
        m_held = false;
        setUpdatesEnabled(true);  // which repaints the whole widget
        return;
    }
    update(screen::surface_to_logical(rect, surface_scale()));
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    // Drawn directly, an exposure reaches us even without updates: a window not yet presented
    // has nothing to show.
    if (m_held && m_direct)
        return;
    Surface surface{};
    const bool has_pixels = winuser::window_pixels(m_hwnd, &surface);
    const double scale = surface_scale();
    if (m_direct) {  // without pixels (an empty surface) the region is black
        const QRect bounds(QPoint(0, 0), screen::covering_surface_size(size(), devicePixelRatioF()));
        const QRegion region = m_whole_pixels ? screen::logical_to_surface(event->region(), scale, bounds)
                                              : event->region();
        if (m_direct->present(*this, surface, region))
            return;
        // The window's visual is not the screen's: Qt's backing store shows it from now on.
        m_direct.reset();
        // With m_direct gone paintEngine() returns Qt's engine again, so the attribute has to go
        // too. The update then paints through the QPainter path below.
        setAttribute(Qt::WA_PaintOnScreen, false);
        update();
        return;
    }
    QPainter painter(this);
    if (!has_pixels) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    // The image borrows the surface's memory without copying it. The stride counts pixels, so it
    // is multiplied by 4 to give bytes per line.
    QImage image(reinterpret_cast<const uchar*>(surface.pixels), surface.width, surface.height,
                 static_cast<qsizetype>(surface.stride) * 4, QImage::Format_RGB32);
    // At scale 1 widget and image coordinates are equal, so the event's rectangle serves as both
    // source and target.
    if (scale == 1.0) {
        painter.drawImage(event->rect(), image, event->rect());
        return;
    }
    // Each surface pixel covers whole device pixels; the painter keeps to the region.
    image.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(0, 0), image);
}

void SurfaceWidget::post_key(QKeyEvent* event, bool down)
{
    const WPARAM vk = screen::virtual_key(event->key());
    const bool alt = event->modifiers() & Qt::AltModifier;
    // Alt and F10 are system keys by themselves, whatever the event's modifiers say.
    const bool system = alt || vk == VK_F10 || vk == VK_MENU;
    // The low word is a repeat count of 1 and bits 16 to 23 hold the scan code: code 0x26 gives
    // 0x00260001, and its release 0xC0260001.
    LPARAM lparam = 1 | (static_cast<LPARAM>(event->nativeScanCode() & 0xFF) << 16);
    if (alt)
        lparam |= alt_down;
    if (!down)
        lparam |= was_down | released;
    else if (event->isAutoRepeat())
        lparam |= was_down;
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    winuser::post_input(m_hwnd, message, vk, lparam, down ? screen::typed_character(*event) : 0);
}

void SurfaceWidget::keyPressEvent(QKeyEvent* event) { post_key(event, true); }
void SurfaceWidget::keyReleaseEvent(QKeyEvent* event) { post_key(event, false); }

// kind indexes the message tables: 0 down, 1 up, 2 double click. Buttons other than these three
// post nothing.
void SurfaceWidget::post_button(QMouseEvent* event, int kind)
{
    const UINT* messages = nullptr;
    switch (event->button()) {
    case Qt::LeftButton: messages = left_messages; break;
    case Qt::RightButton: messages = right_messages; break;
    case Qt::MiddleButton: messages = middle_messages; break;
    default: return;
    }
    post_mouse(event, messages[kind]);
}

void SurfaceWidget::post_mouse(QMouseEvent* event, UINT message)
{
    // At a surface scale of 2, a pointer at logical (10.5, 4) is posted as (21, 8).
    const QPoint at = (event->position() * surface_scale()).toPoint();
    winuser::post_mouse(m_hwnd, message, mouse_keys(event->buttons(), event->modifiers()), at.x(), at.y());
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) { post_button(event, 0); }
void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) { post_button(event, 1); }
void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) { post_button(event, 2); }

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) { post_mouse(event, WM_MOUSEMOVE); }

void SurfaceWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();  // the window decides, through WM_CLOSE
    winuser::report_close(m_hwnd);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The size comes from the same calculation that bounds direct painting in paintEvent(), so the
    // two have to change together.
    const QSize surface = m_whole_pixels ? screen::covering_surface_size(size(), devicePixelRatioF()) : size();
    winuser::report_resize(m_hwnd, surface.width(), surface.height());
}
