// The help window as the Qt screen shows it, for tests of the window layer's help service.
// Provides: HelpView, shown_help_window, press_in_help_window.
// Not provided: the page's links or history.
#pragma once

#include "platform/qt/probe/input.h"
#include "platform/qt/probe/widgets.h"

#include <cstdint>
#include <optional>
#include <string>

namespace probe {

// A shown help window, read at once.
struct HelpView {
    std::uintptr_t id;  // which window: the same while one window serves every call
    std::string title;
    std::string text;  // the page as plain text
    bool has_parent;
    Box frame;   // on the screen, frame included
    Box screen;  // the free area of the screen it is on
};
std::optional<HelpView> shown_help_window();  // none when no help window is shown
void press_in_help_window(Key key);

}  // namespace probe
