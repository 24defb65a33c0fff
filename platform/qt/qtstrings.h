// Text at the boundary between the window layer (bytes, UTF-8) and Qt (QString).
// Provides: to_qstring, to_bytes, plain_tooltip.
// Not provided: code pages; text is UTF-8 throughout. A byte that is no part of a valid UTF-8
//   character shows as its value, "\xE9" (the name "caf\xE9.bmp" of a Latin-1 system), so
//   the user can tell such names apart; what is stored keeps the bytes as they were.
#pragma once

#include <QString>

#include <string>

namespace screen {

QString to_qstring(const char* text);  // null: empty
std::string to_bytes(const QString& text);

// `text` as a tooltip that shows it as it is: Qt takes a tooltip that looks like markup for
// markup, so such a one is given escaped, keeping its blanks, on one line.
QString plain_tooltip(const QString& text);

}  // namespace screen
