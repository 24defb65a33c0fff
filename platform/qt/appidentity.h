// The program as the desktop knows it: the X class (WM_CLASS) and the Wayland app id, both the
// executable's name, so a desktop entry of that name (StartupWMClass) matches its windows.
// Provides: set_application_identity, application_identity, apply_application_identity.
#pragma once

namespace screen {

void set_application_identity(const char* name);  // before screen_start; the text must outlive it
const char* application_identity();               // "tavrin" until set
void apply_application_identity();                // by screen_start, once Qt's application exists

}  // namespace screen
