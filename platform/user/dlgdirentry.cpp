/*
 * Converts directory list entries to row text and to path text, reads a row back into an entry,
 * and splits a pattern into drive, directory and name. The functions work on their arguments
 * alone, with no disk access and no shared state. Both parsers give drive letters in lower case,
 * so their results can be compared directly.
 */
#include "platform/user/dlgdirentry.h"

#include "platform/kernel/asciicase.h"

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_separator(char c) { return c == '\\' || c == '/'; }

bool is_drive_row(std::string_view row)
{
    return row.size() == 5 && row[0] == '[' && row[1] == '-' && is_letter(row[2])
        && row[3] == '-' && row[4] == ']';
}

}  // namespace

std::string dir_list_text(const DirListEntry& entry)
{
    switch (entry.kind) {
    case DirEntryKind::folder: return "[" + entry.name + "]";
    case DirEntryKind::parent: return "[..]";
    case DirEntryKind::drive: return std::string("[-") + entry.name + "-]";
    case DirEntryKind::file: break;
    }
    return entry.name;
}

std::string dir_select_text(const DirListEntry& entry)
{
    switch (entry.kind) {
    case DirEntryKind::folder: return entry.name + "\\";
    case DirEntryKind::parent: return "..\\";
    case DirEntryKind::drive: return entry.name + ":";
    case DirEntryKind::file: break;
    }
    return entry.name;
}

DirListEntry parse_dir_list_text(std::string_view row)
{
    if (row == "[..]")
        return {DirEntryKind::parent, ".."};
    // This test has to come before the folder test, which "[-c-]" would pass as well, giving a
    // folder named "-c-".
    if (is_drive_row(row))
        return {DirEntryKind::drive, std::string(1, ascii_lower(row[2]))};
    // At least one character must stand between the brackets, so "[]" reads as a file.
    if (row.size() >= 3 && row.front() == '[' && row.back() == ']')
        return {DirEntryKind::folder, std::string(row.substr(1, row.size() - 2))};
    return {DirEntryKind::file, std::string(row)};
}

std::optional<DirSpec> split_dir_spec(std::string_view spec)
{
    DirSpec parts{0, {}, {}};
    if (spec.size() >= 2 && spec[1] == ':') {
        if (!is_letter(spec[0]))
            return std::nullopt;
        parts.drive = ascii_lower(spec[0]);
        spec.remove_prefix(2);
    }
    // With the drive already cut off, "\windows\*.bmp" has its last separator at 8: the directory
    // is characters 0 to 7 and the name starts at 9.
    std::size_t last = std::string_view::npos;
    for (std::size_t i = 0; i < spec.size(); ++i) {
        if (is_separator(spec[i]))
            last = i;
    }
    if (last != std::string_view::npos) {
        // A separator at 0 is the root itself; cutting before it would leave an empty directory,
        // which means that none was named.
        parts.directory = last == 0 ? std::string(1, '\\') : std::string(spec.substr(0, last));
        spec.remove_prefix(last + 1);
    }
    parts.name = spec.empty() ? "*.*" : std::string(spec);
    return parts;
}
