// The help window: HTML pages in a text browser of its own, beside the program's windows.
// Provides: help_viewer_show_page, help_viewer_show_message, help_viewer_close,
//   help_viewer_title, help_viewer_visible.
// Not provided: printing, searching, history beyond the browser's own links.
#pragma once

#include <string>

// Shows the HTML file at `host_path`, titled after its <title> (else its file name), and
// brings the window up. False when Qt does not run or the file cannot be read.
bool help_viewer_show_page(const std::string& host_path);
// Shows a plain text instead of a page.
void help_viewer_show_message(const std::string& title, const std::string& text);
void help_viewer_close();
std::string help_viewer_title();  // empty when there is no help window
bool help_viewer_visible();
