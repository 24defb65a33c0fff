/*
 * Tests TDialog as a main window, with a TListBox and a TEdit bound to controls from a dialog
 * template. SetUp starts the screen and registers the templates, both needed before a FormApp can
 * make its FormDialog in InitInstance. The tests then act on the widgets through the probe
 * functions and call pump() where queued messages have to be handled. Because the dialog deletes
 * itself when it ends, it records what it saw in the global `log`, which is reset before each
 * test.
 */
#include "framework/tapplication.h"
#include "framework/tdialog.h"
#include "framework/tedit.h"
#include "framework/tlistbox.h"
#include "platform/kernel/resource.h"
#include "platform/qt/probe/input.h"
#include "platform/qt/probe/listview.h"
#include "platform/qt/probe/widgets.h"
#include "platform/qt/screen.h"
#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/message.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// Ids 102 and 114 must match the objects FormDialog creates, and 104 and 102 its response table.
// Ids 1 and 2 are IDOK and IDCANCEL. The list box has no LBS_SORT, so rows stay in the order they
// were added.
const char* const form_text = R"(FORM DIALOG 10, 20, 220, 140
STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
CLASS "FormClass"
CAPTION "Form"
BEGIN
    CONTROL "Add ->", 104, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 4, 4, 40, 12
    CONTROL "OK", 1, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 120, 30, 14
    CONTROL "CANCEL", 2, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 40, 120, 30, 14
    CONTROL "", 102, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 4, 20, 80, 60
    CONTROL "", 114, "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT, 160, 20, 40, 12
END
)";

HINSTANCE program() { return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(1)); }

// A template cut off inside its first control.
const char* const broken_text = "BROKEN DIALOG 10, 20, 220, 140\nSTYLE WS_POPUP | WS_VISIBLE\n"
                                "BEGIN\n    CONTROL \"OK\", 1, \"BUTTON\", WS_CHILD |";

// SetUp calls this for every test, but the templates are registered once per process. The table
// and its texts have static lifetime, so pointers to them stay valid.
void register_form()
{
    // The names are in capitals while the tests ask for "Form" and "Broken", so the lookup has to
    // ignore case. The count passed below must follow this table.
    static const ResourceEntry entries[] = {
        {ResourceType::dialog, "FORM", 0, reinterpret_cast<const unsigned char*>(form_text),
         std::strlen(form_text)},
        {ResourceType::dialog, "BROKEN", 0, reinterpret_cast<const unsigned char*>(broken_text),
         std::strlen(broken_text)},
    };
    static bool done = false;
    if (!done)
        register_resources(entries, 2);
    done = true;
}

// Runs the pending Qt events, then drains the message queue. Each message is peeked at before it
// is removed, so that WM_QUIT stays queued for quit_posted() to find.
void pump()
{
    screen::pump_events();
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT) {
        PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        // The application sees the message first; one it has handled must not be dispatched a
        // second time.
        if (!Application->ProcessAppMsg(&msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

// Pumps before each check, so `done` sees the effect of what was already queued. It gives up after
// ten seconds.
bool pump_until(const std::function<bool()>& done)
{
    return wait_until([&] {
        pump();
        return done();
    }, std::chrono::seconds(10), std::chrono::milliseconds(2));
}

// What the dialog saw, kept outside it because the dialog deletes itself when it ends.
struct Log {
    // Notification codes, taken from the high word of lParam, in order of arrival.
    std::vector<WORD> add_codes;
    std::vector<WORD> list_codes;
    int can_close_asked = 0;
    bool allow_close = true;
    bool destroyed = false;
    bool init_ran = false;
};
Log log;

class FormDialog : public TDialog {
public:
    // The child objects are made before any window exists and get their handles when the dialog
    // initialises. `edit_id` lets a test ask for a control the template lacks.
    explicit FormDialog(LPCSTR name = "Form", int edit_id = 114) : TDialog(nullptr, name)
    {
        List = new TListBox(this, 102);
        Delay = new TEdit(this, edit_id, 5);
    }
    ~FormDialog() override { log.destroyed = true; }

    // The same name as the template's CLASS line, so the dialog window belongs to the class this
    // object describes.
    LPCSTR GetClassName() override { return "FormClass"; }
    BOOL CanClose() override
    {
        ++log.can_close_asked;
        // The question is counted even when refused; a refusal here never reaches the base class.
        return log.allow_close && TDialog::CanClose();
    }
    void WMInitDialog(TMessage& Msg) override
    {
        // The base binds the child objects to their controls, so it must run before Delay->Insert,
        // which needs the edit's window.
        TDialog::WMInitDialog(Msg);
        log.init_ran = true;
        Delay->Insert("15");
    }
    void HandleAdd(TMessage& Msg) { log.add_codes.push_back(Msg.LP.Hi); }
    void HandleList(TMessage& Msg) { log.list_codes.push_back(Msg.LP.Hi); }

    TListBox* List;
    TEdit* Delay;

    DECLARE_RESPONSE_TABLE(FormDialog);
};

// ID_FIRST plus a control id routes that control's notifications to a method, whatever their code.
DEFINE_RESPONSE_TABLE(FormDialog, TDialog)
    RESPONSE(WM_INITDIALOG, WMInitDialog),
    RESPONSE(ID_FIRST + 104, HandleAdd),
    RESPONSE(ID_FIRST + 102, HandleList),
END_RESPONSE_TABLE;

// Keeps the template name and edit id because InitMainWindow runs later, from InitInstance. The
// name is held as a pointer, so it must outlive the application object.
class FormApp : public TApplication {
public:
    explicit FormApp(LPCSTR name = "Form", int edit_id = 114)
        : TApplication("Form", program(), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL),
          m_name(name), m_edit_id(edit_id)
    {
    }
    void InitMainWindow() override { MainWindow = new FormDialog(m_name, m_edit_id); }
    // Null once the dialog has ended, as MainWindow is cleared then; fetch the window handle
    // before closing it.
    FormDialog* form() { return static_cast<FormDialog*>(MainWindow); }

private:
    LPCSTR m_name;
    int m_edit_id;
};

class TDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const Result<void> started = screen::screen_start();
        ASSERT_TRUE(started.ok()) << started.refusal().reason();
        register_form();
        log = Log{};
    }
    void TearDown() override { pump(); }

    static HWND control(HWND dialog, int id) { return GetDlgItem(dialog, id); }
    // Removes and dispatches messages until it meets WM_QUIT, whose wParam is the exit status.
    // When there is none, the queue ends up empty and `status` is left alone.
    static bool quit_posted(int* status)
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                *status = static_cast<int>(msg.wParam);
                return true;
            }
            DispatchMessage(&msg);
        }
        return false;
    }
};

TEST_F(TDialogTest, the_main_dialog_binds_its_controls_when_it_initialises)
{
    FormApp app;
    // InitInstance makes the main window without entering the loop, so the test stays in control
    // and pumps by hand.
    app.InitInstance();
    ASSERT_EQ(app.Status, 0) << window_error();
    FormDialog* form = app.form();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->HWindow, nullptr);
    EXPECT_TRUE(log.init_ran);
    EXPECT_EQ(form->List->HWindow, GetDlgItem(form->HWindow, 102));
    EXPECT_EQ(form->Delay->HWindow, GetDlgItem(form->HWindow, 114));
    HWND field = control(form->HWindow, 114);
    ASSERT_EQ(probe::widget_kind(field), probe::WidgetKind::edit);
    EXPECT_EQ(probe::widget_text(field), "15");
    EXPECT_EQ(probe::max_length(field), 4);  // a text length of 5 counts the zero
    EXPECT_EQ(app.KBHandlerWnd, form);

    WNDCLASS info{};
    ASSERT_TRUE(GetClassInfo(program(), "FormClass", &info));
    // Windows requires a private dialog class to reserve DLGWINDOWEXTRA bytes, where DefDlgProc
    // keeps its own data.
    EXPECT_EQ(info.lpfnWndProc, &DefDlgProc);
    EXPECT_EQ(info.cbWndExtra, DLGWINDOWEXTRA);
    EXPECT_EQ(info.style, CS_HREDRAW | CS_VREDRAW);
}

TEST_F(TDialogTest, list_box_object_operations)
{
    FormApp app;
    app.InitInstance();
    ASSERT_EQ(app.Status, 0) << window_error();
    TListBox* list = app.form()->List;
    EXPECT_EQ(list->AddString("b.bmp"), 0);
    EXPECT_EQ(list->AddString("A.BMP"), 1);
    EXPECT_EQ(list->AddString("c.bmp"), 2);
    EXPECT_EQ(list->GetCount(), 3);
    char text[16];
    EXPECT_EQ(list->GetString(text, 1), 5);
    EXPECT_STREQ(text, "A.BMP");
    EXPECT_EQ(list->GetSelIndex(), -1);
    EXPECT_EQ(list->SetSelIndex(2), 2);
    EXPECT_EQ(list->GetSelIndex(), 2);
    // DeleteString returns how many rows remain. The selection stays on "c.bmp", whose index falls
    // from 2 to 1.
    EXPECT_EQ(list->DeleteString(0), 2);
    EXPECT_EQ(list->GetSelIndex(), 1);
    EXPECT_EQ(list->DeleteString(5), -1);
    list->ClearList();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->GetSelIndex(), -1);
}

TEST_F(TDialogTest, selected_string_copies_whole_rows_or_exactly_max_characters)
{
    FormApp app;
    app.InitInstance();
    ASSERT_EQ(app.Status, 0) << window_error();
    TListBox* list = app.form()->List;
    const std::string long_row(90, 'L');
    for (const std::string& row : {std::string("abc"), std::string(""), std::string("abcde"), long_row})
        list->AddString(row.c_str());

    struct Case {
        const char* what;
        int row;  // -1: none selected
        int max;
        int expected;
        std::string bytes;  // what lands in the buffer, zero included when one is written
    };
    // The result is the smaller of the row length and max, and a zero is written only when the row
    // is shorter than max. "abcde" with max 6 gives 5 and a zero; with max 5 it gives 5 and no
    // zero. The explicit length in std::string("abc", 4) keeps the zero in the expected bytes.
    const Case cases[] = {
        {"nothing selected", -1, 85, -1, ""},
        {"short row", 0, 85, 3, std::string("abc", 4)},
        {"empty row", 1, 85, 0, std::string(1, '\0')},
        {"row one shorter than max", 2, 6, 5, std::string("abcde", 6)},
        {"row exactly max: no room for its zero", 2, 5, 5, "abcde"},
        {"row longer than max is cut without zero", 2, 3, 3, "abc"},
        {"max of zero copies nothing", 2, 0, 0, ""},
        {"long row at 85", 3, 85, 85, std::string(85, 'L')},
    };
    for (const Case& c : cases) {
        list->SetSelIndex(c.row);
        char buffer[100];
        // The filler shows how far the copy went: the first byte after the expected ones must
        // still be '#'.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(list->GetSelString(buffer, c.max), c.expected) << c.what;
        EXPECT_EQ(std::string(buffer, c.bytes.size()), c.bytes) << c.what;
        EXPECT_EQ(buffer[c.bytes.size()], '#') << c.what << ": wrote past what it copied";
    }
}

TEST_F(TDialogTest, edit_object_keeps_its_limit_and_reads_its_line)
{
    FormApp app;
    app.InitInstance();
    ASSERT_EQ(app.Status, 0) << window_error();
    TEdit* edit = app.form()->Delay;
    HWND field = control(app.form()->HWindow, 114);
    ASSERT_EQ(probe::widget_kind(field), probe::WidgetKind::edit);
    probe::give_focus(field);
    probe::select_all(field);
    // The typing replaces the selected "15"; the limit of 5 counts the zero, so only four of the
    // six digits get in.
    probe::type(field, "123456");
    EXPECT_EQ(probe::widget_text(field), "1234");

    struct Case {
        int size;
        const char* text;
        BOOL whole;
    };
    // The size includes the zero: "1234" needs 5. With 4 the text is cut to "123" and the result
    // is FALSE, and with 1 only the zero fits.
    const Case cases[] = {{10, "1234", TRUE}, {5, "1234", TRUE}, {4, "123", FALSE}, {2, "1", FALSE},
                          {1, "", FALSE}};
    for (const Case& c : cases) {
        char buffer[12];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(edit->GetLine(buffer, c.size, 1), c.whole) << c.size;
        EXPECT_STREQ(buffer, c.text) << c.size;
    }
    edit->SetText("");
    char buffer[10];
    // An empty line counts as read whole, so the result is TRUE although nothing is copied but the
    // zero.
    EXPECT_TRUE(edit->GetLine(buffer, 10, 1));
    EXPECT_STREQ(buffer, "");
    edit->Insert("7x");
    EXPECT_EQ(edit->GetText(buffer, 10), 2);
    EXPECT_STREQ(buffer, "7x");
}

TEST_F(TDialogTest, responses_by_control_id_run_for_every_notification)
{
    FormApp app;
    app.InitInstance();
    ASSERT_EQ(app.Status, 0) << window_error();
    HWND dialog = app.form()->HWindow;
    app.form()->List->AddString("row");
    probe::click(control(dialog, 104));
    HWND list = control(dialog, 102);
    ASSERT_EQ(probe::widget_kind(list), probe::WidgetKind::list);
    // The view must have taken in the new row before its centre can be worked out for the double
    // click.
    ASSERT_TRUE(pump_until([&] { return probe::view_rows(list) == 1; }));
    probe::double_click_in_list(list, probe::row_centre_now(list, 0));
    pump();
    EXPECT_EQ(log.add_codes, std::vector<WORD>{BN_CLICKED});
    // Only the presence of these two codes is checked, so other list notifications may arrive as
    // well.
    for (WORD code : {LBN_SELCHANGE, LBN_DBLCLK}) {
        EXPECT_NE(std::find(log.list_codes.begin(), log.list_codes.end(), code), log.list_codes.end())
            << "code " << code;
    }
}

TEST_F(TDialogTest, ok_asks_whether_it_may_close_then_ends_the_program)
{
    FormApp app;
    app.InitInstance();
    ASSERT_EQ(app.Status, 0) << window_error();
    HWND dialog = app.form()->HWindow;
    log.allow_close = false;
    probe::click(control(dialog, IDOK));
    pump();
    EXPECT_EQ(log.can_close_asked, 1);
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(log.destroyed);

    log.allow_close = true;
    probe::click(control(dialog, IDOK));
    // There is no pump() before these checks: the dialog has to end within the click itself.
    EXPECT_EQ(log.can_close_asked, 2);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(log.destroyed);
    EXPECT_EQ(app.MainWindow, nullptr);
    // Starts at -1 so that a status of 0 can only come from the quit message.
    int status = -1;
    EXPECT_TRUE(quit_posted(&status));
    EXPECT_EQ(status, 0);
}

TEST_F(TDialogTest, cancel_escape_and_close_end_at_once_without_asking)
{
    enum class Way { cancel_button, escape, close };
    for (Way way : {Way::cancel_button, Way::escape, Way::close}) {
        log = Log{};
        FormApp app;
        app.InitInstance();
        ASSERT_EQ(app.Status, 0) << window_error();
        HWND dialog = app.form()->HWindow;
        // Escape is sent to whatever has the focus, so the dialog must be active first.
        ASSERT_TRUE(probe::activate(dialog));
        switch (way) {
        case Way::cancel_button: probe::click(control(dialog, IDCANCEL)); break;
        case Way::escape: ASSERT_TRUE(probe::press_in_focus(probe::Key::escape)); break;
        case Way::close: probe::close_window(dialog); break;
        }
        EXPECT_TRUE(pump_until([&] { return !IsWindow(dialog); })) << static_cast<int>(way);
        EXPECT_TRUE(log.destroyed) << static_cast<int>(way);
        EXPECT_EQ(log.can_close_asked, 0) << static_cast<int>(way);
        int status = -1;
        // Taking the quit message out also matters for the next round: pump() stops at a WM_QUIT
        // left in the queue.
        EXPECT_TRUE(quit_posted(&status)) << static_cast<int>(way);
    }
}

TEST_F(TDialogTest, enter_in_the_field_is_ok)
{
    FormApp app;
    app.InitInstance();
    ASSERT_EQ(app.Status, 0) << window_error();
    HWND dialog = app.form()->HWindow;
    HWND field = control(dialog, 114);
    SetFocus(field);
    probe::press(field, probe::Key::enter);
    pump();
    // One question shows that Enter went the way of OK; cancelling would have asked none.
    EXPECT_EQ(log.can_close_asked, 1);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(TDialogTest, a_dialog_that_cannot_be_made_fails_the_start_with_a_reason)
{
    struct Case {
        const char* name;
        int edit_id;
        const char* reason_part;
    };
    const Case cases[] = {
        {"NoSuchForm", 114, "NoSuchForm"},
        {"Broken", 114, "Broken: line 4"},  // a template that does not parse
        {"Form", 999, "control"},  // a control object without a control in the template
    };
    for (const Case& c : cases) {
        log = Log{};
        FormApp app(c.name, c.edit_id);
        testing::internal::CaptureStderr();
        app.InitInstance();
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(app.Status, EM_INVALIDMAINWINDOW) << c.name;
        EXPECT_NE(printed.find(c.reason_part), std::string::npos) << printed;
        pump();
    }
}

}  // namespace
