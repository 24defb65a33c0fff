// Tokens of resource-script text: names, numbers, quoted strings and punctuation.
// Provides: ScriptToken, ScriptLexer (shared by the dialog template parser and the resource
//   compiler, so both read a script the same way).
// Not provided: the preprocessor (#include, #define); a line starting with '#' is an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class TokenKind { end, name, number, string, punct, error };

struct ScriptToken {
    TokenKind kind = TokenKind::end;
    std::string text;          // name as written, decoded string, punctuation, or the error reason
    std::uint32_t value = 0;   // for numbers
    int line = 1;
    std::size_t begin = 0;     // offsets of the token in the input, end excluded
    std::size_t end = 0;
};

constexpr std::size_t max_script_string = 255;  // quoted strings and names alike

class ScriptLexer {
public:
    explicit ScriptLexer(std::string_view text) : m_text(text) {}

    // The next token; after an error or the end, the same kind again.
    ScriptToken next();
    int line() const { return m_line; }

private:
    bool skip_blanks_and_comments(ScriptToken& error);
    ScriptToken make(TokenKind kind, std::size_t begin) const;
    ScriptToken fail(const char* reason, std::size_t begin);
    ScriptToken lex_name(std::size_t begin);
    ScriptToken lex_number(std::size_t begin);
    ScriptToken lex_string(std::size_t begin);
    char peek(std::size_t ahead = 0) const;

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
    bool m_failed = false;
    ScriptToken m_error;
};
