/*
 * Places one rectangle beside another within a third, by arithmetic alone. place_help_window asks
 * side_room about each side in turn and has put_on use the first that holds the full size. When
 * none does, it takes the side with the largest area, shrinks the window towards its minimum and
 * shifts the result back inside the available area.
 */
#include "platform/qt/helpplacement.h"

#include <algorithm>

namespace screen {
namespace {

constexpr int gap = 8;  // pixels between the owner's frame and the help window's

struct Side {
    int room_x;  // the free width and height on that side
    int room_y;
    // A side without room counts as zero, so a negative extent cannot turn positive by
    // multiplying.
    int area() const { return std::max(room_x, 0) * std::max(room_y, 0); }
};

// In order of preference: the first fit is taken, and on equal areas the earlier side stays.
enum SideIndex { right, left, below, above, side_count };

Side side_room(const HelpPlacement& p, int index)
{
    const RECT& o = p.owner;
    const RECT& a = p.available;
    const int full_x = a.right - a.left;
    const int full_y = a.bottom - a.top;
    switch (index) {
    case right: return {a.right - o.right - gap, full_y};
    case left: return {o.left - a.left - gap, full_y};
    case below: return {full_x, a.bottom - o.bottom - gap};
    default: return {full_x, o.top - a.top - gap};
    }
}

int clamp_start(int wanted, int size, int low, int high)
{
    // The low edge wins when the size exceeds the span. Wanted 900 with size 300 in 0 to 1080
    // gives 780.
    return std::max(low, std::min(wanted, high - size));
}

RECT put_on(const HelpPlacement& p, int index, int width, int height)
{
    const RECT& o = p.owner;
    const RECT& a = p.available;
    int x = 0;
    int y = 0;
    if (index == right || index == left) {
        x = index == right ? o.right + gap : o.left - gap - width;
        y = clamp_start(o.top, height, a.top, a.bottom);
    } else {
        x = clamp_start(o.left, width, a.left, a.right);
        y = index == below ? o.bottom + gap : o.top - gap - height;
    }
    return {x, y, x + width, y + height};
}

}  // namespace

RECT place_help_window(const HelpPlacement& p)
{
    const int screen_x = p.available.right - p.available.left;
    const int screen_y = p.available.bottom - p.available.top;
    const int width = std::min(p.width, screen_x);
    const int height = std::min(p.height, screen_y);
    for (int index = right; index < side_count; ++index) {
        const Side room = side_room(p, index);
        if (room.room_x >= width && room.room_y >= height)
            return put_on(p, index, width, height);
    }
    int best = right;
    for (int index = left; index < side_count; ++index) {
        if (side_room(p, index).area() > side_room(p, best).area())
            best = index;
    }
    const Side room = side_room(p, best);
    // The inner min keeps the lower bound from passing the upper one, which std::clamp requires.
    const int fitted_x = std::clamp(room.room_x, std::min(p.min_width, width), width);
    const int fitted_y = std::clamp(room.room_y, std::min(p.min_height, height), height);
    RECT r = put_on(p, best, fitted_x, fitted_y);
    // Too small a screen: slide back onto it, over the owner as little as that allows.
    const int dx = std::max(p.available.left - r.left, 0) - std::max(r.right - p.available.right, 0);
    // A window from 258 to 498 in an area from 0 to 300 gets dy = -198 and lands on 60 to 300.
    const int dy = std::max(p.available.top - r.top, 0) - std::max(r.bottom - p.available.bottom, 0);
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace screen
