#include "platform/kernel/profile_cache.h"

#include <cstdlib>

namespace profile {

ProfileCache::Entry& ProfileCache::current(const std::string& path)
{
    Entry& entry = m_files[path];
    if (entry.pending)
        return entry;  // what this process wrote is what it reads until the flush
    const FileStamp stamp = stamp_of(path);
    if (entry.loaded && stamp == entry.stamp)
        return entry;
    Result<LoadedFile> loaded = load_profile_file(path);
    // A refused file is kept under the stamp seen before opening, so it is not reopened at
    // every call; a file read is kept under the stamp of the bytes read.
    if (loaded.ok()) {
        entry.refusal.reset();
        entry.document = ProfileDocument::parse(loaded.value().bytes);
        entry.stamp = loaded.value().stamp;
    } else {
        entry.refusal = loaded.refusal();
        entry.document = ProfileDocument::parse({});
        entry.stamp = stamp;
    }
    entry.loaded = true;
    return entry;
}

Result<const ProfileDocument*> ProfileCache::read(const std::string& path)
{
    Result<ProfileDocument*> document = edit(path);
    if (!document.ok())
        return document.refusal();
    return document.value();
}

Result<ProfileDocument*> ProfileCache::edit(const std::string& path)
{
    Entry& entry = current(path);
    if (entry.refusal)
        return *entry.refusal;
    return &entry.document;
}

void ProfileCache::changed(const std::string& path)
{
    m_files[path].pending = true;
}

bool ProfileCache::pending(const std::string& path) const
{
    const auto found = m_files.find(path);
    return found != m_files.end() && found->second.pending;
}

Result<void> ProfileCache::flush()
{
    Result<void> all_written;
    for (auto& [path, entry] : m_files) {
        if (!entry.pending)
            continue;
        entry.pending = false;
        // UTF-16 text is read but never written over: new ASCII lines in it would mix two
        // encodings in one file, and editors would no longer read it.
        Result<void> written = entry.document.utf16()
            ? Result<void>(Refusal(Refusal::Kind::unsupported,
                                   "the file is UTF-16 text, which is not written over: save it "
                                   "as plain text first"))
            : replace_profile_file(path, entry.document.serialize());
        if (!written.ok()) {
            all_written = written;
            entry.loaded = false;  // forget the lost changes: read the disk again
            continue;
        }
        entry.stamp = stamp_of(path);
    }
    return all_written;
}

void ProfileCache::discard(const std::string& path)
{
    m_files.erase(path);
}

void ProfileCache::forget()
{
    std::erase_if(m_files, [](const auto& item) { return !item.second.pending; });
}

namespace {

void flush_at_exit()
{
    (void)profile_cache().flush();  // nobody is left to tell of a failure: ignored on purpose
}

}  // namespace

ProfileCache& profile_cache()
{
    // Never destroyed, so the exit flush runs on a live cache whatever the order of exit.
    static ProfileCache* cache = [] {
        auto* made = new ProfileCache;
        std::atexit(flush_at_exit);
        return made;
    }();
    return *cache;
}

}  // namespace profile
