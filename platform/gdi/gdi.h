// Our GDI in one include: bitmaps, DIB conversion, DCs, BitBlt, brushes, palettes, surfaces,
// one line of text.
// Provides: everything the headers below declare.
// Not provided: fonts, pens, lines and shapes, regions, printing, metafiles.
#pragma once

#include "platform/gdi/bitblt.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/bmpformat.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdiobj.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/text.h"
