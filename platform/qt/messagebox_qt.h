// The message box on the screen: a modal Qt dialog laid out as the window layer says.
// Provides: native_message_box.
// Not provided: the old box's rules; see platform/user/port/messagebox.h.
#pragma once

#include "platform/user/port/messagebox.h"

// Shows the box, waits until a button is chosen and returns its id; 0 without a screen.
int native_message_box(const MessageBoxSpec& spec);
