/*
 * Cuts script text into tokens on demand, one for each call of next(). next() skips blanks and
 * comments and chooses a lex function by the first character; that function moves m_pos past the
 * token before make() stamps the offsets and the line. Lines are counted only while blanks and
 * comments are skipped, as no token spans a line end. A failure is kept in m_error and comes back
 * from later calls, so a caller cannot read on past bad text.
 */
#include "platform/rc/dlgtemplate_lexer.h"

namespace {

bool is_name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_char(char c) { return is_name_start(c) || is_digit(c); }

int hex_value(char c)
{
    if (is_digit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// The '\0' past the end lets callers look ahead without a bounds check. A zero byte in the text
// looks the same, so next() tests m_pos to recognise the end.
char ScriptLexer::peek(std::size_t ahead) const
{
    return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0';
}

ScriptToken ScriptLexer::make(TokenKind kind, std::size_t begin) const
{
    ScriptToken token;
    token.kind = kind;
    token.line = m_line;
    token.begin = begin;
    token.end = m_pos;
    return token;
}

ScriptToken ScriptLexer::fail(const char* reason, std::size_t begin)
{
    m_error = make(TokenKind::error, begin);
    m_error.text = reason;
    m_failed = true;
    return m_error;
}

// False with `error` set for a comment that never ends.
bool ScriptLexer::skip_blanks_and_comments(ScriptToken& error)
{
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (c == '\n') {
            ++m_line;
            ++m_pos;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++m_pos;
        } else if (c == '/' && peek(1) == '/') {
            // The newline is left for the outer loop, which counts it.
            while (m_pos < m_text.size() && m_text[m_pos] != '\n')
                ++m_pos;
        } else if (c == '/' && peek(1) == '*') {
            const std::size_t begin = m_pos;
            const int first_line = m_line;
            m_pos += 2;
            while (m_pos < m_text.size() && !(m_text[m_pos] == '*' && peek(1) == '/')) {
                if (m_text[m_pos] == '\n')
                    ++m_line;
                ++m_pos;
            }
            if (m_pos >= m_text.size()) {
                // The error names the line where the comment opened, not the last line of the
                // text.
                m_line = first_line;
                error = fail("comment never ends", begin);
                return false;
            }
            m_pos += 2;
        } else {
            return true;
        }
    }
    return true;
}

ScriptToken ScriptLexer::next()
{
    if (m_failed)
        return m_error;
    ScriptToken error;
    if (!skip_blanks_and_comments(error))
        return error;
    const std::size_t begin = m_pos;
    if (m_pos >= m_text.size())
        return make(TokenKind::end, begin);
    const char c = m_text[m_pos];
    if (is_name_start(c))
        return lex_name(begin);
    if (is_digit(c))
        return lex_number(begin);
    if (c == '"')
        return lex_string(begin);
    // The minus is a token of its own; parse_int() applies it to the number that follows.
    if (c == ',' || c == '|' || c == '{' || c == '}' || c == '(' || c == ')' || c == '-') {
        ++m_pos;
        ScriptToken token = make(TokenKind::punct, begin);
        token.text = std::string(1, c);
        return token;
    }
    if (c == '#')
        return fail("preprocessor lines are not supported", begin);
    return fail("unexpected character", begin);
}

ScriptToken ScriptLexer::lex_name(std::size_t begin)
{
    while (m_pos < m_text.size() && is_name_char(m_text[m_pos]))
        ++m_pos;
    if (m_pos - begin > max_script_string)
        return fail("name longer than 255 characters", begin);
    ScriptToken token = make(TokenKind::name, begin);
    token.text = std::string(m_text.substr(begin, m_pos - begin));
    return token;
}

ScriptToken ScriptLexer::lex_number(std::size_t begin)
{
    std::uint64_t value = 0;
    // A leading zero alone does not mean octal: 010 is ten.
    const bool hex = peek() == '0' && (peek(1) == 'x' || peek(1) == 'X');
    const std::uint64_t base = hex ? 16 : 10;
    if (hex) {
        m_pos += 2;
        if (hex_value(peek()) < 0)
            return fail("hexadecimal number without digits", begin);
    }
    while (m_pos < m_text.size()) {
        const int digit = hex ? hex_value(m_text[m_pos]) : (is_digit(m_text[m_pos]) ? m_text[m_pos] - '0' : -1);
        if (digit < 0)
            break;
        // Before this step value is at most 0xFFFFFFFF, so times 16 plus 15 it still fits in 64
        // bits and the check below sees the true result.
        value = value * base + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu)
            return fail("number larger than 32 bits", begin);
        ++m_pos;
    }
    // C-style suffixes, as in 0x8000L
    while (peek() == 'L' || peek() == 'l' || peek() == 'U' || peek() == 'u')
        ++m_pos;
    // 12AB is refused as a whole here instead of being split into 12 and the name AB.
    if (is_name_char(peek()))
        return fail("malformed number", begin);
    ScriptToken token = make(TokenKind::number, begin);
    token.text = std::string(m_text.substr(begin, m_pos - begin));
    token.value = static_cast<std::uint32_t>(value);
    return token;
}

ScriptToken ScriptLexer::lex_string(std::size_t begin)
{
    std::string decoded;
    ++m_pos;  // opening quote
    for (;;) {
        if (m_pos >= m_text.size() || m_text[m_pos] == '\n')
            return fail("string never ends on its line", begin);
        const char c = m_text[m_pos];
        if (c == '"') {
            // A quote closes the string unless another follows: "a""b" decodes to a"b, the first
            // of the pair being skipped and the second added below.
            if (peek(1) != '"')
                break;
            ++m_pos;  // "" stands for one quote
        } else if (c == '\0') {
            return fail("string holds a zero byte", begin);
        }
        // The limit counts decoded characters, so a doubled quote counts once.
        if (decoded.size() == max_script_string)
            return fail("string longer than 255 characters", begin);
        decoded += c;
        ++m_pos;
    }
    // Done before make(), so the token's end offset takes in the closing quote.
    ++m_pos;  // closing quote
    ScriptToken token = make(TokenKind::string, begin);
    token.text = std::move(decoded);
    return token;
}
