// Exact numbers: a part of the estate is a fraction, never a float.
//
// The fractions of the division have small terms (the base of a problem is at most 36, and its
// splits among persons multiply it by a few hundred at most), but they are kept in checked 128-bit
// integers: an overflow, should one ever happen, throws instead of giving a wrong part.
#pragma once

#include <string>

#include <boost/multiprecision/cpp_int.hpp>
#include <boost/rational.hpp>

namespace nasibar {

using Whole = boost::multiprecision::checked_int128_t;
using Fraction = boost::rational<Whole>;

// The largest whole number not above `value`.
Whole floorOf(const Fraction& value);

// Lowest terms as "p/q", or "p" for a whole number: "3/8", "1", "0".
std::string fractionText(const Fraction& value);

// The decimal digits of a whole number, "-" in front when it is negative.
std::string wholeText(const Whole& value);

// The least common multiple of two whole numbers above zero.
Whole leastCommonMultiple(const Whole& a, const Whole& b);

}  // namespace nasibar
