#include "calculation/printed_case.h"

#include <utility>

#include "calculation/calculation.h"
#include "core/checks.h"
#include "report/report.h"

namespace nasibar {

namespace {

using enum HeirKind;

constexpr std::string_view treasuryName = "بيت مال المسلمين";

// A text without its leading and trailing blanks, and each run of blanks inside it made one.
std::string tidied(std::string_view text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ') {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) {
            out += ' ';
        }
        blank = false;
        out += c;
    }
    return out;
}

}  // namespace

std::string printedCaption(HeirKind kind) {
    return tidied(catalogueRow(kind).caption);
}

PrintedCase printedCase(const CaseInput& input, const NumberFormat& format) {
    PrintedCase printed;
    if (const auto message = checkCaseInput(input)) {
        printed.message = std::string(*message);
        return printed;
    }
    const Calculation calculation = calculate(input, format);
    const ComposedReport& report = calculation.report;

    printed.estate = input.estate;
    printed.school = std::string(schoolRow(input.school).arabicName);

    double amountsSum = 0;
    bool anyAmount = false;
    for (const ReportLine& line : report.lines) {
        PrintedLine row{
            .kind = line.kind, .verdict = tidied(line.verdict), .withNumbers = line.withNumbers};
        int count = 1;
        if (line.kind) {
            row.name = std::string(catalogueRow(*line.kind).name);
            row.classes = {*line.kind};
            row.heir = printedCaption(*line.kind);
            count = input.persons(*line.kind);
            // The classes whose part the line carries: the maternal sisters on the maternal
            // brothers' line, the maternal grandmother on the paternal one's, the full sisters
            // on the full brothers' verdict when they are alone together.
            for (const HeirKind other : allHeirKinds) {
                if (lineThatSpeaksFor(calculation.state, input, other) == *line.kind) {
                    row.classes.push_back(other);
                    row.heir += " و" + printedCaption(other);
                    count += input.persons(other);
                }
            }
        } else {
            row.name = "Treasury";
            row.heir = std::string(treasuryName);
        }
        if (line.withNumbers) {
            row.count = std::to_string(count);
            row.shares = line.shares;
            row.percentage = line.percentage;
            row.amount = line.amount;
            if (line.amountValue) {
                row.amountValue = *line.amountValue;
                row.amountPerPerson = realText(*line.amountValue / count, format);
                amountsSum += *line.amountValue;
                anyAmount = true;
                printed.chart.push_back(
                    {row.heir, line.amount, line.percentage, *line.amountValue});
            }
        }
        // The case lists the ticked classes in the order of the table's rows.
        for (const HeirKind kind : row.classes) {
            const bool countBox = catalogueRow(kind).hasCountBox();
            printed.heirs.push_back(
                {kind, printedCaption(kind), countBox ? input.count[kind] : "1"});
        }
        printed.lines.push_back(std::move(row));
    }
    printed.chartEstate = estateValue(input.estate);

    printed.base = report.baseBox;
    printed.awlNotice = tidied(noticeText(calculation.division));
    if (anyAmount) {
        printed.amountsSum = realText(amountsSum, format);
    }

    printed.notes = {std::string(notes::base), std::string(notes::terms)};
    if (calculation.division.awl()) {
        printed.notes.emplace_back(notes::awl);
    } else if (calculation.division.radd()) {
        printed.notes.emplace_back(notes::radd);
    }
    return printed;
}

}  // namespace nasibar
