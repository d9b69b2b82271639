// The report box read back into its lines: whose verdict begins each line (a class's, or the
// public treasury's after every class's), and the shares, the percentage and the amount of a line
// with numbers. Nothing is allocated: the lines are views into the report box's text.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/case_state.h"

namespace nasibar::sweep {

// The order in which the report writes the classes' lines.
inline constexpr std::array<HeirKind, heirKindCount> reportOrder{
    HeirKind::Husband,
    HeirKind::Wife,
    HeirKind::Mother,
    HeirKind::PaternalSister,
    HeirKind::MaternalSister,
    HeirKind::Grandfather,
    HeirKind::PaternalGrandmother,
    HeirKind::Father,
    HeirKind::Son,
    HeirKind::PaternalBrother,
    HeirKind::FullBrother,
    HeirKind::FullSister,
    HeirKind::MaternalBrother,
    HeirKind::MaternalGrandmother,
    HeirKind::FullBrothersSon,
    HeirKind::PaternalBrothersSon,
    HeirKind::PaternalUncle,
    HeirKind::PaternalUnclesSon,
    HeirKind::Daughter,
    HeirKind::SonsSon,
    HeirKind::SonsDaughter,
};

// What is wrong with the form of a line, if anything.
enum class FormFault {
    None,
    NoClass,         // it begins with no class's verdict nor the treasury's, or out of order
    BrokenNumbers,   // the arrows, brackets and words around the numbers are not those of a form
    Separator,       // the arrow after the verdict is not the class's ("--->" for the father only)
    ExtraArrow,      // the son's daughter's extra arrow missing, or another class's line has one
    MissingAmount,   // a line with numbers but no amount
    LineBreakInside  // a lone carriage return or line feed within the line
};

struct ReportLine {
    std::string_view text;
    bool hasClass = false;
    HeirKind kind = HeirKind::Father;  // whose verdict begins the line, when hasClass
    bool treasury = false;             // the public treasury's line
    bool withNumbers = false;          // an arrow follows the verdict
    bool numbersRead = false;          // the numbers were read (the form around them is whole)
    bool hasAmount = false;            // every line with numbers has one
    double shares = 0.0;
    double percentage = 0.0;
    double amount = 0.0;
    std::string_view sharesText;  // the numbers as the line writes them
    std::string_view percentageText;
    std::string_view amountText;
    FormFault fault = FormFault::None;
};

struct ReportLines {
    static constexpr std::size_t capacity = 64;

    bool firstLineEmpty = true;  // the box's text begins with a line break (or is empty)
    bool tooMany = false;        // more lines than `capacity`; the rest are not read
    std::size_t size = 0;
    std::array<ReportLine, capacity> lines{};

    const ReportLine* begin() const { return lines.data(); }
    const ReportLine* end() const { return lines.data() + size; }
};

// Splits `report` (the report box's text, "\r\n" before every line) into its lines, finds for each
// the class whose verdict in `state` begins it, walking the classes in the report's order and then
// the public treasury, and reads the numbers of the lines that have them.
void readReport(std::string_view report, const CaseState& state, ReportLines& out);

// The text of a number as the report writes it (digits, a point, an exponent), as a double: the
// whole text as std::from_chars reads it ("nan", "inf" and a minus sign included, so that the
// assertions see such numbers); false when the text is no number or has more after it.
bool readNumber(std::string_view text, double& value);

}  // namespace nasibar::sweep
