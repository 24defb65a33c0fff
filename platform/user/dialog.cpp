/*
 * Builds a dialog window from a template resource. CreateDialogParam finds and parses the
 * template, measures the units, registers the classes and creates the hidden window with its
 * controls; only then does it add the dialog record, send WM_INITDIALOG and show the window. Its
 * failures go through fail, which keeps the reason for dialog_error and yields a null handle.
 */
#include "platform/user/dialog.h"

#include "platform/kernel/resource.h"
#include "platform/user/controls.h"
#include "platform/user/dialogstate.h"
#include "platform/rc/dlgtemplate.h"
#include "platform/user/message.h"
#include "platform/user/msgfilter.h"
#include "platform/user/port/screen.h"
#include "platform/user/windowstate.h"

#include <string>
#include <string_view>

using namespace winuser;

namespace {

std::string& last_error()
{
    static std::string error;
    return error;
}

HWND fail(std::string why)
{
    // Copied here first, since the next line moves the string away.
    last_error() = why;
    winuser::set_window_error(std::move(why));  // what the framework reports when it fails
    return nullptr;
}

std::string describe(LPCSTR name)
{
    // Null has to be tested before IS_INTRESOURCE, which it passes too. A numbered name is no
    // pointer to text: MAKEINTRESOURCE(102) becomes "#102".
    if (name == nullptr)
        return "(none)";
    if (IS_INTRESOURCE(name))
        return std::string("#").append(std::to_string(reinterpret_cast<std::uintptr_t>(name)));
    return name;
}

LRESULT CALLBACK dialog_class_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefDlgProc(hwnd, message, wparam, lparam);
}

bool register_dialog_class()
{
    WNDCLASS existing{};
    if (GetClassInfo(nullptr, DIALOG_CLASS, &existing))
        return true;
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = dialog_class_proc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(5 + 1));  // COLOR_WINDOW + 1
    wc.lpszClassName = DIALOG_CLASS;
    return RegisterClass(&wc) != 0;
}

// A push button's text as it is drawn: "&" marks the mnemonic, "&&" stands for one "&".
std::string button_text_shown(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "Save &As" gives "Save As" and "A && B" gives "A & B". A single "&" at the very end has
        // nothing to mark and is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

bool is_push_button(const DialogItem& item)
{
    const DWORD type = item.style & 0xF;
    return item.class_name == "BUTTON" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// The dialog font's units, wide enough for every push button of `form` to hold its text.
bool dialog_units(const DialogTemplate& form, DialogBaseUnits* units)
{
    int letters_width = 0;
    int height = 0;
    if (!port::the_screen().dialog_font_metrics(&letters_width, &height))
        return false;
    const int font_width = average_char_width(letters_width);
    int char_width = font_width;
    // Each button is measured against the font's own width, not the width reached so far, so the
    // order of the items does not matter. The widest need wins and scales the whole dialog, not
    // just that button.
    for (const DialogItem& item : form.items) {
        if (is_push_button(item) && !item.text.empty()) {
            const int text = port::the_screen().dialog_text_width(button_text_shown(item.text));
            char_width = std::max(char_width, char_width_for_button(font_width, item.cx, text));
        }
    }
    *units = DialogBaseUnits{char_width, height < 1 ? 1 : height};
    return true;
}

HWND create_control(HWND dialog, const DialogItem& item, DialogBaseUnits units,
                    HINSTANCE instance)
{
    const RECT r = dialog_units_to_pixels(item.x, item.y, item.cx, item.cy, units);
    // For a child window the menu parameter carries the control id, the one GetDlgCtrlID gives
    // back.
    return CreateWindowEx(0, item.class_name.c_str(), item.text.c_str(), item.style | WS_CHILD,
                          r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
                          reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)),
                          instance, nullptr);
}

// The dialog window with its controls, hidden, not yet initialised.
HWND create_dialog_window(const DialogTemplate& form, HINSTANCE instance, HWND parent,
                          DialogRecord* record)
{
    const std::string class_name = form.class_name.empty() ? DIALOG_CLASS : form.class_name;
    const RECT r = dialog_units_to_pixels(form.x, form.y, form.cx, form.cy, record->units);
    // WS_VISIBLE is held back so that the dialog does not appear before its controls exist and
    // WM_INITDIALOG has run; CreateDialogParam shows it at the end.
    HWND dialog = CreateWindowEx(0, class_name.c_str(), form.caption.c_str(),
                                 form.style & ~WS_VISIBLE, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, parent, nullptr, instance, nullptr);
    if (dialog == nullptr)
        return fail("dialog " + form.name + " of class " + class_name + ": " + window_error());
    for (const DialogItem& item : form.items) {
        HWND control = create_control(dialog, item, record->units, instance);
        if (control == nullptr) {
            // Copied before DestroyWindow, whose messages could set another error. Destroying the
            // dialog takes the controls already made with it.
            const std::string why = window_error();
            DestroyWindow(dialog);
            return fail("dialog " + form.name + ": control " + std::to_string(item.id)
                        + " of class " + item.class_name + ": " + why);
        }
        record->controls.push_back(control);
        // The first default button wins: with default buttons 5 and 7, in that order, the dialog
        // keeps 5. An id of 0 stands for none found yet.
        if (record->default_id == 0 && item.class_name == "BUTTON"
            && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            record->default_id = item.id;
    }
    if (record->default_id == 0)
        record->default_id = IDOK;  // what the dialog manager presses when none is marked
    port::the_screen().finish_dialog(dialog);
    return dialog;
}

}  // namespace

HWND CreateDialogParam(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc,
                       LPARAM param)
{
    const ResourceEntry* resource = find_resource(instance, template_name, ResourceType::dialog);
    if (resource == nullptr)
        return fail("no dialog template " + describe(template_name));
    const Result<DialogTemplate> parsed = parse_dialog_template(
        std::string_view(reinterpret_cast<const char*>(resource->data), resource->size));
    if (!parsed.ok())
        return fail("dialog template " + describe(template_name) + ": " + parsed.refusal().reason());
    // A reference into `parsed`, which has to live as long as `form` is used.
    const DialogTemplate& form = parsed.value();
    DialogRecord record;
    record.proc = proc;
    if (!dialog_units(form, &record.units))
        return fail("no screen to measure the dialog font on");
    if (!register_dialog_class() || !register_control_classes())
        return fail("the dialog and control classes cannot be registered");
    set_message_filter(IsDialogMessage);  // the loop's keyboard interface for modeless dialogs

    HWND dialog = create_dialog_window(form, instance, parent, &record);
    if (dialog == nullptr)
        return nullptr;
    // Copied because the next line moves the record away, and the search for a tab stop still
    // needs the handles.
    const std::vector<HWND> controls = record.controls;
    // Has to come before WM_INITDIALOG, so that the dialog's procedure is on record when that
    // message is sent.
    add_dialog(dialog, std::move(record));

    HWND first = nullptr;
    for (HWND control : controls) {
        if ((GetWindowLong(control, GWL_STYLE) & WS_TABSTOP) && IsWindowEnabled(control)) {
            first = control;
            break;
        }
    }
    // A nonzero answer asks for the default focus; zero means the handler has seen to the focus
    // itself.
    const LRESULT focus_default =
        SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    // The handler may have destroyed the dialog, and its handle must not be used after that.
    if (!IsWindow(dialog))
        return fail("dialog " + form.name + " was destroyed while it initialised");
    if (focus_default && first != nullptr)
        SetFocus(first);
    if (form.style & WS_VISIBLE)
        ShowWindow(dialog, SW_SHOW);
    // Reached only on success, so dialog_error gives an empty text once a dialog has been made.
    last_error().clear();
    return dialog;
}

HWND CreateDialog(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc)
{
    return CreateDialogParam(instance, template_name, parent, proc, 0);
}

// The pointer leads into the shared string and is good only until the next dialog creation changes
// it.
const char* dialog_error() { return last_error().c_str(); }
