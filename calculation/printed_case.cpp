#include "calculation/printed_case.h"

#include <array>
#include <utility>

#include "calculation/calculation.h"
#include "core/checks.h"
#include "report/report.h"
#include "report/results_record.h"

namespace nasibar {

namespace {

using enum HeirKind;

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

// A class that the report gives no line of its own when it shares a portion with another: the
// line of the other class is then for both (the maternal brothers' line carries the maternal
// siblings' third, the paternal grandmother's the grandmothers' third, and the full brothers'
// verdict names the full sisters when they are alone together).
struct SharedLine {
    HeirKind joined;
    HeirKind line;
};
constexpr std::array sharedLines{
    SharedLine{MaternalSister, MaternalBrother},
    SharedLine{MaternalGrandmother, PaternalGrandmother},
    SharedLine{FullSister, FullBrother},
};

// How many persons a ticked class is: its count, or one without a count box; nothing when its
// count box holds no whole number above zero (a pasted number of wives).
std::optional<int> persons(const CaseInput& input, HeirKind kind) {
    if (!catalogueRow(kind).hasCountBox()) {
        return 1;
    }
    const std::string& count = input.count[kind];
    if (count.empty() || count.size() > 2) {
        return std::nullopt;
    }
    const double value = digitsValue(count);
    if (!(value >= 1)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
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

    // The stages of runCalculation, the report composed into its pieces instead of written into
    // the results window.
    CaseState state{};
    ResultsRecord record{};
    startCase(input, state, record);
    decideShares(input, state);
    settleShares(input, state, record);
    const ComposedReport report = composeReport(state, input, format);

    printed.estate = input.estate;

    PerHeir<bool> hasLine{};
    for (const ReportLine& line : report.lines) {
        hasLine[line.kind] = true;
    }

    CaseValue amountsSum = CaseValue::integer(0);
    bool anyAmount = false;
    for (const ReportLine& line : report.lines) {
        PrintedLine row{.kind = line.kind,
                        .classes = {line.kind},
                        .heir = printedCaption(line.kind),
                        .verdict = tidied(line.verdict),
                        .withNumbers = line.withNumbers};
        std::optional<int> count = persons(input, line.kind);
        for (const SharedLine& shared : sharedLines) {
            if (shared.line == line.kind && input.isPresent(shared.joined) &&
                !hasLine[shared.joined]) {
                row.classes.push_back(shared.joined);
                row.heir += " و" + printedCaption(shared.joined);
                const std::optional<int> joined = persons(input, shared.joined);
                count = count && joined ? std::optional<int>(*count + *joined) : std::nullopt;
            }
        }
        if (line.withNumbers) {
            row.count = count ? numberText(CaseValue::integer(*count), format)
                              : tidied(input.count[line.kind]);
            row.shares = line.shares;
            row.percentage = line.percentage;
            row.amount = line.amount;
            printed.chartUnstated = printed.chartUnstated || line.amountValue.isUnset();
            if (!line.amountValue.isUnset()) {
                row.amountValue = line.amountValue.toDouble();
                if (count) {
                    row.amountPerPerson =
                        numberText(quotient(line.amountValue, CaseValue::integer(*count)), format);
                }
                amountsSum = amountsSum + line.amountValue;
                anyAmount = true;
                printed.chart.push_back(
                    {row.heir, line.amount, line.percentage, line.amountValue.toDouble()});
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
    printed.awlNotice = tidied(record.awl);
    if (anyAmount) {
        printed.amountsSum = numberText(amountsSum, format);
    }

    printed.notes = {std::string(notes::base), std::string(notes::terms)};
    if (record.awlLabelsVisible) {
        printed.notes.emplace_back(notes::awl);
    }
    return printed;
}

}  // namespace nasibar
