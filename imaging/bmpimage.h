// The Image that reads and writes Windows BMP files, named by DOS paths.
// What read() accepts and refuses is listed in imaging/bmp_check.h.
#pragma once

#include "imaging/image.h"
#include "platform/gdi/bmpformat.h"

class BMPImage : public Image {
public:
    BMPImage() = default;
    ~BMPImage() override = default;

    // Drops the picture held, then loads `filename`: 1 when loaded, 0 when the file cannot be
    // opened, is refused, or cannot be read whole.
    int read(const char* filename) override;

    // Stores the DIB as a BMP file: the 14-byte file header, then the DIB block as it is.
    // 0 without a DIB, or when the file cannot be made or written whole.
    int write(const char* filename) override;

    // The file header of the last file read or written.
    BITMAPFILEHEADER bmphdr{};

    // The reason the last read() refused its file; null after a load.
    const char* last_refusal() const { return m_refusal; }

private:
    int refuse(const char* reason);

    const char* m_refusal = nullptr;
};
