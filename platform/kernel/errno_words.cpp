#include "platform/kernel/errno_words.h"

#include <cerrno>

const char* plain_words(int error, const char* otherwise)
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
    default: return otherwise;
    }
}
