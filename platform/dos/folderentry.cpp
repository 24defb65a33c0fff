#include "platform/dos/folderentry.h"

#include "platform/dos/dosname.h"
#include "platform/dos/drivemap.h"

#include <cerrno>
#include <optional>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {
namespace {

// The resolver's refusal in the words of a message about the folder. A bad name is told
// apart by what is checked here again: a control character, an unmapped drive, else the length.
Refusal unresolved(std::string_view dos_path, const Refusal& refusal)
{
    using Kind = Refusal::Kind;
    switch (refusal.kind()) {
    case Kind::bad_name:
        if (has_control_character(dos_path))
            return Refusal(Kind::bad_name, "its name holds a control character");
        if (dos_path.size() >= 2 && dos_path[1] == ':'
            && drive_root(ascii_upper(dos_path[0]) - 'A').empty())
            return Refusal(Kind::bad_name, "its drive is not mapped");
        return Refusal(Kind::bad_name, "its full name would be longer than 259 characters");
    case Kind::not_found: return Refusal(Kind::not_found, "it does not exist (any more)");
    case Kind::no_folder: return Refusal(Kind::no_folder, "it is not a folder");
    default: return Refusal(refusal.kind(), refusal.reason());
    }
}

Refusal system_refusal(int error)
{
    if (error == EACCES || error == EPERM)
        return Refusal(Refusal::Kind::permission, "you are not allowed to read it");
    if (error == ENOENT)
        return Refusal(Refusal::Kind::not_found, "it does not exist (any more)");
    return Refusal(Refusal::Kind::io,
                   std::string("the system cannot read it: ") + std::strerror(error));
}

// Reading the names needs read permission on the folder; looking at each entry (its kind,
// its size) needs search permission too. Asked of the system, so a privileged process is
// not refused what it may do.
std::optional<Refusal> unreadable(const std::string& host_folder)
{
    const int fd = open(host_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return system_refusal(errno);
    close(fd);
    if (faccessat(AT_FDCWD, host_folder.c_str(), X_OK, AT_EACCESS) != 0)
        return errno == EACCES
            ? Refusal(Refusal::Kind::permission, "you are not allowed to open what it holds")
            : system_refusal(errno);
    return std::nullopt;
}

std::string dos_prefix(const ResolvedPath& folder, std::size_t count)
{
    std::string text{static_cast<char>('A' + folder.drive), ':', '\\'};
    for (std::size_t i = 0; i < count; ++i)
        text += (i > 0 ? "\\" : "") + folder.components[i];
    return text;
}

// The folder leading to `folder` that is the same folder as it, reached again through a
// link; nullopt when there is none.
std::optional<std::string> looped_to(const ResolvedPath& folder)
{
    struct stat target {};
    if (stat(folder.host_path.c_str(), &target) != 0)
        return std::nullopt;
    std::string host = folder.host_path;
    // Walk up from the folder's parent to the drive's root: one stat per folder above it.
    for (std::size_t count = folder.components.size(); count-- > 0;) {
        const std::size_t cut = host.rfind('/');
        if (cut == std::string::npos)
            break;
        host.resize(cut == 0 ? 1 : cut);
        struct stat above {};
        if (stat(host.c_str(), &above) == 0 && above.st_dev == target.st_dev
            && above.st_ino == target.st_ino)
            return dos_prefix(folder, count);
    }
    return std::nullopt;
}

}  // namespace

Result<ResolvedPath> folder_to_enter(std::string_view dos_path)
{
    Result<ResolvedPath> resolution = resolve_path(dos_path);
    if (!resolution.ok())
        return unresolved(dos_path, resolution.refusal());
    if (resolution.value().kind != EntryKind::folder)
        return Refusal(Refusal::Kind::no_folder, "it is not a folder");
    if (auto why = unreadable(resolution.value().host_path))
        return *why;
    if (auto again = looped_to(resolution.value()))
        return Refusal(Refusal::Kind::unsupported, "it is " + *again
                                                       + " again, reached through a symbolic link "
                                                         "that loops back");
    return std::move(resolution.value());
}

}  // namespace dos
