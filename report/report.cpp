#include "report/report.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/checks.h"

namespace nasibar {

using K = HeirKind;

namespace {

// The forms of a report line.
enum class LineForm {
    Whole,       // the shares rounded, the percentage cut to three decimals, the amount
    Fractional,  // as Whole, but the shares cut to three decimals
    Short,       // the shares rounded and the uncut percentage; no amount
};

class ReportWriter {
  public:
    ReportWriter(CaseState& state, const CaseInput& input, ResultsView& view,
                 const NumberFormat& format)
        : state_(state),
          input_(input),
          view_(view),
          format_(format),
          estate_(CaseValue::real(estateValue(input.estate))) {}

    void run();

  private:
    const HeirResult& heir(HeirKind kind) const { return state_.heir(kind); }
    bool present(HeirKind kind) const { return input_.isPresent(kind); }

    void verdictLine(HeirKind kind) { view_.appendReportLine(heir(kind).verdict); }
    void emptyBaseBox() {
        view_.setBaseBox("");
        baseBoxEmptied_ = true;
    }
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
    ResultsView& view_;
    const NumberFormat& format_;
    const CaseValue estate_;  // the estate box's text as a double
    bool baseBoxEmptied_ = false;
};

// The pieces around the numbers of a line.
namespace pieces {
constexpr std::string_view arrow = " --->";
constexpr std::string_view fathersArrow = "--->";  // the father's separator: no blank
constexpr std::string_view openShares = " ( ";
constexpr std::string_view closeShares = ")";
constexpr std::string_view shares = "أسهم ---> ";
constexpr std::string_view extraArrow = "--->";  // the son's daughter's
constexpr std::string_view perCent = "% بالمائة";
constexpr std::string_view amountArrow = "--->";
constexpr std::string_view dinars = "دينار";
// Room for all of them in one line.
constexpr std::size_t room = arrow.size() + openShares.size() + closeShares.size() + shares.size() +
                             extraArrow.size() + perCent.size() + amountArrow.size() +
                             dinars.size();
}  // namespace pieces

char* put(char* out, std::string_view piece) {
    std::memcpy(out, piece.data(), piece.size());
    return out + piece.size();
}

void ReportWriter::numbersLine(HeirKind kind, LineForm form) {
    const std::string_view verdict = heir(kind).verdict;
    const CaseValue share = heir(kind).share;
    const CaseValue base = state_.base;
    const auto integer = [](int v) { return CaseValue::integer(v); };

    // The line is written in place: on the stack, unless its verdict is longer than any of the
    // rules' sentences.
    const std::size_t room = verdict.size() + pieces::room + 3 * numberTextRoom(format_);
    char shortLine[1024];
    std::string longLine;
    char* start = shortLine;
    if (room > sizeof shortLine) [[unlikely]] {
        longLine.resize(room);
        start = longLine.data();
    }
    char* out = start;
    const auto text = [&](CaseValue v) { out = writeNumberText(out, v, format_); };

    out = put(out, verdict);
    out = put(out, kind == K::Father ? pieces::fathersArrow : pieces::arrow);
    out = put(out, pieces::openShares);
    if (form == LineForm::Fractional) {
        text(quotient(floored(integer(1000) * share), integer(1000)));
    } else {
        text(rounded(share));
    }
    out = put(out, pieces::closeShares);
    out = put(out, pieces::shares);
    if (kind == K::SonsDaughter) {
        out = put(out, pieces::extraArrow);
    }
    if (form == LineForm::Short) {
        text(quotient(integer(100) * share, base));
        out = put(out, pieces::perCent);
    } else {
        // The per-mille value cuts the percentage to three decimals; the amount is the estate
        // times the cut percentage.
        const CaseValue perMille = floored(integer(1000) * quotient(integer(100) * share, base));
        const CaseValue percentage = quotient(perMille, integer(1000));
        const CaseValue amount = estate_ * quotient(perMille, CaseValue::real(100000.0));
        text(percentage);
        out = put(out, pieces::perCent);
        out = put(out, pieces::amountArrow);
        text(amount);
        out = put(out, pieces::dinars);
    }
    view_.appendReportLine({start, static_cast<std::size_t>(out - start)});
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
        if (kind != K::FullSister && kind != K::FullBrother && present(kind)) {
            return false;
        }
    }
    return true;
}

void ReportWriter::run() {
    const auto fractionalWhen = [](bool fractional) {
        return fractional ? LineForm::Fractional : LineForm::Whole;
    };
    const auto blockedOrNothingLeft = [&](HeirKind kind) {
        const HeirResult& h = heir(kind);
        return h.blocked | h.nothingLeft;
    };

    // 1-3. The spouses and the mother.
    commonBlock(K::Husband, false, LineForm::Whole);
    commonBlock(K::Wife, false, LineForm::Whole);
    commonBlock(K::Mother, false, LineForm::Whole);

    // 4. The paternal sister; nothing left to the paternal brothers leaves nothing to her either.
    if (heir(K::PaternalSister).soleHeir) {
        soleHeirLine(K::PaternalSister);
    } else if (heir(K::PaternalSister).blocked && present(K::PaternalSister)) {
        verdictLine(K::PaternalSister);
    } else if (present(K::PaternalSister)) {
        if (heir(K::PaternalBrother).nothingLeft) {
            state_.heir(K::PaternalSister).verdict = "لا شيء للأخت من أب لاستغراق الفروض التركة";
            verdictLine(K::PaternalSister);
        } else {
            numbersLine(K::PaternalSister, fractionalWhen(heir(K::PaternalBrother).residuary));
        }
    }

    // 5. The maternal sister; the maternal brothers' line carries a joint third.
    if (heir(K::MaternalSister).soleHeir) {
        soleHeirLine(K::MaternalSister);
    } else if (heir(K::MaternalSister).blocked) {
        verdictLine(K::MaternalSister);
    } else if (present(K::MaternalSister) && !state_.maternalSiblingsShareThird) {
        numbersLine(K::MaternalSister, LineForm::Whole);
    }

    // 6. The grandfather: his sixth only, when the fixed shares left him no remainder.
    const HeirResult& grandfather = heir(K::Grandfather);
    if (grandfather.soleHeir) {
        soleHeirLine(K::Grandfather);
    } else if (grandfather.blocked) {
        verdictLine(K::Grandfather);
    } else if (!grandfather.tookRemainder && grandfather.fixedAndResiduary &&
               state_.base == state_.totalShares) {
        state_.heir(K::Grandfather).verdict = "يرث الجد السدس فرضاً";
        numbersLine(K::Grandfather, LineForm::Short);
    } else if (present(K::Grandfather)) {
        numbersLine(K::Grandfather, LineForm::Whole);
    }

    // 7. The paternal grandmother.
    commonBlock(K::PaternalGrandmother, heir(K::PaternalGrandmother).blocked, LineForm::Whole);

    // 8. The father: his sixth only, likewise.
    const HeirResult& father = heir(K::Father);
    if (father.soleHeir) {
        soleHeirLine(K::Father);
    } else if (!father.tookRemainder && father.fixedAndResiduary &&
               state_.base == state_.totalShares) {
        state_.heir(K::Father).verdict = "يرث الأب السدس فرضاً";
        numbersLine(K::Father, LineForm::Whole);
    } else if (present(K::Father)) {
        numbersLine(K::Father, LineForm::Whole);
    }

    // 9-10. The son and the paternal brother.
    commonBlock(K::Son, false, fractionalWhen(present(K::Daughter)));
    commonBlock(K::PaternalBrother, blockedOrNothingLeft(K::PaternalBrother),
                fractionalWhen(present(K::PaternalSister)));

    // 11-12. The full brother and the full sister; alone together, the brothers' verdict names
    // both and no numbers are shown.
    if (heir(K::FullBrother).soleHeir) {
        soleHeirLine(K::FullBrother);
    } else if (fullSiblingsOnly()) {
        emptyBaseBox();
        if (present(K::FullBrother)) {
            verdictLine(K::FullBrother);
        }
    } else {
        commonBlock(K::FullBrother, blockedOrNothingLeft(K::FullBrother),
                    fractionalWhen(present(K::FullSister)));
    }
    if (heir(K::FullSister).soleHeir) {
        soleHeirLine(K::FullSister);
    } else if (fullSiblingsOnly()) {
        emptyBaseBox();
    } else {
        commonBlock(K::FullSister, blockedOrNothingLeft(K::FullSister),
                    fractionalWhen(heir(K::FullBrother).residuary));
    }

    // 13. The maternal brother.
    commonBlock(K::MaternalBrother, heir(K::MaternalBrother).blocked, LineForm::Whole);

    // 14. The maternal grandmother; the paternal grandmother's line carries a joint third.
    if (heir(K::MaternalGrandmother).soleHeir) {
        soleHeirLine(K::MaternalGrandmother);
    } else if (heir(K::MaternalGrandmother).blocked) {
        verdictLine(K::MaternalGrandmother);
    } else if (present(K::MaternalGrandmother) && !state_.grandmothersShareThird) {
        numbersLine(K::MaternalGrandmother, LineForm::Whole);
    }

    // 15-18. The nephews, the uncle and the cousin.
    commonBlock(K::FullBrothersSon, blockedOrNothingLeft(K::FullBrothersSon), LineForm::Whole);
    commonBlock(K::PaternalBrothersSon, blockedOrNothingLeft(K::PaternalBrothersSon),
                LineForm::Whole);
    commonBlock(K::PaternalUncle, blockedOrNothingLeft(K::PaternalUncle), LineForm::Whole);
    commonBlock(K::PaternalUnclesSon, blockedOrNothingLeft(K::PaternalUnclesSon), LineForm::Whole);

    // 19. The daughter: beside a son a share of the 2:1 group, else the short line.
    if (heir(K::Daughter).soleHeir) {
        soleHeirLine(K::Daughter);
    } else if (present(K::Daughter)) {
        numbersLine(K::Daughter, present(K::Son) ? LineForm::Fractional : LineForm::Short);
    }

    // 20-21. The son's son and the son's daughter.
    commonBlock(K::SonsSon, blockedOrNothingLeft(K::SonsSon),
                fractionalWhen(present(K::SonsDaughter)));
    commonBlock(K::SonsDaughter, heir(K::SonsDaughter).blocked,
                fractionalWhen(heir(K::SonsSon).residuary));

    if (!baseBoxEmptied_) {
        view_.setBaseBox(numberText(state_.base, format_));
    }
}

}  // namespace

void writeReport(CaseState& state, const CaseInput& input, ResultsView& view,
                 const NumberFormat& format) {
    ReportWriter(state, input, view, format).run();
}

}  // namespace nasibar
