// One control statement of a dialog template, and the numbers, strings and style
// expressions inside it.
#include "platform/rc/dlgtemplate_parser.h"

#include "platform/rc/dlgtemplate_styles.h"

#include <cctype>
#include <strings.h>

namespace {

constexpr DWORD child_visible = 0x50000000;  // WS_CHILD | WS_VISIBLE
constexpr int max_style_nesting = 16;

struct ShortForm {
    std::string_view keyword;
    const char* class_name;
    bool has_text;
    DWORD style;  // before the statement's own style expression
};

// The short forms and the styles they imply.
constexpr ShortForm short_forms[] = {
    {"PUSHBUTTON", "BUTTON", true, child_visible | 0x00010000 | 0x0000},     // WS_TABSTOP | BS_PUSHBUTTON
    {"DEFPUSHBUTTON", "BUTTON", true, child_visible | 0x00010000 | 0x0001},  // WS_TABSTOP | BS_DEFPUSHBUTTON
    {"LTEXT", "STATIC", true, child_visible | 0x00020000 | 0x0000},          // WS_GROUP | SS_LEFT
    {"CTEXT", "STATIC", true, child_visible | 0x00020000 | 0x0001},          // WS_GROUP | SS_CENTER
    {"RTEXT", "STATIC", true, child_visible | 0x00020000 | 0x0002},          // WS_GROUP | SS_RIGHT
    {"LISTBOX", "LISTBOX", false, child_visible | 0x00A00000 | 0x0001},      // WS_BORDER | WS_VSCROLL | LBS_NOTIFY
    {"EDITTEXT", "EDIT", false, child_visible | 0x00810000 | 0x0000},        // WS_BORDER | WS_TABSTOP | ES_LEFT
};

// The system's own control classes are known in upper case; any other class stays as written.
std::string control_class(const std::string& name)
{
    static const char* const system_classes[] = {"BUTTON", "LISTBOX", "EDIT", "STATIC"};
    for (const char* known : system_classes) {
        if (strcasecmp(name.c_str(), known) == 0)
            return known;
    }
    return name;
}

}  // namespace

bool TemplateParser::expect_comma(const char* after)
{
    if (!at_punct(','))
        return refuse_after(std::string("expected ',' after ") + after);
    advance();
    return true;
}

bool TemplateParser::parse_int(int minimum, int maximum, const char* what, int* out)
{
    const bool negative = at_punct('-');
    if (negative)
        advance();
    if (m_token.kind != TokenKind::number)
        return refuse(std::string("expected a number for ") + what);
    const long long value = negative ? -static_cast<long long>(m_token.value) : m_token.value;
    if (value < minimum || value > maximum)
        return refuse(std::string(what) + " is out of range");
    *out = static_cast<int>(value);
    advance();
    return true;
}

// Identifiers are 16 bits; -1 is the usual spelling of 0xFFFF for labels.
bool TemplateParser::parse_id(WORD* id)
{
    int value = 0;
    if (!parse_int(-32768, 65535, "the control id", &value))
        return false;
    *id = static_cast<WORD>(value);
    return true;
}

bool TemplateParser::parse_string(const char* what, std::string* out)
{
    if (m_token.kind != TokenKind::string)
        return refuse(std::string("expected a quoted string for ") + what);
    *out = m_token.text;
    advance();
    return true;
}

// A style expression: terms joined by '|', each a number, a constant name, a parenthesised
// expression, or NOT and one of those (which clears its bits from what came before).
bool TemplateParser::parse_style(DWORD base, DWORD* out)
{
    DWORD value = base;
    if (!parse_style_terms(&value, 0))
        return false;
    *out = value;
    return true;
}

bool TemplateParser::parse_style_terms(DWORD* value, int depth)
{
    for (;;) {
        const bool negate = at_keyword("NOT");
        if (negate)
            advance();
        DWORD term = 0;
        if (!parse_style_atom(&term, depth))
            return false;
        *value = negate ? (*value & ~term) : (*value | term);
        if (!at_punct('|'))
            return true;
        advance();
    }
}

bool TemplateParser::parse_style_atom(DWORD* value, int depth)
{
    if (m_token.kind == TokenKind::number) {
        *value = m_token.value;
        advance();
        return true;
    }
    if (m_token.kind == TokenKind::name) {
        const std::optional<DWORD> constant = find_style_constant(m_token.text);
        if (!constant)
            return refuse("unknown style name '" + m_token.text + "'");
        *value = *constant;
        advance();
        return true;
    }
    if (at_punct('(')) {
        if (depth == max_style_nesting)
            return refuse("style expression nested too deeply");
        advance();
        DWORD inner = 0;
        if (!parse_style_terms(&inner, depth + 1))
            return false;
        if (!at_punct(')'))
            return refuse("expected ')' in the style expression");
        advance();
        *value = inner;
        return true;
    }
    return refuse("expected a style name or number");
}

bool TemplateParser::parse_rectangle(DialogItem& item)
{
    return parse_int(-32768, 32767, "the control's x", &item.x) && expect_comma("the control's x")
        && parse_int(-32768, 32767, "the control's y", &item.y) && expect_comma("the control's y")
        && parse_int(0, 32767, "the control's width", &item.cx)
        && expect_comma("the control's width")
        && parse_int(0, 32767, "the control's height", &item.cy);
}

// CONTROL "text", id, class, style, x, y, cx, cy
bool TemplateParser::parse_control()
{
    DialogItem item{};
    if (!parse_string("the control text", &item.text) || !expect_comma("the control text")
        || !parse_id(&item.id) || !expect_comma("the control id"))
        return false;
    if (m_token.kind == TokenKind::name) {
        item.class_name = m_token.text;
        advance();
    } else if (!parse_string("the control class", &item.class_name)) {
        return false;
    }
    item.class_name = control_class(item.class_name);
    if (item.class_name.empty())
        return refuse("empty control class");
    if (!expect_comma("the control class") || !parse_style(child_visible, &item.style)
        || !expect_comma("the control style") || !parse_rectangle(item))
        return false;
    if (at_punct(','))
        return refuse("extended control styles are not supported");
    m_dialog.items.push_back(std::move(item));
    return true;
}

// PUSHBUTTON "text", id, x, y, cx, cy [, style] and the like; LISTBOX and EDITTEXT have no text.
bool TemplateParser::parse_short_control(std::string_view keyword)
{
    const ShortForm* form = nullptr;
    for (const ShortForm& candidate : short_forms) {
        if (strncasecmp(candidate.keyword.data(), keyword.data(), keyword.size()) == 0
            && candidate.keyword.size() == keyword.size())
            form = &candidate;
    }
    if (form == nullptr)
        return refuse("unknown control statement");
    DialogItem item{};
    item.class_name = form->class_name;
    item.style = form->style;
    if (form->has_text && (!parse_string("the control text", &item.text) || !expect_comma("the control text")))
        return false;
    if (!parse_id(&item.id) || !expect_comma("the control id") || !parse_rectangle(item))
        return false;
    if (at_punct(',')) {
        advance();
        if (!parse_style(item.style, &item.style))
            return false;
        if (at_punct(','))
            return refuse("extended control styles are not supported");
    }
    m_dialog.items.push_back(std::move(item));
    return true;
}
