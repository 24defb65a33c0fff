/*
 * Splits off the mounts on the first call and keeps the answer for later ones; they are made
 * private recursively because copied shared mounts would still pass changes on to the original
 * namespace.
 */
#include "support/mountnamespace.h"

#include <sched.h>
#include <sys/mount.h>

bool private_mount_namespace()
{
    static const bool made = unshare(CLONE_NEWNS) == 0
        && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}
