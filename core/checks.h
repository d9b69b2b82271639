// The checks made before a calculation, in their fixed order.
#pragma once

#include <optional>
#include <string_view>

#include "core/case_state.h"

namespace nasibar {

namespace messages {
inline constexpr std::string_view nothingChosen = " لم تقم باختيار أي شيء";  // begins with a blank
inline constexpr std::string_view tickTheBox = "ضع إشارة في الصندوق";
inline constexpr std::string_view enterANumber = "أدخل رقماً";
inline constexpr std::string_view enterTheEstate = "أدخل مقدار التركة";
inline constexpr std::string_view enterAWholeNumber = "أدخل رقماً صحيحاً";
inline constexpr std::string_view estateTooLarge = "مقدار التركة كبير جداً";
inline constexpr std::string_view atMostFour = "أدخل رقماً لا يتجاوز الأربعة";
}  // namespace messages

// Nothing when the case may be calculated, else the message of the first check that fails:
//  1. nothing chosen at all (no count typed, no box ticked, no spouse selected);
//  2. a count typed for a class whose presence control is off;
//  3. a class present with its count box empty;
//  4. the estate box empty;
//  5. a count of a present class that is not one or two digits without a leading 0, a number of
//     wives that is not one digit from 1 to 4, or an estate that is not digits only: text pasted
//     or dropped into a box never passed the keystroke filter;
//  6. an estate too large for a double.
// Checks 5 and 6 are the program's own, added to the four of the entry window (see the README's
// departures from a literal reading of the rules).
std::optional<std::string_view> checkCaseInput(const CaseInput& input);

}  // namespace nasibar
