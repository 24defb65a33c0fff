/*
 * Turns a resource script into a list of resources with their bytes, stopping at the first error.
 * read_resource_script() loads the text and hands it to a ScriptReader, which holds the current
 * token in m_token. statement() reads a name or number and a type, then takes a file's bytes or a
 * dialog's text, and both paths end in add(). Errors go through fail(), whose false travels back
 * up to run(), so the caller gets the whole list or a message without one.
 */
#include "tools/rc/script.h"

#include "platform/rc/dlgtemplate.h"
#include "platform/rc/dlgtemplate_lexer.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>
#include <strings.h>

namespace {

bool read_whole_file(const std::string& path, std::string* bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    // An empty file counts as read: inserting nothing sets the fail bit on buffer, not on in.
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    *bytes = buffer.str();
    return true;
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // "art/x.rc" gives "art" and a bare "x.rc" gives ".". "/x.rc" gives an empty string, which
    // still works because load() adds a '/' after the folder.
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool same_word(const std::string& word, const char* keyword)
{
    return strcasecmp(word.c_str(), keyword) == 0;
}

bool is_load_option(const std::string& word)
{
    for (const char* option : {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE"}) {
        if (same_word(word, option))
            return true;
    }
    return false;
}

// The statements that name a file, with the bytes each kind of file starts with.
struct FileKind {
    const char* keyword;
    ScriptResourceType type;
    std::string_view signature;
    const char* described;  // for "'name' is not ..."
};

// The explicit length is needed: made from the literal alone, the view would end at the first zero
// byte, and an empty signature matches any file.
constexpr FileKind file_kinds[] = {
    {"BITMAP", ScriptResourceType::bitmap, "BM", "a BMP file"},
    {"ICON", ScriptResourceType::icon, std::string_view("\0\0\1\0", 4), "an icon file"},
    {"CURSOR", ScriptResourceType::cursor, std::string_view("\0\0\2\0", 4), "a cursor file"},
};

const FileKind* file_kind(const std::string& word)
{
    for (const FileKind& kind : file_kinds) {
        if (same_word(word, kind.keyword))
            return &kind;
    }
    return nullptr;
}

class ScriptReader {
public:
    ScriptReader(std::string path, std::string text, std::vector<std::string> folders)
        : m_path(std::move(path)), m_text(std::move(text)), m_lexer(m_text), m_folders(std::move(folders))
    {
        m_folders.insert(m_folders.begin(), folder_of(m_path));
        m_token = m_lexer.next();
    }

    ScriptReadResult run()
    {
        while (m_token.kind != TokenKind::end) {
            if (!statement())
                return m_result;
        }
        m_result.ok = true;
        return m_result;
    }

private:
    bool fail(int line, const std::string& message)
    {
        m_result.ok = false;
        m_result.error = m_path + ":" + std::to_string(line) + ": " + message;
        m_result.resources.clear();
        return false;
    }
    bool fail_here(const std::string& message)
    {
        // An error token carries the lexer's own message, which replaces the caller's more general
        // one.
        return fail(m_token.line, m_token.kind == TokenKind::error ? m_token.text : message);
    }
    void advance() { m_token = m_lexer.next(); }

    bool statement()
    {
        ScriptResource resource{};
        resource.line = m_token.line;
        // Kept for dialog(), whose bytes start at the resource's name.
        const std::size_t begin = m_token.begin;
        // statements without a resource name in front
        if (m_token.kind == TokenKind::name && (same_word(m_token.text, "STRINGTABLE") || same_word(m_token.text, "LANGUAGE")))
            return fail_here("unknown statement '" + m_token.text + "'");
        if (m_token.kind == TokenKind::name) {
            // Upper case makes add() treat Logo and LOGO as one name. The cast matters because
            // toupper() is undefined for most negative values.
            for (char c : m_token.text)
                resource.name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else if (m_token.kind == TokenKind::number && m_token.value >= 1 && m_token.value <= 0xFFFF) {
            resource.id = m_token.value;
        } else {
            return fail_here("expected a resource name or number");
        }
        advance();
        if (m_token.kind != TokenKind::name)
            return fail_here("expected a resource type after the name");
        const std::string type = m_token.text;
        // Noted before advance(), or the error below would give the line of the token after the
        // type.
        const int type_line = m_token.line;
        advance();
        if (same_word(type, "DIALOG")) {
            resource.type = ScriptResourceType::dialog;
            return dialog(resource, begin);
        }
        const FileKind* kind = file_kind(type);
        if (kind == nullptr)
            return fail(type_line, "unknown statement '" + type + "'");
        resource.type = kind->type;
        return file_resource(resource, *kind);
    }

    bool file_resource(ScriptResource& resource, const FileKind& kind)
    {
        while (m_token.kind == TokenKind::name && is_load_option(m_token.text))
            advance();
        if (m_token.kind != TokenKind::string || m_token.text.empty())
            return fail_here("expected the quoted name of the file");
        const std::string name = m_token.text;
        const int line = m_token.line;
        advance();
        if (!load(name, &resource.bytes))
            return fail(line, "cannot read '" + name + "'");
        if (!std::string_view(resource.bytes).starts_with(kind.signature))
            return fail(line, "'" + name + "' is not " + kind.described);
        return add(std::move(resource));
    }

    bool load(const std::string& name, std::string* bytes) const
    {
        if (name[0] == '/')
            return read_whole_file(name, bytes);
        // The first folder with a readable file of that name wins, and the constructor put the
        // script's own folder in front.
        for (const std::string& folder : m_folders) {
            if (read_whole_file(folder + "/" + name, bytes))
                return true;
        }
        return false;
    }

    // The statement's text runs from its name through the END that closes its BEGIN; the
    // parser the program uses at run time checks it here, so a bad template fails the build.
    bool dialog(ScriptResource& resource, std::size_t begin)
    {
        // Counts open blocks, with braces equal to BEGIN and END: BEGIN { } END goes 1, 2, 1, 0
        // and stops. An END before any BEGIN also stops the loop, leaving the verdict to the
        // parser.
        int depth = 0;
        for (;;) {
            if (m_token.kind == TokenKind::error)
                return fail_here("");
            if (m_token.kind == TokenKind::end)
                return fail(resource.line, "dialog has no END");
            const bool opens = (m_token.kind == TokenKind::name && same_word(m_token.text, "BEGIN"))
                || (m_token.kind == TokenKind::punct && m_token.text == "{");
            const bool closes = (m_token.kind == TokenKind::name && same_word(m_token.text, "END"))
                || (m_token.kind == TokenKind::punct && m_token.text == "}");
            depth += opens ? 1 : 0;
            if (closes && --depth <= 0)
                break;
            advance();
        }
        // m_token is still the closing END, so its end offset takes that word in; advancing first
        // would add the next token too.
        resource.bytes = m_text.substr(begin, m_token.end - begin);
        advance();
        const Result<DialogTemplate> parsed = parse_dialog_template(resource.bytes);
        if (!parsed.ok()) {
            const Refusal& refusal = parsed.refusal();
            const std::string reason = refusal.reason().substr(refusal.reason().find(": ") + 2);
            return fail(resource.line + refusal.line() - 1, reason);
        }
        return add(std::move(resource));
    }

    bool add(ScriptResource resource)
    {
        for (const ScriptResource& other : m_result.resources) {
            // The type is part of the identity, so a bitmap and an icon may share a name, but two
            // bitmaps may not.
            if (other.type == resource.type && other.name == resource.name && other.id == resource.id)
                return fail(resource.line, "resource defined twice");
        }
        m_result.resources.push_back(std::move(resource));
        return true;
    }

    std::string m_path;
    std::string m_text;
    // Has to stay below m_text: members are built in the order declared, and the constructor makes
    // the lexer from m_text.
    ScriptLexer m_lexer;
    std::vector<std::string> m_folders;
    ScriptToken m_token;
    ScriptReadResult m_result;
};

}  // namespace

ScriptReadResult read_resource_script(const std::string& script_path, const std::vector<std::string>& folders)
{
    std::string text;
    if (!read_whole_file(script_path, &text)) {
        ScriptReadResult result;
        result.error = script_path + ":0: cannot read the script";
        return result;
    }
    return ScriptReader(script_path, std::move(text), folders).run();
}
