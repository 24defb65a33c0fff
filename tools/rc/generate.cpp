#include "tools/rc/generate.h"

#include <cstdio>

namespace {

const char* entry_type(ScriptResourceType type)
{
    switch (type) {
    case ScriptResourceType::bitmap: return "ResourceType::bitmap";
    case ScriptResourceType::icon: return "ResourceType::icon";
    case ScriptResourceType::cursor: return "ResourceType::cursor";
    case ScriptResourceType::dialog: return "ResourceType::dialog";
    }
    return "";
}

// The bytes as an array, with one zero byte after them so that text reads as a C string.
void append_array(std::string& out, std::size_t index, const std::string& bytes)
{
    out += "alignas(4) const unsigned char resource_" + std::to_string(index) + "[] = {";
    char number[8];
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        const unsigned value = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
        std::snprintf(number, sizeof number, "%u,", value);
        out += (i % 24 == 0) ? "\n    " : "";
        out += number;
    }
    out += "\n};\n";
}

// Names hold only letters, digits and '_': the lexer allows nothing else.
std::string entry_line(const ScriptResource& resource, std::size_t index)
{
    const std::string name = resource.name.empty() ? "nullptr" : "\"" + resource.name + "\"";
    const std::string array = "resource_" + std::to_string(index);
    return std::string("    {") + entry_type(resource.type) + ", " + name + ", "
        + std::to_string(resource.id) + ", " + array + ", sizeof " + array + " - 1},\n";
}

}  // namespace

std::string generate_resource_source(const std::vector<ScriptResource>& resources, const std::string& origin)
{
    std::string out = "// Compiled by tavrin_rc from " + origin + ". Do not edit.\n"
                      "#include \"platform/kernel/resource.h\"\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < resources.size(); ++i)
        append_array(out, i, resources[i].bytes);
    if (resources.empty()) {
        out += "\n}  // namespace\n";
        return out;
    }
    out += "\nconst ResourceEntry entries[] = {\n";
    for (std::size_t i = 0; i < resources.size(); ++i)
        out += entry_line(resources[i], i);
    out += "};\n\n"
           "[[maybe_unused]] const bool registered =\n"
           "    (register_resources(entries, sizeof entries / sizeof entries[0]), true);\n\n"
           "}  // namespace\n";
    return out;
}
