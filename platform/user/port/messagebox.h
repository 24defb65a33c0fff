// A message box as the window layer hands it to the screen: what to show and which buttons.
// Provides: MessageBoxIcon, MessageBoxButton, MessageBoxSpec.
// Not provided: the old box's rules (which buttons a type has, what Escape chooses): those
//   are platform/user/messagebox.cpp's; the screen shows them and reports the choice.
#pragma once

#include "platform/wintypes.h"

#include <string>
#include <vector>

enum class MessageBoxIcon { none, stop, question, exclamation, information };

struct MessageBoxButton {
    const char* label;  // '&' marks the access key
    int id;             // what the box returns when it is chosen
};

struct MessageBoxSpec {
    HWND owner = nullptr;  // the box opens over it; null: over the screen
    std::string caption;
    std::string text;
    MessageBoxIcon icon = MessageBoxIcon::none;
    std::vector<MessageBoxButton> buttons;  // left to right
    std::size_t default_index = 0;          // the button Enter presses at first
    int escape_id = 0;                      // chosen by Escape and the close box; 0: none
};
