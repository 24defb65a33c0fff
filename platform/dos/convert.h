// The run time's number conversions.
// Provides: itoa, atoi.
// Not provided: ltoa, strtol-style end pointers, locale-dependent digits or white space.
#pragma once

namespace dos {

// `value` in base `radix` (2..36, digits past 9 as lower-case letters) into `buffer`, which
// must hold 34 characters for base 2 (33 for base 10 is plenty: 12 at most). Base 10 writes
// a minus sign for a negative value; other bases write the value's bits as unsigned.
// No leading zeros, no blanks. An out-of-range radix writes "". Returns `buffer`.
char* itoa(int value, char* buffer, int radix);

// Skips leading blanks, tabs, LF, VT, FF and CR, takes an optional sign, then decimal digits
// up to the first other character; no digits gives 0. The result is a 16-bit signed integer:
// values beyond -32768..32767 are held at the nearer limit, never wrapped round.
int atoi(const char* text);

}  // namespace dos
