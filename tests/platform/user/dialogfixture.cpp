/*
 * Creates the SETUP dialog before each test and destroys it afterwards, with a dialog procedure
 * that appends each WM_COMMAND to one list shared by the whole process. The window class has to be
 * registered before the dialog is created. The list is static because the procedure is a free
 * function that gets no pointer to the running test. Keys go to whichever window has the focus.
 */
#include "platform/user/dialogfixture.h"

#include "platform/user/screenevents.h"

namespace dialogfixture {
namespace {

HINSTANCE const instance = reinterpret_cast<HINSTANCE>(1);

BOOL CALLBACK recording_proc(HWND, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The notification code is taken from the high word of lparam, the 16-bit packing; Win32 would
    // have it in wparam.
    if (message == WM_COMMAND)
        SetupTemplateTest::commands().push_back(
            Command{static_cast<int>(LOWORD(static_cast<DWORD>(wparam))),
                    HIWORD(static_cast<DWORD>(lparam))});
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

LRESULT CALLBACK setup_class_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefDlgProc(hwnd, message, wparam, lparam);
}

// The template names the program's own dialog class.
void register_setup_class()
{
    WNDCLASS existing{};
    if (GetClassInfo(nullptr, "Setup", &existing))
        return;
    WNDCLASS wc{};
    wc.lpfnWndProc = setup_class_proc;
    // DefDlgProc keeps its own dialog state in these extra window bytes.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.lpszClassName = "Setup";
    ASSERT_NE(RegisterClass(&wc), 0);
}

}  // namespace

void SetupTemplateTest::SetUp()
{
    commands().clear();
    register_setup_class();
    m_dialog = CreateDialog(instance, "SETUP", nullptr, recording_proc);
    ASSERT_NE(m_dialog, nullptr) << dialog_error();
    // Commands sent while the dialog was being created are dropped, so a test sees only those it
    // caused.
    commands().clear();
}

void SetupTemplateTest::TearDown()
{
    if (m_dialog != nullptr)
        DestroyWindow(m_dialog);
}

bool SetupTemplateTest::key(int virtual_key, bool shift) const
{
    return winuser::report_key(GetFocus(), virtual_key, shift);
}

bool SetupTemplateTest::looks_default(int id) const
{
    return (static_cast<DWORD>(GetWindowLong(item(id), GWL_STYLE)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

std::vector<WORD> SetupTemplateTest::codes_for(int id) const
{
    std::vector<WORD> codes;
    for (const Command& command : commands()) {
        if (command.id == id)
            codes.push_back(command.code);
    }
    return codes;
}

std::vector<Command>& SetupTemplateTest::commands()
{
    static std::vector<Command> recorded;
    return recorded;
}

}  // namespace dialogfixture
