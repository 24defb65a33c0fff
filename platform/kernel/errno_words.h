// System error numbers in the plain words a user is told.
// Provides: plain_words.
// Not provided: translations; error numbers of sockets and processes.
#pragma once

// A short clause for `error` ("the disk is full"), or `otherwise` for an error without one of
// its own. Always a string literal, so it can be kept as a refusal.
const char* plain_words(int error, const char* otherwise);
