// Dialog templates: the DIALOG statement of a resource script, parsed into a checked form.
// Provides: DialogItem, DialogTemplate, parse_dialog_template.
// Not provided: DIALOGEX, menus, fonts other than the desktop's, binary templates.
#pragma once

#include "platform/refusal.h"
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


// `text` is the statement from "NAME DIALOG x, y, cx, cy" through its END, with the style
// names (WS_*, BS_*, LBS_*, ES_*, SS_*, DS_*) known to the parser, `|`-combined, numbers in
// decimal or 0x hex. Anything else is refused with a reason; no input reads out of bounds.
//
// Accepted: options STYLE, CLASS, CAPTION (which also sets WS_CAPTION) and FONT (checked,
// then ignored: the desktop font is used); BEGIN/END or { }; `//` and `/* */` comments;
// CONTROL "text", id, class, style, x, y, cx, cy (WS_CHILD | WS_VISIBLE always set) and
// the short forms PUSHBUTTON, DEFPUSHBUTTON, LTEXT, CTEXT, RTEXT ("text", id, x, y, cx, cy
// [, style]) and LISTBOX, EDITTEXT (id, x, y, cx, cy [, style]), whose style adds to the
// form's own; `NOT name` clears bits. Bounds: 64 KiB of text, 255 controls, strings of 255.
// A refusal gives one precise reason, starting with "line N: ", and that line, counted from 1
// at the start of `text`.
Result<DialogTemplate> parse_dialog_template(std::string_view text);
