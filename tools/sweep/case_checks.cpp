#include "tools/sweep/case_checks.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>

#include "calculation/calculation.h"
#include "core/checks.h"

namespace nasibar::sweep {

using K = HeirKind;

namespace {

constexpr std::string_view awlWords = " وعالت إلى  ";

// The percentages may lose a thousandth to the cut digits.
constexpr double cutDigits = 0.001;

std::string text(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string name(HeirKind kind) {
    return std::string(catalogueRow(kind).name);
}

std::string quoted(std::string_view line) {
    return "\"" + std::string(line) + "\"";
}

// The results windows show the same in every box and label.
bool sameBoxes(const ResultsRecord& a, const ResultsRecord& b) {
    return a.report == b.report && a.base == b.base && a.awl == b.awl &&
           a.awlLabelsVisible == b.awlLabelsVisible;
}

// The same kind and the same bits.
bool same(const CaseValue& a, const CaseValue& b) {
    return a.kind() == b.kind() &&
           std::bit_cast<std::uint64_t>(a.toDouble()) == std::bit_cast<std::uint64_t>(b.toDouble());
}

// The classes whose verdict the report may replace: the paternal sister when nothing is left to
// the paternal brothers, and the father's and the grandfather's sixth only.
bool reportMayReplaceVerdict(HeirKind kind) {
    return kind == K::PaternalSister || kind == K::Father || kind == K::Grandfather;
}

// Which field of two case records differs first, or nothing.
std::optional<std::string> difference(const CaseState& a, const CaseState& b,
                                      bool withEveryVerdict) {
    for (const HeirKind kind : allHeirKinds) {
        const HeirResult& x = a.heir(kind);
        const HeirResult& y = b.heir(kind);
        const auto field = [&](const char* what) { return name(kind) + "." + what; };
        if ((withEveryVerdict || !reportMayReplaceVerdict(kind)) && x.verdict != y.verdict) {
            return field("verdict");
        }
        if (!same(x.share, y.share)) {
            return field("share");
        }
        if (!same(x.denominator, y.denominator)) {
            return field("denominator");
        }
        if (x.soleHeir != y.soleHeir || x.blocked != y.blocked || x.residuary != y.residuary ||
            x.fixedAndResiduary != y.fixedAndResiduary || x.tookRemainder != y.tookRemainder ||
            x.nothingLeft != y.nothingLeft) {
            return field("flags");
        }
    }
    const auto flags = [](const CaseState& s) {
        return std::array{s.hasDescendant,
                          s.hasMaleDescendant,
                          s.hasFemaleDescendant,
                          s.hasSisters,
                          s.hasBrothers,
                          s.sistersPlural,
                          s.brothersPlural,
                          s.soleHeirCase,
                          s.motherThirdOfRemainder,
                          s.grandmothersShareThird,
                          s.daughtersWithSon,
                          s.sonsDaughtersWithSonsSon,
                          s.fullSisterWithDaughters,
                          s.fullSistersWithBrother,
                          s.paternalSisterWithDaughters,
                          s.paternalSistersWithBrother,
                          s.maternalSiblingsShareThird,
                          s.hasMaleResiduary};
    };
    if (flags(a) != flags(b)) {
        return std::string("a case flag");
    }
    if (!same(a.base, b.base)) {
        return std::string("base");
    }
    if (!same(a.totalShares, b.totalShares)) {
        return std::string("totalShares");
    }
    if (!same(a.remainder, b.remainder)) {
        return std::string("remainder");
    }
    if (!same(a.gcdResult, b.gcdResult)) {
        return std::string("gcdResult");
    }
    if (!same(a.sumWithoutFullSiblings, b.sumWithoutFullSiblings)) {
        return std::string("sumWithoutFullSiblings");
    }
    return std::nullopt;
}

const char* faultText(FormFault fault) {
    switch (fault) {
        case FormFault::None:
            return "";
        case FormFault::NoClass:
            return "begins with no class's verdict (in the report's order)";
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

}  // namespace

void Tally::merge(const Tally& other) {
    cases += other.cases;
    stagedRuns += other.stagedRuns;
    for (std::size_t a = 0; a < assertionCount; ++a) {
        failed[a] += other.failed[a];
        if (other.failed[a] != 0 && other.first[a].isBefore(first[a].heirs, first[a].number)) {
            first[a] = other.first[a];
        }
    }
}

bool Tally::allPassed() const {
    for (const std::uint64_t f : failed) {
        if (f != 0) {
            return false;
        }
    }
    return true;
}

template <typename Detail>
void CaseChecker::fail(Assertion a, Detail&& detail) {
    const auto i = static_cast<std::size_t>(a);
    ++tally_->failed[i];
    FirstFailure& first = tally_->first[i];
    if (!first.isBefore(heirs_, number_)) {
        first.number = number_;
        first.heirs = heirs_;
        first.detail = detail();
    }
}

void CaseChecker::check(CaseNumber n, Tally& tally) {
    number_ = n;
    heirs_ = heirCount(n);
    tally_ = &tally;
    ++tally.cases;
    input_ = caseInput(n);

    // A freshly started program.
    state_ = CaseState{};
    view_ = ResultsRecord{};

    std::optional<std::string_view> message;
    try {
        message = runCalculation(input_, state_, view_, format_);
    } catch (const std::exception& e) {
        fail(Assertion::Runs, [&] { return std::string("throws: ") + e.what(); });
        return;
    } catch (...) {
        fail(Assertion::Runs, [] { return std::string("throws"); });
        return;
    }
    // With nothing chosen at all the first check answers, and the results window stays as it was.
    if (heirs_ == 0) {
        if (message != messages::nothingChosen || !sameBoxes(view_, ResultsRecord{})) {
            fail(Assertion::Runs, [&] {
                return message ? "nothing chosen: the checks answer " + quoted(*message)
                               : std::string("nothing chosen, yet the checks let it through");
            });
        }
        return;
    }
    if (message) {
        fail(Assertion::Runs, [&] { return "the checks answer " + quoted(*message); });
        return;
    }

    const bool notice = checkReport();

    // The remainder is never handed out twice: an increase must be there before any remainder is
    // dealt out. Only where the notice shows does the first count matter, so only there (and on
    // every case when the reports are compared) is the case run a second time, stage by stage.
    if (!notice && !compareReports_) {
        return;
    }
    CaseValue firstCount;
    CaseValue firstBase;
    if (runStaged(firstCount, firstBase) && notice && !(firstCount > firstBase)) {
        fail(Assertion::AwlFromFirstCount, [&] {
            return "the awl notice shows, but the first count " + text(firstCount.toDouble()) +
                   " does not exceed the base " + text(firstBase.toDouble());
        });
    }
}

// The calculation once more, stage by stage as runCalculation runs it, on a second record: the
// first count of the shares is totalShares right after countShares, before settleResidue deals
// out any remainder.
bool CaseChecker::runStaged(CaseValue& firstCount, CaseValue& firstBase) {
    ++tally_->stagedRuns;
    staged_ = CaseState{};
    stagedView_ = ResultsRecord{};
    try {
        startCase(input_, staged_, stagedView_);
        decideShares(input_, staged_);
        firstCount = staged_.totalShares;
        firstBase = staged_.base;
        settleShares(input_, staged_, stagedView_);
        if (compareReports_) {
            reportShares(input_, staged_, stagedView_, format_);
        }
    } catch (const std::exception& e) {
        fail(Assertion::Runs, [&] { return std::string("the staged run throws: ") + e.what(); });
        return false;
    }

    const bool sameView = stagedView_.awl == view_.awl &&
                          stagedView_.awlLabelsVisible == view_.awlLabelsVisible &&
                          (!compareReports_ ||
                           (stagedView_.report == view_.report && stagedView_.base == view_.base));
    // A first count from a run that is not the calculation's judges nothing.
    if (!sameView || difference(state_, staged_, compareReports_)) {
        fail(Assertion::StagedRun, [&] { return stagedDifference(); });
        return false;
    }
    return true;
}

std::string CaseChecker::stagedDifference() const {
    if (const auto field = difference(state_, staged_, compareReports_)) {
        return "the record differs in " + *field;
    }
    if (stagedView_.awl != view_.awl || stagedView_.awlLabelsVisible != view_.awlLabelsVisible) {
        return "the awl notice differs";
    }
    if (compareReports_ && stagedView_.report != view_.report) {
        return "the report differs";
    }
    return "the base box differs";
}

bool CaseChecker::checkReport() {
    readReport(view_.report, state_, lines_);

    const auto present = [&](HeirKind kind) { return input_.isPresent(kind); };
    // One pass over the lines: which classes have one, and the first line that is empty, that is
    // not in a line form, or that carries a number not finite or negative.
    PerHeir<bool> hasLine{};
    bool anyNumbers = false;
    double percentages = 0.0;
    double amounts = 0.0;
    int linesWithNumbers = 0;
    const ReportLine* empty = nullptr;
    const ReportLine* malformed = nullptr;
    const ReportLine* badNumber = nullptr;
    const auto bad = [](double v) { return !std::isfinite(v) || v < 0.0; };
    for (const ReportLine& line : lines_) {
        if (line.hasClass) {
            hasLine[line.kind] = true;
        }
        anyNumbers = anyNumbers || line.withNumbers;
        if (line.text.empty()) {
            empty = empty ? empty : &line;
        } else if (line.fault != FormFault::None) {
            malformed = malformed ? malformed : &line;
        }
        if (line.numbersRead) {
            percentages += line.percentage;
            amounts += line.hasAmount ? line.amount : 0.0;
            ++linesWithNumbers;
            if (!badNumber && (bad(line.shares) || bad(line.percentage) ||
                               (line.hasAmount && bad(line.amount)))) {
                badNumber = &line;
            }
        }
    }

    // No line but the first is empty.
    if (!lines_.firstLineEmpty) {
        fail(Assertion::NoEmptyLine, [] { return std::string("the first line is not empty"); });
    } else if (empty) {
        fail(Assertion::NoEmptyLine,
             [&] { return "line " + std::to_string(empty - lines_.begin() + 2) + " is empty"; });
    }

    // The form of every line.
    if (lines_.tooMany) {
        fail(Assertion::LineForms, [] { return std::string("more lines than the report holds"); });
    } else if (malformed) {
        fail(Assertion::LineForms,
             [&] { return quoted(malformed->text) + ": " + faultText(malformed->fault); });
    }

    // Every number finite and not negative.
    if (badNumber) {
        fail(Assertion::FiniteNumbers, [&] { return quoted(badNumber->text); });
    }

    // A class that takes the whole estate leaves no line with numbers to another.
    std::optional<HeirKind> soleHeir;  // the first in the order of the catalogue
    for (const HeirKind kind : allHeirKinds) {
        if (state_.heir(kind).soleHeir) {
            soleHeir = kind;
            break;
        }
    }
    if (soleHeir) {
        for (const ReportLine& line : lines_) {
            if (line.withNumbers && (!line.hasClass || !state_.heir(line.kind).soleHeir)) {
                fail(Assertion::SoleHeirAlone, [&] {
                    return name(*soleHeir) + " takes the whole estate, yet " + quoted(line.text);
                });
                break;
            }
        }
    }

    // The base box.
    // The full brothers and full sisters share the remainder and no one else is present.
    bool siblingsAlone = state_.fullSistersWithBrother;
    for (const HeirKind kind : allHeirKinds) {
        if (present(kind) && kind != K::FullSister && kind != K::FullBrother) {
            siblingsAlone = false;
        }
    }
    if (!anyNumbers) {
        if (!view_.base.empty()) {
            fail(Assertion::BaseBox, [&] {
                return "no line has numbers, yet the base box holds " + quoted(view_.base);
            });
        }
        if (!soleHeir && !siblingsAlone) {
            fail(Assertion::NumbersMissing, [] {
                return std::string(
                    "no class takes the whole estate and the full siblings are "
                    "not alone, yet no line has numbers");
            });
        }
    } else {
        double base = 0.0;
        if (!readNumber(view_.base, base) || base < 1.0 || base != std::floor(base) ||
            base != state_.base.toDouble()) {
            fail(Assertion::BaseBox, [&] {
                return "the base box holds " + quoted(view_.base) + ", the base is " +
                       text(state_.base.toDouble());
            });
        }
    }

    // Every present class has its line, but where another class's line speaks for it.
    for (const HeirKind kind : allHeirKinds) {
        if (!present(kind) || hasLine[kind]) {
            continue;
        }
        const HeirResult& h = state_.heir(kind);
        std::optional<HeirKind> speaker;
        if (kind == K::MaternalSister && !h.soleHeir && !h.blocked &&
            state_.maternalSiblingsShareThird) {
            speaker = K::MaternalBrother;
        } else if (kind == K::MaternalGrandmother && !h.soleHeir && !h.blocked &&
                   state_.grandmothersShareThird) {
            speaker = K::PaternalGrandmother;
        } else if (kind == K::FullSister && !h.soleHeir && siblingsAlone) {
            speaker = K::FullBrother;
        }
        if (!speaker || !hasLine[*speaker]) {
            fail(Assertion::PresentHasLine, [&] {
                return speaker ? name(kind) + " has no line, nor has " + name(*speaker)
                               : name(kind) + " has no line";
            });
            break;
        }
    }

    // No line for an absent class.
    for (const ReportLine& line : lines_) {
        if (line.hasClass && !present(line.kind)) {
            fail(Assertion::AbsentHasNoLine,
                 [&] { return name(line.kind) + " is absent, yet " + quoted(line.text); });
            break;
        }
    }

    // The awl notice: the box holds it, or nothing (one blank on a program that never calculated).
    const bool notice =
        view_.awlLabelsVisible || (!view_.awl.empty() && view_.awl != ResultsRecord{}.awl);
    if (notice) {
        double total = 0.0;
        const std::string_view box = view_.awl;
        const bool whole =
            box.starts_with(awlWords) && box.size() > awlWords.size() &&
            box.substr(awlWords.size()).find_first_not_of("0123456789") == std::string_view::npos &&
            readNumber(box.substr(awlWords.size()), total);
        if (!view_.awlLabelsVisible || !whole || total != state_.totalShares.toDouble() ||
            !(total > state_.base.toDouble())) {
            fail(Assertion::AwlNotice, [&] {
                return "the awl box holds " + quoted(box) +
                       (view_.awlLabelsVisible ? ", labels shown" : ", labels hidden") +
                       "; the base " + text(state_.base.toDouble()) + ", the total " +
                       text(state_.totalShares.toDouble());
            });
        }
    }

    // The percentages: at most the whole estate; with the notice every share is its part of the
    // increased total, so they add up to the whole estate, less what the cut digits lose.
    const double lowest = 100.0 - cutDigits * linesWithNumbers - 1e-9;
    if (percentages > 100.0 + cutDigits || (notice && percentages < lowest)) {
        fail(Assertion::Percentages, [&] {
            return "the percentages add up to " + text(percentages) +
                   (notice ? " with the awl notice" : " without the awl notice");
        });
    }
    // The amounts: at most the estate, whatever the case.
    const double estate = estateValue(input_.estate);
    if (amounts > estate * (1.0 + cutDigits / 100.0)) {
        fail(Assertion::Amounts, [&] {
            return "the amounts add up to " + text(amounts) + " of an estate of " + text(estate);
        });
    }
    return notice;
}

}  // namespace nasibar::sweep
