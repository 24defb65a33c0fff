// Whole device pixels for a covering window's surface (platform/qt only).
// Provides: whole_device_pixels, covering_surface_size, surface_to_logical, logical_to_surface.
// Not provided: scaling of dialogs and controls, which lay out in Qt's own coordinates.
//
// A covering window shows pictures pixel for pixel. Under a fractional scale (QT_SCALE_FACTOR
// 1.5, say) Qt's coordinates fall between device pixels, and a picture drawn in them becomes
// a mix of 1- and 2-pixel squares. So a covering window's surface counts the screen in squares
// of n x n device pixels, n being the device pixel ratio rounded down (1.5 gives 1, 2 gives
// 2, 2.5 gives 2): every picture pixel is exactly n x n device pixels. `scale` below is the
// surface's pixels per Qt coordinate, the device pixel ratio over n.
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

namespace screen {

int whole_device_pixels(double device_pixel_ratio);  // at least 1
double surface_scale(double device_pixel_ratio);

// The surface of a covering window of `logical` size, in whole device-pixel squares.
QSize covering_surface_size(QSize logical, double device_pixel_ratio);

// A part of the surface in Qt's coordinates, grown to whole coordinates; and back, grown to
// whole surface pixels and kept within `bounds`.
QRect surface_to_logical(const QRect& rect, double scale);
QRegion logical_to_surface(const QRegion& region, double scale, const QRect& bounds);

}  // namespace screen
