// The live windows, for the window layer's own use.
// Provides: WindowRecord, OwnedDc, find_window, add_window, remove_window,
//   windows_in_creation_order.
// Not provided: anything a program calls; see window.h.
//
// Everything the layer and the screen keep for a window lives in its record (its dialog state,
// the DCs it gave out, a directory list's entries, the screen's native window), so removing the
// record is the whole of a window's cleanup. Handles fit in 16 bits, so the low word of a handle names the window (a control
// notification carries it that way); they come from the platform's handle table
// (platform/handletable.h), so a stale handle fails rather than reaching a newer window.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/user/dialogrecord.h"
#include "platform/user/dlgdirentry.h"
#include "platform/user/port/controlstate.h"
#include "platform/user/port/screen.h"
#include "platform/user/surfacepixels.h"
#include "platform/user/windowclass.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace winuser {

// A DC given out on a window's surface: deleted when taken back, or when the window goes.
struct DeleteDc {
    void operator()(HDC dc) const;
};
using OwnedDc = std::unique_ptr<std::remove_pointer_t<HDC>, DeleteDc>;

struct WindowRecord {
    HWND handle = nullptr;
    std::shared_ptr<const WindowClass> window_class;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    HWND parent = nullptr;
    int id = 0;
    HINSTANCE instance = nullptr;
    std::string text;
    RECT rect{};          // screen coordinates (top-level) or the parent's client coordinates
    POINT origin{};       // where client (0, 0) lies on the surface
    bool visible = false;
    bool enabled = true;
    bool destroying = false;
    LONG_PTR user_data = 0;
    std::vector<BYTE> extra;  // cbWndExtra bytes
    std::map<std::string, HANDLE> properties;
    std::vector<HWND> children;  // creation order
    std::unique_ptr<port::ControlState> control;  // a control's state; its address is kept
    std::optional<DialogRecord> dialog;            // a dialog's, from CreateDialog to WM_NCDESTROY
    std::vector<DirListEntry> dir_entries;         // a directory list's, as DlgDirList filled it
    bool directory_list = false;                   // DlgDirList has filled it: Enter opens a row
    std::uint64_t serial = 0;                      // creation order among all windows
    std::unique_ptr<port::NativeWindow> native;    // what the screen keeps for it

    // painting
    bool has_update = false;
    bool erase_pending = false;
    RECT update{};        // surface coordinates
    SurfacePixels pixels;
    Surface surface{};
    unsigned frames_presented = 0;
    bool paint_taken = false;  // the loop has given out a WM_PAINT for it
    std::vector<OwnedDc> open_dcs;  // given out by GetDC, not yet released
};

WindowRecord* find_window(HWND hwnd);  // null for a handle that is not a live window
HWND add_window(std::unique_ptr<WindowRecord> record);  // null when every number is taken
void remove_window(HWND hwnd);
std::vector<HWND> windows_in_creation_order();

int client_width(const WindowRecord& window);
int client_height(const WindowRecord& window);

}  // namespace winuser
