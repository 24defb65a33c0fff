// tavrin_rc: compiles a resource script into a C++ source file.
//   tavrin_rc -o OUTPUT.cpp [-I FOLDER]... SCRIPT.rc
// Errors go to standard error as "file:line: message", and the exit status is 1.
#include "tools/outfile.h"
#include "tools/rc/generate.h"
#include "tools/rc/script.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: tavrin_rc -o OUTPUT.cpp [-I FOLDER]... SCRIPT.rc\n");
    return 2;
}


}  // namespace

int main(int argc, char** argv)
{
    std::string output;
    std::string script;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (arg == "-I" && i + 1 < argc) {
            folders.emplace_back(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-' && script.empty()) {
            script = arg;
        } else {
            return usage();
        }
    }
    if (output.empty() || script.empty())
        return usage();
    const ScriptReadResult result = read_resource_script(script, folders);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        return 1;
    }
    if (!write_file_replacing(output, generate_resource_source(result.resources, script))) {
        std::fprintf(stderr, "%s: cannot write the output\n", output.c_str());
        return 1;
    }
    return 0;
}
