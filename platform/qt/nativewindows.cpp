/*
 * Gives each window handle a QWidget and carries out the window layer's requests on it. Creation
 * picks the widget, from a registered factory or as a plain surface, and stamps the handle on it
 * as a dynamic property. The returned record holds the widget, so later calls go from handle to
 * record to widget, while hwnd_for reads the property to go back. Factories have to be registered
 * before their windows are created, because the choice is made once, at creation.
 */
#include "platform/qt/coverwindows.h"
#include "platform/qt/inputblock.h"
#include "platform/qt/nativerecord.h"
#include "platform/qt/qtstrings.h"
#include "platform/qt/qtwindows.h"
#include "platform/qt/screen.h"
#include "platform/qt/surfacewidget.h"
#include "platform/user/screenevents.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <map>
#include <string>
#include <utility>

namespace screen {
namespace {

const char* const hwnd_property = "tavrin_hwnd";

// Folds only a to z, so the result does not depend on the locale: "Button" and "BUTTON" give the
// same key. Null gives the empty string.
std::string upper(const char* text)
{
    std::string result = text ? text : "";
    for (char& c : result) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::map<std::string, WidgetFactory>& factories()
{
    // Built at first use, so a registration made early in the program finds the map ready.
    static std::map<std::string, WidgetFactory> registered;
    return registered;
}

// The right and bottom of a RECT lie just outside it, while QRect takes a size: {10, 20, 110, 70}
// becomes 100 by 50 at (10, 20).
QRect to_qrect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

Qt::WindowFlags top_level_flags(DWORD style)
{
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared: a window
    // with only a border has no title bar.
    if ((style & WS_CAPTION) != WS_CAPTION)
        return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint drops the default title bar buttons, leaving those the style asks for
    // below.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

QWidget* make_widget(const NativeSpec& spec, QWidget* parent)
{
    // A registered class still gets the plain surface when the spec carries no control.
    auto factory = factories().find(upper(spec.class_name));
    if (factory != factories().end() && spec.control != nullptr)
        return factory->second(spec, parent);
    return new SurfaceWidget(spec.hwnd, parent);
}

void track_focus()
{
    // native_create calls this for each window; a second connection would report every focus
    // change twice.
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        // The old dialogs always draw the focus, however it came there; Qt's styles draw it
        // only after the keyboard moved it.
        if (now != nullptr)
            now->window()->setAttribute(Qt::WA_KeyboardFocusChange, true);
        // Null here means that the focus left the program's widgets.
        winuser::report_focus(now ? hwnd_for(now) : nullptr);
    });
}

}  // namespace

NativeRecord* native_record(HWND hwnd)
{
    // Null both for a window without a native side and for one whose native side is of another
    // kind.
    return dynamic_cast<NativeRecord*>(winuser::native_window(hwnd));
}

QWidget* widget_for(HWND hwnd)
{
    const NativeRecord* native = native_record(hwnd);
    return native ? native->widget.data() : nullptr;
}

HWND hwnd_for(const QWidget* widget)
{
    // Walks upwards, so a widget nested inside a control answers with the control's handle.
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        const QVariant value = at->property(hwnd_property);
        if (value.isValid())
            return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value.toULongLong()));
    }
    return nullptr;
}

void register_widget_factory(const char* class_name, WidgetFactory factory)
{
    factories()[upper(class_name)] = factory;
}

std::unique_ptr<port::NativeWindow> native_create(const NativeSpec& spec)
{
    if (!screen_running())
        return nullptr;
    track_focus();
    // A parent without a widget counts as none: the new window then becomes a top-level one.
    QWidget* parent = spec.parent ? widget_for(spec.parent) : nullptr;
    QWidget* widget = make_widget(spec, parent);
    if (widget == nullptr)
        return nullptr;
    widget->setProperty(hwnd_property,
                        QVariant::fromValue(static_cast<qulonglong>(
                            reinterpret_cast<std::uintptr_t>(spec.hwnd))));
    if (parent == nullptr) {
        widget->setWindowFlags(top_level_flags(spec.style));
        widget->setWindowTitle(to_qstring(spec.title));
        if (auto* surface = qobject_cast<SurfaceWidget*>(widget))
            surface->hold_until_presented();
    }
    // Comes after the window flags, and places the area inside the frame, as setGeometry leaves
    // out the title bar.
    widget->setGeometry(to_qrect(spec.rect));
    // The same split as in native_set_enabled: a child is disabled, a top-level window only has
    // its input blocked.
    if ((spec.style & WS_DISABLED) && parent != nullptr)
        widget->setEnabled(false);
    else if (spec.style & WS_DISABLED)
        block_window_input(widget, true);
    auto native = std::make_unique<NativeRecord>();
    native->widget = widget;
    return native;
}

void native_destroy(HWND hwnd)
{
    NativeRecord* native = native_record(hwnd);
    if (native == nullptr)
        return;
    // The record lets go first, so widget_for already answers null for any handler that hide()
    // sets off.
    const QPointer<QWidget> widget = std::exchange(native->widget, nullptr);
    uncover_other_screens(hwnd);
    if (widget) {
        widget->hide();
        // The widget lives on until the event loop deletes it; without its mark, hwnd_for can no
        // longer return the destroyed window's handle for it.
        widget->setProperty(hwnd_property, QVariant());
        widget->deleteLater();  // it may be inside one of its own event handlers
    }
}

void native_show(HWND hwnd, NativeShow how)
{
    QWidget* widget = widget_for(hwnd);
    if (widget == nullptr)
        return;
    // Hiding and minimizing return at once, so neither reaches the activation at the end.
    switch (how) {
    case NativeShow::hide:
        widget->hide();
        uncover_other_screens(hwnd);
        return;
    case NativeShow::normal: widget->show(); break;
    case NativeShow::minimized: widget->showMinimized(); return;
    case NativeShow::maximized: widget->showMaximized(); break;
    case NativeShow::covering:
        // sized by us, so it covers the screen with or without a window manager
        if (QScreen* primary = QGuiApplication::primaryScreen())
            widget->setGeometry(primary->geometry());
        if (auto* surface = qobject_cast<SurfaceWidget*>(widget)) {
            // From here on native_set_geometry leaves this window alone, which is why the geometry
            // above is set on the widget directly.
            surface->use_whole_device_pixels();
            surface->present_directly();
        }
        widget->showFullScreen();
        cover_other_screens(hwnd);
        break;
    }
    if (widget->isWindow())
        widget->activateWindow();
}

void native_set_geometry(HWND hwnd, RECT rect)
{
    QWidget* widget = widget_for(hwnd);
    // qobject_cast passes null through, so a missing widget needs no test of its own here.
    auto* surface = qobject_cast<SurfaceWidget*>(widget);
    if (surface != nullptr && surface->uses_whole_device_pixels())
        return;  // a covering window lies where its monitor is (coverwindows.h)
    if (widget != nullptr)
        widget->setGeometry(to_qrect(rect));
}

void native_set_title(HWND hwnd, const char* text)
{
    QWidget* widget = widget_for(hwnd);
    if (widget != nullptr && widget->isWindow())
        widget->setWindowTitle(to_qstring(text));
}

void native_set_enabled(HWND hwnd, bool enabled)
{
    QWidget* widget = widget_for(hwnd);
    if (widget == nullptr)
        return;
    // A disabled window keeps its look; a disabled control greys as it always did.
    if (widget->isWindow())
        block_window_input(widget, !enabled);
    else
        widget->setEnabled(enabled);
}

void native_set_focus(HWND hwnd)
{
    if (QWidget* widget = widget_for(hwnd)) {
        // Set here as well as in track_focus, because focusing a widget that already has the focus
        // emits no focusChanged.
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange, true);
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void native_present(HWND hwnd, RECT surface_rect)
{
    // A surface widget is told to present; any other widget paints itself, so update() only
    // schedules a repaint of the part.
    QWidget* widget = widget_for(hwnd);
    if (auto* surface = qobject_cast<SurfaceWidget*>(widget))
        surface->present(to_qrect(surface_rect));
    else if (widget != nullptr)
        widget->update(to_qrect(surface_rect));
}

bool native_is_control(HWND hwnd)
{
    // Whatever is not a SurfaceWidget counts as a control; a handle without a widget does not.
    QWidget* widget = widget_for(hwnd);
    return widget != nullptr && qobject_cast<SurfaceWidget*>(widget) == nullptr;
}

}  // namespace screen
