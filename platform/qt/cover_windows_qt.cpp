#include "platform/qt/coverwindows.h"

#include "platform/qt/hiddenpointer.h"
#include "platform/qt/nativerecord.h"
#include "platform/qt/screen.h"
#include "platform/qt/surfacewidget.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>
#include <vector>

namespace screen {
namespace {

// Input goes to the owner through the surface widget's reporting; the pixels are black.
class CoverWidget : public SurfaceWidget {
public:
    // A cover of a whole monitor is a full-screen window there; one of a part of a monitor
    // is placed by us, past the window manager, which would make it full screen.
    CoverWidget(HWND owner, bool whole_monitor) : SurfaceWidget(owner, nullptr)
    {
        Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
        if (!whole_monitor)
            flags |= Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint;
        setWindowFlags(flags);
        setCursor(hidden_pointer());
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(event->rect(), Qt::black);
    }
    void resizeEvent(QResizeEvent*) override {}  // the owner keeps its own size
};

struct CoverPlace {
    QRect rect;
    QScreen* screen;  // the monitor the rectangle lies on
    bool whole_monitor;
    bool operator==(const CoverPlace& other) const
    {
        return rect == other.rect && screen == other.screen && whole_monitor == other.whole_monitor;
    }
};

// What the primary monitor does not show, monitor by monitor, in as few rectangles as a
// region makes of it.
std::vector<CoverPlace> cover_places(QScreen* primary)
{
    std::vector<CoverPlace> places;
    const QRect shown = primary->geometry();
    QRegion covered;
    for (QScreen* other : QGuiApplication::screens()) {
        const QRect monitor = other->geometry();
        if (other == primary || monitor.isEmpty())
            continue;
        if (!monitor.intersects(shown)) {
            if (!covered.contains(monitor))
                places.push_back({monitor, other, true});
            covered += monitor;
            continue;
        }
        if (on_wayland()) {
            // no window goes on part of an output there: the output is covered whole, and
            // the compositor shows the primary's full-screen window over the cover where the
            // two overlap (sway does); left bare, the part beside the primary shows the desktop
            if (!shown.contains(monitor))
                places.push_back({monitor, other, true});
            continue;
        }
        for (const QRect& part : QRegion(monitor) - shown - covered)
            places.push_back({part, other, false});
        covered += QRegion(monitor) - shown;
    }
    return places;
}

// Follows the monitors while its owner covers: relays the covers and moves the owner to the
// primary monitor after each change, once the changes of one moment have all arrived.
class ScreenFollower : public QObject {
public:
    ScreenFollower(HWND owner, QWidget* owner_widget) : QObject(owner_widget), m_owner(owner)
    {
        m_relay.setSingleShot(true);
        m_relay.setInterval(0);
        connect(&m_relay, &QTimer::timeout, this, [this] { relay(); });
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* added) {
            watch(added);
            m_relay.start();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] {
            m_screen_removed = true;
            m_relay.start();
        });
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] { m_relay.start(); });
        for (QScreen* screen : QGuiApplication::screens())
            watch(screen);
    }
    ~ScreenFollower() override { release(); }

    void relay()
    {
        QScreen* primary = QGuiApplication::primaryScreen();
        if (primary == nullptr)
            return;
        move_owner_to(primary, std::exchange(m_screen_removed, false) && on_wayland());
        std::vector<CoverPlace> places = cover_places(primary);
        if (places == m_places)
            return;
        release();
        for (const CoverPlace& place : places)
            m_covers.push_back(make_cover(place));
        m_places = std::move(places);
    }

private:
    void watch(QScreen* screen)
    {
        connect(screen, &QScreen::geometryChanged, this, [this] { m_relay.start(); });
    }

    // A Wayland compositor that loses an output moves its windows to another output, where
    // they may land behind what that output shows (sway shows them in a workspace of their
    // own, out of sight); a window shown anew is put in front on the output it asks for.
    void move_owner_to(QScreen* primary, bool show_anew)
    {
        auto* owner = qobject_cast<QWidget*>(parent());
        if (owner == nullptr)
            return;
        if (show_anew && owner->isVisible())
            owner->hide();
        else if (owner->geometry() == primary->geometry())
            return;
        if (QWindow* window = owner->windowHandle())
            window->setScreen(primary);
        // sized by us, so it covers the monitor with or without a window manager
        owner->setGeometry(primary->geometry());
        if (owner->isVisible() || show_anew)
            owner->showFullScreen();
    }

    QWidget* make_cover(const CoverPlace& place)
    {
        auto* cover = new CoverWidget(m_owner, place.whole_monitor);
        cover->setScreen(place.screen);
        cover->setGeometry(place.rect);
        if (place.whole_monitor)
            cover->showFullScreen();
        else
            cover->show();
        return cover;
    }

    void release()
    {
        for (const QPointer<QWidget>& cover : std::exchange(m_covers, {})) {
            if (cover) {
                cover->hide();
                cover->deleteLater();  // its owner may be ending inside one of its input handlers
            }
        }
        m_places.clear();
    }

    HWND m_owner;
    QTimer m_relay;
    bool m_screen_removed = false;
    std::vector<CoverPlace> m_places;
    std::vector<QPointer<QWidget>> m_covers;
};

}  // namespace

void cover_other_screens(HWND owner)
{
    uncover_other_screens(owner);
    NativeRecord* native = native_record(owner);
    if (native == nullptr || !native->widget)
        return;
    auto* follower = new ScreenFollower(owner, native->widget);
    follower->relay();
    native->screens = follower;
}

void uncover_other_screens(HWND owner)
{
    NativeRecord* native = native_record(owner);
    if (native != nullptr)
        delete std::exchange(native->screens, nullptr).data();
}

}  // namespace screen
