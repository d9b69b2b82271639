// The text of a double against printf's %.15G (in the C locale), the general conversion it must
// match, over many values of the forms the report writes: cut percentages and shares (a whole
// number of thousandths), amounts (an estate times such a fraction), whole numbers, and any
// doubles.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "report/number_format.h"

namespace nasibar {
namespace {

std::string printfText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    return text == "-0" ? "0" : text;
}

void expectLikePrintf(double value) {
    ASSERT_EQ(numberText(CaseValue::real(value), NumberFormat{}), printfText(value))
        << "value " << value;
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

TEST(NumberTextOfDoubles, PutsTheRegionalSeparatorInPlaceOfThePoint) {
    const NumberFormat comma{","};
    EXPECT_EQ(numberText(CaseValue::real(66.666), comma), "66,666");
    EXPECT_EQ(numberText(CaseValue::real(0.05), comma), "0,05");
    EXPECT_EQ(numberText(CaseValue::real(399.99600000000004), comma), "399,996");
    EXPECT_EQ(numberText(CaseValue::real(1.5e-5), comma), "1,5E-05");
}

}  // namespace
}  // namespace nasibar
