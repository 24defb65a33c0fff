// Shortening a text to the width of the control that shows it.
// Provides: elide_path.
// Not provided: texts of several lines.
//
// A path keeps what tells the user where it is: its drive (or root) and its end. Whole
// folders go from the middle behind "...", "C:\...\pictures\summer"; only when even the last
// name does not fit is that name itself cut, from its start. A text that is no path is cut at
// its end.
#pragma once

#include <QString>

#include <functional>

// `text` as it fits; `fits` says whether a candidate fits the control. The text itself when
// it fits, else the shortest form tried ("C:\..." at the least) even when that does not.
QString elide_path(const QString& text, const std::function<bool(const QString&)>& fits);
