// What a window leaves behind when it goes: nothing. Dialogs with directory lists filled and
// DCs still given out are made and destroyed by the thousand on the fake screen, and neither
// the window table nor the heap grows.
#include "platform/dos/curdir.h"
#include "platform/gdi/dc.h"
#include "platform/kernel/resource.h"
#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/dlgdir.h"
#include "platform/user/paint.h"
#include "platform/user/windowinspect.h"
#include "support/fakescreen.h"
#include "support/files.h"
#include "support/process_memory.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr int list_id = 108;
constexpr int path_id = 150;

const char dir_template[] = R"(LIFEDLG DIALOG 10, 20, 200, 120
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Directories"
BEGIN
    CONTROL "", 108, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, 4, 4, 90, 80
    CONTROL "", 150, "STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT, 4, 90, 190, 8
    CONTROL "OK", 1, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 100, 30, 14
END
)";

const ResourceEntry dir_resource{ResourceType::dialog, "LIFEDLG", 0,
                                 reinterpret_cast<const unsigned char*>(dir_template),
                                 sizeof dir_template - 1};

BOOL CALLBACK quiet_proc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// Drive C: is <temp>/c, with a few folders to list.
class WindowLifetime : public WindowsDirFixture {
protected:
    static void SetUpTestSuite() { register_resources(&dir_resource, 1); }
    void SetUp() override
    {
        WindowsDirFixture::SetUp();
        for (const char* folder : {"c/windows", "c/Pictures", "c/a folder with a longer name"})
            make_folder(temp() / folder);
        ASSERT_TRUE(map_drive(windir(), 'c', temp() / "c"));
        dos::reset_state();
    }
    void TearDown() override
    {
        dos::reset_state();
        WindowsDirFixture::TearDown();
    }

    // A dialog with its list filled, a DC given out on it and never released, destroyed.
    void make_and_destroy_dialog()
    {
        HWND dialog = CreateDialog(nullptr, "LIFEDLG", nullptr, quiet_proc);
        ASSERT_NE(dialog, nullptr) << dialog_error();
        ASSERT_TRUE(DlgDirList(dialog, "c:\\*.*", list_id, path_id,
                               DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY));
        ASSERT_GT(SendDlgItemMessage(dialog, list_id, LB_GETCOUNT, 0, 0), 0);
        ASSERT_NE(GetDC(dialog), nullptr);
        ASSERT_TRUE(DestroyWindow(dialog));
        m_screen->updates.clear();  // the fake screen's own log of what it was told
    }

    fakescreen::Installed m_screen;
};

TEST_F(WindowLifetime, ten_thousand_dialogs_with_filled_lists_leave_no_table_grown)
{
    // Past the first pass over every window handle slot (a freed one waits until every other
    // was used) and whatever the listing caches: from there on nothing may build up.
    for (int i = 0; i < 1500; ++i)
        ASSERT_NO_FATAL_FAILURE(make_and_destroy_dialog());
    const std::size_t windows_before = winuser::live_windows();
    const std::size_t heap_before = heap_bytes_in_use();
    for (int i = 0; i < 10000; ++i)
        ASSERT_NO_FATAL_FAILURE(make_and_destroy_dialog());
    EXPECT_EQ(winuser::live_windows(), windows_before);
    // A few hundred bytes per dialog kept anywhere would be megabytes here.
    const std::size_t heap_after = heap_bytes_in_use();
    EXPECT_LE(heap_after, heap_before + 64 * 1024)
        << "heap grew from " << heap_before << " to " << heap_after << " bytes";
}

TEST_F(WindowLifetime, a_dc_is_released_once_by_its_own_window_and_deleted_with_it)
{
    HWND one = CreateDialog(nullptr, "LIFEDLG", nullptr, quiet_proc);
    HWND other = CreateDialog(nullptr, "LIFEDLG", nullptr, quiet_proc);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(other, nullptr);
    HDC released = GetDC(one);
    HDC kept = GetDC(one);
    ASSERT_NE(released, nullptr);
    ASSERT_NE(kept, nullptr);
    struct Case {
        const char* name;
        HWND window;
        HDC dc;
        int expected;
    };
    const Case cases[] = {
        {"another window's DC", other, released, 0},
        {"no DC", one, nullptr, 0},
        {"its own DC", one, released, 1},
        {"the same DC again", one, released, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReleaseDC(c.window, c.dc), c.expected) << c.name;
    EXPECT_FALSE(DeleteDC(released)) << "ReleaseDC deletes the DC";
    DestroyWindow(one);
    EXPECT_FALSE(DeleteDC(kept)) << "a DC still out goes with its window";
    EXPECT_EQ(ReleaseDC(one, kept), 0);
    DestroyWindow(other);
}

}  // namespace
