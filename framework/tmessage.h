// The framework's message record, handed by reference to every response function.
// Provides: TMessage, RTMessage.
// Not provided: a copy of the original MSG (its time and point are not kept).
#pragma once

#include "platform/wintypes.h"

#include <bit>

static_assert(std::endian::native == std::endian::little,
              "TMessage's word views assume the low word comes first");

struct TMessage {
    HWND Receiver;
    UINT Message;
    union {
        WPARAM WParam;
        struct {
            BYTE Lo;
            BYTE Hi;
        } WP;
    };
    union {
        LPARAM LParam;
        struct {
            WORD Lo;  // e.g. a child's notification: the control's handle
            WORD Hi;  // e.g. a child's notification: its code
        } LP;
    };
    LRESULT Result;
};
using RTMessage = TMessage&;
