/*
 * Runs a search from a listing stored in the caller's block: findfirst fills it, findnext copies
 * out one entry per call, and failures after the null check leave through no_more.
 */
#include "platform/dos/dirsearch.h"

#include "platform/dos/dosname.h"
#include "platform/dos/dospath.h"
#include "platform/dos/searchlisting.h"

#include <cerrno>
#include <cstring>

namespace dos {
namespace {

// Sets errno after findclose, so freeing the listing cannot disturb the value the caller reads.
int no_more(ffblk* block)
{
    findclose(block);
    errno = ENOENT;
    return -1;
}

// Only a found entry reaches this, so after a failure the result fields still hold the previous
// one.
void fill(ffblk* block, const FoundEntry& entry)
{
    block->ff_attrib = entry.attrib;
    block->ff_ftime = entry.time;
    block->ff_fdate = entry.date;
    block->ff_fsize = entry.size;
    // list_matches keeps only names of at most 259 characters
    std::memcpy(block->ff_name, entry.name.c_str(), entry.name.size() + 1);
}

}  // namespace

int findfirst(const char* spec, ffblk* block, int attrib)
{
    if (block == nullptr)
        return errno = ENOENT, -1;
    // Dropped before spec is checked, so a failed findfirst never leaves an older search to
    // continue.
    findclose(block);
    if (spec == nullptr)
        return no_more(block);
    const std::string_view text(spec);
    if (text.size() > max_dos_path)
        return no_more(block);
    const SearchSpec split = split_search_spec(text);
    if (split.pattern.empty())
        return no_more(block);
    const Result<ResolvedPath> folder = resolve_path(split.folder);
    if (!folder.ok() || folder.value().kind != EntryKind::folder)
        return no_more(block);
    // An empty listing needs no test here, as findnext reports it.
    block->ff_listing = list_matches(folder.value(), split.pattern, attrib);
    block->ff_next = 0;
    return findnext(block);
}

int findnext(ffblk* block)
{
    if (block == nullptr)
        return errno = ENOENT, -1;
    // Also holds after the end: the emptied listing gives 0 >= 0, so further calls keep failing.
    if (block->ff_next >= block->ff_listing.size())
        return no_more(block);
    fill(block, block->ff_listing[block->ff_next++]);
    return 0;
}

void findclose(ffblk* block)
{
    if (block == nullptr)
        return;
    std::vector<FoundEntry>().swap(block->ff_listing);  // frees the storage, not just the size
    block->ff_next = 0;
}

}  // namespace dos
