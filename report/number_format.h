// The text form of the numbers on the report, as the general number-to-text conversion of the
// desktop gives them under the user's regional settings.
#pragma once

#include <string>

#include "core/case_value.h"

namespace nasibar {

struct NumberFormat {
    std::string decimalSeparator = ".";  // from the regional settings
};

// An integer: its decimal digits, a minus sign in front when negative. A double: at most 15
// significant digits, rounded at the fifteenth; no group separators; no trailing zeros and no
// separator for a whole number; exponent form (1E+15, 1.5E-05) from 10^15 up and below 10^-4.
// A single likewise with 7 significant digits. An unset value is the empty text.
std::string numberText(CaseValue value, const NumberFormat& format);
// The same, appended to `out`.
void appendNumberText(std::string& out, CaseValue value, const NumberFormat& format);

// The general form of `value` with `significantDigits` digits, the point written as ".", through
// the standard library's std::to_chars where it converts floating-point numbers, and through
// snprintf's "%g" in the "C" locale where it does not (libc++ 14, which the web page is built
// with, and where the locale never changes). Both are exposed so that the tests can hold each to
// printf's "%G".
std::string generalTextByToChars(double value, int significantDigits);
std::string generalTextByPrintf(double value, int significantDigits);

// The decimal separator of the user's regional settings (LC_NUMERIC), "." where none is set.
std::string systemDecimalSeparator();

}  // namespace nasibar
