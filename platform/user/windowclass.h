// The registered window classes, for the window layer's own use.
// Provides: WindowClass, find_window_class.
// Not provided: class extra bytes (cbClsExtra is kept but never read).
#pragma once

#include "platform/user/window.h"

#include <memory>
#include <string>

namespace winuser {

struct WindowClass {
    WNDCLASS info;       // lpszClassName / lpszMenuName point into the strings below
    std::string name;
    std::string menu_name;
};

// Letter case ignored; null when not registered. Windows keep their class alive.
std::shared_ptr<const WindowClass> find_window_class(LPCSTR name);

}  // namespace winuser
