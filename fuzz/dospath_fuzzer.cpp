// DOS paths and search specifications of any shape, resolved against a small fixed tree:
// drive C: with case variants, links (one broken, one looping) and a nested folder.
// The first byte picks the operation; the rest is the path.
#include "platform/dos/convert.h"
#include "platform/dos/curdir.h"
#include "platform/dos/dirsearch.h"
#include "platform/dos/dosfile.h"
#include "platform/dos/dospath.h"
#include "platform/dos/wildcard.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The drives are links in config/tavrin/dosdevices: c: leads to the folder c, and D: straight to
// its windows folder, so two drives reach the same files.
void make_tree()
{
    namespace fs = std::filesystem;
    // Static because the exit handler captures nothing yet needs the path. It is built before the
    // handler is registered, so it is still alive when the handler runs. mkdtemp replaces the X's
    // in place.
    static std::string base = fs::temp_directory_path().string() + "/dospath-fuzz-XXXXXX";
    if (mkdtemp(base.data()) == nullptr)
        std::abort();
    std::atexit([] {
        std::error_code ignored;  // a leftover temporary tree is harmless
        fs::remove_all(base, ignored);
    });
    const fs::path root = fs::path(base) / "c";
    fs::create_directories(root / "windows" / "Sub");
    fs::create_directories(fs::path(base) / "config/tavrin/dosdevices");
    for (const char* name : {"windows/A.BMP", "windows/a.bmp", "windows/.hidden", "top.txt"})
        std::ofstream(root / name) << "BM";
    fs::create_symlink(root, fs::path(base) / "config/tavrin/dosdevices/c:");
    fs::create_symlink(root / "windows", fs::path(base) / "config/tavrin/dosdevices/D:");
    fs::create_symlink(root / "gone", root / "windows/broken.bmp");
    // The target is relative to the link's own folder, so windows/loop/loop is windows again.
    fs::create_symlink(".", root / "windows/loop");
    setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    make_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Case 3 changes the current directory and drive; without this reset an input's result would
    // depend on the inputs run before it.
    dos::reset_state();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The same byte also serves as an argument in some cases: 8 picks case 2 and is passed to
    // findfirst as 8.
    switch (data[0] % 6) {
    case 0:
        (void)dos::resolve_path(text, dos::LastComponent::must_exist);
        break;
    case 1:
        (void)dos::resolve_path(text, dos::LastComponent::may_be_new);
        break;
    case 2: {
        dos::ffblk block;
        // c_str() ends the specification at the first NUL, while the resolve_path cases receive
        // the whole text, NULs included.
        for (int found = dos::findfirst(text.c_str(), &block, data[0]); found == 0;
             found = dos::findnext(&block)) {
        }
        break;
    }
    case 3: {
        char directory[260];
        (void)dos::chdir(text.c_str());
        (void)dos::_chdrive(data[0] % 30);
        (void)dos::getcurdir(0, directory);
        break;
    }
    case 4: {
        DosFile file;
        char buffer[16];
        if (file.open(text.c_str(), DosFile::Mode::read))
            (void)file.read(buffer, sizeof buffer);
        break;
    }
    default: {
        // The first NUL parts the two arguments: "A*", NUL, "AB" gives "A*" and "AB". Without one,
        // the second is empty.
        const std::size_t cut = text.find('\0');
        (void)dos::matches_wildcard(text.substr(0, cut), cut == std::string::npos ? "" : text.substr(cut + 1));
        // Byte 5 gives radix 7 and byte 35 gives 37, so radixes above 36 are tried too.
        char digits[40];
        (void)dos::itoa(dos::atoi(text.c_str()), digits, 2 + data[0] % 40);
        break;
    }
    }
    return 0;
}
