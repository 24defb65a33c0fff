// A filter the message loop offers each message to before dispatching it: the dialog
// keyboard interface of a modeless dialog (IsDialogMessage) plugs in here.
// Provides: MessageFilter, set_message_filter, run_message_filter.
// Not provided: chains of filters; there is one.
#pragma once

#include "platform/user/winmsg.h"

// TRUE when the filter handled the message for `dialog` (the loop then skips it).
using MessageFilter = BOOL (*)(HWND dialog, MSG* message);

void set_message_filter(MessageFilter filter);
BOOL run_message_filter(HWND dialog, MSG* message);  // FALSE without a filter
