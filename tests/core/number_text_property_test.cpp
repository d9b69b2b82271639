// The text of a double against printf's %.15G (in the C locale), the general conversion it must
// match, over many values: cut percentages and shares (a whole number of thousandths), an estate
// times such a fraction, whole numbers, and any doubles.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "report/number_format.h"

namespace nasibar {
namespace {

std::string printfText(double value, const char* form = "%.15G") {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, form, value);
    std::string text = buffer;
    return text == "-0" ? "0" : text;
}

void expectLikePrintf(double value) {
    ASSERT_EQ(realText(value, NumberFormat{}), printfText(value)) << "value " << value;
}

TEST(NumberTextOfDoubles, MatchesTheGeneralConversion) {
    std::mt19937_64 rng(15);
    std::uniform_int_distribution<long long> perMille(0, 100000000);
    std::uniform_int_distribution<long long> estate(0, 999999999999LL);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 200000; ++i) {
        const double f = static_cast<double>(perMille(rng));
        expectLikePrintf(f / 1000.0);
        expectLikePrintf(-f / 100.0);
        expectLikePrintf(static_cast<double>(estate(rng)) * (f / 100000.0));
        expectLikePrintf(static_cast<double>(estate(rng)));
        expectLikePrintf(any(rng));
        expectLikePrintf(any(rng) * 1e-7);
        expectLikePrintf(any(rng) * 1e12);
    }
    for (const double edge : {0.001, 0.0001, 0.00001, 1e15, 999999999999.999, 1e12 - 0.001,
                              999999999999999.0, 0.5, -0.125, 1.0 / 3.0}) {
        expectLikePrintf(edge);
    }
}

// Any double of the fixed form, and the ties: a 16th digit that is exactly 5 goes to the even
// neighbour.
TEST(NumberTextOfDoubles, MatchesTheGeneralConversionBitForBit) {
    std::mt19937_64 rng(16);
    const auto low = std::bit_cast<std::uint64_t>(1e-5);
    const auto high = std::bit_cast<std::uint64_t>(2e15);
    std::uniform_int_distribution<std::uint64_t> pattern(low, high);
    std::uniform_int_distribution<long long> wide(10000000000000LL, 999999999999999LL);
    for (int i = 0; i < 300000; ++i) {
        const double value = std::bit_cast<double>(pattern(rng));
        expectLikePrintf(value);
        expectLikePrintf(-value);
        const auto whole = static_cast<double>(wide(rng));
        for (const double fraction : {0.25, 0.5, 0.75}) {
            expectLikePrintf(whole + fraction);
        }
    }
    for (const double edge :
         {999999999999999.4, 999999999999999.5, 99999999999999.95, 0.000099999999999999995,
          0.00009999999999999999, 9.9999999999999995}) {
        expectLikePrintf(edge);
    }
}

// Both ways of the general form — std::to_chars where the standard library converts floating-point
// numbers, snprintf's "%g" where it does not (the web page's libc++) — are printf's "%G" with the
// exponent letter in lower case, over the fixed range, its edges and its ties.
TEST(GeneralText, BothWaysAreThoseOfPrintf) {
    std::mt19937_64 rng(17);
    const auto low = std::bit_cast<std::uint64_t>(1e-6);
    const auto high = std::bit_cast<std::uint64_t>(1e17);
    std::uniform_int_distribution<std::uint64_t> pattern(low, high);
    std::uniform_int_distribution<long long> wide(10000000000000LL, 999999999999999LL);
    const auto lowerCase = [](std::string text) {
        for (char& c : text) {
            c = c == 'E' ? 'e' : c;
        }
        return text;
    };
    const auto expectBoth = [&](double value) {
        for (const int digits : {15, 7}) {
            const std::string form = digits == 15 ? "%.15G" : "%.7G";
            const std::string expected = lowerCase(printfText(value, form.c_str()));
            if (value == 0.0) {
                continue;  // the report writes every zero as "0"; printf writes -0 as "-0"
            }
            ASSERT_EQ(generalTextByToChars(value, digits), expected) << value;
            ASSERT_EQ(generalTextByPrintf(value, digits), expected) << value;
        }
    };
    for (int i = 0; i < 100000; ++i) {
        const double value = std::bit_cast<double>(pattern(rng));
        expectBoth(value);
        expectBoth(-value);
        expectBoth(static_cast<double>(wide(rng)) + 0.5);
    }
    for (const double edge : {999999999999999.5, 99999999999999.95, 0.000099999999999999995, 1e15,
                              1e-5, 0.5, 16.666666716337204}) {
        expectBoth(edge);
    }
}

TEST(NumberTextOfDoubles, PutsTheRegionalSeparatorInPlaceOfThePoint) {
    const NumberFormat comma{","};
    EXPECT_EQ(realText(66.666, comma), "66,666");
    EXPECT_EQ(realText(0.05, comma), "0,05");
    EXPECT_EQ(realText(399.99600000000004, comma), "399,996");
    EXPECT_EQ(realText(1.5e-5, comma), "1,5E-05");
}

}  // namespace
}  // namespace nasibar
