// What the Qt screen made of a window, read back for tests of the layers above it: the kind
// of widget, its text, geometry, flags and fonts, in plain C++ types.
// Provides: WidgetKind, Box, FocusTaking, ChildView and the readers below; qt_platform_name.
// Not provided: changing a widget (input.h does what a user does), pixels (pixels.h).
#pragma once

#include "platform/wintypes.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace probe {

enum class WidgetKind { none, push_button, list, edit, label, other };

// A rectangle as Qt gives it: origin and size.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};
std::ostream& operator<<(std::ostream& out, const Box& box);
bool intersects(const Box& a, const Box& b);   // share at least one pixel
bool contains(const Box& outer, const Box& inner);

enum class FocusTaking { none, tab, click, strong, wheel };

WidgetKind widget_kind(HWND hwnd);  // none when the window has no widget
std::string widget_text(HWND hwnd);  // a button's, label's or edit field's text, UTF-8
std::string window_title(HWND hwnd);
Box geometry(HWND hwnd);             // in the parent widget
Box frame_geometry(HWND hwnd);       // of its top-level window, frame included, on the screen
bool parent_widget_is(HWND child, HWND parent);
bool visible(HWND hwnd);
bool is_default_button(HWND hwnd);
bool label_wraps(HWND hwnd);
bool label_centred(HWND hwnd);
Box pixmap_size(HWND hwnd);          // of a label's picture; empty without one
std::string selected_text(HWND hwnd);  // of an edit field
int max_length(HWND hwnd);             // of an edit field
FocusTaking focus_taking(HWND hwnd);
bool scrolls_sideways_as_needed(HWND list);

// The frame of a top-level window.
struct FrameHints {
    bool is_window = false;
    bool minimize_button = false;
    bool maximize_button = false;
    bool frameless = false;
    bool fixed_size = false;  // minimum size equal to maximum
    bool has_icon = false;
};
FrameHints frame_hints(HWND hwnd);

// The widgets directly inside a window's widget, in Qt's order of children.
struct ChildView {
    HWND hwnd;  // the window the widget belongs to
    WidgetKind kind;
    std::string class_name;
    std::string text;  // a button's, label's or edit's text, trimmed as Qt trims; else empty
    Box geometry;
    double font_points;
};
std::vector<ChildView> child_widgets(HWND hwnd);

// Widths in pixels of `text` in a window's own font and in the desktop's interface font.
int text_advance(HWND hwnd, const std::string& text);
int desktop_text_advance(const std::string& text);
int desktop_font_height();
double desktop_font_points();

std::string qt_platform_name();  // "offscreen", "xcb" ...

}  // namespace probe
