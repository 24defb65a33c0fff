// The recursive-descent reader behind parse_dialog_template, shared by its two source files.
// Provides: TemplateParser (internal to the dialog template parser).
// Not provided: anything for callers; use parse_dialog_template.
#pragma once

#include "platform/rc/dlgtemplate.h"
#include "platform/rc/dlgtemplate_lexer.h"

#include <string>
#include <string_view>

constexpr std::size_t max_template_bytes = 65536;
constexpr std::size_t max_template_controls = 255;

class TemplateParser {
public:
    explicit TemplateParser(std::string_view text);
    Result<DialogTemplate> run();

private:
    // dlgtemplate.cpp: the statement, its options and its body
    bool parse_header();
    bool parse_options();
    bool parse_body();
    bool parse_control_statement();

    // dlgtemplate_items.cpp: one control and the value forms inside it
    bool parse_control();
    bool parse_short_control(std::string_view keyword);
    bool parse_rectangle(DialogItem& item);
    bool parse_id(WORD* id);
    bool parse_int(int minimum, int maximum, const char* what, int* out);
    bool parse_style(DWORD base, DWORD* out);
    bool parse_style_terms(DWORD* value, int depth);
    bool parse_style_atom(DWORD* value, int depth);
    bool parse_string(const char* what, std::string* out);
    bool expect_comma(const char* after);

    // tokens
    void advance();
    bool at_punct(char c) const;
    bool at_keyword(std::string_view keyword) const;
    bool refuse(const std::string& reason);
    bool refuse_after(const std::string& reason);  // at the line of the token before

    ScriptLexer m_lexer;
    ScriptToken m_token;
    int m_previous_line = 1;
    DialogTemplate m_dialog;
    std::string m_error;
    int m_error_line = 0;
    bool m_too_large = false;
};
