/*
 * Keeps a compositor-side idle inhibitor on whatever Wayland surface a widget has at the moment.
 * The constructor gets Qt's display and the manager that inhibit_manager looks up once, and makes
 * a State only when both and a widget exist. State filters the events of the widget and its native
 * window: follow compares the current surface with the remembered one and replaces the inhibitor
 * when they differ, and drop destroys it.
 */
#include "platform/qt/idleinhibit.h"

#include "platform/qt/screen.h"

#include "idle-inhibit-unstable-v1-client-protocol.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

namespace screen {
namespace {

wl_display* qt_display()
{
    if (!on_wayland())
        return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

wl_surface* surface_of(QWindow* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    // handle() is null until the platform window exists, and there is no surface to ask for before
    // that.
    if (native == nullptr || window == nullptr || window->handle() == nullptr)
        return nullptr;
    return static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
}

// data is the address of the manager pointer in inhibit_manager, filled during its round trip; a
// compositor lacking the interface leaves it null.
void on_global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0)
        *static_cast<zwp_idle_inhibit_manager_v1**>(data) = static_cast<zwp_idle_inhibit_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_idle_inhibit_manager_v1_interface, 1));
}

// Does nothing, but must exist: libwayland aborts on an event whose listener entry is null.
void on_global_remove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registry_listener{on_global, on_global_remove};

// Bound once, on a queue of our own: the round trip that finds the manager dispatches none of
// Qt's events, and neither the manager nor an inhibitor has events of its own. Both stay
// for the program's life, as Qt's connection does.
zwp_idle_inhibit_manager_v1* inhibit_manager(wl_display* display)
{
    static bool looked = false;
    static zwp_idle_inhibit_manager_v1* manager = nullptr;
    if (looked)
        return manager;
    // Set before the attempt, so a failed lookup is not repeated for later windows.
    looked = true;
    static wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    if (queue == nullptr || wrapper == nullptr) {
        if (wrapper != nullptr)
            wl_proxy_wrapper_destroy(wrapper);
        return nullptr;
    }
    // New proxies inherit their parent's queue, so the registry and the manager bound from it land
    // on this one. The wrapper takes the setting so that Qt's own display proxy keeps its queue.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_registry_add_listener(registry, &registry_listener, &manager);
    wl_display_roundtrip_queue(display, queue);
    // The registry goes first, as it is attached to the queue that may be destroyed below.
    wl_registry_destroy(registry);
    if (manager == nullptr) {  // a compositor without the protocol: the queue has no use
        wl_event_queue_destroy(queue);
        queue = nullptr;
    }
    return manager;
}

}  // namespace

// Watches the widget (shown, hidden) and its window (exposed), and keeps one inhibitor on
// the surface the window has now.
class IdleInhibit::State : public QObject {
public:
    State(QWidget* widget, wl_display* display, zwp_idle_inhibit_manager_v1* manager)
        : m_widget(widget), m_display(display), m_manager(manager)
    {
        widget->installEventFilter(this);
        // The window may already be showing, with no Show event still to come.
        follow();
    }
    ~State() override
    {
        drop();
        if (m_widget)
            m_widget->removeEventFilter(this);
        if (m_window)
            m_window->removeEventFilter(this);
    }

    bool active() const { return m_inhibitor != nullptr; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
        // Expose comes to the QWindow, not the widget, which is why follow installs the filter
        // there too.
        case QEvent::Expose:
            follow();
            break;
        case QEvent::Hide:
            drop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void follow()
    {
        QWindow* window = m_widget ? m_widget->windowHandle() : nullptr;
        if (window != nullptr && window != m_window) {
            window->installEventFilter(this);
            m_window = window;
        }
        wl_surface* surface = m_widget && m_widget->isVisible() ? surface_of(window) : nullptr;
        // Repeated events for the same surface leave the inhibitor alone.
        if (surface == m_surface)
            return;
        drop();
        if (surface == nullptr)
            return;
        m_inhibitor = zwp_idle_inhibit_manager_v1_create_inhibitor(m_manager, surface);
        m_surface = surface;
        // Sends the request now instead of waiting for Qt's next flush.
        wl_display_flush(m_display);
    }
    void drop()
    {
        if (m_inhibitor != nullptr) {
            zwp_idle_inhibitor_v1_destroy(m_inhibitor);
            wl_display_flush(m_display);
        }
        m_inhibitor = nullptr;
        m_surface = nullptr;
    }

    QPointer<QWidget> m_widget;
    QPointer<QWindow> m_window;
    wl_display* m_display;
    zwp_idle_inhibit_manager_v1* m_manager;
    // Kept for comparison in follow; no request is made through it.
    wl_surface* m_surface = nullptr;
    zwp_idle_inhibitor_v1* m_inhibitor = nullptr;
};

IdleInhibit::IdleInhibit(QWidget* window)
{
    wl_display* display = qt_display();
    zwp_idle_inhibit_manager_v1* manager = display ? inhibit_manager(display) : nullptr;
    if (window != nullptr && manager != nullptr)
        m_state = std::make_unique<State>(window, display, manager);
}

// Defined here, where State is complete, as unique_ptr needs in order to delete it.
IdleInhibit::~IdleInhibit() = default;

bool IdleInhibit::offered() const { return m_state != nullptr; }
bool IdleInhibit::active() const { return m_state && m_state->active(); }

}  // namespace screen
