// The style constant names a dialog template may use, with the old system's values.
// Provides: find_style_constant.
// Not provided: extended styles (WS_EX_*), class styles (CS_*), control messages.
#pragma once

#include "platform/wintypes.h"

#include <optional>
#include <string_view>

// WS_*, BS_*, LBS_*, ES_*, SS_* and DS_* names, spelled exactly (names are case-sensitive).
std::optional<DWORD> find_style_constant(std::string_view name);
