// What the show says on standard error when it passes pictures over: one line for each dropped
// picture, naming it and saying why in words, and one line when nothing is left to show.
// Provides: drop_reason, report_dropped, report_nothing_to_show.
#pragma once

#include "platform/refusal.h"

#include <string>

// The reader's refusal (BMPImage::refusal) in the user's words, chosen by its kind.
std::string drop_reason(const Refusal& refusal);

void report_dropped(const char* name, const Refusal& refusal);

enum class NothingToShow {
    none_named,    // neither the settings nor the scanned folder name a picture
    none_readable, // every name was dropped
};
void report_nothing_to_show(NothingToShow why, const char* scanned_folder);
