// A QImage's pixels as QtPixels, for the probe's own sources.
#pragma once

#include "platform/qt/probe/qtpixels.h"

class QImage;

QtPixels pixels_of(const QImage& image);  // QImage::pixel of each, whatever the image's format
