// Resource scripts: the statements of a .rc file, read and checked.
// Provides: ScriptResource, ScriptReadResult, read_resource_script.
// Not provided: string tables, menus, accelerators, version resources, the preprocessor.
#pragma once

#include <string>
#include <vector>

enum class ScriptResourceType { bitmap, icon, cursor, dialog };

struct ScriptResource {
    ScriptResourceType type;
    std::string name;           // upper case; empty for a numbered resource
    unsigned id = 0;            // for a numbered resource
    std::string bytes;          // the whole file, or the DIALOG statement's text through END
    int line = 0;               // where the statement starts
};

struct ScriptReadResult {
    bool ok = false;
    std::string error;          // "file:line: message" when !ok
    std::vector<ScriptResource> resources;  // script order
};

// `folders` are searched, in order, for the files a statement names, after the script's own
// folder; a name with a slash at its start is used as it is.
ScriptReadResult read_resource_script(const std::string& script_path,
                                      const std::vector<std::string>& folders);
