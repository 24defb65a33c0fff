// The Image that reads and writes Windows BMP files, named by DOS paths.
// What read() accepts and refuses is listed in imaging/bmp_check.h.
#pragma once

#include "imaging/image.h"
#include "platform/gdi/bmpformat.h"
#include "platform/refusal.h"

#include <optional>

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

    // Why the last read() refused its file; null after a load. The words, and the whole
    // refusal for code that acts on its kind.
    const char* last_refusal() const { return m_refusal ? m_refusal->reason().c_str() : nullptr; }
    const Refusal* refusal() const { return m_refusal ? &*m_refusal : nullptr; }

private:
    int refuse(Refusal refusal);

    std::optional<Refusal> m_refusal;
};
