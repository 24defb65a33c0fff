#include "platform/qt/qtstrings.h"

namespace screen {

QString to_qstring(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

std::string to_bytes(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace screen
