// Refusals: why an operation inside the platform did not happen, carried back to its caller.
// Provides: Refusal, Result<T>.
// Not provided: exceptions; the old-style entry points turn a refusal into their own error
//   value (0, a null handle, FALSE) and keep the reason where a test or a debugger can ask.
//
//     Result<DialogTemplate> parsed = parse_dialog_template(text);
//     if (!parsed.ok())
//         return fail(parsed.refusal().reason());
#pragma once

#include <optional>
#include <string>
#include <utility>

class [[nodiscard]] Refusal {
public:
    // `line`: where in a text the refusal arose, counted from 1; 0 when it was no text.
    explicit Refusal(std::string reason, int line = 0) : m_reason(std::move(reason)), m_line(line) {}

    const std::string& reason() const { return m_reason; }
    int line() const { return m_line; }

private:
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
