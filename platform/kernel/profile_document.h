// One profile file in memory: every line as it was read, indexed for lookups and edits.
// Provides: ProfileDocument (parse, find, set, remove a key, remove a section, serialize).
// Not provided: file access (profile_store.h), name checks at the API (profile_syntax.h).
#pragma once

#include "platform/kernel/profile_syntax.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace profile {

class ProfileDocument {
public:
    // Any bytes parse: lines end at LF, CR LF or a CR alone, a UTF-8 byte-order mark at the
    // start is skipped (and kept for writing), NULs and other bytes are ordinary text. A file
    // that starts with a UTF-16 byte-order mark is read as UTF-16 text (see utf16()).
    static ProfileDocument parse(std::string_view bytes);

    // True when the file was UTF-16 text: it is read, but serialize() gives UTF-8, so such a
    // file is never written over (the store refuses it).
    bool utf16() const { return m_utf16; }

    // Names are matched ignoring ASCII case, the first of duplicate sections or keys wins,
    // keys before any section are never found. Empty when missing; the text stays valid until
    // the next edit.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

    // Edits return true when the text of the file changed. Names must already have passed the
    // checks of profile_syntax.h; set() writes "key=value" as given.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool remove_key(std::string_view section, std::string_view key);
    bool remove_section(std::string_view section);  // every section of that name

    std::string serialize() const;

    struct Entry {
        std::string section;  // folded
        std::string key;      // folded
        std::string value;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> visible_entries() const;  // what find() answers, sorted

private:
    using NameIndex = std::unordered_map<std::string, std::size_t, FoldedHash, FoldedEqual>;
    struct Line {
        std::string text;  // without its line end
        std::string end;   // "\n", "\r\n", or "" for a last line without one
        std::size_t value_offset = 0;  // a key line's value starts there, past its blanks
        bool removed = false;
        std::string_view value() const;  // a key line's value, trimmed
    };
    struct Section {
        std::string folded_name;
        bool preamble = false;  // lines before the first section header
        bool removed = false;
        std::vector<Line> lines;  // the header first, except in the preamble
        NameIndex keys;  // folded key -> first such line
        std::size_t last_key_line = 0;  // new keys go after it (the header when none)
    };

    void add_line(std::string_view text, std::string_view end);
    Section* first_section(std::string_view section);
    const Section* first_section(std::string_view section) const;
    void end_last_line();
    Section& section_for_write(std::string_view section);
    static bool replace_value(Line& line, std::string_view value);
    void insert_key(Section& section, std::string_view key, std::string_view value);
    static Line make_key_line(std::string_view key, std::string_view value, std::string_view end);

    std::vector<Section> m_sections;
    NameIndex m_index;  // folded name -> first section
    std::string m_line_end = "\n";  // the file's own, LF for a new file
    bool m_bom = false;             // written back as it was read
    bool m_utf16 = false;
};

}  // namespace profile
