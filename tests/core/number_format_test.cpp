// The text form of the numbers on the report: the amounts (doubles, as the general conversion
// writes them) and the cuts of exact parts (the shares and the percentages).
#include "report/number_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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
    {"amount of the sisters in the awl example", 600 * (66666.0 / 100000), ".", "399.996"},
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

}  // namespace
}  // namespace nasibar
