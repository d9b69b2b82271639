#include "report/report.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/apportionment.h"

namespace nasibar {

using enum HeirKind;

namespace {

// The forms of a report line.
enum class LineForm {
    Whole,       // the shares rounded, the percentage cut to three decimals, the amount
    Fractional,  // as Whole, but the shares cut to three decimals
};

class ReportWriter {
  public:
    ReportWriter(CaseState& state, const CaseInput& input, const NumberFormat& format)
        : state_(state),
          input_(input),
          format_(format),
          estate_(CaseValue::real(estateValue(input.estate))) {
        report_.lines.reserve(heirKindCount);
    }

    ComposedReport run();

  private:
    const HeirResult& heir(HeirKind kind) const { return state_.heir(kind); }
    bool present(HeirKind kind) const { return input_.isPresent(kind); }

    void verdictLine(HeirKind kind) {
        report_.lines.push_back({.kind = kind, .verdict = heir(kind).verdict});
    }
    void emptyBaseBox() { baseBoxEmptied_ = true; }
    // A sole heir's verdict alone, and no base.
    void soleHeirLine(HeirKind kind) {
        verdictLine(kind);
        emptyBaseBox();
    }
    void numbersLine(HeirKind kind, LineForm form);

    // The common rule: sole heir, exclusion, the line with numbers.
    void commonBlock(HeirKind kind, bool excluded, LineForm form);

    bool fullSiblingsOnly() const;

    CaseState& state_;
    const CaseInput& input_;
    const NumberFormat& format_;
    ComposedReport report_;
    const CaseValue estate_;  // the estate box's text as a double
    bool baseBoxEmptied_ = false;
};

// The pieces around the numbers of a line.
// (Pieces that follow one another stand as one: " --->" and " ( " after the verdict, ")" and
// "أسهم ---> " after the shares, "% بالمائة" and "--->" after the percentage.)
namespace pieces {
constexpr std::string_view arrowOpenShares = " ---> ( ";
constexpr std::string_view fathersArrowOpenShares = "---> ( ";  // the father's separator: no blank
constexpr std::string_view closeShares = ")أسهم ---> ";
constexpr std::string_view extraArrow = "--->";  // the son's daughter's
constexpr std::string_view perCentArrow = "% بالمائة--->";
constexpr std::string_view dinars = "دينار";
}  // namespace pieces

void ReportWriter::numbersLine(HeirKind kind, LineForm form) {
    const CaseValue share = heir(kind).share;
    // When the problem has increased, every share is its part of the increased total, so the
    // percentages and amounts are worked out against the total that the awl notice announces: the
    // amounts then add up to the estate (the README's departures: the awl).
    const CaseValue whole = problemIncreased(state_) ? state_.totalShares : state_.base;
    const auto integer = [](int v) { return CaseValue::integer(v); };
    const auto text = [&](CaseValue v) { return numberText(v, format_); };
    ReportLine line{.kind = kind, .verdict = heir(kind).verdict, .withNumbers = true};

    if (form == LineForm::Fractional) {
        line.shares = text(quotient(floored(integer(1000) * share), integer(1000)));
    } else {
        line.shares = text(rounded(share));
    }
    // The per-mille value cuts the percentage to three decimals; the amount is the estate times
    // the cut percentage.
    const CaseValue perMille = floored(integer(1000) * quotient(integer(100) * share, whole));
    line.percentage = text(quotient(perMille, integer(1000)));
    line.amountValue = estate_ * quotient(perMille, CaseValue::real(100000.0));
    line.amount = text(line.amountValue);

    report_.lines.push_back(std::move(line));
}

void ReportWriter::commonBlock(HeirKind kind, bool excluded, LineForm form) {
    if (heir(kind).soleHeir) {
        soleHeirLine(kind);
    } else if (excluded) {
        verdictLine(kind);
    } else if (present(kind)) {
        numbersLine(kind, form);
    }
}

// Full brothers and full sisters share the remainder and no one else is present.
bool ReportWriter::fullSiblingsOnly() const {
    if (!state_.fullSistersWithBrother) {
        return false;
    }
    for (const HeirKind kind : allHeirKinds) {
        if (kind != FullSister && kind != FullBrother && present(kind)) {
            return false;
        }
    }
    return true;
}

ComposedReport ReportWriter::run() {
    const auto fractionalWhen = [](bool fractional) {
        return fractional ? LineForm::Fractional : LineForm::Whole;
    };
    const auto blockedOrNothingLeft = [&](HeirKind kind) {
        return heir(kind).blocked || heir(kind).nothingLeft;
    };

    // 1-3. The spouses and the mother.
    commonBlock(Husband, false, LineForm::Whole);
    commonBlock(Wife, false, LineForm::Whole);
    commonBlock(Mother, false, LineForm::Whole);

    // 4. The paternal sister; nothing left to the paternal brothers leaves nothing to her either.
    if (heir(PaternalSister).soleHeir) {
        soleHeirLine(PaternalSister);
    } else if (heir(PaternalSister).blocked && present(PaternalSister)) {
        verdictLine(PaternalSister);
    } else if (present(PaternalSister)) {
        if (heir(PaternalBrother).nothingLeft) {
            state_.heir(PaternalSister).verdict = "لا شيء للأخت من أب لاستغراق الفروض التركة";
            verdictLine(PaternalSister);
        } else {
            numbersLine(PaternalSister, fractionalWhen(heir(PaternalBrother).residuary));
        }
    }

    // 5. The maternal sister; the maternal brothers' line carries a joint third.
    if (heir(MaternalSister).soleHeir) {
        soleHeirLine(MaternalSister);
    } else if (heir(MaternalSister).blocked) {
        verdictLine(MaternalSister);
    } else if (present(MaternalSister) && !state_.maternalSiblingsShareThird) {
        numbersLine(MaternalSister, LineForm::Whole);
    }

    // 6. The grandfather: his sixth only, when the fixed shares left him no remainder.
    const HeirResult& grandfather = heir(Grandfather);
    if (grandfather.soleHeir) {
        soleHeirLine(Grandfather);
    } else if (grandfather.blocked) {
        verdictLine(Grandfather);
    } else if (!grandfather.tookRemainder && grandfather.fixedAndResiduary &&
               state_.base == state_.totalShares) {
        state_.heir(Grandfather).verdict = "يرث الجد السدس فرضاً";
        // A whole-share line like every other class's, with its amount (the README's departures:
        // the daughters' and the grandfather's amounts).
        numbersLine(Grandfather, LineForm::Whole);
    } else if (present(Grandfather)) {
        numbersLine(Grandfather, LineForm::Whole);
    }

    // 7. The paternal grandmother.
    commonBlock(PaternalGrandmother, heir(PaternalGrandmother).blocked, LineForm::Whole);

    // 8. The father: his sixth only, likewise.
    const HeirResult& father = heir(Father);
    if (father.soleHeir) {
        soleHeirLine(Father);
    } else if (!father.tookRemainder && father.fixedAndResiduary &&
               state_.base == state_.totalShares) {
        state_.heir(Father).verdict = "يرث الأب السدس فرضاً";
        numbersLine(Father, LineForm::Whole);
    } else if (present(Father)) {
        numbersLine(Father, LineForm::Whole);
    }

    // 9-10. The son and the paternal brother.
    commonBlock(Son, false, fractionalWhen(present(Daughter)));
    commonBlock(PaternalBrother, blockedOrNothingLeft(PaternalBrother),
                fractionalWhen(present(PaternalSister)));

    // 11-12. The full brother and the full sister; alone together, the brothers' verdict names
    // both and no numbers are shown.
    if (heir(FullBrother).soleHeir) {
        soleHeirLine(FullBrother);
    } else if (fullSiblingsOnly()) {
        emptyBaseBox();
        if (present(FullBrother)) {
            verdictLine(FullBrother);
        }
    } else {
        commonBlock(FullBrother, blockedOrNothingLeft(FullBrother),
                    fractionalWhen(present(FullSister)));
    }
    if (heir(FullSister).soleHeir) {
        soleHeirLine(FullSister);
    } else if (fullSiblingsOnly()) {
        emptyBaseBox();
    } else {
        commonBlock(FullSister, blockedOrNothingLeft(FullSister),
                    fractionalWhen(heir(FullBrother).residuary));
    }

    // 13. The maternal brother.
    commonBlock(MaternalBrother, heir(MaternalBrother).blocked, LineForm::Whole);

    // 14. The maternal grandmother; the paternal grandmother's line carries a joint sixth.
    if (heir(MaternalGrandmother).soleHeir) {
        soleHeirLine(MaternalGrandmother);
    } else if (heir(MaternalGrandmother).blocked) {
        verdictLine(MaternalGrandmother);
    } else if (present(MaternalGrandmother) && !state_.grandmothersShareThird) {
        numbersLine(MaternalGrandmother, LineForm::Whole);
    }

    // 15-18. The nephews, the uncle and the cousin.
    commonBlock(FullBrothersSon, blockedOrNothingLeft(FullBrothersSon), LineForm::Whole);
    commonBlock(PaternalBrothersSon, blockedOrNothingLeft(PaternalBrothersSon), LineForm::Whole);
    commonBlock(PaternalUncle, blockedOrNothingLeft(PaternalUncle), LineForm::Whole);
    commonBlock(PaternalUnclesSon, blockedOrNothingLeft(PaternalUnclesSon), LineForm::Whole);

    // 19. The daughter: beside a son a share of the 2:1 group.
    if (heir(Daughter).soleHeir) {
        soleHeirLine(Daughter);
    } else if (present(Daughter)) {
        // Without a son, a whole-share line like every other class's, with its amount (the
        // README's departures: the daughters' and the grandfather's amounts).
        numbersLine(Daughter, present(Son) ? LineForm::Fractional : LineForm::Whole);
    }

    // 20-21. The son's son and the son's daughter.
    commonBlock(SonsSon, blockedOrNothingLeft(SonsSon), fractionalWhen(present(SonsDaughter)));
    commonBlock(SonsDaughter, heir(SonsDaughter).blocked, fractionalWhen(heir(SonsSon).residuary));

    if (!baseBoxEmptied_) {
        report_.baseBox = numberText(state_.base, format_);
    }
    return std::move(report_);
}

}  // namespace

void announceAwl(const CaseState& state, ResultsView& view) {
    if (!problemIncreased(state)) {
        return;
    }
    // One blank before the words and two after them, then the total as digits alone.
    std::string notice = " وعالت إلى  ";
    appendNumberText(notice, state.totalShares, NumberFormat{});
    view.setAwlBox(notice);
    view.showAwlLabels();
}

void appendLineText(std::string& out, const ReportLine& line) {
    out += line.verdict;
    if (!line.withNumbers) {
        return;
    }
    out += line.kind == Father ? pieces::fathersArrowOpenShares : pieces::arrowOpenShares;
    out += line.shares;
    out += pieces::closeShares;
    if (line.kind == SonsDaughter) {
        out += pieces::extraArrow;
    }
    out += line.percentage;
    out += pieces::perCentArrow;
    out += line.amount;
    out += pieces::dinars;
}

ComposedReport composeReport(CaseState& state, const CaseInput& input, const NumberFormat& format) {
    return ReportWriter(state, input, format).run();
}

void writeReport(CaseState& state, const CaseInput& input, ResultsView& view,
                 const NumberFormat& format) {
    const ComposedReport report = composeReport(state, input, format);
    std::string text;
    for (const ReportLine& line : report.lines) {
        text.clear();
        appendLineText(text, line);
        view.appendReportLine(text);
    }
    view.setBaseBox(report.baseBox);
}

}  // namespace nasibar
