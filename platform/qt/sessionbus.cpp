/*
 * Tells from the environment and the file system alone whether a session bus exists, and can fill
 * in an address that leads nowhere.
 */
#include "platform/qt/sessionbus.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace screen {

bool session_bus_present()
{
    // A non-empty address settles the answer; the socket is looked for only without one.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return std::strncmp(address, "autolaunch:", 11) != 0;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0')
        return false;
    struct stat info {};
    const std::string socket = std::string(runtime) + "/bus";
    return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

void never_launch_a_session_bus()
{
    // The overwrite flag is needed because an autolaunch: address is already set.
    if (!session_bus_present())
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);
}

}  // namespace screen
