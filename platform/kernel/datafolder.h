// The program's data folder: bundled drive, help files, anything installed beside the program.
// Provides: data_folder.
// Not provided: a search path; the folder is fixed relative to the executable.
#pragma once

#include <string>

// ../share/tavrin from the running executable's own folder, as an absolute path without a
// trailing slash; empty when the executable's location cannot be read.
const std::string& data_folder();
