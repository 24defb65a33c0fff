#include "bench/server_sync.h"

#include "platform/qt/screen.h"
#include "platform/qt/x11connection.h"

#include <cstdlib>
#include <xcb/xcb.h>

bool sync_with_server()
{
    screen::pump_events();  // what is pending reaches the connection first
    xcb_connection_t* connection = screen::x11_connection();
    if (!connection)
        return false;
    // Any request with a reply will do: the reply comes after everything sent before it.
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    std::free(reply);
    return reply != nullptr;
}
