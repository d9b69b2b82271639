// The text form of the numbers on the report, as the general number-to-text conversion of the
// desktop gives them under the user's regional settings.
#pragma once

#include <string>

#include "core/fraction.h"
#include "core/language.h"

namespace nasibar {

// How the texts of a calculation are written: the numbers with the decimal separator of the
// regional settings, the words in the user's language.
struct NumberFormat {
    std::string decimalSeparator = ".";  // from the regional settings
    Language language = Language::Arabic;
};

// A double: at most 15 significant digits, rounded at the fifteenth; no group separators; no
// trailing zeros and no separator for a whole number; exponent form (1E+15, 1.5E-05) from 10^15
// up and below 10^-4.
std::string realText(double value, const NumberFormat& format);
// The same, appended to `out`.
void appendRealText(std::string& out, double value, const NumberFormat& format);

// A fraction cut (not rounded) to `places` decimals, written as the decimal it then is: no
// trailing zeros, and no separator for a whole number (7/3 cut to three decimals is "2.333").
std::string cutText(const Fraction& value, int places, const NumberFormat& format);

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
