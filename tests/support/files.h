// Small file and waiting helpers for tests.
#pragma once

#include <chrono>
#include <functional>
#include <string>

std::string read_file(const std::string& path);          // whole file; empty when missing
bool file_exists(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);  // creates parent folders
void make_folder(const std::string& path);                // with parents
// Maps drive `letter` to the host folder `root` (made when missing) through the dosdevices/
// folder of the Windows directory `windir`; false when the link could not be made.
bool map_drive(const std::string& windir, char letter, const std::string& root);

// Polls `condition` until it holds or `timeout` passes; true when it held.
bool wait_until(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(20),
                std::chrono::milliseconds poll = std::chrono::milliseconds(10));
