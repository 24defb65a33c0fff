/*
 * Registers the dialog template once and gives each test a freshly created, active dialog, which
 * is destroyed afterwards. The dialog's procedure is recording_proc, and the helpers reach the
 * controls through m_dialog, so they work only after SetUp has succeeded.
 */
#include "platform/user/controlsfixture.h"

#include "platform/qt/probe/input.h"

#include "platform/user/controls.h"
#include "platform/user/message.h"

namespace dialogtesting {
namespace {

const char* const controls_dialog = R"(CTRLDLG DIALOG 10, 20, 220, 140
STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU
CAPTION "Controls"
BEGIN
    CONTROL "Add ->", 104, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 4, 4, 40, 12
    CONTROL "", 102, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 4, 20, 80, 60
    CONTROL "", 105, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_SORT, 90, 20, 60, 60
    CONTROL "", 114, "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT, 160, 20, 40, 12
    CONTROL "OK", 1, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 120, 30, 14
END
)";

}  // namespace

void ControlsTest::SetUpTestSuite()
{
    static const bool added = (add_template("CTRLDLG", controls_dialog), true);
    (void)added;  // once per run, however many suites use the dialog
}

void ControlsTest::SetUp()
{
    ASSERT_TRUE(start_screen());
    Recorder::get().clear();
    // The template was added as "CTRLDLG", so this relies on the name lookup ignoring case.
    m_dialog = CreateDialog(instance(), "CtrlDlg", nullptr, recording_proc);
    ASSERT_NE(m_dialog, nullptr) << dialog_error();
    ASSERT_TRUE(probe::activate(m_dialog));
    pump_pending();
    // Creating and activating the dialog can itself cause commands, such as focus codes. They are
    // pumped out first and then dropped, so a test sees only its own.
    Recorder::get().commands.clear();
}

void ControlsTest::TearDown()
{
    if (IsWindow(m_dialog))
        DestroyWindow(m_dialog);
    pump_pending();
}

LRESULT ControlsTest::send(int id, UINT message, WPARAM wparam, LPARAM lparam)
{
    return SendDlgItemMessage(m_dialog, id, message, wparam, lparam);
}

LRESULT ControlsTest::add(int id, const char* text)
{
    return send(id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

std::string ControlsTest::row(int id, int index)
{
    // LB_GETTEXT takes no buffer size: rows read here must fit in 299 bytes and the zero.
    char text[300] = {};
    const LRESULT length = send(id, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return length < 0 ? "<error>" : std::string(text);
}

}  // namespace dialogtesting
