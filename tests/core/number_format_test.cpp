// The text form of the numbers on the report.
#include "report/number_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/case_value.h"
#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

struct TextRow {
    std::string name;
    CaseValue value;
    std::string separator;
    std::string text;
};

void PrintTo(const TextRow& row, std::ostream* os) {
    *os << row.name;
}

class NumberText : public ::testing::TestWithParam<TextRow> {};

TEST_P(NumberText, AsTheGeneralConversionWritesIt) {
    const TextRow& row = GetParam();
    EXPECT_EQ(numberText(row.value, NumberFormat{row.separator}), row.text);
}

CaseValue d(double value) {
    return CaseValue::real(value);
}
CaseValue i(int value) {
    return CaseValue::integer(value);
}

const TextRow textRows[] = {
    {"integer", i(7), ".", "7"},
    {"integer zero", i(0), ".", "0"},
    {"negative integer", i(-12), ".", "-12"},
    {"unset shows as the empty text", CaseValue{}, ".", ""},
    {"whole double has no separator", d(50000.0 / 1000), ".", "50"},
    {"double zero", d(0.0), ".", "0"},
    {"cut percentage", d(16666.0 / 1000), ".", "16.666"},
    {"amount of the sisters in the awl example", d(600 * (66666.0 / 100000)), ".", "399.996"},
    {"no trailing zeros", d(12.5), ".", "12.5"},
    {"a third to fifteen digits", d(1.0 / 3), ".", "0.333333333333333"},
    {"two thirds rounded at the fifteenth digit", d(2.0 / 3), ".", "0.666666666666667"},
    {"sum that is not exact in binary", d(0.1 + 0.2), ".", "0.3"},
    {"one sixth of a base of six, uncut percentage",
     d(100 * (static_cast<double>(static_cast<float>(1.0 / 6.0)) * 6) / 6), ".", "16.666667163372"},
    {"fifteen digits before the point", d(999999999999999.0), ".", "999999999999999"},
    {"sixteen digits rounded to fifteen", d(123456789012345.6), ".", "123456789012346"},
    {"1E+15 in exponent form", d(1e15), ".", "1E+15"},
    {"large value in exponent form", d(123456789012345678.0), ".", "1.23456789012346E+17"},
    {"three-digit exponent", d(1e100), ".", "1E+100"},
    {"negative double", d(-2.5), ".", "-2.5"},
    {"0.0001 stays 0.0001", d(0.0001), ".", "0.0001"},
    {"0.000123 stays fixed", d(0.000123), ".", "0.000123"},
    {"0.00001 is 1E-05", d(0.00001), ".", "1E-05"},
    {"small value with digits", d(0.0000123), ".", "1.23E-05"},
    {"comma separator", d(16.666), ",", "16,666"},
    {"comma separator in exponent form", d(0.000015), ",", "1,5E-05"},
    {"comma separator, whole double", d(300.0), ",", "300"},
    {"comma separator leaves integers alone", i(7), ",", "7"},
    {"Arabic decimal separator", d(2.5), "\u066b", "2\u066b5"},
};

INSTANTIATE_TEST_SUITE_P(Report, NumberText, ::testing::ValuesIn(textRows), testing::RowName{});

}  // namespace
}  // namespace nasibar
