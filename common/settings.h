// The settings file "tavrin.ini": its name, sections, keys and each reader's defaults.
// Provides: the names both programs read and write, the making of "Pic" keys, the joining of a
//   directory and a file into a picture name, the defaults of the setup program and of the show
//   program, the buffer size for names and directories.
// Not provided: reading or writing; each program calls the profile service itself.
#pragma once

#include <cstddef>

namespace settings {

// Every access names the file by this bare name; it resolves in the Windows directory.
inline constexpr char file_name[] = "tavrin.ini";

inline constexpr char section_search_path[] = "SearchPath";
inline constexpr char section_delay_time[] = "DelayTime";
inline constexpr char section_number_selected[] = "NumberSelected";
inline constexpr char section_current_pictures[] = "CurrentPictures";

inline constexpr char key_directory[] = "Direc";
inline constexpr char key_time[] = "Time";
// The count key as each program spells it; the service matches keys ignoring letter case.
inline constexpr char key_count_setup[] = "files";
inline constexpr char key_count_show[] = "Files";
inline constexpr char picture_key_prefix[] = "Pic";

// Picture names and directories are held whole up to 259 characters in both programs.
inline constexpr std::size_t name_buffer_size = 260;

// "Pic" and a decimal index of a 16-bit count, with its zero: "Pic-32768" is the longest.
inline constexpr std::size_t picture_key_size = 10;

// Writes "Pic" followed by `index` in decimal (no leading zeros) into `buffer`.
// Returns false, leaving an empty text when `size` > 0, when the key does not fit.
bool make_picture_key(int index, char* buffer, std::size_t size);

// Writes `directory`, a backslash (none when it ends in one, as a drive root does) and `name`
// into `out`. Returns false when the whole picture
// name would not fit: it is then refused by the caller, never cut into another file's name.
bool join_name(char (&out)[name_buffer_size], const char* directory, const char* name);

// Setup program: "Time" missing (read as this value) marks a file holding no settings.
inline constexpr int setup_no_settings_delay = -1;
inline constexpr char setup_default_directory[] = "c:\\windows";
inline constexpr int setup_default_delay = 15;
inline constexpr char setup_directory_default[] = "";  // "Direc" missing beside a "Time"
inline constexpr int setup_count_default = 0;
inline constexpr char picture_default[] = "";  // a "Pic" key missing below the count

// Show program.
inline constexpr int show_builtin_delay = 15;  // when the settings name no first picture
inline constexpr int show_time_default = 10;   // "Time" missing beside a first picture
inline constexpr int show_count_default = 0;
inline constexpr char show_scan_directory[] = "c:\\windows";
inline constexpr char show_scan_pattern[] = "*.bmp";

}  // namespace settings
