#include "imaging/image.h"

#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdiobj.h"
#include "platform/kernel/globalmem.h"

#include <cassert>
#include <cstring>

ImageData::~ImageData()
{
    // The device bitmap goes first: it may still be converting from the DIB block. One that
    // cannot be deleted yet (selected into a DC) takes all its pixels before the block goes.
    if (hbm_ddb && !DeleteObject(hbm_ddb))
        settle_bitmap(hbm_ddb);
    if (p_dib) {
        HGLOBAL block = GlobalHandle(p_dib);
        GlobalUnlock(block);
        GlobalFree(block);
    }
    if (hpal)
        DeleteObject(hpal);
}

Image::Image() : imdata(new ImageData) {}

Image::Image(const Image& img) : imdata(img.imdata) { ++imdata->count; }

Image::~Image() { release(); }

int Image::read(const char*) { return 0; }
int Image::write(const char*) { return 0; }

void Image::release()
{
    assert(imdata->count > 0);
    if (--imdata->count == 0)
        delete imdata;
    imdata = nullptr;
}

Image& Image::operator=(const Image& img)
{
    image_data(&img);
    return *this;
}

void Image::image_data(const Image* img)
{
    // Counting the source first makes assigning an image to itself harmless.
    ImageData* source = img->imdata;
    ++source->count;
    release();
    imdata = source;
}

void Image::detach()
{
    release();
    imdata = new ImageData;
}

unsigned Image::width()
{
    return imdata->p_dib ? static_cast<unsigned>(imdata->format.width) : imdata->w;
}

unsigned Image::height()
{
    return imdata->p_dib ? static_cast<unsigned>(imdata->format.height) : imdata->h;
}

unsigned Image::numcolors()
{
    return imdata->p_dib ? imdata->format.color_count : 0;
}

HBITMAP Image::get_ddb() { return imdata->hbm_ddb; }

void* Image::get_dib() { return imdata->p_dib; }

int Image::image_loaded() { return imdata->p_dib ? 1 : 0; }

void Image::attach_dib(void* dib, const DibFormat& format, std::size_t size)
{
    assert(!imdata->p_dib && size >= format.bits_offset);
    imdata->p_dib = dib;
    imdata->format = format;
    imdata->dib_size = size;
    imdata->bytes_per_line = format.row_bytes > 0xFFFF ? 0 : static_cast<unsigned short>(format.row_bytes);
}
