/*
 * Runs one numbered case under the chosen schools and holds each answer against rules that are
 * tested on the finished division, the text of the results window, the notice, the reasons and the
 * working. CaseChecker::check builds the input once for the case; checkSchool runs the calculation
 * and then the single checks, which read the members it has just filled. The Hanafi division is
 * kept within a case so that the other schools can be compared with it. A broken rule does not end
 * the checking: fail counts it in the Tally and keeps the details of the first failing case, and
 * merge joins several tallies into one.
 */
#include "tools/sweep/case_checks.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "core/checks.h"
#include "core/fraction.h"
#include "core/working.h"
#include "report/reasons.h"
#include "report/report.h"
#include "tools/sweep/school_table.h"

namespace nasibar::sweep {

using K = HeirKind;
using ComposedLine = nasibar::ReportLine;  // a line as the report composed it

namespace {

// A number on a line is cut to three decimals: each line may lose up to a thousandth of a share
// and of a per cent.
constexpr double cutDigit = 0.001;

std::string text(double value) {
    char buffer[32];
    // to_chars writes the shortest digits that read back as the same double, whatever the locale,
    // and these fit in 32 characters. It adds no terminating zero, so the string is built from the
    // two pointers.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string name(HeirKind kind) {
    return std::string(catalogueRow(kind).name);
}

std::string inQuotes(std::string_view line) {
    return "\"" + std::string(line) + "\"";
}

bool isSpouse(HeirKind kind) {
    return kind == K::Husband || kind == K::Wife;
}

// The results windows show the same in every box and label.
bool sameBoxes(const ResultsRecord& a, const ResultsRecord& b) {
    // A field left out here can change in a refused case without checkSchool noticing, so a new
    // box or label of the results window belongs in this comparison.
    return a.report == b.report && a.base == b.base && a.awl == b.awl &&
           a.awlLabelsVisible == b.awlLabelsVisible &&
           a.returnLabelsVisible == b.returnLabelsVisible;
}

// The class whose line carries a class's part when the class has none of its own.
std::optional<HeirKind> speakerFor(const CaseState& state, const CaseInput& input, HeirKind kind,
                                   bool siblingsAlone) {
    const HeirResult& h = state.heir(kind);
    // An empty answer means that the class must have a line of its own, or is absent. A sole heir
    // and an excluded class get no speaker, because their verdicts have to stand on their own
    // lines.
    if (!input.isPresent(kind) || h.soleHeir || h.blocked) {
        return std::nullopt;
    }
    if (kind == K::MaternalSister && state.maternalSiblingsShareThird) {
        return K::MaternalBrother;
    }
    if (kind == K::MaternalGrandmother && state.grandmothersShareSixth) {
        return K::PaternalGrandmother;
    }
    if (kind == K::FullSister && siblingsAlone) {
        return K::FullBrother;
    }
    return std::nullopt;
}

// The classes that share one fixed share between them count as one sharer: the maternal brothers
// and sisters (their third), the two grandmothers (their sixth).
HeirKind sharerOf(HeirKind kind) {
    // Joined under one key, the pair can be compared as a whole in checkNotice, whichever of the
    // two holds the fixed share and however the part is divided between them.
    switch (kind) {
        case K::MaternalSister:
            return K::MaternalBrother;
        case K::MaternalGrandmother:
            return K::PaternalGrandmother;
        default:
            return kind;
    }
}

// (A sum of fractions reduces at every step: the zeros, most of the parts, are left out.)
PerHeir<Fraction> bySharer(const PerHeir<Fraction>& parts) {
    PerHeir<Fraction> joined{};
    for (const HeirKind kind : allHeirKinds) {
        if (parts[kind] != 0) {
            joined[sharerOf(kind)] += parts[kind];
        }
    }
    return joined;
}

Fraction sumOf(const PerHeir<Fraction>& parts) {
    Fraction sum{0};
    for (const Fraction& part : parts) {
        // The zeros are skipped to save the reductions, as in bySharer; the sum is exact either
        // way.
        if (part != 0) {
            sum += part;
        }
    }
    return sum;
}

const char* faultText(FormFault fault) {
    switch (fault) {
        case FormFault::None:
            return "";
        case FormFault::NoClass:
            return "begins with no class's verdict (in the report's order) nor the treasury's";
        case FormFault::BrokenNumbers:
            return "the pieces around its numbers are not those of a line form";
        case FormFault::Separator:
            return "the arrow after the verdict is not the class's";
        case FormFault::ExtraArrow:
            return "the son's daughter's extra arrow is missing or out of place";
        case FormFault::MissingAmount:
            return "no amount";
        case FormFault::LineBreakInside:
            return "a line break within the line";
    }
    return "";
}

// consumeTotal compares these words byte for byte, so their blanks count: one before the words and
// two after them, ahead of the number.
std::string_view noticeWords(Notice notice) {
    switch (notice) {
        case Notice::None:
            return {};
        case Notice::Awl:
            return " وعالت إلى  ";
        case Notice::Return:
            return " ورُدّت إلى  ";
        case Notice::ReturnCorrected:
            return " ورُدّت فصحّت من  ";
    }
    return {};
}
constexpr std::string_view correctionWords = " وصحّت من  ";

// `words` then the digits of `total`, removed from the front of `box`.
bool consumeTotal(std::string_view& box, std::string_view words, const Whole& total) {
    if (!box.starts_with(words)) {
        return false;
    }
    box.remove_prefix(words.size());
    const std::size_t digits = box.find_first_not_of("0123456789");
    // Takes the whole run of digits before comparing, so that a total of 24 is not found at the
    // start of "240". When the digits reach the end of the box the position is npos and substr
    // takes the rest.
    const std::string_view number = box.substr(0, digits);
    if (number.empty() || number != wholeText(total)) {
        return false;
    }
    box.remove_prefix(number.size());
    return true;
}

// Which part of two calculations differs first, or nothing.
std::optional<std::string> difference(const Calculation& a, const Calculation& b, bool withReport) {
    // Answers with the first difference in the order of the classes, then the division's totals,
    // then the grandfather's options, so the text names one place to look and not all of them.
    for (const HeirKind kind : allHeirKinds) {
        const HeirResult& x = a.state.heir(kind);
        const HeirResult& y = b.state.heir(kind);
        const auto field = [&](const char* what) { return name(kind) + "." + what; };
        if (x.verdict != y.verdict || x.verdictWithReturn != y.verdictWithReturn) {
            return field("verdict");
        }
        if (x.fixedShare != y.fixedShare) {
            return field("fixedShare");
        }
        if (x.soleHeir != y.soleHeir || x.blocked != y.blocked || x.residuary != y.residuary ||
            x.nothingLeft != y.nothingLeft || x.fixedAndResiduary != y.fixedAndResiduary ||
            x.withGrandfather != y.withGrandfather) {
            return field("flags");
        }
        if (a.division.parts[kind] != b.division.parts[kind]) {
            return "the part of " + name(kind);
        }
    }
    const Division& x = a.division;
    const Division& y = b.division;
    if (x.treasury != y.treasury || x.base != y.base || x.total != y.total ||
        x.notice != y.notice || x.corrected != y.corrected || x.soleHeir != y.soleHeir) {
        return std::string("the division's treasury, base, totals or notice");
    }
    // Whether both have the options is settled first; the members are then read only when both are
    // there.
    if (x.grandfather.has_value() != y.grandfather.has_value() ||
        (x.grandfather && (x.grandfather->taken != y.grandfather->taken ||
                           x.grandfather->value != y.grandfather->value ||
                           x.grandfather->onlySixthLeft != y.grandfather->onlySixthLeft))) {
        return std::string("the grandfather's options");
    }
    // Only the number of lines is compared here; checkStaged compares the text of the boxes.
    if (withReport && a.report.lines.size() != b.report.lines.size()) {
        return std::string("the number of report lines");
    }
    return std::nullopt;
}

}  // namespace

void Tally::merge(const Tally& other) {
    cases += other.cases;
    stagedRuns += other.stagedRuns;
    for (std::size_t a = 0; a < assertionCount; ++a) {
        failed[a] += other.failed[a];
        // The other tally's first failure means something only when its count is above zero. A
        // tally without a failure holds a default FirstFailure, which must come after every real
        // one in the order of isBefore; fail relies on the same.
        if (other.failed[a] != 0 && other.first[a].isBefore(first[a])) {
            first[a] = other.first[a];
        }
    }
    for (std::size_t s = 0; s < schoolCount; ++s) {
        for (std::size_t b = 0; b < bucketCount; ++b) {
            buckets[s][b].cases += other.buckets[s][b].cases;
            buckets[s][b].differing += other.buckets[s][b].differing;
        }
    }
}

// Also true for a tally that has seen no case, so a caller who needs proof of work must look at
// the number of cases too.
bool Tally::allPassed() const {
    for (const std::uint64_t f : failed) {
        if (f != 0) {
            return false;
        }
    }
    return true;
}

// Counts the failure and keeps it if it comes before the one recorded for the same assertion.
// `detail` is called only in that case, so a check can pass a lambda that builds a long text
// without paying for it at each failure. The count is of failures, not of cases: an assertion such
// as Amounts can fail for several lines of one case.
template <typename Detail>
void CaseChecker::fail(Assertion a, Detail&& detail) {
    const auto i = static_cast<std::size_t>(a);
    ++tally_->failed[i];
    FirstFailure& first = tally_->first[i];
    const FirstFailure candidate{number_, school_, heirs_, {}};
    if (candidate.isBefore(first)) {
        first = candidate;
        first.detail = detail();
    }
}

void CaseChecker::check(CaseNumber n, Tally& tally) {
    number_ = n;
    heirs_ = heirCount(n);
    // Set before anything is run, because fail writes through this pointer.
    tally_ = &tally;
    // The school given here is a starting value: checkSchool writes its own into the input before
    // it runs.
    input_ = caseInput(n, School::Hanafi);  // each school's, but for the school
    // The rows are worked out once and serve the position check and the buckets of every school of
    // this case.
    rows_ = tableRows(input_);
    // Without the reset a case whose Hanafi run fails would be compared with the division of the
    // case before it.
    hanafi_.reset();
    for (const SchoolRow& row : schoolCatalogue) {
        if (schools_.has(row.school)) {
            if (!checkSchool(row.school)) {
                return;  // nothing chosen: one school is enough to see the checks answer
            }
        } else if (row.school == School::Hanafi && heirs_ != 0) {
            // The Hanafi division alone, for the other schools to be compared with.
            try {
                hanafi_ = calculate(input_, format_).division;
            } catch (...) {
                // fail records the school in school_, so it has to name the one that was run here.
                // hanafi_ stays empty after a throw, and the comparisons with it are then skipped.
                school_ = School::Hanafi;
                fail(Assertion::Runs, [] { return std::string("throws"); });
            }
        }
    }
}

// Runs the case for one school and tests the result. The answer is false only when no heir is
// chosen, which tells check to leave out the remaining schools; a failed case still answers true,
// so that the other schools get their turn.
bool CaseChecker::checkSchool(School school) {
    school_ = school;
    ++tally_->cases;
    input_.school = school;

    // A freshly started program (runCalculation writes every field of the calculation anew).
    view_ = ResultsRecord{};

    std::optional<std::string_view> message;
    try {
        message = runCalculation(input_, calculation_, view_, format_);
    } catch (const std::exception& e) {
        fail(Assertion::Runs, [&] { return std::string("throws: ") + e.what(); });
        return heirs_ != 0;
    } catch (...) {
        fail(Assertion::Runs, [] { return std::string("throws"); });
        return heirs_ != 0;
    }
    // With nothing chosen at all the first check answers, and the results window stays as it was.
    if (heirs_ == 0) {
        // An empty optional differs from the expected message too, so a case let through without
        // heirs fails here as well as one with the wrong message.
        if (message != messages::nothingChosen || !sameBoxes(view_, ResultsRecord{})) {
            fail(Assertion::Runs, [&] {
                return message ? "nothing chosen: the checks answer " + inQuotes(*message)
                               : std::string("nothing chosen, yet the checks let it through");
            });
        }
        return false;
    }
    // With at least one heir the input is expected to pass the checks, so a message is itself the
    // failure, and there is no division to test further.
    if (message) {
        fail(Assertion::Runs, [&] { return "the checks answer " + inQuotes(*message); });
        return true;
    }

    // The shares first counted: the fixed shares of the rule sections, and the grandfather's sixth
    // when the sharers leave him a sixth or less.
    for (const HeirKind kind : allHeirKinds) {
        first_[kind] = calculation_.state.heir(kind).fixedShare;
    }
    // The sixth is put among the shares first counted because the awl is judged by their sum. With
    // the sharers at 11/12 the grandfather's sixth makes 13/12, above 1, and checkNotice then
    // expects an awl.
    const auto& grandfather = calculation_.division.grandfather;
    if (grandfather && grandfather->onlySixthLeft) {
        first_[K::Grandfather] = Fraction(1, 6);
    }
    counted_ = sumOf(first_);

    checkDivision();
    checkReport();
    checkNotice();
    // Without compareReports_ the second run is kept to the cases that have something to show in
    // the notice box.
    if (compareReports_ || calculation_.division.notice != Notice::None ||
        calculation_.division.corrected != 0) {
        checkStaged();
    }
    checkPositions();
    checkReasons();
    checkWorking();
    if (school == School::Hanafi) {
        // Kept after the checks whether or not they passed; a school reached before this has no
        // Hanafi division yet and is not compared.
        hanafi_ = calculation_.division;
    } else if (hanafi_) {
        compareWithHanafi();
    }
    return true;
}

void CaseChecker::checkDivision() {
    const Division& d = calculation_.division;
    const CaseState& state = calculation_.state;

    // The fractions are exact, so the comparison with 1 needs no tolerance.
    const Fraction whole = sumOf(d.parts) + d.treasury;
    if (whole != 1) {
        fail(Assertion::PartsMakeTheWhole,
             [&] { return "the parts and the treasury add up to " + fractionText(whole); });
    }

    for (const HeirKind kind : allHeirKinds) {
        if (d.parts[kind].numerator() < 0) {  // the denominator is always above 0
            fail(Assertion::NoNegativePart, [&] { return partText(kind, d.parts[kind]); });
            break;
        }
    }
    if (d.treasury.numerator() < 0) {
        fail(Assertion::NoNegativePart, [&] { return "the treasury " + fractionText(d.treasury); });
    }

    // The women who take the remainder with a brother or beside daughters are left nothing, as the
    // residuaries are, when the fixed shares fill the estate; the rules leave them their sentence.
    const auto residuaryWoman = [&](HeirKind kind) {
        // Take a husband with 1/2, a full sister with 1/2 and a paternal sister beside her
        // brother: the fixed shares make 1, the paternal sister has none of her own, and her part
        // of 0 is accepted although she is not marked as left nothing.
        return (kind == K::Daughter || kind == K::SonsDaughter || kind == K::FullSister ||
                kind == K::PaternalSister) &&
               first_[kind] == 0 && counted_ >= 1;
    };
    for (const HeirKind kind : allHeirKinds) {
        const HeirResult& h = state.heir(kind);
        const bool heir = input_.isPresent(kind) && !h.blocked && !h.nothingLeft;
        // Tested in both directions: a part without being an heir fails, and so does an heir
        // without a part, save for the women above. An heir here is a class that is present, not
        // excluded and not left nothing.
        if ((d.parts[kind] != 0) != heir && !(heir && residuaryWoman(kind))) {
            fail(Assertion::WhoHasAPart, [&] {
                const char* why = heir                      ? "an heir"
                                  : !input_.isPresent(kind) ? "absent"
                                  : h.blocked               ? "excluded"
                                                            : "left nothing";
                return name(kind) + " is " + why + ", yet has " + fractionText(d.parts[kind]);
            });
            break;
        }
    }

    // A class that takes the whole estate: the division says so and gives it the whole.
    std::optional<HeirKind> soleHeir;
    for (const HeirKind kind : allHeirKinds) {
        // The mark alone is not enough: the class must also hold the whole estate in the division,
        // which is the second half of the test below.
        if (state.heir(kind).soleHeir && d.parts[kind] == 1) {
            soleHeir = kind;
        }
    }
    bool anySoleHeir = false;
    for (const HeirKind kind : allHeirKinds) {
        anySoleHeir = anySoleHeir || state.heir(kind).soleHeir;
    }
    if (anySoleHeir != d.soleHeir || (anySoleHeir && !soleHeir)) {
        fail(Assertion::SoleHeir, [&] {
            return std::string(d.soleHeir ? "the division has a sole heir"
                                          : "the division has no sole heir") +
                   (anySoleHeir ? ", a class is marked as one" : ", no class is marked as one") +
                   (anySoleHeir && !soleHeir ? ", and none of them has the whole estate" : "");
        });
    }
}

void CaseChecker::checkReport() {
    const CaseState& state = calculation_.state;
    const Division& d = calculation_.division;
    const ComposedReport& composed = calculation_.report;
    // The lines are read back from the text of the box and not taken from the composed report, so
    // that the two can be compared further down. The pointers and views of this method into lines_
    // hold until the next reading.
    readReport(view_.report, state, lines_);

    const auto present = [&](HeirKind kind) { return input_.isPresent(kind); };
    // One pass over the lines: which classes have one, and the first line that is empty, that is
    // not in a line form, or that carries a number not finite or negative.
    PerHeir<bool> hasLine{};
    int treasuryLines = 0;
    int linesWithNumbers = 0;
    double percentages = 0.0;
    double shares = 0.0;
    bool sharesWhole = true;
    const ReportLine* empty = nullptr;
    const ReportLine* malformed = nullptr;
    const ReportLine* badNumber = nullptr;
    // isfinite is false for infinities and for NaN; a test for a negative value alone would let a
    // NaN through.
    const auto bad = [](double v) { return !std::isfinite(v) || v < 0.0; };
    for (const ReportLine& line : lines_) {
        if (line.hasClass) {
            hasLine[line.kind] = true;
        }
        treasuryLines += line.treasury ? 1 : 0;
        if (line.text.empty()) {
            // The conditional keeps the line found first, which makes the failure text the same
            // from run to run.
            empty = empty ? empty : &line;
        } else if (line.fault != FormFault::None) {
            malformed = malformed ? malformed : &line;
        }
        if (line.withNumbers) {
            ++linesWithNumbers;
        }
        // A line whose numbers could not be read adds nothing to the sums; it is reported through
        // its fault, and the sums below may then fail as well.
        if (line.numbersRead) {
            percentages += line.percentage;
            shares += line.shares;
            sharesWhole = sharesWhole && line.shares == std::floor(line.shares);
            if (bad(line.shares) || bad(line.percentage) || (line.hasAmount && bad(line.amount))) {
                badNumber = badNumber ? badNumber : &line;
            }
        }
    }
    if (!lines_.firstLineEmpty || lines_.tooMany) {
        fail(Assertion::LineForms, [&] {
            return std::string(lines_.tooMany ? "more lines than the reading holds"
                                              : "the report box does not begin with a line break");
        });
    }
    if (empty && empty != lines_.begin()) {
        fail(Assertion::NoEmptyLine, [] { return std::string("an empty line"); });
    }
    if (malformed) {
        fail(Assertion::LineForms,
             [&] { return inQuotes(malformed->text) + ": " + faultText(malformed->fault); });
    }
    if (badNumber) {
        fail(Assertion::FiniteNumbers, [&] { return inQuotes(badNumber->text); });
    }

    // The report box and the base box are what the report composed: line for line the same class
    // (or the treasury), verdict and numbers. (With the fixed pieces of a line form around them,
    // which LineForms asks for, that is the same text.)
    bool sameLines = lines_.size == composed.lines.size();
    // The sizes are compared first, so the index stays within both lists, and the loop ends at the
    // first line that differs.
    for (std::size_t i = 0; sameLines && i < composed.lines.size(); ++i) {
        const ComposedLine& c = composed.lines[i];
        const ReportLine& read = lines_.lines[i];
        // With numbers, the text must begin with the verdict and each number must match as text.
        // Without numbers, the same beginning and the same length together mean that the line is
        // the verdict and nothing more.
        sameLines =
            read.hasClass == c.kind.has_value() && read.treasury == !c.kind &&
            (!c.kind || read.kind == *c.kind) && read.withNumbers == c.withNumbers &&
            read.text.starts_with(c.verdict) &&
            (c.withNumbers ? read.numbersRead && read.sharesText == c.shares &&
                                 read.percentageText == c.percentage && read.amountText == c.amount
                           : read.text.size() == c.verdict.size());
    }
    if (!sameLines || view_.base != composed.baseBox) {
        fail(Assertion::ReportIsComposed, [&] {
            return !sameLines ? "the report box has " + std::to_string(lines_.size) +
                                    " lines, the report composed " +
                                    std::to_string(composed.lines.size()) +
                                    ", and they differ (in class, verdict or numbers)"
                              : "the base box holds " + inQuotes(view_.base) + ", the report " +
                                    inQuotes(composed.baseBox);
        });
    }

    // A class that takes the whole estate leaves no line with numbers to another.
    std::optional<HeirKind> soleHeir;  // the first in the order of the catalogue
    for (const HeirKind kind : allHeirKinds) {
        if (state.heir(kind).soleHeir) {
            soleHeir = kind;
            break;
        }
    }
    if (soleHeir) {
        for (const ReportLine& line : lines_) {
            // The treasury's line has no class and so counts as another's line. Lines of classes
            // that are themselves marked as sole heirs are left alone.
            if (line.withNumbers && (!line.hasClass || !state.heir(line.kind).soleHeir)) {
                fail(Assertion::SoleHeir, [&] {
                    return name(*soleHeir) + " takes the whole estate, yet " + inQuotes(line.text);
                });
                break;
            }
        }
    }

    // The base box.
    // The full brothers and full sisters share the remainder and no one else is present.
    bool siblingsAlone = state.fullSistersWithBrother;
    for (const HeirKind kind : allHeirKinds) {
        if (present(kind) && kind != K::FullSister && kind != K::FullBrother) {
            siblingsAlone = false;
        }
    }
    const bool anyNumbers = linesWithNumbers != 0;
    if (!anyNumbers) {
        if (!view_.base.empty()) {
            fail(Assertion::BaseBox, [&] {
                return "no line has numbers, yet the base box holds " + inQuotes(view_.base);
            });
        }
        // A report without numbers is right in two situations only: one class takes everything, or
        // the full brothers and sisters share everything among themselves.
        if (!soleHeir && !siblingsAlone) {
            fail(Assertion::NumbersMissing, [] {
                return std::string(
                    "no class takes the whole estate and the full siblings are "
                    "not alone, yet no line has numbers");
            });
        }
    } else if (view_.base != wholeText(d.base) || d.base < 1) {
        fail(Assertion::BaseBox, [&] {
            return "the base box holds " + inQuotes(view_.base) + ", the base is " +
                   wholeText(d.base);
        });
    }

    // Every present class has its line, but where another class's line speaks for it.
    PerHeir<std::optional<HeirKind>> speaker{};
    for (const HeirKind kind : allHeirKinds) {
        speaker[kind] = speakerFor(state, input_, kind, siblingsAlone);
        if (!present(kind) || hasLine[kind]) {
            continue;
        }
        // The speaker must have a line itself. When the grandmothers share the sixth, the maternal
        // one may go without a line as long as the paternal one has hers.
        if (!speaker[kind] || !hasLine[*speaker[kind]]) {
            fail(Assertion::PresentHasLine, [&] {
                return speaker[kind] ? name(kind) + " has no line, nor has " + name(*speaker[kind])
                                     : name(kind) + " has no line";
            });
            break;
        }
    }

    // No line for an absent class, and the treasury's once, with the treasury's part only.
    for (const ReportLine& line : lines_) {
        if (line.hasClass && !present(line.kind)) {
            fail(Assertion::AbsentHasNoLine,
                 [&] { return name(line.kind) + " is absent, yet " + inQuotes(line.text); });
            break;
        }
    }
    // Exactly one line when the treasury has a part and none when it has nothing; a doubled line
    // fails like a missing one.
    if (treasuryLines != (d.treasury != 0 ? 1 : 0)) {
        fail(Assertion::AbsentHasNoLine, [&] {
            return std::to_string(treasuryLines) + " lines of the treasury, whose part is " +
                   fractionText(d.treasury);
        });
    }

    if (!anyNumbers) {
        return;  // the sums below are of the lines with numbers
    }

    // The lines with numbers carry every part of the estate: each class's line its own part and
    // those of the classes it speaks for, the treasury's line the treasury's.
    Fraction carried{0};
    for (const ComposedLine& line : composed.lines) {
        if (!line.withNumbers) {
            continue;
        }
        carried += line.part;
        Fraction own = line.kind ? d.parts[*line.kind] : d.treasury;
        for (const HeirKind kind : allHeirKinds) {
            // The test of line.kind is needed because two empty optionals compare equal: the
            // treasury's line would otherwise gather every class that has neither a speaker nor a
            // line. If the maternal brothers and sisters have 1/6 each and only the brothers have
            // a line, that line must carry 1/3.
            if (line.kind && speaker[kind] == line.kind && !hasLine[kind]) {
                own += d.parts[kind];
            }
        }
        if (line.part != own) {
            fail(Assertion::EveryPartOnALine, [&] {
                return inQuotes(line.verdict) + " carries " + fractionText(line.part) +
                       ", its classes have " + fractionText(own);
            });
            break;
        }
    }
    if (carried != 1) {
        fail(Assertion::EveryPartOnALine,
             [&] { return "the lines with numbers carry " + fractionText(carried); });
    }

    // Each line loses less than one cut digit, and the parts add up to the whole: the sums lie
    // within (lines - 1) cut digits below the whole. (The percentages are whole thousandths: their
    // sum loses at most lines - 1 of them.) The numbers are read back as doubles; 1e-9 covers the
    // reading and the adding of at most 22 of them.
    const double lines = linesWithNumbers;
    // Three equal parts print as 33.333 each and add up to 99.999; with three lines the lower
    // bound is 100 - 0.002 = 99.998, so they pass.
    if (percentages > 100.0 + 1e-9 || percentages < 100.0 - cutDigit * (lines - 1) - 1e-9) {
        fail(Assertion::Percentages,
             [&] { return "the percentages add up to " + text(percentages); });
    }
    const double total = static_cast<double>(d.finalTotal());
    // After a notice or a correction the total is chosen so that the shares come out whole, and a
    // line with a broken number of shares fails even when the sum is right.
    const bool counted = d.notice != Notice::None || d.corrected != 0;
    // The margins for rounding grow with the total, as the error of doubles does. Below the total
    // each line may also lose its cut digit: three lines of a total of 24 may add up to as little
    // as about 23.997.
    if (shares > total * (1 + 1e-12) || shares < total - cutDigit * lines - 1e-9 * total ||
        (counted && !sharesWhole)) {
        fail(Assertion::Shares, [&] {
            return "the shares add up to " + text(shares) + " of " + wholeText(d.finalTotal()) +
                   (sharesWhole ? "" : ", not every line's whole");
        });
    }

    // The amounts, exact to the fils: each line's within one fils of its exact part (the floor, or
    // the floor and one of the fils left over), their sum the estate's fils where the lines carry
    // the whole estate, and each person's within one fils of the line's amount over its persons.
    const Fils estate = estateFils(input_.estate);
    Fils amounts = 0;
    Fraction carriedByLines{0};
    for (const ComposedLine& line : composed.lines) {
        if (!line.withNumbers) {
            continue;
        }
        if (!line.fils) {
            fail(Assertion::Amounts,
                 [] { return std::string("a line with numbers has no amount"); });
            // Without this amount the sum would be short for a reason already reported, so the
            // remaining amounts are not tested.
            return;
        }
        amounts += *line.fils;
        carriedByLines += line.part;
        // The comparison is multiplied by the denominator to stay in whole numbers. For an estate
        // of 100 fils and a part of 1/3 the exact value is 100 against 33 * 3 = 99 or 34 * 3 =
        // 102, both less than 3 away; 32 gives 96 and 35 gives 105, and both fail.
        const Fils exact = estate * Fils(line.part.numerator());
        const Fils denominator(line.part.denominator());
        const Fils scaled = *line.fils * denominator;
        if (scaled + denominator <= exact || scaled >= exact + denominator) {
            fail(Assertion::Amounts, [&] {
                return "the amount " + line.amount + " is a fils or more from its exact part " +
                       fractionText(line.part);
            });
        }
        if (line.kind) {
            // The persons of a line are those of its own class and of the present classes it
            // speaks for, since its amount is divided among all of them.
            int persons = 0;
            for (const HeirKind kind : allHeirKinds) {
                if (input_.isPresent(kind) &&
                    (kind == *line.kind ||
                     lineThatSpeaksFor(calculation_.state, input_, kind) == line.kind)) {
                    persons += input_.persons(kind);
                }
            }
            const Fils each = perPersonFils(*line.fils, persons);
            const Fils back = each * persons;
            // Multiplied back for the same reason as above: 100 fils over 3 persons give 33 each,
            // and 99 is less than 3 away from 100.
            if (back + persons <= *line.fils || back >= *line.fils + persons) {
                fail(Assertion::Amounts, [&] {
                    return "each person's " + filsText(each, format_) + " is a fils or more from " +
                           line.amount + " over " + std::to_string(persons);
                });
            }
        }
    }
    if (carriedByLines == 1 && amounts != estate) {
        fail(Assertion::Amounts, [&] {
            return "the amounts add up to " + filsText(amounts, format_) + " of an estate of " +
                   input_.estate;
        });
    }
}

void CaseChecker::checkNotice() {
    const Division& d = calculation_.division;

    // The box: the notice's words and total, then the correction's; or nothing.
    std::string_view box = view_.awl;
    bool whole = true;
    if (d.notice != Notice::None) {
        // consumeTotal removes what it has matched from the view, so the correction is looked for
        // right behind the notice's total. After a mismatch the later steps are skipped, as the
        // view may have been cut halfway.
        whole = consumeTotal(box, noticeWords(d.notice), d.total);
    }
    if (whole && d.corrected != 0) {
        whole = consumeTotal(box, correctionWords, d.corrected);
    }
    // Anything left behind the expected words is a failure. With neither a notice nor a correction
    // nothing was removed, and the box must be empty from the start.
    whole = whole && box.empty();
    // An awl raises the total, as from 6 to 7, and a plain return lowers it, as from 6 to 5. A
    // corrected total is a larger multiple of the total before it: 21 fits 7, while 20 does not.
    const bool totalsFit =
        (d.notice != Notice::Awl || d.total > d.base) &&
        (d.notice != Notice::Return || d.total < d.base) &&
        (d.corrected == 0 || (d.corrected > d.total && d.corrected % d.total == 0));
    if (!whole || !totalsFit || view_.awlLabelsVisible != d.awl() ||
        view_.returnLabelsVisible != d.radd()) {
        fail(Assertion::NoticeBox, [&] {
            return "the notice box holds " + inQuotes(view_.awl) + ", awl labels " +
                   (view_.awlLabelsVisible ? "shown" : "hidden") + ", return labels " +
                   (view_.returnLabelsVisible ? "shown" : "hidden") + "; the base " +
                   wholeText(d.base) + ", the total " + wholeText(d.total) + ", corrected " +
                   wholeText(d.corrected);
        });
    }

    const PerHeir<Fraction>& first = first_;
    const Fraction& counted = counted_;
    // The joined parts are needed in just these cases, and adding fractions is costly, so the
    // others get empty tables that are not read.
    const bool scaled = (d.awl() && d.corrected == 0) || d.radd() || d.treasury != 0;
    const PerHeir<Fraction> firstBySharer = scaled ? bySharer(first) : PerHeir<Fraction>{};
    const PerHeir<Fraction> partBySharer = scaled ? bySharer(d.parts) : PerHeir<Fraction>{};

    // Works in both directions: shares above the whole need an awl, and an awl needs shares above
    // the whole.
    if (d.awl() != (counted > 1)) {
        fail(Assertion::Awl, [&] {
            return std::string(d.awl() ? "the awl" : "no awl") + ", the shares first counted " +
                   fractionText(counted);
        });
    } else if (d.awl() && d.corrected == 0) {
        for (const HeirKind kind : allHeirKinds) {
            // An awl divides each share by the sum of all. A husband's 1/2 and two full sisters'
            // 2/3 make 7/6; the parts are 3/7 and 4/7, and 3/7 * 7/6 gives back 1/2.
            if (partBySharer[kind] * counted != firstBySharer[kind]) {
                fail(Assertion::Awl, [&] {
                    return partText(kind, partBySharer[kind]) + ", first counted " +
                           fractionText(firstBySharer[kind]) + " of " + fractionText(counted);
                });
                break;
            }
        }
    }

    if (d.radd() || d.treasury != 0) {
        Fraction spouse{0};
        for (const HeirKind kind : {K::Husband, K::Wife}) {
            spouse += first[kind];
        }
        // The spouse takes no part in the return, so the surplus is measured against the shares of
        // the others alone.
        const Fraction sharers = counted - spouse;
        std::optional<std::string> wrong;
        if (!(counted < 1)) {
            wrong = "the shares first counted are " + fractionText(counted);
        } else if (d.radd() && d.treasury != 0) {
            wrong = "the treasury beside the return";
        }
        for (const HeirKind kind : allHeirKinds) {
            if (wrong) {
                break;
            }
            const Fraction& part = partBySharer[kind];
            // The spouse keeps the first share; the others divide what the spouse leaves in
            // proportion to their shares. A wife's 1/8, a daughter's 1/2 and a mother's 1/6 give
            // the daughter 21/32: 21/32 * 2/3 and 1/2 * 7/8 are both 7/16. Multiplying on both
            // sides avoids a division by `sharers`, which is 0 for a spouse alone. Without a
            // return the others must have nothing.
            if (isSpouse(kind) ? part != first[kind]
                : d.radd()     ? part * sharers != firstBySharer[kind] * (1 - spouse)
                               : part != 0) {
                wrong = partText(kind, part) + ", first counted " +
                        fractionText(firstBySharer[kind]) + " of " + fractionText(counted);
            }
        }
        // The treasury takes a part only beside a lone spouse: for a husband with 1/2 and no one
        // else it takes the other half, and no notice is shown.
        if (!wrong && d.treasury != 0 && (spouse == 0 || d.notice != Notice::None)) {
            wrong = "the treasury beside no spouse, or beside a notice";
        }
        if (wrong) {
            fail(Assertion::Return, [&] {
                return std::string(d.radd() ? "the return: " : "the treasury: ") + *wrong;
            });
        }
    }
}

// Runs the case a second time, step by step, and requires the same result as runCalculation gave
// in one call. This shows that the steps depend on nothing but what is handed from one to the
// next. It must follow a successful run, since calculation_ and view_ are the other side of the
// comparison.
void CaseChecker::checkStaged() {
    ++tally_->stagedRuns;
    // The record and the window start empty, so nothing of the case before can hide a step that
    // fails to write its result.
    staged_ = Calculation{};
    stagedView_ = ResultsRecord{};
    try {
        startCase(stagedView_);
        staged_.input = input_;
        staged_.state = decideShares(input_);
        staged_.division = divideShares(staged_.state, input_);
        // Composing the report is the longer way and fills the boxes as well; otherwise only the
        // notice is written, and the report and base boxes stay empty.
        if (compareReports_) {
            staged_.report =
                reportShares(staged_.state, input_, staged_.division, stagedView_, format_);
        } else {
            announceNotice(staged_.division, stagedView_, format_.language);
        }
    } catch (const std::exception& e) {
        fail(Assertion::Runs, [&] { return std::string("the staged run throws: ") + e.what(); });
        return;
    }
    const auto field = difference(calculation_, staged_, compareReports_);
    const bool sameNotice = stagedView_.awl == view_.awl &&
                            stagedView_.awlLabelsVisible == view_.awlLabelsVisible &&
                            stagedView_.returnLabelsVisible == view_.returnLabelsVisible;
    // The report and base boxes are compared only when the second run has filled them.
    const bool sameReport =
        !compareReports_ || (stagedView_.report == view_.report && stagedView_.base == view_.base);
    if (field || !sameNotice || !sameReport) {
        fail(Assertion::StagedRun, [&] {
            return field         ? "they differ in " + *field
                   : !sameNotice ? std::string("the notice box or its labels differ")
                                 : std::string("the report box or the base box differs");
        });
    }
}

// Holds the division against the positions of the school, using the table rows prepared in check;
// positionFault gives back the text of a departure, or nothing.
void CaseChecker::checkPositions() {
    if (const auto wrong = positionFault(school_, input_, calculation_.division, rows_)) {
        fail(Assertion::SchoolPositions, [&] { return *wrong; });
    }
}

// Composes the reasons from the finished calculation and tests them in two steps: first whether
// they name what they must, which needs this case alone, then whether the classes they name really
// have the effect claimed, which is tried out on sub-cases.
void CaseChecker::checkReasons() {
    const Reasons reasons =
        composeReasons(calculation_.state, calculation_.input, calculation_.division,
                       format_.language);
    if (const auto wrong = reasonMissing(input_, reasons)) {
        fail(Assertion::EveryClassHasAReason, [&] { return *wrong; });
    }
    if (const auto wrong = excludersAmiss(input_, calculation_.state, reasons)) {
        fail(Assertion::ExcludersPresent, [&] { return *wrong; });
    }
    if (const auto wrong = lowerersAmiss(input_, reasons)) {
        fail(Assertion::LowerersPresent, [&] { return *wrong; });
    }
    // The sub-cases are cases of the space: they run as the case did.
    try {
        if (const auto wrong = excludersFallShort(number_, school_, reasons, subCases_)) {
            fail(Assertion::ExcludersExclude, [&] { return *wrong; });
        }
        if (const auto wrong =
                loweringUndone(number_, school_, calculation_.division, reasons, subCases_)) {
            fail(Assertion::LowerersLower, [&] { return *wrong; });
        }
    } catch (const std::exception& e) {
        // A throw in a sub-case is recorded under the number and school of the case being checked.
        // If the first of the two tests throws, the second is not run.
        fail(Assertion::Runs, [&] { return std::string("a sub-case throws: ") + e.what(); });
    }
}

void CaseChecker::checkWorking() {
    Working working;
    try {
        working = workOut(calculation_.input, calculation_.division);
    } catch (const std::exception& e) {
        fail(Assertion::Runs, [&] { return std::string("the working throws: ") + e.what(); });
        // Without a working the two checks below have nothing to judge, so the throw is the one
        // failure recorded.
        return;
    }
    if (const auto wrong = correctionAmiss(input_, calculation_.division, working)) {
        fail(Assertion::CorrectedTotal, [&] { return *wrong; });
    }
    if (const auto wrong = sharesAmiss(input_, calculation_.division, working)) {
        fail(Assertion::WholeShares, [&] { return *wrong; });
    }
}

// Compares the division with the Hanafi one of the same case and counts the case in its bucket.
// hanafi_ must hold a value, which checkSchool tests before the call.
void CaseChecker::compareWithHanafi() {
    const Division& d = calculation_.division;
    const Division& hanafi = *hanafi_;
    std::string differences;
    for (const HeirKind kind : allHeirKinds) {
        if (d.parts[kind] != hanafi.parts[kind]) {
            differences += (differences.empty() ? "" : ", ") + partText(kind, d.parts[kind]) +
                           " (hanafi " + fractionText(hanafi.parts[kind]) + ")";
        }
    }
    if (d.treasury != hanafi.treasury) {
        differences += (differences.empty() ? "the treasury " : ", the treasury ") +
                       fractionText(d.treasury) + " (hanafi " + fractionText(hanafi.treasury) + ")";
    }
    // The text collected above doubles as the answer: it is empty exactly when each part and the
    // treasury are equal.
    const bool differs = !differences.empty();

    const TableRows& rows = rows_;
    const Bucket bucket = bucketOf(school_, rows);
    auto& counts = tally_->buckets[static_cast<std::size_t>(school_)];
    const auto count = [&](Bucket b) {
        BucketCount& c = counts[static_cast<std::size_t>(b)];
        ++c.cases;
        c.differing += differs ? 1 : 0;
    };
    count(bucket);
    // These two are counted in addition to the wider bucket, so one case may stand in up to three
    // buckets, and the buckets of a school can add up to more than its compared cases.
    if (bucket == Bucket::GrandfatherWithSiblings) {
        if (rows.akdariyya) {
            count(Bucket::Akdariyya);
        }
        if (rows.counting) {
            count(Bucket::Counting);
        }
    }
    // A difference is expected in the buckets that stand for a known cause; it is a failure only
    // where no row of the table accounts for it.
    if (differs && bucket == Bucket::Unexplained) {
        fail(Assertion::SchoolDifferences, [&] { return differences; });
    }
}

}  // namespace nasibar::sweep
