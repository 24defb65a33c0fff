// The dialog the control tests drive, open and active for each test: a push button 104, an
// unsorted list box 102 (LBS_NOTIFY, vertical scroll bar), a sorted one 105 (no LBS_NOTIFY),
// an edit field 114 and OK; with messages to its controls.
#pragma once

#include "platform/qt/probe/listview.h"
#include "platform/user/dialogtesting.h"

#include <gtest/gtest.h>

#include <string>

namespace dialogtesting {

class ControlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    LRESULT send(int id, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
    LRESULT add(int id, const char* text);
    std::string row(int id, int index);  // "<error>" for a bad index
    HWND control(int id) { return GetDlgItem(m_dialog, id); }
    POINT row_centre(int id, int index) { return probe::row_centre(control(id), index); }

    HWND m_dialog = nullptr;
};

}  // namespace dialogtesting
