// The edit field's rules on the setup template's delay field: text, limit, selection.
#include "platform/user/dialogfixture.h"

#include "platform/user/screenevents.h"
#include "platform/user/vkeys.h"

#include <gtest/gtest.h>

#include <string>

using namespace dialogfixture;

namespace {

using EditTest = SetupTemplateTest;

// Texts of 64 characters or more would be cut to the buffer, which is ample for this field.
std::string text_of(HWND dialog, int id)
{
    char buffer[64] = "";
    GetDlgItemText(dialog, id, buffer, sizeof buffer);
    return buffer;
}

TEST_F(EditTest, replacing_the_selection_keeps_to_the_limit)
{
    struct Case {
        const char* what;
        int limit;
        const char* start;
        int from, to;
        const char* inserted;
        const char* after;
    };
    const Case cases[] = {
        {"caret at the end", 0, "12", 2, 2, "34", "1234"},
        {"selection replaced", 0, "1234", 1, 3, "x", "1x4"},
        {"cut to the limit", 4, "12", 2, 2, "3456", "1234"},
        {"a full field takes nothing", 2, "12", 0, 0, "9", "12"},
        {"-1 ends at the text's end", 0, "abc", 1, -1, "", "a"},
    };
    for (const Case& c : cases) {
        // The cases share one field, so each sets limit, text and selection afresh. The limit of 0
        // in the table does not stop the text from growing to four characters.
        send(delay, EM_LIMITTEXT, static_cast<WPARAM>(c.limit));
        SetDlgItemText(m_dialog, delay, c.start);
        // Both ends travel as 16-bit halves of one value, so -1 arrives as 0xFFFF and stands for
        // the end of the text.
        send(delay, EM_SETSEL, 0, MAKELONG(static_cast<WORD>(c.from), static_cast<WORD>(c.to)));
        // Only what still fits goes in: with "12" present and a limit of 4, "3456" is cut to "34".
        // Replaced characters make room first, and an empty insertion just deletes the selection.
        send(delay, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(c.inserted));
        EXPECT_EQ(text_of(m_dialog, delay), c.after) << c.what;
    }
}

TEST_F(EditTest, typing_is_en_change_and_moves_the_selection)
{
    SetDlgItemText(m_dialog, delay, "5");
    EXPECT_TRUE(codes_for(delay).empty()) << "the program's own text is not reported";
    // This plays the user's typing as the screen reports it: the new text, then both ends of the
    // selection.
    winuser::report_edit(item(delay), "15", 1, 1);
    winuser::report_edit(item(delay), "15", 0, 2);  // selecting changes no text
    EXPECT_EQ(codes_for(delay), std::vector<WORD>{EN_CHANGE});
    EXPECT_EQ(text_of(m_dialog, delay), "15");
    EXPECT_EQ(send(delay, EM_GETSEL), MAKELONG(0, 2));
}

TEST_F(EditTest, tabbing_in_selects_all)
{
    SetDlgItemText(m_dialog, delay, "30");
    // The focus starts on the files list so that one Tab reaches the delay field.
    SetFocus(item(files));
    ASSERT_TRUE(key(VK_TAB));
    ASSERT_EQ(focus_id(), delay);
    EXPECT_EQ(send(delay, EM_GETSEL), MAKELONG(0, 2));
}

}  // namespace
