/*
 * Runs elide_path over a table of paths, with a fit test that counts characters instead of
 * measuring a font, so the expected strings are the same on every machine.
 */
#include "platform/qt/pathelide.h"

#include <gtest/gtest.h>

namespace {

struct ElideCase {
    const char* what;
    const char* text;
    int room;  // characters that fit
    const char* shown;
};

TEST(ElidePath, keeps_the_drive_and_the_end_and_drops_whole_names_from_the_middle)
{
    // Rooms are counted with the three dots: the second path has 23 characters, and dropping
    // "pictures" leaves 18, which fits 20. With room for 14 "2024" goes too, leaving 13. The drive
    // and the dots stay even where they do not fit: six characters for a room of 3.
    const ElideCase cases[] = {
        {"fits", "C:\\windows", 10, "C:\\windows"},
        {"one name dropped", "C:\\pictures\\2024\\summer", 20, "C:\\...\\2024\\summer"},
        {"all but the last dropped", "C:\\pictures\\2024\\summer", 14, "C:\\...\\summer"},
        {"the last name cut from its start", "C:\\pictures\\holidays", 12, "C:\\...lidays"},
        {"no room for more than the drive", "C:\\pictures\\holidays", 3, "C:\\..."},
        {"a path from the root", "\\a\\bb\\cc\\dd", 9, "\\...\\dd"},
        {"a drive without a separator", "C:pics\\deeper\\end", 10, "C:...\\end"},
        {"not a path: cut at its end", "Directory for Bitmaps:", 12, "Directory..."},
        {"a path without a drive", "pics\\summer\\beach", 12, "...\\beach"},
    };
    for (const ElideCase& c : cases) {
        const QString shown = elide_path(QString::fromUtf8(c.text), [&](const QString& candidate) {
            return candidate.size() <= c.room;
        });
        EXPECT_EQ(shown.toStdString(), c.shown) << c.what;
    }
}

}  // namespace
