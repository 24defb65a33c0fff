// The help window: HTML pages in a text browser of its own, beside the window that asked.
// Provides: help_viewer_show_page, help_viewer_show_message, help_viewer_close,
//   help_viewer_title, help_viewer_visible.
// Not provided: printing, searching, history beyond the browser's own links.
//
// The window is modeless and belongs to no other window: the one that asked stays usable.
// It opens beside that window (platform/qt/helpplacement.h), placed by us so that a window
// manager's own placement cannot put it over the dialog, and Escape or its close button
// close it.
#pragma once

#include "platform/wintypes.h"

#include <string>

// Shows the HTML file at `host_path`, titled after its <title> (else its file name), and
// brings the window up beside `owner` (anywhere when null). False when Qt does not run or
// the file cannot be read.
bool help_viewer_show_page(const std::string& host_path, HWND owner);
// Shows a plain text instead of a page.
void help_viewer_show_message(const std::string& title, const std::string& text, HWND owner);
void help_viewer_close();
std::string help_viewer_title();  // empty when there is no help window
bool help_viewer_visible();
