// System error numbers as refusals: the kind a caller can act on and the words a user is told.
// Provides: error_kind, plain_refusal, system_refusal.
// Not provided: translations; error numbers of sockets and processes.
#pragma once

#include "platform/refusal.h"

// What kind of refusal `error` stands for; io for one without a kind of its own.
Refusal::Kind error_kind(int error);

// A short clause for `error` ("the disk is full"), or `otherwise` for an error without one of
// its own.
Refusal plain_refusal(int error, const char* otherwise);

// The system's own description of `error`, starting in lower case ("permission denied").
Refusal system_refusal(int error);
