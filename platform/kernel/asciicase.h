// ASCII letter case without locale, as settings files and DOS names compare: only A-Z and
// a-z fold, every other byte stands for itself.
// Provides: ascii_upper, ascii_lower, equal_ignoring_case.
// Not provided: case folding beyond ASCII.
#pragma once

#include <cstddef>
#include <string_view>

constexpr char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

constexpr char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Equal when only ASCII letters differ in case; other bytes must match exactly.
constexpr bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_upper(a[i]) != ascii_upper(b[i]))
            return false;
    }
    return true;
}
