/*
 * Turns integers into digits and text into 16-bit integers by hand, without the locale.
 */
#include "platform/dos/convert.h"

namespace dos {
namespace {

constexpr int int16_min = -32768;
constexpr int int16_max = 32767;

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

char* itoa(int value, char* buffer, int radix)
{
    if (buffer == nullptr)
        return buffer;
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    const bool negative = radix == 10 && value < 0;
    // through unsigned arithmetic, so the most negative value has a magnitude too
    unsigned magnitude = static_cast<unsigned>(value);
    if (negative)
        magnitude = 0u - magnitude;
    // Radix 2 is the longest case, with one digit per bit.
    char digits[sizeof(unsigned) * 8];
    int count = 0;
    // Digits come out lowest first: 26 in radix 16 stores 'a', then '1', and the copy below
    // reverses them to "1a". Testing at the end lets 0 yield "0".
    do {
        digits[count++] = "0123456789abcdefghijklmnopqrstuvwxyz"[magnitude % static_cast<unsigned>(radix)];
        magnitude /= static_cast<unsigned>(radix);
    } while (magnitude != 0);
    char* out = buffer;
    if (negative)
        *out++ = '-';
    while (count > 0)
        *out++ = digits[--count];
    *out = '\0';
    return buffer;
}

int atoi(const char* text)
{
    if (text == nullptr)
        return 0;
    while (is_blank(*text))
        ++text;
    const bool negative = *text == '-';
    if (*text == '+' || *text == '-')
        ++text;
    // accumulate below the limit only: a long run of digits stays held at it
    long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Holding at 32768, one above int16_max, keeps -32768 reachable, and the next step reaches
        // 327689 at most, so the long cannot overflow. "40000" ends as 32767, "-40000" as -32768.
        if (value > -static_cast<long>(int16_min))
            value = -static_cast<long>(int16_min);
    }
    if (negative)
        value = -value;
    if (value > int16_max)
        return int16_max;
    return static_cast<int>(value < int16_min ? int16_min : value);
}

}  // namespace dos
