/*
 * Holds one process-wide filter pointer; setting another replaces it, and null removes it.
 */
#include "platform/user/msgfilter.h"

namespace {

MessageFilter installed = nullptr;

}  // namespace

void set_message_filter(MessageFilter filter) { installed = filter; }

BOOL run_message_filter(HWND dialog, MSG* message)
{
    return installed ? installed(dialog, message) : FALSE;
}
