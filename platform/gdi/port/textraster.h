// What GDI needs to draw text: a line of text turned into coverage, in the one font the
// system draws text in (the desktop's interface font, as dialogs use). Implemented by the
// screen (platform/qt); until one is installed, text draws nothing.
// Provides: TextMask, TextRaster, install_text_raster, text_raster.
// Not provided: fonts chosen by the program, shaping across lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace port {

// One line of text: width x height coverage values (0 none, 255 full), rows top down; the
// height is the font's line height.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class TextRaster {
public:
    virtual ~TextRaster() = default;
    // `text` as the programs hold it (UTF-8); false when it cannot be drawn.
    virtual bool rasterize(const std::string& text, TextMask* mask) = 0;
};

void install_text_raster(TextRaster* raster);  // null: none
TextRaster* text_raster();

}  // namespace port
