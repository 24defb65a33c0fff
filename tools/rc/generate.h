// The C++ source a resource script compiles to.
// Provides: generate_resource_source.
// Not provided: a binary .res file; the table is linked straight into the program.
#pragma once

#include "tools/rc/script.h"

#include <string>
#include <vector>

// One static table of ResourceEntry (platform/kernel/resource.h) holding every resource's
// bytes, registered by a static initializer. `origin` names the script in a comment.
std::string generate_resource_source(const std::vector<ScriptResource>& resources,
                                     const std::string& origin);
