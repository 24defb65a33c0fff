// Our GDI in one include: bitmaps, DIB conversion, DCs, BitBlt, brushes, palettes, surfaces.
// Provides: everything the headers below declare.
// Not provided: text, pens, lines and shapes, regions, printing, metafiles.
#pragma once

#include "platform/gdi/bitblt.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/bmpformat.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdiobj.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/surface.h"
