// The palette, the device bitmap and drawing: the parts of Image that reach GDI.
#include "imaging/image.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/globalmem.h"

#include <cstring>

void Image::make_palette()
{
    ImageData* body = this->body();
    if (!body->p_dib)
        return;
    if (body->hpal) {
        DeleteObject(body->hpal);
        body->hpal = nullptr;
    }
    const DibFormat& format = body->format;
    const unsigned n = numcolors();
    if (n == 0)
        return;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8 + 4 * n);
    auto* record = static_cast<BYTE*>(GlobalLock(block));
    if (!record) {
        GlobalFree(block);
        return;
    }
    const WORD header[2] = {0x300, static_cast<WORD>(n)};  // palVersion, palNumEntries
    std::memcpy(record, header, sizeof header);
    const BYTE* table = static_cast<const BYTE*>(body->p_dib) + format.table_offset;
    // RGBQUAD or the core header's RGBTRIPLE (blue, green, red) to PALETTEENTRY (red, green, blue, flags)
    for (unsigned i = 0; i < n; ++i, table += format.entry_size) {
        const BYTE entry[4] = {table[2], table[1], table[0], 0};
        std::memcpy(record + 4 + 4 * i, entry, 4);
    }
    body->hpal = CreatePalette(reinterpret_cast<const LOGPALETTE*>(record));
    GlobalUnlock(block);
    GlobalFree(block);
}

void Image::DIBtoDDB(HDC hdc)
{
    ImageData* body = this->body();
    if (!body->p_dib)
        return;
    if (body->hbm_ddb) {
        if (!DeleteObject(body->hbm_ddb))
            settle_bitmap(body->hbm_ddb);  // still selected somewhere: it keeps its pixels, not the block
        body->hbm_ddb = nullptr;
    }
    const DibFormat& format = body->format;
    auto* dib = static_cast<const BYTE*>(body->p_dib);
    HPALETTE hpalold = nullptr;
    if (body->hpal) {
        hpalold = SelectPalette(hdc, body->hpal, FALSE);
        RealizePalette(hdc);
    }
    // The block's sizes are known: the bitmap is made from them, not from the header again.
    // Its pixels are converted as they are drawn (a screen shows a part of a large picture);
    // the body keeps the block until the bitmap is gone or settled (~ImageData).
    body->hbm_ddb = create_dib_bitmap_of(hdc, format, dib, dib + format.bits_offset,
                                         body->dib_size - format.bits_offset,
                                         Conversion::when_drawn);
    if (hpalold)
        SelectPalette(hdc, hpalold, FALSE);
}

void Image::show(HDC hdc, short xfrom, short yfrom, short xto, short yto, short wdth, short hght,
                 unsigned long ropcode)
{
    ImageData* body = this->body();
    if (body->p_dib) {
        if (!body->hpal && numcolors() > 0)
            make_palette();
        if (!body->hbm_ddb)
            DIBtoDDB(hdc);
    }
    if (!body->hbm_ddb)
        return;
    HDC memdc = CreateCompatibleDC(hdc);
    if (!memdc)
        return;
    HGDIOBJ hbm_old = SelectObject(memdc, body->hbm_ddb);
    const int w = wdth == 0 ? static_cast<int>(width()) : wdth;
    const int h = hght == 0 ? static_cast<int>(height()) : hght;
    BitBlt(hdc, xto, yto, w, h, memdc, xfrom, yfrom, static_cast<DWORD>(ropcode));
    SelectObject(memdc, hbm_old);
    DeleteDC(memdc);
}

namespace {

// One side of the sub-image rectangle: a negative start is 0, a 0 extent reaches the edge,
// and nothing reaches past it (a start at or past the edge leaves nothing).
unsigned short clamp_extent(short start, unsigned short extent, unsigned edge, short* clamped)
{
    *clamped = start < 0 ? short{0} : start;
    const unsigned from = static_cast<unsigned short>(*clamped);
    if (from >= edge)
        return 0;
    const unsigned wanted = extent == 0 ? edge : extent;
    return static_cast<unsigned short>(from + wanted > edge ? edge - from : wanted);
}

} // namespace

Image::Image(HDC hdc, Image* img, short x, short y, unsigned short w, unsigned short h)
    : Image()
{
    if (!img)
        return;
    ImageData* body = this->body();
    body->w = clamp_extent(x, w, img->width(), &x);
    body->h = clamp_extent(y, h, img->height(), &y);
    body->hbm_ddb = CreateCompatibleBitmap(hdc, body->w, body->h);
    if (!body->hbm_ddb || !img->get_ddb())
        return;  // no source bitmap yet: the new one stays black
    HDC memdcn = CreateCompatibleDC(hdc);
    HDC memdco = CreateCompatibleDC(hdc);
    if (!memdcn || !memdco) {
        DeleteDC(memdcn);
        DeleteDC(memdco);
        return;
    }
    HGDIOBJ ohbm = SelectObject(memdco, img->get_ddb());
    HGDIOBJ nhbm = SelectObject(memdcn, body->hbm_ddb);
    BitBlt(memdcn, 0, 0, body->w, body->h, memdco, x, y, SRCCOPY);
    SelectObject(memdco, ohbm);
    SelectObject(memdcn, nhbm);
    DeleteDC(memdco);
    DeleteDC(memdcn);
}
