// The Windows directory: where bare profile-file names resolve, and where the drive map lives.
// Provides: windows_directory, ensure_windows_directory.
// Not provided: a system directory; the old GetWindowsDirectory buffer form.
#pragma once

#include "platform/refusal.h"

#include <string>

// $XDG_CONFIG_HOME/tavrin, or $HOME/.config/tavrin when XDG_CONFIG_HOME is unset or empty.
// Read from the environment at every call, so a test can point it at a temporary folder.
// Never creates anything. Empty when neither variable gives a usable absolute path.
std::string windows_directory();

// Creates the folder (and its parents, mode 0700 for new ones) when a write needs it, or says
// why it cannot be made, as the user is told it.
Result<void> ensure_windows_directory();
