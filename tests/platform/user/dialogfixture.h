// The setup program's own dialog template on the fake screen: a dialog procedure that records
// the commands it gets, and the user's keys and clicks as the screen would report them.
#pragma once

#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/message.h"
#include "support/fakescreen.h"

#include <gtest/gtest.h>

#include <vector>

namespace dialogfixture {

struct Command {
    int id;
    WORD code;
};

// Control ids of the template.
enum : int {
    add = 104, rem = 105, add_all = 106, rem_all = 107, ok = IDOK, cancel = IDCANCEL, help = 110,
    selections = 102, files = 111, directories = 108, delay = 114,
};

class SetupTemplateTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND item(int id) const { return GetDlgItem(m_dialog, id); }
    LRESULT send(int id, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const
    {
        return SendDlgItemMessage(m_dialog, id, message, wparam, lparam);
    }
    int add_row(int id, const char* text) const
    {
        return static_cast<int>(send(id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    }
    // A key pressed where the focus is, as the screen reports it; true when it was taken.
    bool key(int virtual_key, bool shift = false) const;
    int focus_id() const { return GetDlgCtrlID(GetFocus()); }
    bool looks_default(int id) const;
    std::vector<WORD> codes_for(int id) const;

public:
    static std::vector<Command>& commands();  // what the dialog procedure got

protected:
    fakescreen::Installed m_screen;
    HWND m_dialog = nullptr;
};

}  // namespace dialogfixture
