// Dialog templates: the DIALOG statement of a resource script, parsed into a checked form.
// Provides: DialogItem, DialogTemplate, parse_dialog_template.
// Not provided: DIALOGEX, menus, fonts other than the desktop's, binary templates.
#pragma once

#include "platform/wintypes.h"

#include <string>
#include <string_view>
#include <vector>

struct DialogItem {
    WORD id;              // 0xFFFF for -1
    std::string class_name;  // "BUTTON", "LISTBOX", "EDIT", "STATIC" in upper case; others as written
    std::string text;
    DWORD style;
    int x, y, cx, cy;     // dialog units
};

struct DialogTemplate {
    std::string name;     // the resource name, upper case
    DWORD style;
    std::string class_name;  // empty: the system dialog class
    std::string caption;
    int x, y, cx, cy;     // dialog units
    std::vector<DialogItem> items;  // template order
};

struct DialogParseResult {
    bool ok;
    std::string error;    // one precise reason, with the line number, when !ok
    DialogTemplate dialog;
};

// `text` is the statement from "NAME DIALOG x, y, cx, cy" through its END, with the style
// names (WS_*, BS_*, LBS_*, ES_*, SS_*, DS_*) known to the parser, `|`-combined, numbers in
// decimal or 0x hex. Anything else is refused with a reason; no input reads out of bounds.
DialogParseResult parse_dialog_template(std::string_view text);
