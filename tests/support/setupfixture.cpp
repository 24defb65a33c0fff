/*
 * Drives the setup dialog in-process by sending it the messages its controls would send and
 * reading back what its lists and fields hold. open() has to come first, since it fills app, dlg
 * and hwnd for the other helpers. click() and the directory notifications end in pump(), so posted
 * follow-up messages are handled before they return; select() and type_delay() do not pump.
 */
#include "support/setupfixture.h"

#include "containers/array.h"
#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/message.h"

void SetupFixture::TearDown()
{
    if (open_now())
        DestroyWindow(hwnd);
    // Runs while app still exists, because pump() offers each message to it first.
    pump();
    app.reset();
    ShowDriveFixture::TearDown();
}

void SetupFixture::open()
{
    static char command_line[] = "";
    app = std::make_unique<TSetupApplication>("Setup", reinterpret_cast<HINSTANCE>(1), nullptr,
                                              command_line, SW_SHOWNORMAL);
    app->InitInstance();
    dlg = static_cast<TDlg*>(app->MainWindow);
    ASSERT_NE(dlg, nullptr);
    hwnd = dlg->HWindow;
    ASSERT_TRUE(IsWindow(hwnd));
    pump();
}

void SetupFixture::pump()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT is dropped instead of ending the loop, so whatever is still waiting gets
        // dispatched.
        if (msg.message == WM_QUIT)
            continue;
        if (app && app->ProcessAppMsg(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// hwnd keeps its old value after the dialog closes, so a null test alone would not tell.
bool SetupFixture::open_now() const { return hwnd != nullptr && IsWindow(hwnd); }

void SetupFixture::click(int id)
{
    HWND control = GetDlgItem(hwnd, id);
    SendMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(id),
                MAKELONG(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(control)), BN_CLICKED));
    pump();
}

void SetupFixture::select(int list, int row)
{
    // In Win32 this message raises no LBN_SELCHANGE; the dialog hears of the choice only through a
    // notification sent separately.
    SendDlgItemMessage(hwnd, list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void SetupFixture::notify_directories(WORD code)
{
    HWND control = GetDlgItem(hwnd, directories);
    SendMessage(hwnd, WM_COMMAND, directories,
                MAKELONG(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(control)), code));
    pump();
}

void SetupFixture::double_click_directory(const std::string& row)
{
    const auto entries = rows(directories);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == row) {
            // Selected first, because LBN_DBLCLK carries no row number.
            select(directories, static_cast<int>(i));
            notify_directories(LBN_DBLCLK);
            return;
        }
    }
    ADD_FAILURE() << "no directory row " << row;
}

void SetupFixture::type_delay(const std::string& text)
{
    SetDlgItemText(hwnd, delay_field, text.c_str());
}

std::vector<std::string> SetupFixture::rows(int list) const
{
    std::vector<std::string> result;
    const auto count = SendDlgItemMessage(hwnd, list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const auto length = SendDlgItemMessage(hwnd, list, LB_GETTEXTLEN,
                                               static_cast<WPARAM>(i), 0);
        // LB_GETTEXTLEN leaves out the terminating zero that LB_GETTEXT writes: a 5-character row
        // needs 6 bytes here and is cut back to 5 below.
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        SendDlgItemMessage(hwnd, list, LB_GETTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        result.push_back(text);
    }
    return result;
}

std::string SetupFixture::text_of(int id) const
{
    char buffer[1024];
    GetDlgItemText(hwnd, id, buffer, sizeof buffer);
    return buffer;
}

// Reads through dlg, so the dialog must still be open.
std::vector<std::string> SetupFixture::picked() const
{
    std::vector<std::string> names;
    for (int i = 0; i < dlg->PickedFiles->getItemsInContainer(); ++i)
        names.emplace_back((*dlg->PickedFiles)[i]);
    return names;
}
