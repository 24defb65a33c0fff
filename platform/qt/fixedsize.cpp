#include "platform/qt/fixedsize.h"

#include "platform/qt/screen.h"
#include "platform/qt/waylandtoplevel.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace screen {
namespace {

constexpr Qt::WindowStates sized_by_compositor = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches one top-level window under Wayland; a child of it, so it goes with it.
class SizeKeeper : public QObject {
public:
    static constexpr const char* name = "tavrin_size_keeper";

    SizeKeeper(QWidget* window, QSize size) : QObject(window), m_window(window), m_size(size)
    {
        setObjectName(QLatin1String(name));
        window->installEventFilter(this);
        watch_native_window();
    }

    void set_size(QSize size)
    {
        m_size = size;
        m_window->resize(size);
        tell_limits();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::PlatformSurface:
            watch_native_window();
            tell_limits();
            break;
        case QEvent::Expose:
        case QEvent::Move:
            tell_limits();  // the frame's margins are known once the first configure came
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (watched == m_window)
                keep_size_later();
            tell_limits();
            break;
        default: break;
        }
        return false;
    }

private:
    void watch_native_window()
    {
        QWindow* native = m_window->windowHandle();
        if (native != nullptr && native != m_watched) {
            native->installEventFilter(this);
            m_watched = native;
        }
    }

    void tell_limits()
    {
        QWindow* native = m_window->windowHandle();
        if (native == nullptr || native->handle() == nullptr)
            return;
        const QMargins frame = native->frameMargins();
        const QSize whole = m_size.grownBy(frame);
        if (whole == m_told && frame == m_told_frame)
            return;
        if (tell_toplevel_size_limits(native, whole)) {
            m_told = whole;
            m_told_frame = frame;
            m_window->update();  // a commit soon carries the limits
        }
    }

    // A maximized or fullscreen window has already taken the size the compositor named, as
    // the protocol demands; asking for the normal state brings back the window's own size.
    void keep_size_later()
    {
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            const Qt::WindowStates states = m_window->windowState();
            if (states & sized_by_compositor)
                ask_toplevel_normal(m_window->windowHandle(), states & Qt::WindowMaximized,
                                    states & Qt::WindowFullScreen);
            else if (!(states & Qt::WindowMinimized) && m_window->size() != m_size)
                m_window->resize(m_size);
        });
    }

    QWidget* m_window;
    QPointer<QWindow> m_watched;
    QSize m_size;
    QSize m_told;
    QMargins m_told_frame;
    bool m_pending = false;
};

}  // namespace

void hold_fixed_size(QWidget* window, QSize size)
{
    if (window == nullptr)
        return;
    if (!on_wayland()) {
        window->setFixedSize(size);
        return;
    }
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // No meta-object of its own: found by its name, and only ever made here.
    if (auto* keeper = window->findChild<QObject*>(QLatin1String(SizeKeeper::name),
                                                   Qt::FindDirectChildrenOnly))
        static_cast<SizeKeeper*>(keeper)->set_size(size);
    else
        (new SizeKeeper(window, size))->set_size(size);
}

}  // namespace screen
