// Refusals: why an operation inside the platform did not happen, carried back to its caller.
// Provides: Refusal (a kind to act on, words to show, a line for texts), Result<T>,
//   Result<void>.
// Not provided: exceptions; the old-style entry points turn a refusal into their own error
//   value (0, a null handle, FALSE) and keep the reason where a test or a debugger can ask.
//
//     Result<DialogTemplate> parsed = parse_dialog_template(text);
//     if (!parsed.ok())
//         return fail(parsed.refusal().reason());
//
// Code that acts on a refusal switches on its kind; the words are for people and may change.
#pragma once

#include <optional>
#include <string>
#include <utility>

class [[nodiscard]] Refusal {
public:
    enum class Kind {
        not_found,     // the name names nothing (or there is no name at all)
        no_folder,     // a folder the name leads through, or starts from, is missing
        permission,    // the system denies the access (read-only included)
        not_a_file,    // a folder, pipe, socket or device where a regular file is wanted
        bad_name,      // the name cannot name anything: unmapped drive, control character,
                       // too long, not a bare file name
        stalled,       // the file system did not deliver in time
        unreadable,    // the bytes could not be read, or the length is unknown
        io,            // any other failure the system reports (input/output, too many files)
        no_space,      // the disk or the quota is full
        not_bmp,       // no BMP file: no signature, nothing after the file header
        not_icon,      // no icon or cursor file
        unsupported,   // a form this reader does not take, or a header that contradicts itself
        colour_table,  // a colour table larger than the depth allows
        cut_short,     // the data ends before what its headers promise
        too_large,     // larger than the limits kept (a device bitmap, a settings file)
        no_memory,     // memory ran out
        syntax,        // a text (template, settings) that does not parse, or cannot be written
        bad_argument,  // the caller passed something unusable (no DIB, not a device context)
        unavailable,   // something the program needs is not there (a display, a data folder)
    };

    // `line`: where in a text the refusal arose, counted from 1; 0 when it was no text.
    Refusal(Kind kind, std::string reason, int line = 0)
        : m_kind(kind), m_reason(std::move(reason)), m_line(line)
    {
    }

    Kind kind() const { return m_kind; }
    const std::string& reason() const { return m_reason; }
    int line() const { return m_line; }

private:
    Kind m_kind;
    std::string m_reason;
    int m_line;
};

// A value, or the refusal that stands in its place.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Refusal refusal) : m_refusal(std::move(refusal)) {}

    bool ok() const { return m_value.has_value(); }
    const T& value() const { return *m_value; }  // only when ok()
    T& value() { return *m_value; }
    const Refusal& refusal() const { return *m_refusal; }  // only when !ok()

private:
    std::optional<T> m_value;
    std::optional<Refusal> m_refusal;
};

// Done, or the refusal that says why not.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Refusal refusal) : m_refusal(std::move(refusal)) {}

    bool ok() const { return !m_refusal.has_value(); }
    const Refusal& refusal() const { return *m_refusal; }  // only when !ok()

private:
    std::optional<Refusal> m_refusal;
};
