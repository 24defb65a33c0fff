// The message box on the screen: a modal Qt dialog laid out as the window layer says.
// Provides: native_message_box (for the Qt screen; the types are platform/user/port's).
// Not provided: the old box's rules (which buttons a type has, what Escape chooses): those
//   are platform/user/messagebox.cpp's; this side shows them and reports the choice.
#pragma once

#include "platform/user/port/messagebox.h"

// Shows the box, waits until a button is chosen and returns its id; 0 without a screen.
int native_message_box(const MessageBoxSpec& spec);
