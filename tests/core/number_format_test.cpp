// The text form of the numbers on the report: doubles, as the general conversion writes them; the
// cuts of exact parts (the shares and the percentages); and the amounts in fils, the estate's
// fils shared out among the lines and each line's amount divided among its persons.
#include "report/number_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "report/amounts.h"
#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

struct TextRow {
    std::string name;
    double value;
    std::string separator;
    std::string text;
};

void PrintTo(const TextRow& row, std::ostream* os) {
    *os << row.name;
}

class NumberText : public ::testing::TestWithParam<TextRow> {};

TEST_P(NumberText, AsTheGeneralConversionWritesIt) {
    const TextRow& row = GetParam();
    EXPECT_EQ(realText(row.value, NumberFormat{row.separator}), row.text);
}

const TextRow textRows[] = {
    {"whole number", 7, ".", "7"},
    {"negative whole number", -12, ".", "-12"},
    {"whole double has no separator", 50000.0 / 1000, ".", "50"},
    {"zero", 0.0, ".", "0"},
    {"negative zero", -0.0, ".", "0"},
    {"cut percentage", 16666.0 / 1000, ".", "16.666"},
    {"an estate times a cut fraction", 600 * (66666.0 / 100000), ".", "399.996"},
    {"no trailing zeros", 12.5, ".", "12.5"},
    {"a third to fifteen digits", 1.0 / 3, ".", "0.333333333333333"},
    {"two thirds rounded at the fifteenth digit", 2.0 / 3, ".", "0.666666666666667"},
    {"sum that is not exact in binary", 0.1 + 0.2, ".", "0.3"},
    {"a single's sixth of a base of six, uncut percentage",
     100 * (static_cast<double>(static_cast<float>(1.0 / 6.0)) * 6) / 6, ".", "16.666667163372"},
    {"fifteen digits before the point", 999999999999999.0, ".", "999999999999999"},
    {"sixteen digits rounded to fifteen", 123456789012345.6, ".", "123456789012346"},
    {"1E+15 in exponent form", 1e15, ".", "1E+15"},
    {"large value in exponent form", 123456789012345678.0, ".", "1.23456789012346E+17"},
    {"three-digit exponent", 1e100, ".", "1E+100"},
    {"negative double", -2.5, ".", "-2.5"},
    {"0.0001 stays 0.0001", 0.0001, ".", "0.0001"},
    {"0.000123 stays fixed", 0.000123, ".", "0.000123"},
    {"0.00001 is 1E-05", 0.00001, ".", "1E-05"},
    {"small value with digits", 0.0000123, ".", "1.23E-05"},
    {"comma separator", 16.666, ",", "16,666"},
    {"comma separator in exponent form", 0.000015, ",", "1,5E-05"},
    {"comma separator, whole double", 300.0, ",", "300"},
    {"comma separator leaves whole numbers alone", 7, ",", "7"},
    {"Arabic decimal separator", 2.5, "\u066b", "2\u066b5"},
};

INSTANTIATE_TEST_SUITE_P(Report, NumberText, ::testing::ValuesIn(textRows), testing::RowName{});

// A cut is the floor at the last decimal, never a rounding, and shows only the decimals it needs.
TEST(CutText, TheFloorAtThreeDecimals) {
    const struct {
        Fraction value;
        std::string separator;
        std::string text;
    } rows[] = {
        {Fraction(7, 3), ".", "2.333"},
        {Fraction(2, 3), ".", "0.666"},
        {Fraction(1, 6) * 100, ".", "16.666"},
        {Fraction(1, 8), ".", "0.125"},
        {Fraction(1, 4) * 100, ".", "25"},
        {Fraction(5), ".", "5"},
        {Fraction(0), ".", "0"},
        {Fraction(1, 1000), ".", "0.001"},
        {Fraction(999, 1000000), ".", "0"},
        {Fraction(1, 20), ".", "0.05"},
        {Fraction(3, 7) * 100, ",", "42,857"},
        {Fraction(12, 5), "\u066b", "2\u066b4"},
        {Fraction(Whole(10000000000) * 10000000000 + 1, 3), ".", "33333333333333333333.666"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(cutText(row.value, 3, NumberFormat{row.separator}), row.text)
            << fractionText(row.value);
    }
}

// Fils as dinars: plain digits whatever the size, at most three decimals and none that is a
// trailing zero.
TEST(FilsText, PlainDigitsAndThreeDecimalsAtMost) {
    const struct {
        Fils fils;
        std::string separator;
        std::string text;
    } rows[] = {
        {0, ".", "0"},
        {1, ".", "0.001"},
        {10, ".", "0.01"},
        {100, ".", "0.1"},
        {1000, ".", "1"},
        {1230, ".", "1.23"},
        {1666667, ".", "1666.667"},
        {Fils("99999999999999999999000"), ".", "99999999999999999999"},
        {Fils("57142857142857142857143"), ".", "57142857142857142857.143"},
        {Fils("12345678901234567890123456789012345678901234567"), ".",
         "12345678901234567890123456789012345678901234.567"},
        {257143, ",", "257,143"},
        {2500, "\u066b", "2\u066b5"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(filsText(row.fils, NumberFormat{row.separator}), row.text) << row.fils.str();
    }
}

// The estate box's digits in fils, read as decimal digits whatever they begin with.
TEST(EstateFils, TheDigitsAsDinars) {
    EXPECT_EQ(estateFils("600"), 600000);
    EXPECT_EQ(estateFils("08000"), 8000000);
    EXPECT_EQ(estateFils("0"), 0);
    EXPECT_EQ(estateFils("000"), 0);
    EXPECT_EQ(estateFils("99999999999999999999"), Fils("99999999999999999999000"));
}

// Each part's whole fils, then the fils left over one by one to the largest fractions left, the
// earlier part first on equal fractions; parts that add up to the whole share out every fils.
TEST(ShareOutFils, LeftoverToTheLargestFractionsLeft) {
    const struct {
        Fils estate;
        std::vector<Fraction> parts;
        std::vector<Fils> fils;
    } rows[] = {
        {1000, {Fraction(1, 3), Fraction(2, 3)}, {333, 667}},
        {1000, {Fraction(1, 3), Fraction(1, 3), Fraction(1, 3)}, {334, 333, 333}},
        {1, {Fraction(1, 2), Fraction(1, 2)}, {1, 0}},
        {2400000,
         {Fraction(1, 9), Fraction(4, 27), Fraction(4, 27), Fraction(16, 27)},
         {266667, 355556, 355555, 1422222}},
        {600000, {Fraction(3, 7), Fraction(0), Fraction(4, 7)}, {257143, 0, 342857}},
        {0, {Fraction(1, 8), Fraction(7, 8)}, {0, 0}},
        {Fils("100000000000000000000000"),
         {Fraction(3, 7), Fraction(4, 7)},
         {Fils("42857142857142857142857"), Fils("57142857142857142857143")}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(shareOutFils(row.estate, row.parts), row.fils) << row.estate.str();
    }
}

// A line's amount divided among its persons, to the nearest fils, a half up.
TEST(PerPersonFils, TheLinesAmountDividedToTheNearestFils) {
    EXPECT_EQ(perPersonFils(5000000, 3), 1666667);
    EXPECT_EQ(perPersonFils(1000, 3), 333);
    EXPECT_EQ(perPersonFils(1667, 2), 834);
    EXPECT_EQ(perPersonFils(1, 2), 1);
    EXPECT_EQ(perPersonFils(1, 3), 0);
    EXPECT_EQ(perPersonFils(0, 4), 0);
    EXPECT_EQ(perPersonFils(7, 1), 7);
    EXPECT_EQ(perPersonFils(Fils("57142857142857142857143"), 2), Fils("28571428571428571428572"));
}

}  // namespace
}  // namespace nasibar
