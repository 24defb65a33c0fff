#include "platform/kernel/errno_words.h"

#include <cerrno>
#include <cstring>

namespace {

const char* plain_words(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "the file system is read-only";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EISDIR: return "a folder has the file's name";
    case ELOOP: return "its symbolic links form a loop";
    case ENOENT:
    case ENOTDIR: return "the folder does not exist";
    case ENAMETOOLONG: return "the name is too long";
    case EIO: return "the disk reported an input/output error";
    case EMFILE:
    case ENFILE: return "too many files are open";
    default: return nullptr;
    }
}

}  // namespace

Refusal::Kind error_kind(int error)
{
    using Kind = Refusal::Kind;
    switch (error) {
    case ENOENT:
    case ENOTDIR: return Kind::not_found;
    case EACCES:
    case EPERM:
    case EROFS: return Kind::permission;
    case ENOSPC:
    case EDQUOT: return Kind::no_space;
    case EISDIR: return Kind::not_a_file;
    case ELOOP:
    case ENAMETOOLONG: return Kind::bad_name;
    case ENOMEM: return Kind::no_memory;
    default: return Kind::io;
    }
}

Refusal plain_refusal(int error, const char* otherwise)
{
    const char* words = plain_words(error);
    return Refusal(error_kind(error), words != nullptr ? words : otherwise);
}

Refusal system_refusal(int error)
{
    std::string words = std::strerror(error);
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z')
        words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return Refusal(error_kind(error), std::move(words));
}
