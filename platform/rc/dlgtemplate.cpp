/*
 * Turns the text of one dialog statement into a DialogTemplate by recursive descent, with one
 * token of lookahead in m_token. run() takes the header, the options and the body in that order,
 * and each step leaves m_token on the first token it did not use. A step that fails records a
 * reason through refuse() and returns false, which is passed up until run() makes a Refusal of it.
 * run() moves m_dialog out, so a parser serves for one run.
 */
#include "platform/rc/dlgtemplate.h"

#include "platform/rc/dlgtemplate_parser.h"

#include <cctype>
#include <strings.h>

namespace {

// Stands only while no STYLE is given: a STYLE expression starts from 0 and replaces these bits.
constexpr DWORD default_dialog_style = 0x80880000;  // WS_POPUP | WS_BORDER | WS_SYSMENU
constexpr DWORD caption_style = 0x00C00000;         // WS_CAPTION

// Memory options of old scripts; they change nothing on this system.
bool is_load_option(std::string_view word)
{
    static const char* const options[] = {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE",
                                          "DISCARDABLE", "PURE", "IMPURE"};
    for (const char* option : options) {
        // The lengths are compared first because strncasecmp stops at the option's length: without
        // that, PUREX would pass as PURE.
        if (word.size() == std::char_traits<char>::length(option)
            && strncasecmp(word.data(), option, word.size()) == 0)
            return true;
    }
    return false;
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The lexer gets at most max_template_bytes, and m_too_large makes run() refuse a longer text
// before parsing. The first token is read here because the parse functions look at m_token before
// they advance.
TemplateParser::TemplateParser(std::string_view text)
    : m_lexer(text.substr(0, max_template_bytes)), m_too_large(text.size() > max_template_bytes)
{
    m_dialog.style = default_dialog_style;
    m_dialog.x = m_dialog.y = m_dialog.cx = m_dialog.cy = 0;
    advance();
}

void TemplateParser::advance()
{
    // Kept before the token is replaced, so refuse_after() can name the line on which the last
    // used token stood.
    m_previous_line = m_token.line;
    m_token = m_lexer.next();
}

bool TemplateParser::at_punct(char c) const
{
    return m_token.kind == TokenKind::punct && m_token.text.size() == 1 && m_token.text[0] == c;
}

bool TemplateParser::at_keyword(std::string_view keyword) const
{
    return m_token.kind == TokenKind::name && m_token.text.size() == keyword.size()
        && strncasecmp(m_token.text.data(), keyword.data(), keyword.size()) == 0;
}

// Records the first reason only: later ones follow from it.
bool TemplateParser::refuse(const std::string& reason)
{
    if (m_error.empty()) {
        m_error_line = m_token.line;
        // An error token carries the lexer's own reason, which is nearer the cause than what the
        // caller expected at this place.
        m_error = m_token.kind == TokenKind::error ? m_token.text : reason;
    }
    return false;
}

// A missing piece is reported where the text before it ends, not where the next text starts.
bool TemplateParser::refuse_after(const std::string& reason)
{
    if (m_token.kind == TokenKind::error)
        return refuse(reason);
    const int line = m_token.line;
    m_token.line = m_previous_line;
    refuse(reason);
    m_token.line = line;
    return false;
}

Result<DialogTemplate> TemplateParser::run()
{
    bool ok = false;
    if (m_too_large)
        refuse("template larger than 65536 bytes");
    else
        ok = parse_header() && parse_options() && parse_body();
    // A lexer error after END is not an end token either, so it is refused here with its own text.
    if (ok && m_token.kind != TokenKind::end)
        ok = refuse("text after the dialog's END");
    if (!ok)
        return Refusal(m_too_large ? Refusal::Kind::too_large : Refusal::Kind::syntax,
                       "line " + std::to_string(m_error_line) + ": " + m_error, m_error_line);
    return std::move(m_dialog);
}

bool TemplateParser::parse_header()
{
    if (m_token.kind == TokenKind::name)
        m_dialog.name = upper(m_token.text);
    else if (m_token.kind == TokenKind::number && m_token.value <= 0xFFFF)
        m_dialog.name = std::to_string(m_token.value);
    else
        return refuse("expected the dialog's name");
    advance();
    if (!at_keyword("DIALOG"))
        return refuse("expected DIALOG after the name");
    advance();
    while (m_token.kind == TokenKind::name && is_load_option(m_token.text))
        advance();
    return parse_int(-32768, 32767, "the dialog's x", &m_dialog.x) && expect_comma("x")
        && parse_int(-32768, 32767, "the dialog's y", &m_dialog.y) && expect_comma("y")
        && parse_int(0, 32767, "the dialog's width", &m_dialog.cx) && expect_comma("width")
        && parse_int(0, 32767, "the dialog's height", &m_dialog.cy);
}

bool TemplateParser::parse_options()
{
    bool has_caption = false;
    // Options may come in any order and repeat, the last one winning. Each branch consumes tokens
    // or returns false, so the loop cannot stall.
    while (!at_keyword("BEGIN") && !at_punct('{')) {
        if (at_keyword("STYLE")) {
            advance();
            if (!parse_style(0, &m_dialog.style))
                return false;
        } else if (at_keyword("CAPTION")) {
            advance();
            if (!parse_string("the caption", &m_dialog.caption))
                return false;
            has_caption = true;
        } else if (at_keyword("CLASS")) {
            advance();
            if (m_token.kind == TokenKind::name) {
                m_dialog.class_name = m_token.text;
                advance();
            } else if (!parse_string("the class name", &m_dialog.class_name)) {
                return false;
            }
        } else if (at_keyword("FONT")) {
            // The dialog always uses the desktop's interface font; the statement is checked only.
            advance();
            int points = 0;
            std::string face;
            if (!parse_int(1, 32767, "the font size", &points) || !expect_comma("the font size")
                || !parse_string("the font name", &face))
                return false;
        } else if (at_keyword("MENU")) {
            return refuse("menus are not supported");
        } else if (m_token.kind == TokenKind::end) {
            return refuse("expected BEGIN before the end of the template");
        } else {
            return refuse("unknown dialog option '" + m_token.text + "'");
        }
    }
    // Added after the loop, so a STYLE that follows CAPTION cannot wipe the bits: CAPTION and then
    // STYLE 0x80000000 gives 0x80C00000.
    if (has_caption)
        m_dialog.style |= caption_style;
    // Steps over BEGIN or the brace; which one it was is not remembered, so parse_body() takes END
    // or a closing brace for either.
    advance();
    return true;
}

bool TemplateParser::parse_body()
{
    while (!at_keyword("END") && !at_punct('}')) {
        if (m_token.kind == TokenKind::end)
            return refuse("expected END before the end of the template");
        if (m_dialog.items.size() == max_template_controls)
            return refuse("more than 255 controls");
        if (!parse_control_statement())
            return false;
    }
    advance();
    return true;
}

bool TemplateParser::parse_control_statement()
{
    if (m_token.kind != TokenKind::name)
        return refuse("expected a control statement");
    if (at_keyword("CONTROL")) {
        advance();
        return parse_control();
    }
    // These names must match the table in dlgtemplate_items.cpp, where parse_short_control() looks
    // the keyword up again and refuses one it lacks.
    static const char* const short_forms[] = {"PUSHBUTTON", "DEFPUSHBUTTON", "LTEXT", "CTEXT",
                                              "RTEXT", "LISTBOX", "EDITTEXT"};
    for (const char* keyword : short_forms) {
        if (at_keyword(keyword)) {
            advance();
            return parse_short_control(keyword);
        }
    }
    return refuse("unknown control statement '" + m_token.text + "'");
}

Result<DialogTemplate> parse_dialog_template(std::string_view text)
{
    TemplateParser parser(text);
    return parser.run();
}
