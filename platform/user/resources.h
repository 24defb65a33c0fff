// The program's own icons, cursors and bitmaps, and the system's standard ones.
// Provides: LoadIcon, LoadCursor, LoadBitmap, IDI_*, IDC_*.
// Not provided: DestroyIcon / DestroyCursor (they live for the whole run), LoadImage, string
//   tables, the system's bitmaps (OBM_*).
#pragma once

#include "platform/wintypes.h"

inline LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline LPCSTR IDI_HAND = MAKEINTRESOURCE(32513);
inline LPCSTR IDI_QUESTION = MAKEINTRESOURCE(32514);
inline LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline LPCSTR IDI_ASTERISK = MAKEINTRESOURCE(32516);
inline LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline LPCSTR IDC_CROSS = MAKEINTRESOURCE(32515);

// With a null instance: the system's icon or cursor of that number. With the program's
// instance: its resource of that name or number (letter case ignored). Null when absent or
// malformed, or when there is no screen.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);

// The bitmap resource (a BMP file) as a device bitmap compatible with the screen. Null when
// absent or not a BMP the DIB reader accepts.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
