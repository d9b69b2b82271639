// What must hold for every case whatever the rules decide, checked on one case at a time under each
// school asked for: the calculation as the calculate command runs it on a freshly started program,
// its exact division, its report read back line by line, a second run of the same case stage by
// stage, the division compared with the Hanafi school's for the same heirs, and the reasons of the
// lines and the working of the division, the reasons proved on sub-cases of the case.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/calculation.h"
#include "core/case_state.h"
#include "core/school.h"
#include "report/number_format.h"
#include "report/results_record.h"
#include "tools/sweep/case_space.h"
#include "tools/sweep/reason_proof.h"
#include "tools/sweep/report_lines.h"
#include "tools/sweep/school_table.h"

namespace nasibar::sweep {

enum class Assertion : std::size_t {
    Runs,
    PartsMakeTheWhole,
    NoNegativePart,
    WhoHasAPart,
    SoleHeir,
    FiniteNumbers,
    BaseBox,
    NumbersMissing,
    PresentHasLine,
    NoEmptyLine,
    AbsentHasNoLine,
    LineForms,
    ReportIsComposed,
    EveryPartOnALine,
    Percentages,
    Shares,
    Amounts,
    NoticeBox,
    Awl,
    Return,
    StagedRun,
    SchoolPositions,
    SchoolDifferences,
    EveryClassHasAReason,
    ExcludersPresent,
    ExcludersExclude,
    LowerersPresent,
    LowerersLower,
    CorrectedTotal,
    WholeShares,
};
inline constexpr std::size_t assertionCount = 30;

inline constexpr std::array<std::string_view, assertionCount> assertionNames{
    "nothing throws; the checks let every case through but the one with nothing chosen",
    "the parts of the classes and the treasury add up to exactly 1",
    "no part is negative, nor the treasury's",
    "a class has a part exactly when it is present, neither excluded nor left nothing (nor a woman "
    "taking the remainder when the fixed shares fill the estate)",
    "a class that takes the whole estate has it all, and no other class a line with numbers",
    "every number on a line is finite and not negative",
    "the base box is empty exactly when no line has numbers, else it holds the base",
    "no line with numbers only when a class takes the whole estate or the full siblings are alone",
    "every present class has its line, but where another class's line speaks for it",
    "no line but the first is empty",
    "no line for a class whose presence control is off; the treasury's only with its part",
    "every line is a verdict, alone or with its numbers in a line form",
    "the report box holds the composed lines, one for one, and the base box the composed base",
    "the lines with numbers carry the whole estate, the treasury's line the treasury's part",
    "the percentages add up to 100 less at most the cut digits",
    "the shares add up to the total counted against, less at most the cut digits; whole where a "
    "notice or a correction shows",
    "the amounts add up to the estate exactly where the lines carry it all; each line's within one "
    "fils of its exact part, each person's within one fils of the line's over its persons",
    "the notice box holds the division's notice and total, and the correction, with its labels, "
    "or nothing",
    "the awl exactly when the shares first counted exceed the whole, every share then scaled in "
    "proportion (but where the case is corrected)",
    "the return and the treasury only when the shares fall short of the whole; the return in "
    "proportion to the sharers' shares, the spouse keeping the spouse's; the treasury only beside "
    "a spouse alone",
    "the calculation run stage by stage gives the same record, division and boxes",
    "each school takes its own position where the case's heirs call for it",
    "every school's parts are the Hanafi ones but where the schools' table says they differ",
    "every present class has a reason with a text, and no absent class one",
    "every excluder a reason names is present and other than the class, and some are named "
    "exactly when the class is excluded",
    "the class is excluded when only the excluders its reason names and the class are present",
    "every heir a reason names as lowering the share is present and other than the class",
    "the class's part is never smaller once the heirs its reason names as lowering it are all "
    "taken away, and the heirs they exclude with them",
    "the corrected total is a whole multiple of the total the notice announces and of the one the "
    "shares count against, the smallest in which every person's shares are whole",
    "every person's shares are whole, the person's part of the corrected total, and with the "
    "treasury's add up to it",
};

// The first failing case of an assertion: the one with the fewest heirs, and of those the one
// that comes first in the order of the case numbers, then of the schools.
struct FirstFailure {
    CaseNumber number = 0;
    School school = School::Hanafi;
    int heirs = INT_MAX;
    std::string detail;  // what was found wrong

    bool isBefore(const FirstFailure& other) const {
        if (heirs != other.heirs) {
            return heirs < other.heirs;
        }
        return number != other.number ? number < other.number : school < other.school;
    }
};

// For one school and one bucket: the cases with the heirs of the row, and of them those whose
// parts differ from the Hanafi ones.
struct BucketCount {
    std::uint64_t cases = 0;
    std::uint64_t differing = 0;
};

struct Tally {
    std::uint64_t cases = 0;
    std::uint64_t stagedRuns = 0;  // cases run a second time, stage by stage
    std::array<std::uint64_t, assertionCount> failed{};
    std::array<FirstFailure, assertionCount> first{};
    std::array<std::array<BucketCount, bucketCount>, schoolCount> buckets{};

    void merge(const Tally& other);
    bool allPassed() const;
};

// The schools to sweep.
struct SchoolChoice {
    std::array<bool, schoolCount> chosen{true, true, true, true};
    bool has(School school) const { return chosen[static_cast<std::size_t>(school)]; }
};

// The workspace of one thread: the case's input, the calculations and results windows, each made
// fresh for every case.
class CaseChecker {
  public:
    // The stage-by-stage run is made where a notice or a correction shows, and compares the record,
    // the division and the notice box with the calculation's. With `compareReports` it is made for
    // every case and also writes its report, which must be the calculation's byte for byte.
    CaseChecker(SchoolChoice schools, bool compareReports)
        : schools_(schools), compareReports_(compareReports) {}

    // Every chosen school on case `n`, the Hanafi one first, which the others are compared with
    // (when the Hanafi school is not chosen it is calculated for the comparison alone).
    void check(CaseNumber n, Tally& tally);

  private:
    // Counts a failure; `detail` is called only when this case becomes the first failing one.
    template <typename Detail>
    void fail(Assertion a, Detail&& detail);

    // One school on the case; false for the case with nothing chosen, whose checks answer the
    // same in every school.
    bool checkSchool(School school);
    void checkDivision();
    void checkReport();
    void checkNotice();
    void checkStaged();
    void checkPositions();
    void compareWithHanafi();
    void checkReasons();
    void checkWorking();

    const SchoolChoice schools_;
    const bool compareReports_;
    const NumberFormat format_{};
    CaseInput input_;
    Calculation calculation_;
    Calculation staged_;
    ResultsRecord view_;
    ResultsRecord stagedView_;
    ReportLines lines_;
    std::optional<Division> hanafi_;  // the Hanafi division of the case, once calculated
    TableRows rows_;                  // the rows of the schools' table that the case calls for
    SubCases subCases_;               // the sub-cases that the reasons are checked on
    PerHeir<Fraction> first_{};       // the shares first counted, of the school's calculation
    Fraction counted_{0};             // and their sum

    CaseNumber number_ = 0;
    School school_ = School::Hanafi;
    int heirs_ = 0;
    Tally* tally_ = nullptr;
};

}  // namespace nasibar::sweep
