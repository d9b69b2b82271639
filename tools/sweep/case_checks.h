// What must hold for every case whatever the rules decide, checked on one case at a time: the
// calculation as the calculate command runs it on a freshly started program, its report read back
// line by line, and a second run of the same case stage by stage for the first count of the shares.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/case_state.h"
#include "report/number_format.h"
#include "report/results_record.h"
#include "tools/sweep/case_space.h"
#include "tools/sweep/report_lines.h"

namespace nasibar::sweep {

enum class Assertion : std::size_t {
    Runs,
    FiniteNumbers,
    SoleHeirAlone,
    BaseBox,
    NumbersMissing,
    PresentHasLine,
    NoEmptyLine,
    AbsentHasNoLine,
    Percentages,
    Amounts,
    AwlFromFirstCount,
    LineForms,
    AwlNotice,
    StagedRun,
};
inline constexpr std::size_t assertionCount = 14;

inline constexpr std::array<std::string_view, assertionCount> assertionNames{
    "nothing throws; the checks let every case through but the one with nothing chosen",
    "every number on a line is finite and not negative",
    "a class takes the whole estate: no line with numbers for another class",
    "the base box is empty exactly when no line has numbers, else it holds the base",
    "no line with numbers only when a class takes the whole estate or the full siblings are alone",
    "every present class has its line, but where another class's line speaks for it",
    "no line but the first is empty",
    "no line for a class whose presence control is off",
    "percentages add up to at most 100 (+0.001); with the awl notice to 100 less the cut digits",
    "the amounts add up to at most the estate (+ the cut digits)",
    "the awl notice shows only when the first count of the shares exceeds the base",
    "every line is a class's verdict, alone or with its numbers in a line form",
    "the awl box holds the notice and the total above the base with both labels, or nothing",
    "the calculation run stage by stage leaves the same case record as runCalculation",
};

// The first failing case of an assertion: the one with the fewest heirs, and of those the one
// that comes first in the order of the case numbers.
struct FirstFailure {
    CaseNumber number = 0;
    int heirs = INT_MAX;
    std::string detail;  // what was found wrong

    bool isBefore(int otherHeirs, CaseNumber otherNumber) const {
        return heirs < otherHeirs || (heirs == otherHeirs && number < otherNumber);
    }
};

struct Tally {
    std::uint64_t cases = 0;
    std::uint64_t stagedRuns = 0;  // cases run a second time, stage by stage
    std::array<std::uint64_t, assertionCount> failed{};
    std::array<FirstFailure, assertionCount> first{};

    void merge(const Tally& other);
    bool allPassed() const;
};

// The workspace of one thread: the case's input, two case records and two results windows, each
// made fresh for every case.
class CaseChecker {
  public:
    // The stage-by-stage run, which gives the first count of the shares, is made where the awl
    // notice shows, and its case record compared with the calculation's (the report is written from
    // the record alone). With `compareReports` it is made for every case and also writes its
    // report, which must be the calculation's byte for byte.
    explicit CaseChecker(bool compareReports) : compareReports_(compareReports) {}

    void check(CaseNumber n, Tally& tally);

  private:
    // Counts a failure; `detail` is called only when this case becomes the first failing one.
    template <typename Detail>
    void fail(Assertion a, Detail&& detail);

    // The stage-by-stage run; false when it throws or does not agree with the calculation.
    bool runStaged(CaseValue& firstCount, CaseValue& firstBase);
    std::string stagedDifference() const;
    // The assertions on the report and the boxes; true when the awl notice shows.
    bool checkReport();

    const bool compareReports_;
    const NumberFormat format_{};
    CaseInput input_;
    CaseState state_;
    CaseState staged_;
    ResultsRecord view_;
    ResultsRecord stagedView_;
    ReportLines lines_;

    CaseNumber number_ = 0;
    int heirs_ = 0;
    Tally* tally_ = nullptr;
};

}  // namespace nasibar::sweep
