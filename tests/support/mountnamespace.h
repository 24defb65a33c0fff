// Mounts that stay a test's own.
#pragma once

// Gives the test process (and the children it starts afterwards) mounts of their own, so
// that nothing a test mounts outlives it or shows elsewhere. Made once; false when it cannot
// be had here (not the administrator, no namespaces).
bool private_mount_namespace();
