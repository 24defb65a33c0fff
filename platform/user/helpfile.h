// Help files: where the help engine's stand-in finds the file a program names.
// Provides: help_page_name, find_help_file.
// Not provided: help files outside the data folder, topics, keywords.
//
// A program names its help file the old way ("tavrcfg.hlp"); the page is the HTML file of
// the same base name in the data folder ("tavrcfg.html"), found like a DOS name: the exact
// name first, else the first entry in byte order that equals it ignoring ASCII letter case.
#pragma once

#include "platform/refusal.h"

#include <string>

// "name.ext" -> "name.html"; a name without extension gets ".html" appended. Empty for a
// name that is not a bare file name: empty, longer than 259 characters, holding a path
// separator, a drive colon or a control character, or beginning with a full stop (which
// also refuses "." and "..").
std::string help_page_name(const char* name);

// The host path of the page for `name` in `folder` (a host folder, normally data_folder()); it
// must be a regular file (a symbolic link to one is followed).
Result<std::string> find_help_file(const char* name, const std::string& folder);
