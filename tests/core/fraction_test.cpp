// The exact numbers of the division: their text, the floor, the least common multiple, and the
// checked whole numbers that throw instead of wrapping round.
#include "core/fraction.h"

#include <gtest/gtest.h>

#include <boost/rational.hpp>
#include <limits>
#include <stdexcept>
#include <string>

namespace nasibar {
namespace {

// One past the largest unsigned 64-bit number. The shift is made on a Whole, since shifting a
// 64-bit 1 by 64 places is undefined.
const Whole twoTo64 = Whole(1) << 64;

// The sign ends up on the numerator, so 1/-3 reads "-1/3", and a denominator of 1 is left out: 0/7
// reduces to 0/1 and reads "0".
TEST(FractionText, LowestTermsOrAWholeNumber) {
    const struct {
        Fraction value;
        std::string text;
    } rows[] = {
        {Fraction(3, 8), "3/8"},   {Fraction(6, 16), "3/8"},
        {Fraction(4, 2), "2"},     {Fraction(1), "1"},
        {Fraction(0), "0"},        {Fraction(0, 7), "0"},
        {Fraction(-1, 3), "-1/3"}, {Fraction(1, -3), "-1/3"},
        {Fraction(7, 40), "7/40"}, {Fraction(1, twoTo64), "1/18446744073709551616"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(fractionText(row.value), row.text);
    }
}

TEST(WholeText, DigitsOnBothSidesOfTheSixtyFourBitRange) {
    // Each limit becomes a Whole before the step past it; highest + 1 in long long would be signed
    // overflow, which is undefined.
    const long long lowest = std::numeric_limits<long long>::min();
    const long long highest = std::numeric_limits<long long>::max();
    const struct {
        Whole value;
        std::string text;
    } rows[] = {
        {Whole(0), "0"},
        {Whole(-40), "-40"},
        {Whole(highest), "9223372036854775807"},
        {Whole(highest) + 1, "9223372036854775808"},
        {Whole(lowest), "-9223372036854775808"},
        {Whole(lowest) - 1, "-9223372036854775809"},
        {twoTo64, "18446744073709551616"},
        {std::numeric_limits<Whole>::max(), "340282366920938463463374607431768211455"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(wholeText(row.value), row.text);
    }
}

TEST(FloorOf, RoundsTowardMinusInfinity) {
    EXPECT_EQ(floorOf(Fraction(7, 3)), 2);
    EXPECT_EQ(floorOf(Fraction(6, 3)), 2);
    // -7/3 lies between -3 and -2. Division that truncates would give -2, so this row tells a
    // floor from a truncation.
    EXPECT_EQ(floorOf(Fraction(-7, 3)), -3);
    EXPECT_EQ(floorOf(Fraction(-6, 3)), -2);
    EXPECT_EQ(floorOf(Fraction(0)), 0);
    EXPECT_EQ(floorOf(Fraction(1, 6) * Fraction(100000)), 16666);
}

TEST(LeastCommonMultiple, OfTheDenominators) {
    EXPECT_EQ(leastCommonMultiple(4, 6), 12);
    EXPECT_EQ(leastCommonMultiple(6, 6), 6);
    EXPECT_EQ(leastCommonMultiple(1, 7), 7);
    // 4 divides both numbers, so the result is 8 * 12 / 4 = 24 and not the product, 96.
    EXPECT_EQ(leastCommonMultiple(8, 12), 24);
    EXPECT_EQ(leastCommonMultiple(Whole(1) << 62, 3), Whole(3) << 62);  // beyond 64 bits
}

TEST(CheckedWholeNumbers, ThrowInsteadOfOverflowing) {
    const Whole highest = std::numeric_limits<Whole>::max();
    EXPECT_THROW(static_cast<void>(highest + 1), std::overflow_error);
    EXPECT_THROW(static_cast<void>(highest * 2), std::overflow_error);
    // Over the denominator 2 the sum needs highest * 2 in its numerator, so the overflow arises
    // inside the fraction's own addition.
    EXPECT_THROW(static_cast<void>(Fraction(highest) + Fraction(1, 2)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(Fraction(1, 0)), boost::bad_rational);
}

}  // namespace
}  // namespace nasibar
