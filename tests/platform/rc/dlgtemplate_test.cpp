#include "platform/rc/dlgtemplate.h"

#include "platform/kernel/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The resource is copied by its size, so it needs no closing zero. If it is not found the text is
// empty, which the parser refuses, and the test fails with a reason instead of reading through a
// null entry.
std::string setup_template_text()
{
    const ResourceEntry* entry = find_resource(nullptr, "SETUP", ResourceType::dialog);
    if (entry == nullptr)
        return {};
    return std::string(reinterpret_cast<const char*>(entry->data), entry->size);
}

// Rows are filled by position, so the order of the fields must match the tables. An id is 16 bits
// wide: a -1 in the template is expected as 0xFFFF.
struct ExpectedItem {
    WORD id;
    const char* class_name;
    const char* text;
    DWORD style;
    int x, y, cx, cy;
};

// WS_CHILD | WS_VISIBLE, and the bits each row adds to it.
constexpr DWORD child = 0x50000000;
constexpr DWORD tabstop = 0x00010000, group = 0x00020000, border = 0x00800000;
constexpr DWORD vscroll = 0x00200000, hscroll = 0x00100000;

// Rows stand in the order of the template's statements, since the test compares by index. The
// style of 102 adds up to 0x50B10001; list box 111 has no hscroll and comes to 0x50A10001.
const ExpectedItem setup_items[] = {
    {104, "BUTTON", "Add ->", child | tabstop, 105, 72, 38, 10},
    {105, "BUTTON", "<- Rem", child | tabstop, 105, 91, 38, 10},
    {106, "BUTTON", "Add All ->", child | tabstop, 105, 110, 38, 10},
    {107, "BUTTON", "<- Rem All", child | tabstop, 105, 129, 38, 10},
    {1, "BUTTON", "OK", child | tabstop | 0x0001, 23, 158, 27, 14},  // BS_DEFPUSHBUTTON
    {2, "BUTTON", "CANCEL", child | tabstop, 120, 158, 34, 14},
    {110, "BUTTON", "Help", child | tabstop, 224, 158, 27, 14},
    {102, "LISTBOX", "", child | border | tabstop | vscroll | hscroll | 0x0001, 158, 71, 107, 82},  // LBS_NOTIFY
    {0xFFFF, "STATIC", "Directory for Bitmaps:", child | group, 9, 2, 121, 8},
    {111, "LISTBOX", "", child | border | tabstop | vscroll | 0x0001, 9, 72, 81, 79},
    {114, "EDIT", "", child | border | tabstop, 143, 21, 22, 12},
    {0xFFFF, "STATIC", "Delay Time ", child | group, 99, 17, 37, 9},
    {0xFFFF, "STATIC", "(Seconds)", child | group, 99, 27, 31, 8},
    {0xFFFF, "STATIC", "Bitmaps in Directory:", child | group, 9, 60, 81, 8},
    {0xFFFF, "STATIC", "Current Selections:", child | group, 158, 57, 92, 8},
    {108, "LISTBOX", "", child | border | tabstop | vscroll | 0x0001, 9, 12, 82, 35},
    {150, "STATIC", "", child | group, 76, 48, 127, 8},
    {0xFFFF, "STATIC", "Current Directory:", child | group, 10, 48, 57, 8},
    {160, "BorBtn", "Button", child | 0x8000, 172, 3, 99, 47},
};

TEST(DialogTemplate, setup_template_parses_to_the_dialog_the_program_shows)
{
    const Result<DialogTemplate> result = parse_dialog_template(setup_template_text());
    ASSERT_TRUE(result.ok()) << result.refusal().reason();
    const DialogTemplate& dialog = result.value();
    EXPECT_EQ(dialog.name, "SETUP");
    EXPECT_EQ(dialog.class_name, "Setup");
    EXPECT_EQ(dialog.caption, "Tavrin Setup");
    // WS_POPUP 0x80000000, WS_VISIBLE 0x10000000, WS_CAPTION 0x00C00000, WS_SYSMENU 0x00080000 and
    // WS_MINIMIZEBOX 0x00020000 together.
    EXPECT_EQ(dialog.style, 0x90CA0000u);
    EXPECT_EQ(dialog.x, 3);
    EXPECT_EQ(dialog.y, 18);
    EXPECT_EQ(dialog.cx, 274);
    EXPECT_EQ(dialog.cy, 178);
    // A different count must stop the test here: the loop runs over the parsed items and would
    // read past the end of setup_items if there were more.
    ASSERT_EQ(dialog.items.size(), std::size(setup_items));
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
        const DialogItem& item = dialog.items[i];
        const ExpectedItem& expected = setup_items[i];
        SCOPED_TRACE("control " + std::to_string(i + 1));
        EXPECT_EQ(item.id, expected.id);
        EXPECT_EQ(item.class_name, expected.class_name);
        EXPECT_EQ(item.text, expected.text);
        EXPECT_EQ(item.style, expected.style);
        EXPECT_EQ(item.x, expected.x);
        EXPECT_EQ(item.y, expected.y);
        EXPECT_EQ(item.cx, expected.cx);
        EXPECT_EQ(item.cy, expected.cy);
    }
}

struct FormCase {
    const char* name;
    const char* body;  // one control statement
    ExpectedItem expected;
};

// The short forms imply their class and base style; a style after them adds to it or, with
// NOT, takes bits away.
TEST(DialogTemplate, short_forms_and_style_expressions)
{
    // A row's style is the form's base with the expression applied. EDITTEXT starts from
    // 0x50810000, and NOT WS_TABSTOP leaves 0x50800000. LISTBOX already holds LBS_NOTIFY, 1, so
    // LBS_SORT, 2, makes 3. CONTROL starts from `child` alone: NOT WS_VISIBLE takes 0x50000000
    // down to 0x40000000, and BS_CHECKBOX adds 2. The button and listbox classes come back in
    // capitals, quoted or bare, while Custom keeps its spelling.
    const FormCase cases[] = {
        {"push button", "PUSHBUTTON \"Go\", 7, 1, 2, 30, 12", {7, "BUTTON", "Go", child | tabstop, 1, 2, 30, 12}},
        {"default button", "DEFPUSHBUTTON \"OK\", 1, 1, 2, 30, 12", {1, "BUTTON", "OK", child | tabstop | 1, 1, 2, 30, 12}},
        {"centred text", "CTEXT \"Hi\", -1, 0, 0, 10, 8", {0xFFFF, "STATIC", "Hi", child | group | 1, 0, 0, 10, 8}},
        {"right text", "RTEXT \"Hi\", 5, 0, 0, 10, 8", {5, "STATIC", "Hi", child | group | 2, 0, 0, 10, 8}},
        {"list box", "LISTBOX 9, 1, 1, 40, 40", {9, "LISTBOX", "", child | border | vscroll | 1, 1, 1, 40, 40}},
        {"list box sorted", "LISTBOX 9, 1, 1, 40, 40, LBS_SORT", {9, "LISTBOX", "", child | border | vscroll | 3, 1, 1, 40, 40}},
        {"edit without tab stop", "EDITTEXT 3, 1, 1, 20, 10, NOT WS_TABSTOP", {3, "EDIT", "", child | border, 1, 1, 20, 10}},
        {"hidden control", "CONTROL \"x\", 4, \"button\", NOT WS_VISIBLE | BS_CHECKBOX, 0, 0, 5, 5",
         {4, "BUTTON", "x", 0x40000000 | 2, 0, 0, 5, 5}},
        {"bare class word", "CONTROL \"\", 4, listbox, LBS_NOTIFY, 0, 0, 5, 5", {4, "LISTBOX", "", child | 1, 0, 0, 5, 5}},
        {"hex and long suffix", "CONTROL \"\", 0x10, \"Custom\", 0x8000L | (WS_BORDER | 0x2), 0, 0, 5, 5",
         {16, "Custom", "", child | border | 0x8002, 0, 0, 5, 5}},
        {"doubled quote", "LTEXT \"say \"\"hi\"\"\", -1, -4, -2, 10, 8", {0xFFFF, "STATIC", "say \"hi\"", child | group, -4, -2, 10, 8}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = std::string("D DIALOG 0, 0, 100, 100\nBEGIN\n") + c.body + "\nEND\n";
        const Result<DialogTemplate> result = parse_dialog_template(text);
        ASSERT_TRUE(result.ok()) << result.refusal().reason();
        // An empty list has to stop the test here, before items[0] is read.
        ASSERT_EQ(result.value().items.size(), 1u);
        const DialogItem& item = result.value().items[0];
        EXPECT_EQ(item.id, c.expected.id);
        EXPECT_EQ(item.class_name, c.expected.class_name);
        EXPECT_EQ(item.text, c.expected.text);
        EXPECT_EQ(item.style, c.expected.style);
        EXPECT_EQ(item.x, c.expected.x);
        EXPECT_EQ(item.y, c.expected.y);
        EXPECT_EQ(item.cx, c.expected.cx);
        EXPECT_EQ(item.cy, c.expected.cy);
    }
}

// Keywords in small letters are accepted, the name comes back in capitals, and braces do the work
// of BEGIN and END. In the expected style the border bit 0x00800000 is in both parts, so joining
// them with | gives 0x80C80000, where adding them would not.
TEST(DialogTemplate, header_options_braces_comments_and_fonts)
{
    const char* text =
        "about dialog discardable 10, 20, 30, 40 // trailing comment\n"
        "/* a comment\n   over lines */\n"
        "FONT 8, \"Helv\"\n"
        "CAPTION \"About\"\n"
        "{\n"
        "  LTEXT \"x\", -1, 0, 0, 1, 1\n"
        "}\n";
    const Result<DialogTemplate> result = parse_dialog_template(text);
    ASSERT_TRUE(result.ok()) << result.refusal().reason();
    EXPECT_EQ(result.value().name, "ABOUT");
    EXPECT_EQ(result.value().class_name, "");
    EXPECT_EQ(result.value().caption, "About");
    // no STYLE: popup, border and system menu; a caption adds WS_CAPTION
    EXPECT_EQ(result.value().style, 0x80880000u | 0x00C00000u);
    EXPECT_EQ(result.value().cx, 30);
    EXPECT_EQ(result.value().items.size(), 1u);
}

// The text is a std::string because rows are built from pieces and one holds a zero byte; that row
// passes its length, 27, as a string made from the bare literal would stop at the zero.
struct BadCase {
    const char* name;
    std::string text;
    const char* error;
};

std::string dialog_with(const std::string& body)
{
    return "D DIALOG 0, 0, 100, 100\nBEGIN\n" + body + "\nEND\n";
}

std::string many_controls(int count)
{
    std::string body;
    for (int i = 0; i < count; ++i)
        body += "LTEXT \"\", -1, 0, 0, 1, 1\n";
    return dialog_with(body);
}

// Numbers have two separate limits: 70000 fits 32 bits but not the 16 of an id, while 99999999999
// is already refused as a number.
TEST(DialogTemplate, malformed_templates_are_refused_with_line_and_reason)
{
    const BadCase cases[] = {
        {"empty text", "", "line 1: expected the dialog's name"},
        {"not a dialog", "D MENU\n", "line 1: expected DIALOG after the name"},
        {"missing size", "D DIALOG 0, 0, 100\nBEGIN END", "line 1: expected ',' after width"},
        {"negative width", "D DIALOG 0, 0, -5, 10\nBEGIN END", "line 1: the dialog's width is out of range"},
        {"no BEGIN", "D DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP\n", "line 3: expected BEGIN before the end of the template"},
        {"menu", "D DIALOG 0, 0, 1, 1\nMENU main\nBEGIN END", "line 2: menus are not supported"},
        {"unknown option", "D DIALOG 0, 0, 1, 1\nCOLOUR 3\nBEGIN END", "line 2: unknown dialog option 'COLOUR'"},
        {"unknown style", "D DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP | WS_SPARKLE\nBEGIN END",
         "line 2: unknown style name 'WS_SPARKLE'"},
        {"style names are case-sensitive", "D DIALOG 0, 0, 1, 1\nSTYLE ws_popup\nBEGIN END",
         "line 2: unknown style name 'ws_popup'"},
        {"dangling bar", "D DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP |\nBEGIN END", "line 3: unknown style name 'BEGIN'"},
        {"bar before a comma", dialog_with("CONTROL \"\", 1, \"EDIT\", WS_BORDER |, 0, 0, 5, 5"), "line 3: expected a style name or number"},
        {"unclosed parenthesis", "D DIALOG 0, 0, 1, 1\nSTYLE (WS_POPUP\nBEGIN END", "line 3: expected ')' in the style expression"},
        {"deep nesting", "D DIALOG 0, 0, 1, 1\nSTYLE " + std::string(40, '(') + "1" + std::string(40, ')') + "\nBEGIN END",
         "line 2: style expression nested too deeply"},
        {"unknown control", dialog_with("GROUPBOX \"g\", 1, 0, 0, 5, 5"), "line 3: unknown control statement 'GROUPBOX'"},
        {"text where id belongs", dialog_with("PUSHBUTTON \"a\", \"b\", 0, 0, 5, 5"), "line 3: expected a number for the control id"},
        {"id too large", dialog_with("LISTBOX 70000, 0, 0, 5, 5"), "line 3: the control id is out of range"},
        {"number past 32 bits", dialog_with("LISTBOX 99999999999, 0, 0, 5, 5"), "line 3: number larger than 32 bits"},
        {"missing height", dialog_with("LISTBOX 1, 0, 0, 5\n"), "line 3: expected ',' after the control's width"},
        {"extended style", dialog_with("CONTROL \"\", 1, \"EDIT\", 0, 0, 0, 5, 5, 0x200"),
         "line 3: extended control styles are not supported"},
        {"empty class", dialog_with("CONTROL \"\", 1, \"\", 0, 0, 0, 5, 5"), "line 3: empty control class"},
        {"unterminated string", dialog_with("LTEXT \"open, -1, 0, 0, 5, 5"), "line 3: string never ends on its line"},
        {"string too long", dialog_with("LTEXT \"" + std::string(256, 'a') + "\", -1, 0, 0, 5, 5"),
         "line 3: string longer than 255 characters"},
        {"name too long", dialog_with("CONTROL \"\", 1, " + std::string(256, 'C') + ", 0, 0, 0, 5, 5"),
         "line 3: name longer than 255 characters"},
        {"zero byte in string", dialog_with(std::string("LTEXT \"a\0b\", -1, 0, 0, 5, 5", 27)), "line 3: string holds a zero byte"},
        {"stray character", dialog_with("LTEXT \"a\", -1, 0; 0, 5, 5"), "line 3: unexpected character"},
        {"preprocessor line", "#include \"x.h\"\nD DIALOG 0, 0, 1, 1\nBEGIN END", "line 1: preprocessor lines are not supported"},
        {"comment never ends", "D DIALOG 0, 0, 1, 1 /* open\nBEGIN END", "line 1: comment never ends"},
        {"no END", "D DIALOG 0, 0, 1, 1\nBEGIN\nLTEXT \"a\", -1, 0, 0, 5, 5\n", "line 4: expected END before the end of the template"},
        {"lines ended by CR LF", "D DIALOG 0, 0, 1, 1\r\nBEGIN\r\nFOO\r\nEND\r\n", "line 3: unknown control statement 'FOO'"},
        {"text after END", "D DIALOG 0, 0, 1, 1\nBEGIN\nEND\nX", "line 4: text after the dialog's END"},
        {"too many controls", many_controls(256), "line 258: more than 255 controls"},
        {"too large", dialog_with(std::string(70000, ' ')), "line 1: template larger than 65536 bytes"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<DialogTemplate> result = parse_dialog_template(c.text);
        ASSERT_FALSE(result.ok());
        // The whole reason is compared, so a change to the parser's wording or line counting has
        // to be made in the table too.
        EXPECT_EQ(result.refusal().reason(), c.error);
    }
}

// Both limits have their partner among the refusals: 255 controls or characters pass, 256 are
// refused.
TEST(DialogTemplate, limits_are_inclusive)
{
    EXPECT_TRUE(parse_dialog_template(many_controls(255)).ok());
    const std::string longest = dialog_with("LTEXT \"" + std::string(255, 'a') + "\", -1, 0, 0, 5, 5");
    const Result<DialogTemplate> result = parse_dialog_template(longest);
    ASSERT_TRUE(result.ok()) << result.refusal().reason();
    // The size shows that the string was kept whole and not just accepted.
    EXPECT_EQ(result.value().items[0].text.size(), 255u);
}

}  // namespace
