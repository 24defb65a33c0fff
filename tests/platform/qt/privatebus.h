// A session bus of the test's own: dbus-daemon as a child that never outlives the test.
#pragma once

#include <string>

// Starts the daemon and returns its address ("" when it did not start).
std::string start_private_bus();
void stop_private_bus();
