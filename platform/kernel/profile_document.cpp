/*
 * Splits a profile file into sections of lines, so that an unedited UTF-8 file comes back byte for
 * byte. parse() hands each line to add_line(), which files it under the latest section and fills
 * two levels of index: folded section name to a position in m_sections, folded key to a position
 * in that section's lines. Lookups and edits go through these positions, so a removal only sets a
 * flag and never erases an element. serialize() walks the sections in order and skips what is
 * flagged.
 */
#include "platform/kernel/profile_document.h"

#include "platform/kernel/profile_encoding.h"
#include "platform/kernel/profile_syntax.h"

#include <algorithm>

namespace profile {

namespace {

constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

}  // namespace

ProfileDocument ProfileDocument::parse(std::string_view bytes)
{
    ProfileDocument document;
    // Section 0 is the preamble, so add_line() has a section to file into even when the file does
    // not start with a header. It never enters m_index, which keeps its keys out of reach of
    // lookups and edits.
    document.m_sections.push_back(Section{});
    document.m_sections.back().preamble = true;
    const std::optional<std::string> decoded = decode_utf16(bytes);
    document.m_utf16 = decoded.has_value();
    // From here `bytes` is a view into `decoded`, which must outlive the loop; add_line() copies
    // what it keeps.
    if (decoded)
        bytes = *decoded;
    document.m_bom = bytes.substr(0, utf8_bom.size()) == utf8_bom;
    if (document.m_bom)
        bytes.remove_prefix(utf8_bom.size());
    bool end_seen = false;
    while (!bytes.empty()) {
        const std::size_t cut = bytes.find_first_of("\r\n");
        const std::string_view text = bytes.substr(0, cut);
        std::string_view end;
        if (cut != std::string_view::npos) {
            // "[A]\r\nx=1" gives "[A]" ended by CR LF, then "x=1" with an empty end. A CR as the
            // very last byte is handled too: substr() at the size gives an empty view, not an
            // error.
            const bool crlf = bytes[cut] == '\r' && bytes.substr(cut + 1, 1) == "\n";
            end = crlf ? "\r\n" : bytes.substr(cut, 1);  // CR alone ends a line too
            if (!end_seen)
                document.m_line_end = end;
            end_seen = true;
        }
        document.add_line(text, end);
        bytes.remove_prefix(cut == std::string_view::npos ? bytes.size() : cut + end.size());
    }
    return document;
}

void ProfileDocument::add_line(std::string_view text, std::string_view end)
{
    const LineParts parts = parse_line(text);
    if (parts.kind == LineKind::section) {
        Section section;
        section.folded_name = fold_case(parts.name);
        m_index.emplace(section.folded_name, m_sections.size());  // the first one stays
        m_sections.push_back(std::move(section));
    }
    // Taken only after the push above, which may move the sections in memory.
    Section& section = m_sections.back();
    Line line{std::string(text), std::string(end), parts.value_offset};
    if (parts.kind == LineKind::key) {
        // lines.size() is the position this line gets below. emplace() keeps the first of
        // duplicate keys, while last_key_line moves on to duplicates too, as insert_key() needs.
        section.keys.emplace(fold_case(parts.name), section.lines.size());
        section.last_key_line = section.lines.size();
    }
    section.lines.push_back(std::move(line));
}

const ProfileDocument::Section* ProfileDocument::first_section(std::string_view section) const
{
    const auto found = m_index.find(section);
    return found == m_index.end() ? nullptr : &m_sections[found->second];
}

ProfileDocument::Section* ProfileDocument::first_section(std::string_view section)
{
    const auto found = m_index.find(section);
    return found == m_index.end() ? nullptr : &m_sections[found->second];
}

std::string_view ProfileDocument::Line::value() const
{
    return trim_blanks(std::string_view(text).substr(value_offset));
}

std::optional<std::string_view> ProfileDocument::find(std::string_view section,
                                                      std::string_view key) const
{
    const Section* found = first_section(section);
    if (found == nullptr)
        return std::nullopt;
    const auto line = found->keys.find(key);
    if (line == found->keys.end())
        return std::nullopt;
    return found->lines[line->second].value();
}

ProfileDocument::Line ProfileDocument::make_key_line(std::string_view key, std::string_view value,
                                                     std::string_view end)
{
    std::string text = std::string(key) + "=" + std::string(value);
    // The value starts just past the '=': key "ab" with value "5" gives "ab=5" and offset 3.
    return Line{text, std::string(end), key.size() + 1};
}

// A line is added after the file's last line: that one needs a line end first.
void ProfileDocument::end_last_line()
{
    // Walks back over removed sections and lines to the last line serialize() will write. When
    // there is none, there is nothing to end.
    for (auto section = m_sections.rbegin(); section != m_sections.rend(); ++section) {
        if (section->removed)
            continue;
        for (auto line = section->lines.rbegin(); line != section->lines.rend(); ++line) {
            if (line->removed)
                continue;
            if (line->end.empty())
                line->end = m_line_end;
            return;
        }
    }
}

ProfileDocument::Section& ProfileDocument::section_for_write(std::string_view section)
{
    if (Section* found = first_section(section))
        return *found;
    // Has to come before the push, while the old last line is still the last: a file ending in
    // "x=1" without a line end would otherwise continue as "x=1[B]".
    end_last_line();
    Section added;
    added.folded_name = fold_case(section);
    std::string header = "[";
    header.append(section).append("]");
    added.lines.push_back(Line{std::move(header), m_line_end, 0});
    m_index.emplace(added.folded_name, m_sections.size());
    m_sections.push_back(std::move(added));
    return m_sections.back();
}

bool ProfileDocument::replace_value(Line& line, std::string_view value)
{
    // Keeps the line up to its value, so "Key = old" set to "new" becomes "Key = new" with the
    // file's own spelling and spacing. Blanks after the old value are dropped, which counts as a
    // change.
    std::string text = line.text.substr(0, line.value_offset) + std::string(value);
    if (text == line.text)
        return false;
    line.text = std::move(text);
    return true;
}

void ProfileDocument::insert_key(Section& section, std::string_view key, std::string_view value)
{
    // Position 0, the header, serves when the section has had no key. With the header at 0, "a=1"
    // at 1 and an empty line at 2, a new key lands at 2 and the empty line moves to 3. The line
    // end is set before the insert, which may invalidate `after`.
    Line& after = section.lines[section.last_key_line];
    if (after.end.empty())
        after.end = m_line_end;
    // Only lines without keys follow the last key line, so no index entry moves.
    const std::size_t position = section.last_key_line + 1;
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(position),
                         make_key_line(key, value, m_line_end));
    section.keys.emplace(fold_case(key), position);
    section.last_key_line = position;
}

bool ProfileDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    Section& target = section_for_write(section);
    if (const auto existing = target.keys.find(key); existing != target.keys.end())
        return replace_value(target.lines[existing->second], value);
    insert_key(target, key, value);
    return true;
}

bool ProfileDocument::remove_key(std::string_view section, std::string_view key)
{
    Section* target = first_section(section);
    const std::string folded_key = fold_case(key);
    if (target == nullptr || target->keys.erase(folded_key) == 0)
        return false;
    for (Line& line : target->lines) {  // later duplicates would show through: they go too
        const LineParts parts = parse_line(line.text);
        // The line stays in the vector, flagged, so the positions in `keys` and last_key_line
        // remain right.
        if (!line.removed && parts.kind == LineKind::key && fold_case(parts.name) == folded_key)
            line.removed = true;
    }
    return true;
}

bool ProfileDocument::remove_section(std::string_view section)
{
    const std::string folded = fold_case(section);
    if (m_index.erase(folded) == 0)
        return false;
    for (Section& each : m_sections) {
        // Later sections of the name are not in the index, hence the scan. The preamble has an
        // empty folded name and would otherwise go along with a section headed "[]".
        if (!each.preamble && each.folded_name == folded)
            each.removed = true;
    }
    return true;
}

std::string ProfileDocument::serialize() const
{
    std::string bytes(m_bom ? utf8_bom : std::string_view());
    for (const Section& section : m_sections) {
        if (section.removed)
            continue;
        for (const Line& line : section.lines) {
            if (!line.removed)
                bytes.append(line.text).append(line.end);
        }
    }
    return bytes;
}

std::vector<ProfileDocument::Entry> ProfileDocument::visible_entries() const
{
    std::vector<Entry> entries;
    for (const auto& [name, index] : m_index) {
        const Section& section = m_sections[index];
        for (const auto& [key, line] : section.keys)
            entries.push_back(Entry{name, key, std::string(section.lines[line].value())});
    }
    // The hash maps give no fixed order. Each pair of section and key occurs once, so this
    // comparison settles the order completely.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.section != b.section ? a.section < b.section : a.key < b.key;
    });
    return entries;
}

}  // namespace profile
