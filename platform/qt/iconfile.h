// ICO and CUR files: the directory of images at their start, checked.
// Provides: IconFileImage, read_icon_file.
// Not provided: choosing among sizes (the first image is used); decoding the pixels (Qt does).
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

Result<IconFileImage> read_icon_file(const unsigned char* data, std::size_t size);
