/*
 * Turns the text of a DOS path into a drive number, a list of host names and the joined host and
 * DOS forms. Outside a lookup batch, resolve_uncached walks the components one by one from the
 * drive's root or current directory. Inside one, resolve_in_batch resolves the folder part once,
 * keeps it in g_batch_folders and looks up just the last name, handing back to the full walk the
 * forms and folders it cannot settle. Both routes leave matching a name against the host to
 * find_entry.
 */
#include "platform/dos/dospath.h"

#include "platform/dos/dosname.h"
#include "platform/dos/drivemap.h"
#include "platform/dos/foldersnapshot.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace dos {
namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string join_host(const std::string& root, const Components& components)
{
    std::string path = root;
    for (const std::string& name : components) {
        // A root of "/" already ends in a slash, so it gives "/etc" rather than "//etc".
        if (path.empty() || path.back() != '/')
            path += '/';
        path += name;
    }
    return path;
}

std::string join_dos(int drive, const Components& components)
{
    std::string path{static_cast<char>('A' + drive), ':', '\\'};
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            path += '\\';
        path += components[i];
    }
    return path;
}

// The host name in `folder` that `name` stands for: the exact name when that entry exists,
// else the first case-variant in byte order that exists.
// The kept folder (foldersnapshot.h) answers when it can, without a look at the host; in a
// lookup batch a name that is not there as written has its folder read and kept for the names
// that follow, rather than listed for each of them.
std::optional<std::string> find_entry(const std::string& folder, std::string_view name,
                                      EntryKind& kind)
{
    const auto from_kept = [&](const SnapshotEntry* entry) {
        kind = entry ? entry->kind : EntryKind::missing;
        return entry ? std::optional<std::string>(entry->name) : std::nullopt;
    };
    // No value means the kept folder cannot tell and the host must be asked; a null entry means
    // the name counts as absent, which ends the search here with kind set to missing.
    if (const std::optional<const SnapshotEntry*> kept = kept_entry(folder, name))
        return from_kept(*kept);
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    kind = inspect_entry(prefix + std::string(name)).kind;
    if (kind != EntryKind::missing)
        return std::string(name);
    // Keeping the folder fails when it is already kept or cannot be watched, and even a fresh
    // snapshot may leave an entry undecided, so the plain listing below stays as the last resort.
    if (LookupBatch::active() && keep_folder_for_lookups(folder)) {
        if (const std::optional<const SnapshotEntry*> kept = kept_entry(folder, name))
            return from_kept(*kept);
    }
    for (const std::string& candidate : list_folder(folder)) {
        if (!equal_ignoring_case(candidate, name))
            continue;
        kind = inspect_entry(prefix + candidate).kind;
        if (kind != EntryKind::missing)
            return candidate;
    }
    return std::nullopt;
}

// Splits `text` at separators, without the empty pieces.
std::vector<std::string_view> split_components(std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // For "A\\B", with two backslashes, start goes 0, 2, 3 and 5: "A" is taken, the empty piece at
    // 2 is dropped, "B" is taken, and 5 passes the size of 4 and ends the loop.
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && !is_separator(text[end]))
            ++end;
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

Refusal bad_name(const char* why) { return Refusal(Refusal::Kind::bad_name, why); }

Result<ResolvedPath> resolve_uncached(std::string_view text, LastComponent last)
{
    if (text.size() > max_dos_path)
        return bad_name("path longer than 259 characters");
    if (has_control_character(text))
        return bad_name("control character in path");
    int drive = current_drive();
    if (text.size() >= 2 && text[1] == ':') {
        if (!is_ascii_letter(text[0]))
            return bad_name("drive is not a letter");
        drive = ascii_upper(text[0]) - 'A';
        text.remove_prefix(2);
    }
    const std::string root = drive_root(drive);
    if (root.empty())
        return bad_name("drive not mapped");

    ResolvedPath path;
    path.drive = drive;
    if (text.empty() || !is_separator(text.front()))
        path.components = current_directory(drive);
    // The current directory is just a list of remembered names, so its folder may be gone by now;
    // this look also gives the kind for a path such as "." that names nothing further.
    path.kind = inspect_entry(join_host(root, path.components)).kind;
    if (path.kind != EntryKind::folder)
        return Refusal(Refusal::Kind::no_folder, "starting folder does not exist");

    const std::vector<std::string_view> pieces = split_components(text);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        const bool is_last = i + 1 == pieces.size();
        // kind describes the path so far, so "C:\A.TXT\.." is refused here when A.TXT is a file,
        // before `..` could drop it.
        if (path.kind != EntryKind::folder)
            return Refusal(Refusal::Kind::no_folder, "a component before the last is not a folder");
        if (piece == ".")
            continue;
        // Going up drops a name from the list rather than asking the host, so after a symbolic
        // link it returns to the folder holding the link; kind can stay folder.
        if (piece == "..") {
            if (!path.components.empty())
                path.components.pop_back();  // at the root, `..` stays at the root
            continue;
        }
        const std::string folder = join_host(root, path.components);
        if (auto name = find_entry(folder, piece, path.kind)) {
            path.components.push_back(std::move(*name));
        } else if (is_last && last == LastComponent::may_be_new) {
            path.components.emplace_back(piece);
            path.kind = EntryKind::missing;
        } else {
            return Refusal(Refusal::Kind::not_found, "no such file or folder");
        }
    }
    path.dos_path = join_dos(drive, path.components);
    if (path.dos_path.size() > max_dos_path)
        return bad_name("resolved path longer than 259 characters");
    path.host_path = join_host(root, path.components);
    return path;
}

// Folders resolved in the current lookup batch, by the text that named them ("C:\\WINDOWS\\").
struct BatchFolders {
    std::uint64_t batch = 0;
    std::unordered_map<std::string, ResolvedPath> folders;
};

BatchFolders g_batch_folders;

// The folder `folder_text` names, resolved once per batch.
const ResolvedPath* batch_folder(std::string_view folder_text)
{
    if (g_batch_folders.batch != LookupBatch::number()) {
        g_batch_folders.folders.clear();
        g_batch_folders.batch = LookupBatch::number();
    }
    const std::string key(folder_text);
    if (const auto at = g_batch_folders.folders.find(key); at != g_batch_folders.folders.end())
        return &at->second;
    Result<ResolvedPath> folder = resolve_uncached(folder_text, LastComponent::must_exist);
    if (!folder.ok() || folder.value().kind != EntryKind::folder)
        return nullptr;
    // Map elements do not move when the table grows, so the pointer holds until the next batch
    // clears the map. Failures are not kept, so a folder made later in the batch can still be
    // found.
    return &g_batch_folders.folders.emplace(key, std::move(folder.value())).first->second;
}

// A whole path ("C:\\WINDOWS\\FOREST.BMP") resolved through the batch's folders; nullopt when
// it is another form, or its folder does not resolve, and the full resolution is to decide.
std::optional<Result<ResolvedPath>> resolve_in_batch(std::string_view text, LastComponent last)
{
    // Requiring drive, colon and separator keeps the current drive and directory out of the
    // result, so the folder's text alone can serve as the key.
    if (text.size() > max_dos_path || has_control_character(text) || text.size() < 3
        || text[1] != ':' || !is_separator(text[2]))
        return std::nullopt;
    std::size_t cut = text.size();
    // The separator at index 2 is sure to stop this loop. "C:\WINDOWS\FOREST.BMP" gives cut = 11,
    // so the folder text keeps its trailing backslash.
    while (!is_separator(text[cut - 1]))
        --cut;
    const std::string_view name = text.substr(cut);
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    const ResolvedPath* folder = batch_folder(text.substr(0, cut));
    if (folder == nullptr)
        return std::nullopt;
    // A copy, because find_entry overwrites kind and the kept folder must go on describing a
    // folder.
    ResolvedPath path = *folder;
    if (auto found = find_entry(folder->host_path, name, path.kind))
        path.components.push_back(std::move(*found));
    else if (last == LastComponent::may_be_new) {
        path.components.emplace_back(name);
        path.kind = EntryKind::missing;
    } else
        return Result<ResolvedPath>(Refusal(Refusal::Kind::not_found, "no such file or folder"));
    path.dos_path = join_dos(path.drive, path.components);
    if (path.dos_path.size() > max_dos_path)
        return Result<ResolvedPath>(bad_name("resolved path longer than 259 characters"));
    path.host_path = join_host(folder->host_path, {path.components.back()});
    return Result<ResolvedPath>(std::move(path));
}

}  // namespace

Result<ResolvedPath> resolve_path(std::string_view text, LastComponent last)
{
    if (LookupBatch::active()) {
        if (std::optional<Result<ResolvedPath>> resolved = resolve_in_batch(text, last))
            return std::move(*resolved);
    }
    return resolve_uncached(text, last);
}

std::string host_path_for(std::string_view dos_path, LastComponent last)
{
    Result<ResolvedPath> result = resolve_path(dos_path, last);
    return result.ok() ? std::move(result.value().host_path) : std::string();
}

SearchSpec split_search_spec(std::string_view spec)
{
    std::size_t cut = spec.size();
    while (cut > 0 && !is_separator(spec[cut - 1]))
        --cut;
    // "C:*.BMP" has no separator and brings cut down to 0; moving it to 2 keeps the drive out of
    // the pattern.
    if (cut == 0 && spec.size() >= 2 && spec[1] == ':')
        cut = 2;
    return {spec.substr(0, cut), spec.substr(cut)};
}

}  // namespace dos
