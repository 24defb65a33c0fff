// The widget of a plain window: shows the window's surface, reports input (platform/qt only).
// Provides: SurfaceWidget.
// Not provided: drawing of its own; every pixel comes from the window layer's surface, and a
//   paint event only copies it: the window layer paints in its own loop and presents.
#pragma once

#include "platform/wintypes.h"

#include <QWidget>

#include <memory>

namespace screen {
class X11Presenter;
}

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    SurfaceWidget(HWND hwnd, QWidget* parent);
    ~SurfaceWidget() override;

    HWND hwnd() const { return m_hwnd; }
    // Shows `rect` of the surface again, in the next frame.
    void present(const QRect& rect);
    // A new window's frames wait for its first present, so that the first frame the screen
    // shows holds the window's first picture rather than the surface before it was painted.
    // For a top-level widget not yet shown.
    void hold_until_presented();
    // From now on the surface goes to the X server directly, without Qt's backing store
    // (x11present.h), where the screen allows it. For a top-level widget not yet shown.
    void present_directly();
    // The surface counts whole device pixels (wholepixels.h), as a covering window's does.
    void use_whole_device_pixels() { m_whole_pixels = true; }
    bool uses_whole_device_pixels() const { return m_whole_pixels; }

protected:
    bool event(QEvent* event) override;
    QPaintEngine* paintEngine() const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void post_key(QKeyEvent* event, bool down);
    void post_button(QMouseEvent* event, int kind);
    void post_mouse(QMouseEvent* event, UINT message);
    double surface_scale() const;  // the surface's pixels per Qt coordinate

    HWND m_hwnd;
    bool m_whole_pixels = false;
    bool m_held = false;  // no frame until the first present
    std::unique_ptr<screen::X11Presenter> m_direct;
};
