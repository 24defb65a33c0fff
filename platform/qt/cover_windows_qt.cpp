#include "platform/qt/coverwindows.h"

#include "platform/qt/nativerecord.h"
#include "platform/qt/surfacewidget.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>

#include <utility>
#include <vector>

namespace screen {
namespace {

// Input goes to the owner through the surface widget's reporting; the pixels are black.
class CoverWidget : public SurfaceWidget {
public:
    explicit CoverWidget(HWND owner) : SurfaceWidget(owner, nullptr)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setCursor(Qt::BlankCursor);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(event->rect(), Qt::black);
    }
    void resizeEvent(QResizeEvent*) override {}  // the owner keeps its own size
};

}  // namespace

void cover_other_screens(HWND owner)
{
    uncover_other_screens(owner);
    NativeRecord* native = native_record(owner);
    if (native == nullptr)
        return;
    QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* other : QGuiApplication::screens()) {
        if (other == primary)
            continue;
        auto* cover = new CoverWidget(owner);
        cover->setScreen(other);
        // sized by us, so it covers its monitor with or without a window manager
        cover->setGeometry(other->geometry());
        cover->showFullScreen();
        native->covers.push_back(cover);
    }
}

void uncover_other_screens(HWND owner)
{
    NativeRecord* native = native_record(owner);
    if (native == nullptr)
        return;
    for (const QPointer<QWidget>& cover : std::exchange(native->covers, {})) {
        if (cover) {
            cover->hide();
            cover->deleteLater();  // its owner may be ending inside one of its input handlers
        }
    }
}

}  // namespace screen
