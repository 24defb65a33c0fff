// Text at the boundary between the window layer (bytes, UTF-8) and Qt (QString).
// Provides: to_qstring, to_bytes.
// Not provided: code pages; text is UTF-8 throughout, and invalid bytes show as U+FFFD.
#pragma once

#include <QString>

#include <string>

namespace screen {

QString to_qstring(const char* text);  // null: empty
std::string to_bytes(const QString& text);

}  // namespace screen
