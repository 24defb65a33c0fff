// GDI's text raster over Qt: the desktop's interface font (platform/qt only).
// Provides: qt_text_raster.
// Not provided: other fonts.
#pragma once

#include "platform/gdi/port/textraster.h"

port::TextRaster& qt_text_raster();  // installed with the Qt screen (qtscreen.h)
