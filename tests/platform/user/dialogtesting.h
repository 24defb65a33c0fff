// Helpers for tests of dialogs on the real Qt platform: the screen, the message pump with the
// dialog keyboard interface, a dialog procedure that records what reaches it, templates and
// bitmaps registered as the program's resources. What Qt made of the dialog is read and driven
// through the Qt probe (platform/qt/probe/).
#pragma once

#include "platform/user/dialog.h"
#include "support/windowtesting.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace dialogtesting {

// The program's module, as WinMain would be given it.
inline HINSTANCE instance() { return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(1)); }

// Starts the screen once per process; false (with a test failure) when it cannot start.
bool start_screen();

// The message pump of the window tests, which hands a dialog's messages to IsDialogMessage.
using windowtesting::pump_pending;
using windowtesting::pump_until;

// Registers a dialog template (the text of its DIALOG statement) as resource `name`.
void add_template(const std::string& name, const std::string& text);
// The dialog the keyboard tests drive, under resource name `name`: a push button 101, a list
// box 102 without a tab stop, an edit field 103, a label, OK (default) and CANCEL.
std::string keyboard_dialog(const std::string& name);

// Registers a BMP file built in memory, `width` x `height`, every pixel `rgb`, as bitmap `id`.
void add_bitmap(unsigned id, int width, int height, std::uint32_t rgb);

struct Command {
    int id;
    WORD code;
    WORD control;  // the low word of the control's handle
};

// The dialog procedure: records WM_INITDIALOG (with whether the dialog showed yet and the
// controls that existed) and every WM_COMMAND; nothing else is handled.
struct Recorder {
    static Recorder& get();
    void clear();
    bool init_seen = false;
    bool visible_at_init = true;
    int controls_at_init = -1;
    LPARAM init_param = 0;
    std::vector<Command> commands;
    std::vector<UINT> messages;
    std::function<void(HWND, const Command&)> on_command;
};
BOOL CALLBACK recording_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Codes of the WM_COMMANDs recorded for control `id`, in order.
std::vector<WORD> codes_for(int id);

}  // namespace dialogtesting
