/*
 * Turns error numbers into refusals in two independent steps: a switch picks the kind, and either
 * a table or the system's own text supplies the words. Both refusal makers take their kind from
 * the same switch, so one error has one kind whichever words go with it.
 */
#include "platform/kernel/errno_words.h"

#include <cerrno>
#include <cstring>

namespace {

struct Words {
    int error;
    const char* words;
};

// Searched from the top, first match wins. An error added here still gets the kind io until
// error_kind has a case for it.
const Words plain_words[] = {
    {EACCES, "permission denied"},
    {EPERM, "permission denied"},
    {EROFS, "the file system is read-only"},
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk is full"},
    {EISDIR, "a folder has the file's name"},
    {ELOOP, "its symbolic links form a loop"},
    {ENOENT, "the folder does not exist"},
    {ENOTDIR, "the folder does not exist"},
    {ENAMETOOLONG, "the name is too long"},
    {EIO, "the disk reported an input/output error"},
    {EMFILE, "too many files are open"},
    {ENFILE, "too many files are open"},
};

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
    default: return Kind::io;
    }
}

Refusal plain_refusal(int error, const char* otherwise)
{
    for (const Words& plain : plain_words) {
        if (plain.error == error)
            return Refusal(error_kind(error), plain.words);
    }
    return Refusal(error_kind(error), otherwise);
}

Refusal system_refusal(int error)
{
    std::string words = std::strerror(error);
    // Just the first letter changes, so the text can follow other words: "No such file" becomes
    // "no such file".
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z')
        words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return Refusal(error_kind(error), std::move(words));
}
