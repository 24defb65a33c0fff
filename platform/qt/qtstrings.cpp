/*
 * Converts between the window layer's UTF-8 bytes and QString. to_qstring hands valid stretches to
 * Qt whole and spells out each byte that utf8_length refuses; to_bytes does not undo that, so an
 * escaped name does not give back its original bytes.
 */
#include "platform/qt/qtstrings.h"

#include <QTextDocument>

#include <cstring>

namespace screen {
namespace {

// The length of the valid UTF-8 character at `text`, 0 when the byte there starts none:
// overlong forms, surrogates and values past U+10FFFF are not characters.
std::size_t utf8_length(const unsigned char* text, std::size_t left)
{
    const unsigned char lead = text[0];
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // These bounds are for the second byte only, where overlong forms, surrogates and too large
    // values show: E0 80 is refused because 80 is below A0, ED A0 because A0 is above 9F.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so text[1] is read only when it belongs to the string.
    if (left < length || text[1] < low || text[1] > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (text[i] < 0x80 || text[i] > 0xBF)
            return 0;
    }
    return length;
}

}  // namespace

QString to_qstring(const char* text)
{
    if (text == nullptr)
        return QString();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const std::size_t size = std::strlen(text);
    QString shown;
    std::size_t run = 0;  // start of the valid bytes not yet converted
    for (std::size_t i = 0; i < size;) {
        const std::size_t length = utf8_length(bytes + i, size - i);
        if (length > 0) {
            i += length;
            continue;
        }
        // For "caf\xE9.bmp" this adds "caf" at i = 3, then the escape; run and i become 4, and
        // ".bmp" is added after the loop.
        shown += QString::fromUtf8(text + run, static_cast<qsizetype>(i - run));
        shown += QStringLiteral("\\x")
            + QString::number(bytes[i], 16).toUpper().rightJustified(2, u'0');
        run = ++i;
    }
    // Each refused byte leaves run at 1 or more, so 0 means that the whole text is valid.
    if (run == 0)
        return QString::fromUtf8(text, static_cast<qsizetype>(size));
    return shown + QString::fromUtf8(text + run, static_cast<qsizetype>(size - run));
}

std::string to_bytes(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString plain_tooltip(const QString& text)
{
    return Qt::mightBeRichText(text)
        ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped())
        : text;
}

}  // namespace screen
