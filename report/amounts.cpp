/*
 * Does the report's money arithmetic in whole fils held as big integers, so that rounding happens
 * only at chosen divisions. estateFils supplies the estate that shareOutFils splits, perPersonFils
 * divides one such amount again, and filsText or filsValue turns an amount into output. The
 * functions share no state.
 */
#include "report/amounts.h"

#include <algorithm>
#include <numeric>

namespace nasibar {

namespace {

constexpr int filsPerDinar = 1000;

Fils toFils(const Whole& value) {
    return Fils(value);
}

}  // namespace

Fils estateFils(std::string_view estateDigits) {
    // Read as decimal digits whatever they begin with: the library would take a leading 0 for
    // an octal number.
    while (estateDigits.size() > 1 && estateDigits.front() == '0') {
        // The last digit stays, so "000" ends as "0" and "007" as "7".
        estateDigits.remove_prefix(1);
    }
    if (estateDigits.empty()) {
        return 0;
    }
    return Fils(std::string(estateDigits)) * filsPerDinar;
}

std::vector<Fils> shareOutFils(const Fils& estate, const std::vector<Fraction>& parts) {
    const std::size_t n = parts.size();
    std::vector<Fils> fils(n);
    std::vector<Fils> left(n);  // what each part leaves over its floor, over its denominator
    Fraction sum{0};
    Fils floors = 0;
    // An estate of 1000 fils in three parts of 1/3 gives floors of 333, each with 1 left over 3;
    // whole is 1000, so spare is 1 and the first part ends at 334.
    for (std::size_t i = 0; i < n; ++i) {
        const Fils exact = estate * toFils(parts[i].numerator());
        const Fils denominator = toFils(parts[i].denominator());
        fils[i] = exact / denominator;
        left[i] = exact % denominator;
        floors += fils[i];
        sum += parts[i];
    }
    const Fils whole = estate * toFils(sum.numerator()) / toFils(sum.denominator());
    Fils spare = whole - floors;
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The largest fraction left first: a/b before c/d when a·d > c·b.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return left[a] * toFils(parts[b].denominator()) > left[b] * toFils(parts[a].denominator());
    });
    for (const std::size_t i : order) {
        if (spare <= 0) {
            break;
        }
        // spare is the whole part of the summed leftovers, so it is below the number of nonzero
        // ones and a single pass hands it all out.
        if (left[i] != 0) {
            fils[i] += 1;
            spare -= 1;
        }
    }
    return fils;
}

Fils perPersonFils(const Fils& lineFils, int persons) {
    const Fils count = persons;
    // 5 fils among 2 persons give (10 + 2) / 4 = 3. A count of 0 would divide by zero.
    return (2 * lineFils + count) / (2 * count);
}

std::string filsText(const Fils& fils, const NumberFormat& format) {
    const Fils dinars = fils / filsPerDinar;
    const int rest = static_cast<int>(fils % filsPerDinar);
    std::string text = dinars.str();
    if (rest != 0) {
        // A rest of 50 becomes "1050", then "050", and the loop leaves "05".
        std::string decimals = std::to_string(rest + filsPerDinar).substr(1);
        while (decimals.back() == '0') {
            decimals.pop_back();
        }
        text += format.decimalSeparator;
        text += decimals;
    }
    return text;
}

double filsValue(const Fils& fils) {
    return static_cast<double>(fils) / filsPerDinar;
}

}  // namespace nasibar
