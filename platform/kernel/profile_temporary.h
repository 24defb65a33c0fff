// The temporary file that a profile file is replaced from, and the clean-up of those that
// writers left behind when they were killed.
// Provides: TemporaryFile, is_temporary_name, remove_stale_temporaries.
// Not provided: writing or renaming (profile_store.h).
//
// A temporary beside "tavrin.ini" is named ".tavrin.ini.<random>.tmp": no other process,
// even one with the same process id in another container, can hold the name, and a name
// taken already is simply drawn again. Its writer holds an advisory lock on it for as long
// as it lives, so a temporary that nobody has locked is a dead writer's and may go.
#pragma once

#include "platform/refusal.h"

#include <string>
#include <string_view>

namespace profile {

class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile();  // removes the file unless it was renamed, and lets the lock go
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates and locks a fresh temporary beside `target`, or says why not.
    Result<void> create(const std::string& target);
    int fd() const { return m_fd; }  // for writing; -1 once closed
    const std::string& path() const { return m_path; }
    bool close_for_writing();  // the lock stays until the object goes
    void renamed() { m_path.clear(); }  // the name is the target's now: nothing to remove

private:
    int m_fd = -1;
    int m_lock = -1;  // a second descriptor of the same open file: it keeps the lock
    std::string m_path;
};

// True for the names that temporaries beside a file named `file_name` are given, by this
// program or by its earlier versions: ".<file_name>.<anything>.tmp".
bool is_temporary_name(std::string_view name, std::string_view file_name);

// Removes the temporaries beside `target` that no live writer holds. Ones it cannot remove
// (a folder without write permission) stay, ignored on purpose: they block nothing.
void remove_stale_temporaries(const std::string& target);

}  // namespace profile
