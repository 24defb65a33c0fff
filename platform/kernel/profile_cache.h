// The write-back cache of profile files: each file parsed once, changes held until a flush.
// Provides: ProfileCache and the process's one instance, flushed at exit.
// Not provided: sharing between processes (the last flush wins), locking.
#pragma once

#include "platform/kernel/profile_document.h"
#include "platform/kernel/profile_store.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace profile {

class ProfileCache {
public:
    // The file as the next read should see it: pending changes if any, else the file on disk,
    // re-read when its stamp changed. Refused when the file exists but cannot be used (a
    // folder, a pipe, unreadable, beyond the size cap): reads give defaults, writes must fail.
    Result<const ProfileDocument*> read(const std::string& path);

    // The same document, for a change; call changed() when the change altered it.
    Result<ProfileDocument*> edit(const std::string& path);
    void changed(const std::string& path);
    bool pending(const std::string& path) const;

    // Writes every file with pending changes. A file whose replacement fails loses its pending
    // changes (the next read sees the disk again) and makes the result the last such refusal.
    Result<void> flush();

    void forget();  // drops every file without pending changes, so the next read parses it
    void discard(const std::string& path);  // drops the file, pending changes included

private:
    struct Entry {
        ProfileDocument document;
        FileStamp stamp;
        bool loaded = false;
        bool pending = false;
        std::optional<Refusal> refusal;  // why the file on disk cannot be used
    };
    Entry& current(const std::string& path);

    std::unordered_map<std::string, Entry> m_files;
};

ProfileCache& profile_cache();

}  // namespace profile
