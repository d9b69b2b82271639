// The digits that Arabic keyboards type: the Arabic-Indic ones (٠١٢٣٤٥٦٧٨٩, U+0660 to U+0669)
// and the Eastern ones (۰۱۲۳۴۵۶۷۸۹, U+06F0 to U+06F9) are the digits they are.
#pragma once

#include <string>
#include <string_view>

#include "core/case_state.h"

namespace nasibar {

// The text with every Arabic-Indic and Eastern digit written as the Western digit it is; every
// other character as it was.
std::string westernDigits(std::string_view text);

// Some Arabic-Indic or Eastern digit is in the text.
bool hasArabicDigits(std::string_view text);

// The case with the estate and every count in Western digits.
CaseInput withWesternDigits(const CaseInput& input);

}  // namespace nasibar
