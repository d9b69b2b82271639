#include "report/report.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "report/texts.h"

namespace nasibar {

using enum HeirKind;

namespace {

// The order of the report's blocks.
constexpr std::array<HeirKind, heirKindCount> reportOrder{
    Husband,
    Wife,
    Mother,
    PaternalSister,
    MaternalSister,
    Grandfather,
    PaternalGrandmother,
    Father,
    Son,
    PaternalBrother,
    FullBrother,
    FullSister,
    MaternalBrother,
    MaternalGrandmother,
    FullBrothersSon,
    PaternalBrothersSon,
    PaternalUncle,
    PaternalUnclesSon,
    Daughter,
    SonsSon,
    SonsDaughter,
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
constexpr std::string_view amountInDinars = "{0}دينار";
}  // namespace pieces

// The full brothers and sisters share the remainder and no one else is present.
bool fullSiblingsOnly(const CaseState& state, const CaseInput& input) {
    if (!state.fullSistersWithBrother) {
        return false;
    }
    for (const HeirKind kind : allHeirKinds) {
        if (kind != FullSister && kind != FullBrother && input.isPresent(kind)) {
            return false;
        }
    }
    return true;
}

class ReportWriter {
  public:
    ReportWriter(const CaseState& state, const CaseInput& input, const Division& division,
                 const NumberFormat& format)
        : state_(state), input_(input), division_(division), format_(format) {
        report_.lines.reserve(heirKindCount + 1);
        for (const HeirKind kind : allHeirKinds) {
            speaksFor_[kind] = lineThatSpeaksFor(state, input, kind);
        }
    }

    ComposedReport run() {
        for (const HeirKind kind : reportOrder) {
            block(kind);
        }
        if (division_.treasury != 0) {
            numbersLine(std::nullopt, translated(treasuryVerdict, format_.language),
                        division_.treasury);
        }
        writeAmounts();
        if (!baseBoxEmptied_) {
            report_.baseBox = wholeText(division_.base);
        }
        return std::move(report_);
    }

  private:
    // One class's block: a sole heir's verdict alone and no base; nothing for a class that
    // another's line speaks for; an excluded class's verdict, or one that gets nothing; else
    // the line with numbers of a present class.
    void block(HeirKind kind) {
        const HeirResult& h = state_.heir(kind);
        if (h.soleHeir) {
            verdictLine(kind);
            baseBoxEmptied_ = true;
        } else if (kind == FullBrother && fullSiblingsOnly(state_, input_)) {
            verdictLine(kind);  // the brothers' verdict names the sisters and the division
            baseBoxEmptied_ = true;
        } else if (speaksFor_[kind]) {
            // Another class's line carries this class's part.
        } else if (h.blocked || h.nothingLeft) {
            verdictLine(kind);
        } else if (input_.isPresent(kind)) {
            Fraction part = division_.parts[kind];
            for (const HeirKind other : allHeirKinds) {
                if (speaksFor_[other] == kind) {
                    part += division_.parts[other];
                }
            }
            numbersLine(kind, translated(h.verdict, format_.language), part);
        }
    }

    void verdictLine(HeirKind kind) {
        report_.lines.push_back(
            {.kind = kind, .verdict = translated(state_.heir(kind).verdict, format_.language)});
    }

    // The shares of the announced total, cut to three decimals; the percentage of the estate,
    // cut to three decimals. The amount comes when every line is there (writeAmounts).
    void numbersLine(std::optional<HeirKind> kind, std::string_view verdict, const Fraction& part) {
        const Whole perHundredThousand = floorOf(part * Fraction(100000));
        ReportLine line{.kind = kind, .verdict = verdict, .withNumbers = true, .part = part};
        line.shares = cutText(division_.sharesOf(part), 3, format_);
        line.percentage = cutText(Fraction(perHundredThousand, 1000), 3, format_);
        report_.lines.push_back(std::move(line));
    }

    // Every line's exact part of the estate to the fils, the fils left over handed to the lines
    // with the largest fractions left: the amounts add up to the estate.
    void writeAmounts() {
        std::vector<Fraction> parts;
        for (const ReportLine& line : report_.lines) {
            if (line.withNumbers) {
                parts.push_back(line.part);
            }
        }
        const std::vector<Fils> fils = shareOutFils(estateFils(input_.estate), parts);
        std::size_t next = 0;
        for (ReportLine& line : report_.lines) {
            if (line.withNumbers) {
                line.fils = fils[next++];
                line.amount = filsText(*line.fils, format_);
                line.amountValue = filsValue(*line.fils);
            }
        }
    }

    const CaseState& state_;
    const CaseInput& input_;
    const Division& division_;
    const NumberFormat& format_;
    ComposedReport report_;
    bool baseBoxEmptied_ = false;
    PerHeir<std::optional<HeirKind>> speaksFor_{};  // the class whose line carries each class's
};

}  // namespace

std::optional<HeirKind> lineThatSpeaksFor(const CaseState& state, const CaseInput& input,
                                          HeirKind kind) {
    const HeirResult& h = state.heir(kind);
    if (h.soleHeir || h.blocked || !input.isPresent(kind)) {
        return std::nullopt;
    }
    if (kind == MaternalSister && state.maternalSiblingsShareThird) {
        return MaternalBrother;
    }
    if (kind == MaternalGrandmother && state.grandmothersShareSixth) {
        return PaternalGrandmother;
    }
    if (kind == FullSister && fullSiblingsOnly(state, input)) {
        return FullBrother;
    }
    return std::nullopt;
}

namespace {

std::string_view noticeWords(Notice notice) {
    switch (notice) {
        case Notice::None:
            return {};
        case Notice::Awl:
            return " وعالت إلى  {0}";
        case Notice::Return:
            return " ورُدّت إلى  {0}";
        case Notice::ReturnCorrected:
            return " ورُدّت فصحّت من  {0}";
    }
    return {};
}

}  // namespace

std::string noticeText(const Division& division, Language language) {
    // One blank before the words and two after them, then the total as digits alone.
    std::string text;
    if (division.notice != Notice::None) {
        text +=
            translatedFilled(noticeWords(division.notice), language, {wholeText(division.total)});
    }
    if (division.corrected != 0) {
        text += translatedFilled(" وصحّت من  {0}", language, {wholeText(division.corrected)});
    }
    return text;
}

void announceNotice(const Division& division, ResultsView& view, Language language) {
    if (division.notice == Notice::None && division.corrected == 0) {
        return;
    }
    view.setAwlBox(noticeText(division, language));
    if (division.awl()) {
        view.showAwlLabels();
    } else if (division.radd()) {
        view.showReturnLabels();
    }
}

void appendLineText(std::string& out, const ReportLine& line, Language language) {
    out += line.verdict;
    if (!line.withNumbers) {
        return;
    }
    // The father's missing blank and the son's daughter's extra arrow are the Arabic lines' own
    // marks, which the other languages do not copy.
    const bool arabic = language == Language::Arabic;
    out += line.kind == Father && arabic ? pieces::fathersArrowOpenShares : pieces::arrowOpenShares;
    out += line.shares;
    out += translated(pieces::closeShares, language);
    if (line.kind == SonsDaughter && arabic) {
        out += pieces::extraArrow;
    }
    out += line.percentage;
    out += translated(pieces::perCentArrow, language);
    out += translatedFilled(pieces::amountInDinars, language, {line.amount});
}

ComposedReport composeReport(const CaseState& state, const CaseInput& input,
                             const Division& division, const NumberFormat& format) {
    return ReportWriter(state, input, division, format).run();
}

void writeReport(const ComposedReport& report, ResultsView& view, Language language) {
    std::string text;
    for (const ReportLine& line : report.lines) {
        text.clear();
        appendLineText(text, line, language);
        view.appendReportLine(text);
    }
    view.setBaseBox(report.baseBox);
}

}  // namespace nasibar
