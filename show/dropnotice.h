// What the show says on standard error when it passes pictures over: one line for each dropped
// picture, naming it and saying why in words, and one line when nothing is left to show.
// Provides: drop_reason, report_dropped, report_nothing_to_show.
#pragma once

#include <string>

// The reader's refusal (BMPImage::last_refusal) in the user's words; `open_error` is the
// errno of a failed open, 0 when there was none.
std::string drop_reason(const char* refusal, int open_error);

void report_dropped(const char* name, const char* refusal, int open_error);

enum class NothingToShow {
    none_named,    // neither the settings nor the scanned folder name a picture
    none_readable, // every name was dropped
};
void report_nothing_to_show(NothingToShow why, const char* scanned_folder);
