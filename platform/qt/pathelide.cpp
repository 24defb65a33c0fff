#include "platform/qt/pathelide.h"

#include <QStringList>

namespace {

const QString dots = QStringLiteral("...");

// "C:\" for a path with a drive, "\" for one from a root, nothing otherwise.
QString path_head(const QString& text)
{
    if (text.size() >= 2 && text[0].isLetter() && text[1] == u':')
        return text.left(text.size() >= 3 && text[2] == u'\\' ? 3 : 2);
    return text.startsWith(u'\\') ? QStringLiteral("\\") : QString();
}

// The longest end of `tail` that fits after `lead`; `lead` alone when none does.
QString longest_end(const QString& lead, const QString& tail,
                    const std::function<bool(const QString&)>& fits)
{
    for (qsizetype keep = tail.size() - 1; keep > 0; --keep) {
        const QString candidate = lead + tail.right(keep);
        if (fits(candidate))
            return candidate;
    }
    return lead;
}

QString elide_end(const QString& text, const std::function<bool(const QString&)>& fits)
{
    for (qsizetype keep = text.size() - 1; keep > 0; --keep) {
        const QString candidate = text.left(keep) + dots;
        if (fits(candidate))
            return candidate;
    }
    return dots;
}

}  // namespace

QString elide_path(const QString& text, const std::function<bool(const QString&)>& fits)
{
    if (fits(text))
        return text;
    if (!text.contains(u'\\'))
        return elide_end(text, fits);
    const QString head = path_head(text);
    const QStringList names = text.mid(head.size()).split(u'\\');
    // Drop whole names from the front of the rest, as few as will do.
    for (qsizetype first = 1; first < names.size(); ++first) {
        const QString candidate = head + dots + u'\\' + names.mid(first).join(u'\\');
        if (fits(candidate))
            return candidate;
    }
    return longest_end(head + dots, names.last(), fits);
}
