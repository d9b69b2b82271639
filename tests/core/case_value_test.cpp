// Numbers that carry their kind, the whole-number conversions and the greatest common divisor.
#include "core/case_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/apportionment.h"
#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

using Kind = CaseValue::Kind;
using testing::anyKind;
using testing::doubleNumber;
using testing::integerNumber;
using testing::Number;
using testing::sameNumber;

CaseValue d(double value) {
    return CaseValue::real(value);
}
// The integer rows keep each operand within 16 bits, so a value too large for the kind arises in
// the operation under test, not in the operand.
CaseValue i(int value) {
    return CaseValue::integer(value);
}

// The operation of a row runs while its table is built, before a test body starts; the test itself
// only compares the finished number.
struct ValueRow {
    std::string name;
    CaseValue actual;
    Number expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// the row type. Without it a failure would print the row as raw bytes.
void PrintTo(const ValueRow& row, std::ostream* os) {
    *os << row.name;
}

class ValueKinds : public ::testing::TestWithParam<ValueRow> {};

TEST_P(ValueKinds, KeepTheirKindAndValue) {
    EXPECT_TRUE(sameNumber(GetParam().actual, GetParam().expected));
}

// Dividing in double and rounding once to single gives 0.1666666716337204, the number the first
// row expects of fraction(1, 6). The product is rounded to single as well: sixth * 6 is about
// 1.00000003 before rounding and 1 after it.
const float sixth = static_cast<float>(1.0 / 6.0);
const float third = static_cast<float>(1.0 / 3.0);
const float twoThirds = static_cast<float>(2.0 / 3.0);

// The single nearest to 1/6, widened and multiplied by 24, is 4.0000001192092896 and not 4. The
// halves tell rounding rules apart: 2.5 goes to 2, where rounding half up would give 3. Floor of
// -0.5 is -1, where cutting off the fraction would give 0. In 3.5 mod 3 the dividend first becomes
// 4 and leaves 1; without that step 0.5 would be left.
const ValueRow valueRows[] = {
    // Fixed fractions are singles nearest to their value.
    {"sixth is the single nearest to 1 over 6",
     CaseValue::fraction(1, 6),
     {Kind::Single, 0.1666666716337204}},
    {"third is the single nearest to 1 over 3",
     CaseValue::fraction(1, 3),
     {Kind::Single, 0.3333333432674408}},
    {"two thirds is the single nearest to 2 over 3",
     CaseValue::fraction(2, 3),
     {Kind::Single, 0.6666666865348816}},
    {"half is exact", CaseValue::fraction(1, 2), {Kind::Single, 0.5}},
    {"eighth is exact", CaseValue::fraction(1, 8), {Kind::Single, 0.125}},

    // The wider kind wins; a single is widened, not recomputed.
    {"sixth of a double base of 24 stays a double", CaseValue::fraction(1, 6) * d(24),
     doubleNumber(4.0000001192092896)},
    {"two thirds of a double base of 24", CaseValue::fraction(2, 3) * d(24),
     doubleNumber(16.000000476837158)},
    {"sixth of a double base of 6", CaseValue::fraction(1, 6) * d(6),
     doubleNumber(1.0000000298023224)},
    {"single times integer is a single",
     CaseValue::single(sixth) * i(6),
     {Kind::Single, static_cast<double>(sixth * 6)}},
    {"single plus single is a single",
     CaseValue::single(third) + CaseValue::single(twoThirds),
     {Kind::Single, static_cast<double>(third + twoThirds)}},
    {"integer times integer is an integer", i(8) * i(3), integerNumber(24)},
    {"unset plus integer is an integer", CaseValue{} + i(5), integerNumber(5)},
    {"unset minus unset is the integer 0", CaseValue{} - CaseValue{}, integerNumber(0)},
    {"double minus integer is a double", d(8) - i(1), doubleNumber(7)},

    // Every division gives a double.
    {"integer over integer is a double", quotient(i(7), i(3)), doubleNumber(2.3333333333333335)},
    {"whole quotient is still a double", quotient(i(6), i(3)), doubleNumber(2)},

    // Rounded: to the nearest whole number, a half to the even neighbour, as an integer.
    {"rounded one sixth of 24 is 4", rounded(CaseValue::fraction(1, 6) * d(24)), integerNumber(4)},
    {"rounded 0.5 is 0", rounded(d(0.5)), integerNumber(0)},
    {"rounded 1.5 is 2", rounded(d(1.5)), integerNumber(2)},
    {"rounded 2.5 is 2", rounded(d(2.5)), integerNumber(2)},
    {"rounded 3.5 is 4", rounded(d(3.5)), integerNumber(4)},
    {"rounded -2.5 is -2", rounded(d(-2.5)), integerNumber(-2)},
    {"rounded 2.6 is 3", rounded(d(2.6)), integerNumber(3)},
    {"rounded 27.00000011920929 is 27", rounded(d(27.00000011920929)), integerNumber(27)},
    {"rounded single", rounded(CaseValue::single(2.5f)), integerNumber(2)},
    {"rounded largest 16-bit value", rounded(d(32767.4)), integerNumber(32767)},
    {"rounded smallest 16-bit value", rounded(d(-32768.4)), integerNumber(-32768)},

    // Floor keeps the kind.
    {"floor of a double", floored(d(2.7)), doubleNumber(2)},
    {"floor of a negative double", floored(d(-0.5)), doubleNumber(-1)},
    {"floor of a single", floored(CaseValue::single(2.5f)), {Kind::Single, 2}},
    {"floor of an integer", floored(i(3)), integerNumber(3)},

    // Mod rounds its operands first and keeps the sign of the dividend.
    {"8 mod 6", modulo(d(8), i(6)), anyKind(2)},
    {"6 mod 8", modulo(i(6), d(8)), anyKind(6)},
    {"2.5 mod 2 rounds 2.5 to 2", modulo(d(2.5), i(2)), anyKind(0)},
    {"3.5 mod 3 rounds 3.5 to 4", modulo(d(3.5), i(3)), anyKind(1)},
    {"7 mod 2.5 rounds 2.5 to 2", modulo(i(7), d(2.5)), anyKind(1)},
    {"-7 mod 3 has the sign of the dividend", modulo(i(-7), i(3)), anyKind(-1)},
};

// RowName turns each character other than a letter or digit into an underscore, and GoogleTest
// demands unique names. Descriptions must still differ after that: "rounded 2.5 is 2" and "rounded
// -2.5 is -2" stay apart only by the extra underscores of the minus signs.
INSTANTIATE_TEST_SUITE_P(CaseValue, ValueKinds, ::testing::ValuesIn(valueRows), testing::RowName{});

// Values whose whole-number form does not fit 16 bits keep their value instead of wrapping.
struct OverflowRow {
    std::string name;
    CaseValue actual;
    // The expected number carries no kind, since the table asks only that the value survive,
    // whichever kind holds it.
    double value;
};

void PrintTo(const OverflowRow& row, std::ostream* os) {
    *os << row.name;
}

class NoSilentOverflow : public ::testing::TestWithParam<OverflowRow> {};

TEST_P(NoSilentOverflow, KeepsTheValue) {
    // Exact equality works here because the expected numbers are whole and a double holds each of
    // them exactly, 1E+20 included.
    EXPECT_EQ(GetParam().actual.toDouble(), GetParam().value);
}

// The first row sits on the edge: 32767.5 lies halfway between 32767 and 32768, and the even
// neighbour no longer fits 16 bits. Wrapped, 30000 + 30000 would read -5536. In the last row the
// result 30000 would fit, but its operands would not.
const OverflowRow overflowRows[] = {
    {"rounded 32767.5 goes to the even 32768", rounded(d(32767.5)), 32768},
    {"rounded 40000", rounded(d(40000)), 40000},
    {"rounded -40000", rounded(d(-40000)), -40000},
    {"rounded 1E+20", rounded(d(1e20)), 1e20},
    {"integer sum beyond 16 bits", i(30000) + i(30000), 60000},
    {"integer product beyond 16 bits", i(300) * i(300), 90000},
    {"integer difference below 16 bits", i(-30000) - i(30000), -60000},
    {"mod of large operands", modulo(d(100000), d(70000)), 30000},
};

INSTANTIATE_TEST_SUITE_P(CaseValue, NoSilentOverflow, ::testing::ValuesIn(overflowRows),
                         testing::RowName{});

TEST(NothingDividesByZero, QuotientByZeroIsFinite) {
    // Zero comes in four forms, unset, integer, double and single, since a guard that tests one
    // kind could let another through. The checks ask for a finite result and leave its value open.
    for (const CaseValue divisor : {CaseValue{}, i(0), d(0.0), CaseValue::single(0.0f)}) {
        const CaseValue q = quotient(i(7), divisor);
        EXPECT_TRUE(std::isfinite(q.toDouble())) << q.toDouble();
    }
    // Zero over zero is a case of its own: plain double division gives NaN there and infinity for
    // 7 over 0, and isfinite rejects both.
    EXPECT_TRUE(std::isfinite(quotient(i(0), i(0)).toDouble()));
}

TEST(NothingDividesByZero, ModByZeroOrByWhatRoundsToZeroIsFinite) {
    // The last two divisors become zero only when modulo rounds them: 0.4 goes to 0, and -0.5 goes
    // to its even neighbour, also 0. A guard placed before the rounding would miss them.
    for (const CaseValue divisor : {CaseValue{}, i(0), d(0.0), d(0.4), d(-0.5)}) {
        const CaseValue m = modulo(i(7), divisor);
        EXPECT_TRUE(std::isfinite(m.toDouble())) << m.toDouble();
    }
}

TEST(NothingDividesByZero, GreatestCommonDivisorWithAnUnsetDenominator) {
    CaseState state;
    asll(state, d(6), CaseValue{});
    EXPECT_TRUE(std::isfinite(state.gcdResult.toDouble()));
    asll(state, CaseValue{}, i(4));
    EXPECT_TRUE(std::isfinite(state.gcdResult.toDouble()));
    asll(state, i(0), i(0));
    EXPECT_TRUE(std::isfinite(state.gcdResult.toDouble()));
}

struct GcdRow {
    std::string name;
    CaseValue x;
    CaseValue y;
    Number gcd;
};

void PrintTo(const GcdRow& row, std::ostream* os) {
    *os << row.name;
}

class GreatestCommonDivisor : public ::testing::TestWithParam<GcdRow> {};

TEST_P(GreatestCommonDivisor, LeavesItsResultAndChangesNeitherNumber) {
    const GcdRow& row = GetParam();
    CaseState state;
    const CaseValue x = row.x;
    const CaseValue y = row.y;
    asll(state, x, y);
    EXPECT_TRUE(sameNumber(state.gcdResult, row.gcd));
    EXPECT_TRUE(sameNumber(x, {row.x.kind(), row.x.toDouble()}));
    EXPECT_TRUE(sameNumber(y, {row.y.kind(), row.y.toDouble()}));
}

// When one number divides the other, the row expects that number with its own kind: d(24) and i(6)
// give the integer 6, d(4) and i(8) the double 4, and for the equal d(6) and i(6) the kind of y
// counts. Where neither divides the other, the kind is left open. For 8 and 6 the remainder is 2,
// which divides 6, so 2 is the result.
const GcdRow gcdRows[] = {
    {"base 1 and denominator 2 give y mod x", i(1), i(2), integerNumber(1)},
    {"base 2 and denominator 3 recurse to 1", d(2), i(3), anyKind(1)},
    {"base 8 and denominator 6 recurse to 2", d(8), i(6), anyKind(2)},
    {"base 6 and denominator 6", d(6), i(6), integerNumber(6)},
    {"base 24 and denominator 6 keeps the kind of y", d(24), i(6), integerNumber(6)},
    {"base 4 and denominator 8 give x with its kind", d(4), i(8), doubleNumber(4)},
    {"base 12 and denominator 8", d(12), i(8), anyKind(4)},
    {"base 6 and denominator 1", d(6), i(1), integerNumber(1)},
};

INSTANTIATE_TEST_SUITE_P(Asll, GreatestCommonDivisor, ::testing::ValuesIn(gcdRows),
                         testing::RowName{});

}  // namespace
}  // namespace nasibar
