// What a dialog keeps beside its window: the state the dialog manager works with.
// Provides: DialogRecord.
// Not provided: the services over it (dialogstate.h).
#pragma once

#include "platform/user/dialog.h"
#include "platform/user/dialogunits.h"

#include <vector>

namespace winuser {

struct DialogRecord {
    DLGPROC proc = nullptr;
    DialogBaseUnits units{1, 1};
    std::vector<HWND> controls;  // template order
    int default_id = 0;          // the template's default push button (IDOK when none)
    bool ended = false;
    int result = 0;
};

}  // namespace winuser
