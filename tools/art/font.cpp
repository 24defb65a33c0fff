/*
 * Looks characters up in a constant table of pictures and reports each lit cell, enlarged to a
 * square block, through a callback. draw_text checks the whole text before it plots anything, so a
 * text is drawn complete or not at all. It steps by the same cell width that text_width measures
 * with, so the two must change together.
 */
#include "tools/art/font.h"

namespace {

constexpr int glyph_width = 5;
constexpr int glyph_height = 9;
constexpr int advance = glyph_width + 1;

struct Glyph {
    char character;
    const char* rows[glyph_height];
};

constexpr Glyph glyphs[] = {
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####.", ".....", "....."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", ".....", "....."}},
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####", ".....", "....."}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", ".....", "....."}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###.", ".....", "....."}},
    {'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#", ".....", "....."}},
    {'p', {".....", ".....", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#....", ".....", "....."}},
    {'t', {"..#..", "..#..", "#####", "..#..", "..#..", "..#..", "...##", ".....", "....."}},
    {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#", ".....", "....."}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#..", ".....", "....."}},
};

// Matches the exact character, case included: 'S' has a glyph and 's' has none. Null is an
// ordinary answer that callers must test for.
const Glyph* find_glyph(char c)
{
    for (const Glyph& glyph : glyphs) {
        if (glyph.character == c)
            return &glyph;
    }
    return nullptr;
}

}  // namespace

int text_width(std::string_view text, int scale)
{
    // Two characters at scale 2 give (2 * 6 - 1) * 2 = 22. Without its own case, empty text would
    // come out as -scale.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * advance - 1) * scale;
}

bool draw_text(std::string_view text, int x, int y, int scale, const std::function<void(int, int)>& plot)
{
    for (char c : text) {
        if (find_glyph(c) == nullptr)
            return false;
    }
    for (std::size_t n = 0; n < text.size(); ++n) {
        // The first pass found every character, so this pointer cannot be null.
        const Glyph& glyph = *find_glyph(text[n]);
        const int left = x + static_cast<int>(n) * advance * scale;
        for (int row = 0; row < glyph_height; ++row) {
            for (int column = 0; column < glyph_width; ++column) {
                if (glyph.rows[row][column] != '#')
                    continue;
                // At scale 3 one lit cell becomes nine calls of plot.
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        plot(left + column * scale + dx, y + row * scale + dy);
            }
        }
    }
    return true;
}
