// Directory-list specifications, list rows and help file names of any shape.
#include "platform/user/dlgdirentry.h"
#include "platform/user/helpfile.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto spec = split_dir_spec(text)) {
        if (spec->name.empty() || spec->directory.size() > text.size())
            std::abort();
    }
    const DirListEntry entry = parse_dir_list_text(text);
    // A row read back shows as it did (drive letters come back in lower case).
    if (entry.kind != DirEntryKind::drive && dir_list_text(entry) != text)
        std::abort();
    (void)dir_select_text(entry);
    const std::string page = help_page_name(text.c_str());
    if (!page.empty() && page.find_first_of("/\\:") != std::string::npos)
        std::abort();
    return 0;
}
