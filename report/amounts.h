// The amounts of the report: each line's exact part of the estate, to the fils (a thousandth of a
// dinar), so that the amounts add up to the estate exactly.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/fraction.h"
#include "report/number_format.h"

namespace nasibar {

// A whole number of fils, of any size: the estate box takes any number a double holds.
using Fils = boost::multiprecision::cpp_int;

// The estate box's digits in fils.
Fils estateFils(std::string_view estateDigits);

// The fils of each part of the estate: each part's whole fils (the floor), then the fils left
// over handed out one by one to the parts with the largest fractions left, the earlier part first
// on equal fractions. When the parts add up to the whole, the fils add up to the estate.
std::vector<Fils> shareOutFils(const Fils& estate, const std::vector<Fraction>& parts);

// A line's amount divided among its persons, rounded to the nearest fils (a half up).
Fils perPersonFils(const Fils& lineFils, int persons);

// Fils as dinars in plain digits: the whole dinars, then the separator and at most three decimals
// without trailing zeros, never an exponent.
std::string filsText(const Fils& fils, const NumberFormat& format);

// The fils as a double, for those who draw them.
double filsValue(const Fils& fils);

}  // namespace nasibar
