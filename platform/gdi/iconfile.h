// ICO and CUR files: the directory of images at their start, checked, and the pixels of an
// image stored as a DIB.
// Provides: IconFileImage, read_icon_file, icon_image_is_png, IconPixels, decode_icon_pixels.
// Not provided: choosing among sizes (the first image is used); PNG images (Qt's built-in PNG
//   reader takes those); compressed DIBs.
//
// The pixels are decoded here rather than by Qt's ICO image plugin: loading that plugin (and
// looking through every image plugin for it) cost each program a millisecond of its start.
#pragma once

#include "platform/refusal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct IconFileImage {
    bool cursor = false;         // a CUR file
    int hot_x = 0, hot_y = 0;    // cursors only
    std::vector<unsigned char> as_ico;  // the first image alone, as a one-image ICO file
};

constexpr std::size_t icon_image_offset = 22;  // where the image starts in `as_ico`

Result<IconFileImage> read_icon_file(const unsigned char* data, std::size_t size);

// Whether the image is a PNG file rather than a DIB.
bool icon_image_is_png(const IconFileImage& image);

struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, rows top down; alpha 0 or 0xFF, or the
                                      // image's own at 32 bits
};

// A DIB image: its XOR bitmap (1, 4, 8, 16, 24 or 32 bits, uncompressed; colours as every
// DIB's, dib_decode.h) over its AND mask, each half of the height the header gives. Transparent where the AND mask is set, except at
// 32 bits where any pixel has alpha: the alpha is used then.
Result<IconPixels> decode_icon_pixels(const IconFileImage& image);
