// The message box the Qt screen shows, read and answered as a user would, for tests of the
// window layer's MessageBox.
// Provides: BoxView, message_box_open, shown_message_box, press_in_box, click_box_button,
//   accept_box, end_box.
// Not provided: boxes other than the application's modal one.
#pragma once

#include "platform/qt/probe/input.h"
#include "platform/user/port/messagebox.h"

#include <optional>
#include <string>
#include <vector>

namespace probe {

struct BoxView {
    std::string title;
    std::string text;
    MessageBoxIcon icon = MessageBoxIcon::none;
    std::vector<std::string> buttons;  // their labels, '&' included, left to right
    std::string default_button;        // empty without one
};

bool message_box_open();                  // the modal window is a message box
std::optional<BoxView> shown_message_box();  // that box, once it is visible
void press_in_box(Key key);
void click_box_button(const std::string& label);  // each button of that label
void accept_box();
void end_box(int result);  // ends it at once with `result`, whatever its buttons

}  // namespace probe
