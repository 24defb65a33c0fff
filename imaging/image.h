// A picture in memory: the handle class Image over a shared, counted body ImageData.
//
// The body owns the DIB block (a locked global memory block holding a packed DIB: header,
// masks, colour table, bits), the logical palette and the device bitmap. Handles share a
// body and count themselves in it; the last one to let go destroys it. The block's header is
// parsed once, when the block is attached; every size after that comes from the parsed form.
#pragma once

#include "platform/gdi/dib_format.h"
#include "platform/wintypes.h"

class ImageData {
public:
    ImageData() = default;
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;
    ~ImageData();  // frees the DIB block (unlocked, then freed), the palette, the device bitmap

    void* p_dib = nullptr;         // the locked DIB block, or null
    HPALETTE hpal = nullptr;       // from the colour table
    HBITMAP hbm_ddb = nullptr;     // made from the DIB, or cut from another image
    unsigned short w = 0;          // size of a body without DIB
    unsigned short h = 0;
    unsigned short bytes_per_line = 0;  // one uncompressed row of the DIB; 0 when compressed or wider than 16 bits
    unsigned short count = 1;      // handles sharing this body
    DibFormat format;              // the DIB block's layout, when there is a block
    std::size_t dib_size = 0;      // bytes in the DIB block
};

class Image {
public:
    Image();
    Image(const Image& img);
    // A new image holding a device bitmap copied from the rectangle (x, y, w x h) of img's
    // device bitmap, clamped to img's size (0 for w or h: to the edge).
    Image(HDC hdc, Image* img, short x, short y, unsigned short w, unsigned short h);
    virtual ~Image();
    virtual int read(const char* filename);
    virtual int write(const char* filename);

    Image& operator=(const Image& img);
    void image_data(const Image* img);
    void detach();

    unsigned width();   // 16-bit values
    unsigned height();  // rows: a top-down DIB answers its true height
    unsigned numcolors();

    void make_palette();
    void DIBtoDDB(HDC hdc);
    void show(HDC hdc, short xfrom, short yfrom, short xto, short yto, short wdth, short hght,
              unsigned long ropcode);
    HBITMAP get_ddb();

    void* get_dib();     // the DIB block, or null
    int image_loaded();  // 1 when the body holds a DIB
    ImageData* body() const { return imdata; }  // the shared body, for inspection

protected:
    // Gives the body a DIB block: a locked global block of `size` bytes holding a packed DIB
    // whose header parse_dib_format read as `format`. The body must hold none.
    void attach_dib(void* dib, const DibFormat& format, std::size_t size);

private:
    void release();

    ImageData* imdata;
};
