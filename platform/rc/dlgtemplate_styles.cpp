/*
 * Turns a style name from a dialog template into its number. Two constant tables hold the names,
 * one for the styles of any window and one for those of a control class or of dialogs, and the
 * lookup walks the first and then the second. It is not told which control the name is for, so a
 * BS_ name is found even where an edit field is being described.
 */
#include "platform/rc/dlgtemplate_styles.h"

namespace {

struct StyleConstant {
    std::string_view name;
    DWORD value;
};

// Window styles: the high word is shared by every window, the low word by the control class.
constexpr StyleConstant window_styles[] = {
    {"WS_OVERLAPPED", 0x00000000}, {"WS_TILED", 0x00000000},
    {"WS_POPUP", 0x80000000},      {"WS_CHILD", 0x40000000},
    {"WS_CHILDWINDOW", 0x40000000}, {"WS_MINIMIZE", 0x20000000},
    {"WS_ICONIC", 0x20000000},     {"WS_VISIBLE", 0x10000000},
    {"WS_DISABLED", 0x08000000},   {"WS_CLIPSIBLINGS", 0x04000000},
    {"WS_CLIPCHILDREN", 0x02000000}, {"WS_MAXIMIZE", 0x01000000},
    {"WS_CAPTION", 0x00C00000},    {"WS_BORDER", 0x00800000},
    {"WS_DLGFRAME", 0x00400000},   {"WS_VSCROLL", 0x00200000},
    {"WS_HSCROLL", 0x00100000},    {"WS_SYSMENU", 0x00080000},
    {"WS_THICKFRAME", 0x00040000}, {"WS_SIZEBOX", 0x00040000},
    {"WS_GROUP", 0x00020000},      {"WS_TABSTOP", 0x00010000},
    {"WS_MINIMIZEBOX", 0x00020000}, {"WS_MAXIMIZEBOX", 0x00010000},
    {"WS_OVERLAPPEDWINDOW", 0x00CF0000}, {"WS_TILEDWINDOW", 0x00CF0000},
    {"WS_POPUPWINDOW", 0x80880000},
};

// Values repeat across the classes: BS_DEFPUSHBUTTON, LBS_NOTIFY, ES_CENTER and SS_CENTER are all
// 0x0001, so a number means something only together with its class. The BS_ types up to
// BS_OWNERDRAW are numbers in the low four bits, not flags: BS_DEFPUSHBUTTON combined with
// BS_CHECKBOX gives 0x0003, which is BS_AUTOCHECKBOX.
constexpr StyleConstant control_styles[] = {
    {"BS_PUSHBUTTON", 0x0000},  {"BS_DEFPUSHBUTTON", 0x0001}, {"BS_CHECKBOX", 0x0002},
    {"BS_AUTOCHECKBOX", 0x0003}, {"BS_RADIOBUTTON", 0x0004},  {"BS_3STATE", 0x0005},
    {"BS_AUTO3STATE", 0x0006},  {"BS_GROUPBOX", 0x0007},     {"BS_USERBUTTON", 0x0008},
    {"BS_AUTORADIOBUTTON", 0x0009}, {"BS_OWNERDRAW", 0x000B}, {"BS_LEFTTEXT", 0x0020},
    {"LBS_NOTIFY", 0x0001},     {"LBS_SORT", 0x0002},        {"LBS_NOREDRAW", 0x0004},
    {"LBS_MULTIPLESEL", 0x0008}, {"LBS_OWNERDRAWFIXED", 0x0010},
    {"LBS_OWNERDRAWVARIABLE", 0x0020}, {"LBS_HASSTRINGS", 0x0040},
    {"LBS_USETABSTOPS", 0x0080}, {"LBS_NOINTEGRALHEIGHT", 0x0100},
    {"LBS_MULTICOLUMN", 0x0200}, {"LBS_WANTKEYBOARDINPUT", 0x0400},
    {"LBS_EXTENDEDSEL", 0x0800}, {"LBS_DISABLENOSCROLL", 0x1000},
    {"LBS_STANDARD", 0x00A00003},  // notify, sort, vertical scroll bar, border
    {"ES_LEFT", 0x0000},        {"ES_CENTER", 0x0001},       {"ES_RIGHT", 0x0002},
    {"ES_MULTILINE", 0x0004},   {"ES_UPPERCASE", 0x0008},    {"ES_LOWERCASE", 0x0010},
    {"ES_PASSWORD", 0x0020},    {"ES_AUTOVSCROLL", 0x0040},  {"ES_AUTOHSCROLL", 0x0080},
    {"ES_NOHIDESEL", 0x0100},   {"ES_OEMCONVERT", 0x0400},   {"ES_READONLY", 0x0800},
    {"ES_WANTRETURN", 0x1000},
    {"SS_LEFT", 0x0000},        {"SS_CENTER", 0x0001},       {"SS_RIGHT", 0x0002},
    {"SS_ICON", 0x0003},        {"SS_BLACKRECT", 0x0004},    {"SS_GRAYRECT", 0x0005},
    {"SS_WHITERECT", 0x0006},   {"SS_BLACKFRAME", 0x0007},   {"SS_GRAYFRAME", 0x0008},
    {"SS_WHITEFRAME", 0x0009},  {"SS_SIMPLE", 0x000B},       {"SS_LEFTNOWORDWRAP", 0x000C},
    {"SS_NOPREFIX", 0x0080},
    {"DS_ABSALIGN", 0x0001},    {"DS_SYSMODAL", 0x0002},     {"DS_LOCALEDIT", 0x0020},
    {"DS_SETFONT", 0x0040},     {"DS_MODALFRAME", 0x0080},   {"DS_NOIDLEMSG", 0x0100},
};

}  // namespace

// Whole names are compared, so a prefix finds nothing. A found value may be 0, as for
// WS_OVERLAPPED or ES_LEFT; callers have to test whether the optional holds something, not whether
// the number is nonzero.
std::optional<DWORD> find_style_constant(std::string_view name)
{
    // No name stands in both tables, so the order of the two loops does not change the result.
    for (const StyleConstant& constant : window_styles) {
        if (constant.name == name)
            return constant.value;
    }
    for (const StyleConstant& constant : control_styles) {
        if (constant.name == name)
            return constant.value;
    }
    return std::nullopt;
}
