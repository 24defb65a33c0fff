// A small bitmap font for the title pictures: 5 x 9 cells (7 above the base line, 2 below),
// drawn scaled up.
// Provides: text_width, draw_text.
// Not provided: characters the title pictures do not use; draw_text refuses those.
#pragma once

#include <functional>
#include <string_view>

// Pixels across `text` at `scale`: 6 cells a character less the last gap.
int text_width(std::string_view text, int scale);

// Calls `plot` for each pixel of the text, its top-left cell at (x, y). False, drawing
// nothing, when the font lacks a character of `text`.
bool draw_text(std::string_view text, int x, int y, int scale, const std::function<void(int, int)>& plot);
