/*
 * Registers dialog templates and bitmaps as resources at run time, starts the screen, and records
 * what a dialog procedure receives. add_template and add_bitmap both go through add_resource,
 * which keeps the data in static storage because the registered entries hold bare pointers to it.
 * recording_proc writes to the single Recorder, which codes_for and the tests read; tests clear it
 * before they create a dialog.
 */
#include "platform/user/dialogtesting.h"

#include "platform/kernel/resource.h"
#include "platform/qt/screen.h"
#include "platform/user/message.h"
#include "support/bmpfixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>

namespace dialogtesting {
namespace {

// Resource entries must live for the whole run.
std::deque<std::string>& stored_bytes()
{
    // A deque leaves its elements in place when it grows at the end. A vector would move the
    // strings, and the pointers to short ones, whose characters lie inside the string object,
    // would dangle.
    static std::deque<std::string> bytes;
    return bytes;
}

void add_resource(ResourceType type, const char* name, unsigned id, std::string bytes)
{
    stored_bytes().push_back(std::move(bytes));
    const std::string& data = stored_bytes().back();
    static std::deque<std::string> names;
    // Stays null for a resource known by number, such as a bitmap; a template has a name and id 0.
    const char* stored_name = nullptr;
    if (name != nullptr) {
        names.emplace_back(name);
        stored_name = names.back().c_str();
    }
    static std::deque<ResourceEntry> entries;
    entries.push_back(ResourceEntry{type, stored_name, id,
                                    reinterpret_cast<const unsigned char*>(data.data()),
                                    data.size()});
    register_resources(&entries.back(), 1);
}

}  // namespace

bool start_screen()
{
    const Result<void> start = screen::screen_start();
    const bool started = start.ok();
    EXPECT_TRUE(started) << start.refusal().reason();
    return started;
}

void add_template(const std::string& name, const std::string& text)
{
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    add_resource(ResourceType::dialog, upper.c_str(), 0, text);
}

std::string keyboard_dialog(const std::string& name)
{
    // Tab order is the order of the CONTROL lines: 101, 103, 1, 2 are the tab stops, and the
    // keyboard tests count on that.
    return name + R"( DIALOG 10, 20, 200, 120
STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU
CAPTION "Keys"
BEGIN
    CONTROL "First", 101, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 4, 4, 40, 12
    CONTROL "", 102, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 4, 20, 60, 40
    CONTROL "", 103, "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT, 70, 20, 30, 12
    CONTROL "Label", -1, "STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT, 70, 4, 50, 8
    CONTROL "OK", 1, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 100, 30, 14
    CONTROL "CANCEL", 2, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 40, 100, 30, 14
END
)";
}

void add_bitmap(unsigned id, int width, int height, std::uint32_t rgb)
{
    add_resource(ResourceType::bitmap, nullptr, id, solid_bmp(width, height, rgb));
}

Recorder& Recorder::get()
{
    static Recorder recorder;
    return recorder;
}

// Assigning a new Recorder also removes on_command, so a handler set by one test does not run in
// the next.
void Recorder::clear() { *this = Recorder{}; }

BOOL CALLBACK recording_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    Recorder& r = Recorder::get();
    r.messages.push_back(message);
    if (message == WM_INITDIALOG) {
        r.init_seen = true;
        r.visible_at_init = IsWindowVisible(dialog);
        r.init_param = lparam;
        int count = 0;
        // These ids cover several templates, so the count depends on the dialog: the one from
        // keyboard_dialog has 101, 102, 103, 1 and 2, which makes 5.
        for (int id : {101, 102, 103, 1, 2, 150, 160})
            count += GetDlgItem(dialog, id) != nullptr ? 1 : 0;
        r.controls_at_init = count;
        return TRUE;
    }
    if (message == WM_COMMAND) {
        const Command command{static_cast<int>(LOWORD(static_cast<DWORD>(wparam))),
                              HIWORD(static_cast<DWORD>(lparam)),
                              LOWORD(static_cast<DWORD>(lparam))};
        // Stored before the handler runs, so the handler finds its own command already recorded.
        // It is passed the local copy, which stays valid if nested commands make the vector
        // reallocate.
        r.commands.push_back(command);
        if (r.on_command)
            r.on_command(dialog, command);
        return TRUE;
    }
    return FALSE;
}

std::vector<WORD> codes_for(int id)
{
    std::vector<WORD> codes;
    for (const Command& c : Recorder::get().commands) {
        if (c.id == id)
            codes.push_back(c.code);
    }
    return codes;
}

}  // namespace dialogtesting
