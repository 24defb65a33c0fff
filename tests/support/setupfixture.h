// The setup dialog as the program opens it, on a drive C: of the test's own, driven with the
// messages its controls send, on whatever screen the test installed.
#pragma once

#include "support/showfixture.h"
#include "setup/tdlg.h"
#include "setup/tsetupapplication.h"

#include <memory>
#include <string>
#include <vector>

class SetupFixture : public ShowDriveFixture {
protected:
    void TearDown() override;

    void open();  // the application's start: the dialog made and shown, WM_INITDIALOG run
    void pump();  // the program's message loop, until nothing is waiting
    bool open_now() const;

    void click(int id);                      // a push button's BN_CLICKED
    void select(int list, int row);          // a list box row selected (LB_SETCURSEL)
    void notify_directories(WORD code);      // a notification of the directory list
    void double_click_directory(const std::string& row);  // the row with that text
    void type_delay(const std::string& text);

    std::vector<std::string> rows(int list) const;
    std::string text_of(int id) const;
    std::vector<std::string> picked() const;  // PickedFiles, in order

    std::unique_ptr<TSetupApplication> app;
    TDlg* dlg = nullptr;  // gone once the dialog has closed: the framework deletes it
    HWND hwnd = nullptr;
};

// Control identifiers of the setup dialog.
enum : int {
    ok_button = 1, cancel_button = 2, add_button = 104, rem_button = 105, add_all_button = 106,
    rem_all_button = 107, help_button = 110, selections = 102, bitmaps = 111, directories = 108,
    delay_field = 114, current_directory = 150,
};
