// Rows of a dialog directory list: how folders, the parent and drives are shown, how a row
// names its entry in a path, and how a directory specification splits into its parts.
// Provides: DirEntryKind, DirListEntry, dir_list_text, dir_select_text, parse_dir_list_text,
//   DirSpec, split_dir_spec.
// Not provided: the listing itself (dlgdir.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class DirEntryKind { file, folder, parent, drive };

struct DirListEntry {
    DirEntryKind kind;
    std::string name;  // file or folder name; for a drive its letter in lower case
};

// As the list shows it: "name" for a file, "[name]" for a folder, "[..]", "[-c-]".
std::string dir_list_text(const DirListEntry& entry);

// As it names the entry in a path: "name", "name\", "..\", "c:".
std::string dir_select_text(const DirListEntry& entry);

// The entry a row shows, read back from its text (rows not made by the directory list read
// as files). A folder whose name looks like a drive row ("[-c-]") reads as the drive: the
// directory list keeps the kind of each row it makes, so this is only the fallback.
DirListEntry parse_dir_list_text(std::string_view row);

struct DirSpec {
    char drive;             // 'a'..'z', or 0 when the pattern names none
    std::string directory;  // as written, without the trailing separator ("\" for the root);
                            // empty when the pattern names none
    std::string name;       // the name part, "*.*" when the pattern has none
};

// "c:\windows\*.bmp" -> c, "\windows", "*.bmp"; "..\*.bmp" -> 0, "..", "*.bmp";
// "c:*.*" -> c, "", "*.*"; "pictures\" -> 0, "pictures", "*.*". Both separators count.
// Nullopt for a drive part that is not a letter ("1:x").
std::optional<DirSpec> split_dir_spec(std::string_view spec);
