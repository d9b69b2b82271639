/*
 * Turns two-byte Arabic digits into single ASCII digits while leaving other bytes alone. One
 * helper recognises a digit pair at a position, and both the test and the conversion scan with it.
 */
#include "core/digits.h"

namespace nasibar {

namespace {

// In UTF-8, U+0660..U+0669 are D9 A0..D9 A9 and U+06F0..U+06F9 are DB B0..DB B9.
int arabicDigitAt(std::string_view text, std::size_t i) {
    // A digit needs two bytes, so a lead byte at the very end of the text counts as none.
    if (i + 1 >= text.size()) {
        return -1;
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) {
        return next - 0xA0;
    }
    if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) {
        return next - 0xB0;
    }
    return -1;
}

}  // namespace

bool hasArabicDigits(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (arabicDigitAt(text, i) >= 0) {
            return true;
        }
    }
    return false;
}

std::string westernDigits(std::string_view text) {
    std::string western;
    western.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const int digit = arabicDigitAt(text, i); digit >= 0) {
            western += static_cast<char>('0' + digit);
            // Steps over the pair's second byte: D9 A3 yields only '3'.
            ++i;
        } else {
            western += text[i];
        }
    }
    return western;
}

// checkCaseInput accepts ASCII digits only, so Arabic ones must be converted before it runs.
CaseInput withWesternDigits(const CaseInput& input) {
    CaseInput western = input;
    western.estate = westernDigits(input.estate);
    for (std::string& count : western.count) {
        count = westernDigits(count);
    }
    return western;
}

}  // namespace nasibar
