// Any text, as a dialog template: refused or parsed, never read out of bounds.
#include "platform/rc/dlgtemplate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Result<DialogTemplate> result = parse_dialog_template(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result.ok()) {
        if (result.refusal().reason().empty() || result.refusal().line() < 1)
            std::abort();
        return 0;
    }
    // what the dialog builder relies on from a parsed template
    const DialogTemplate& dialog = result.value();
    if (dialog.items.size() > 255 || dialog.cx < 0 || dialog.cy < 0)
        std::abort();
    for (const DialogItem& item : dialog.items) {
        if (item.text.size() > 255 || item.class_name.empty() || item.class_name.size() > 255 || item.cx < 0 || item.cy < 0)
            std::abort();
    }
    return 0;
}
