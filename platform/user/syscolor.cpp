#include "platform/user/syscolor.h"

#include "platform/gdi/brush.h"

#include <array>

namespace {

// the standard colour scheme
constexpr std::array<COLORREF, COLOR_COUNT> standard_scheme = {
    RGB(192, 192, 192),  // scroll bar
    RGB(192, 192, 192),  // desktop
    RGB(0, 0, 128),      // active caption
    RGB(255, 255, 255),  // inactive caption
    RGB(255, 255, 255),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(255, 255, 255),  // application workspace
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
};

bool in_range(int index) { return index >= 0 && index < COLOR_COUNT; }

}  // namespace

COLORREF GetSysColor(int index) { return in_range(index) ? standard_scheme[index] : 0; }

HBRUSH GetSysColorBrush(int index)
{
    if (!in_range(index))
        return nullptr;
    static std::array<HBRUSH, COLOR_COUNT> brushes{};
    if (brushes[index] == nullptr)
        brushes[index] = CreateSolidBrush(standard_scheme[index]);
    return brushes[index];
}
