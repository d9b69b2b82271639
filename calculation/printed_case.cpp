/*
 * Turns a typed case into the texts and values of its printed document, and that document into a
 * plain-text summary. printedCase translates the labels, checks the input, calculates, and then
 * builds one PrintedLine for each report line, filling the chart, the list of heirs and the sum of
 * the amounts along the way. The evidence is gathered from the finished lines at the end.
 * resultsSummary calculates nothing: it joins the strings that printedCase left and skips the
 * parts that are empty.
 */
#include "calculation/printed_case.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calculation/calculation.h"
#include "core/checks.h"
#include "core/digits.h"
#include "core/working.h"
#include "report/reasons.h"
#include "report/report.h"
#include "report/texts.h"

namespace nasibar {

namespace {

using enum HeirKind;

constexpr std::string_view treasuryName = "بيت مال المسلمين";

// The classes of more than one person, as two and as several; one person is named by the
// caption.
struct GroupNames {
    HeirKind kind;
    std::string_view two, several;
};

// The names are looked up by kind, so the order of the rows does not matter. The Arabic text is
// also what the translation is looked up by, so a changed wording here needs the same change among
// the translations.
constexpr std::array<GroupNames, 15> groupNames{{
    {Daughter, "بنتان", "البنات"},
    {SonsDaughter, "بنتا الابن", "بنات الابن"},
    {FullSister, "أختان شقيقتان", "الأخوات الشقيقات"},
    {PaternalSister, "أختان لأب", "الأخوات لأب"},
    {MaternalSister, "أختان لأم", "الأخوات لأم"},
    {Son, "ابنان", "الأبناء"},
    {SonsSon, "ابنا الابن", "أبناء الابن"},
    {PaternalBrother, "أخوان لأب", "الإخوة لأب"},
    {FullBrother, "أخوان شقيقان", "الإخوة الأشقاء"},
    {MaternalBrother, "أخوان لأم", "الإخوة لأم"},
    {FullBrothersSon, "ابنا الأخ الشقيق", "أبناء الأخ الشقيق"},
    {PaternalBrothersSon, "ابنا الأخ لأب", "أبناء الأخ لأب"},
    {PaternalUncle, "عمّان", "الأعمام"},
    {PaternalUnclesSon, "ابنا العم", "أبناء العم"},
    {Wife, "زوجتان", "الزوجات"},
}};

// Stops the build when a class gains or loses its count box without a matching change in the
// table; groupName would otherwise fall back silently to the caption of one person.
static_assert(
    [] {
        for (const HeirCatalogueRow& row : heirCatalogue) {
            const bool named = std::any_of(groupNames.begin(), groupNames.end(),
                                           [&](const GroupNames& g) { return g.kind == row.kind; });
            if (named != row.hasCountBox()) {
                return false;
            }
        }
        return true;
    }(),
    "every class with a count box, and no other, has its names as a group");

// A text without its leading and trailing blanks, and each run of blanks inside it made one.
std::string tidied(std::string_view text) {
    std::string out;
    // A blank is only remembered here and written once another character follows, so trailing
    // blanks never reach the output, and the test for an empty `out` drops the leading ones: "  a
    // b " becomes "a b". Tabs and line breaks count as ordinary characters.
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

// A name that begins a line, "The wife: …", with its first letter as a capital in the languages
// that have capitals; and back to the small letter inside a list, "The wife, the mother".
std::string asHeading(std::string name) {
    // Only the letters a to z are changed. An Arabic name, or one that begins with an accented
    // letter, starts with a byte outside that range and passes through as it is; an empty name
    // does too.
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') {
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
    }
    return name;
}
std::string insideList(std::string name) {
    if (!name.empty() && name.front() >= 'A' && name.front() <= 'Z') {
        name.front() = static_cast<char>(name.front() - 'A' + 'a');
    }
    return name;
}

PrintedReason printedReason(const CaseInput& input, HeirKind kind, const Reason& reason,
                            Language language) {
    return {.kind = kind,
            .heir = asHeading(std::string(heirName(input, kind, language))),
            .text = reason.text,
            .evidence = std::string(reason.evidence),
            .school = reason.school};
}

// The public treasury takes what is left only where no residuary is left to take it and the
// surplus cannot return: to the spouses alone.
PrintedReason treasuryReason(const CaseInput& input, Language language) {
    // Called for the report line that has no class. A husband is looked for first, and without one
    // the wife is taken to be the spouse, so the case must have one of the two. No evidence is
    // set, which keeps this reason out of evidenceOf.
    const HeirKind spouse = input.isPresent(Husband) ? Husband : Wife;
    return {.kind = std::nullopt,
            .heir = asHeading(std::string(translated(treasuryName, language))),
            .text = translatedFilled("ما بقي بعد فرض {0}، إذ لا عاصب ولا يُرد على الزوجين", language,
                                     {heirName(input, spouse, language)})};
}

// Each evidence once, with every class whose share rests on it, in the order of the lines.
std::vector<PrintedEvidence> evidenceOf(const std::vector<PrintedLine>& lines,
                                        std::string_view comma) {
    std::vector<PrintedEvidence> evidence;
    for (const PrintedLine& line : lines) {
        for (const PrintedReason& reason : line.reasons) {
            if (reason.evidence.empty()) {
                continue;
            }
            // Evidence counts as the same when its text is identical. The first heir keeps the
            // capital of a heading and later ones are added in small letters: "The wife" and then
            // "The mother" under one text give "The wife, the mother" with ", " as the comma.
            auto same = std::find_if(evidence.begin(), evidence.end(),
                                     [&](const auto& e) { return e.text == reason.evidence; });
            if (same == evidence.end()) {
                evidence.push_back({reason.heir, reason.evidence});
            } else {
                same->heirs += std::string(comma) + insideList(reason.heir);
            }
        }
    }
    return evidence;
}

}  // namespace

std::string printedCaption(HeirKind kind, Language language) {
    // Tidied before the translation, so the text looked up is the caption without its extra
    // blanks.
    const std::string caption = tidied(catalogueRow(kind).caption);
    return std::string(translated(caption, language, places::caption));
}

std::string groupName(HeirKind kind, int persons, Language language) {
    const auto names = std::find_if(groupNames.begin(), groupNames.end(),
                                    [&](const GroupNames& g) { return g.kind == kind; });
    // Classes without group names, such as the father, get their caption whatever the number, and
    // so does a count of zero or one.
    if (persons <= 1 || names == groupNames.end()) {
        return printedCaption(kind, language);
    }
    // The name for two already says the number, so no figure follows it; from three on the figure
    // is added, as in "البنات (3)".
    if (persons == 2) {
        return std::string(translated(names->two, language, places::group));
    }
    return std::string(translated(names->several, language, places::group)) + " (" +
           std::to_string(persons) + ")";
}

// The text that a label holds is itself the key of its translation, so this is meant for labels
// still in their source wording, before anything else has replaced them.
void translateLabels(PrintedCase& printed, Language language) {
    for (std::string* label :
         {&printed.programName, &printed.subtitle, &printed.printedOnLabel, &printed.caseTitle,
          &printed.schoolLabel, &printed.estateLabel, &printed.unit, &printed.heirsLabel,
          &printed.chartTitle, &printed.chartEstateLabel, &printed.chartUnstatedLabel,
          &printed.resultsTitle, &printed.baseLabel, &printed.amountsSumLabel,
          &printed.workingTitle, &printed.evidenceTitle, &printed.evidenceLabel,
          &printed.amountLabel, &printed.listSeparator}) {
        *label = std::string(translated(*label, language));
    }
    for (std::string& column : printed.columns) {
        column = std::string(translated(column, language));
    }
}

PrintedCase printedCase(const CaseInput& typed, const NumberFormat& format) {
    // The digits that Arabic keyboards type are the digits they are, as for the calculation.
    const CaseInput input = withWesternDigits(typed);
    const Language language = format.language;
    PrintedCase printed;
    translateLabels(printed, language);
    // The labels are translated before this check, so a refused case still carries its headings,
    // together with the message and no results. The check must also stay ahead of calculate, which
    // does none of its own.
    if (const auto message = checkCaseInput(input)) {
        printed.message = std::string(translated(*message, language));
        return printed;
    }
    const Calculation calculation = calculate(input, format);
    const ComposedReport& report = calculation.report;
    const auto reasons = composeReasons(calculation.state, input, calculation.division, language);
    const std::string_view joiner = translated(" و", language);

    printed.estate = input.estate;
    printed.school = std::string(translated(schoolRow(input.school).arabicName, language));

    Fils amountsSum = 0;
    // Tells a case without amounts from one whose amounts add up to zero: without any, amountsSum
    // stays unset and the summary leaves its line out.
    bool anyAmount = false;
    // A line's amount, and the line's part of the picture under the names of its groups.
    const auto withAmount = [&](PrintedLine& row, const Fils& fils, const std::string& amount,
                                const std::string& percentage, int count) {
        row.amount = amount;
        row.amountValue = filsValue(fils);
        row.amountPerPerson = filsText(perPersonFils(fils, count), format);
        // Adds the fils themselves and not the formatted amounts, so the formatting of single
        // lines does not carry into the sum.
        amountsSum += fils;
        anyAmount = true;
        std::string groups;
        for (const HeirKind kind : row.classes) {
            groups += groups.empty() ? std::string_view() : joiner;
            groups += groupName(kind, input.persons(kind), language);
        }
        // The treasury's row has no kind and no classes, which leaves `groups` empty, so its part
        // of the chart is named by the row's heir instead.
        printed.chart.push_back(
            {row.kind ? groups : row.heir, amount, percentage, filsValue(fils)});
    };
    for (const ReportLine& line : report.lines) {
        PrintedLine row{
            .kind = line.kind, .verdict = tidied(line.verdict), .withNumbers = line.withNumbers};
        int count = 1;
        if (line.kind) {
            row.name = std::string(catalogueRow(*line.kind).name);
            row.classes = {*line.kind};
            row.heir = printedCaption(*line.kind, language);
            // Starts with the line's own class and grows with each class that the line speaks for:
            // two maternal brothers with one maternal sister make 3, and the amount per person is
            // then worked out for 3 persons. The treasury's line keeps the count of 1.
            count = input.persons(*line.kind);
            // The classes whose part the line carries: the maternal sisters on the maternal
            // brothers' line, the maternal grandmother on the paternal one's, the full sisters
            // on the full brothers' verdict when they are alone together.
            for (const HeirKind other : allHeirKinds) {
                if (lineThatSpeaksFor(calculation.state, input, other) == *line.kind) {
                    row.classes.push_back(other);
                    row.heir += std::string(joiner) + printedCaption(other, language);
                    count += input.persons(other);
                }
            }
            for (const HeirKind kind : row.classes) {
                // A class without a reason adds nothing, so a line may have fewer reasons than
                // classes.
                if (reasons[kind]) {
                    row.reasons.push_back(printedReason(input, kind, *reasons[kind], language));
                }
            }
        } else {
            row.name = "Treasury";
            row.heir = asHeading(std::string(translated(treasuryName, language)));
            row.reasons.push_back(treasuryReason(input, language));
        }
        row.count = std::to_string(count);
        if (line.withNumbers) {
            row.shares = line.shares;
            row.percentage = line.percentage;
            // A line may have shares and a percentage but no amount; it then gets no part in the
            // chart and adds nothing to the sum.
            if (line.fils) {
                withAmount(row, *line.fils, line.amount, line.percentage, count);
            }
        } else if (line.kind && calculation.state.heir(*line.kind).soleHeir) {
            // A sole heir's verdict has no numbers: the whole estate is the heir's.
            const Fils estate = estateFils(input.estate);
            // With an estate of 600 the row gets 100 percent, the amount of the whole 600 and one
            // chart part. withNumbers stays false, so the summary prints the amount but not the
            // percentage. Other verdicts without numbers keep both empty.
            row.percentage = "100";
            withAmount(row, estate, filsText(estate, format), row.percentage, count);
        }
        // The case lists the ticked classes in the order of the table's rows.
        for (const HeirKind kind : row.classes) {
            // A class without a count box is one person, so "1" is printed whatever its count
            // field holds; the summary then shows such a class without a figure.
            const bool countBox = catalogueRow(kind).hasCountBox();
            printed.heirs.push_back(
                {kind, printedCaption(kind, language), countBox ? input.count[kind] : "1"});
        }
        // The row is moved from here, so everything that reads it, the list of heirs included, has
        // to come before.
        printed.lines.push_back(std::move(row));
    }
    printed.chartEstate = estateValue(input.estate);

    printed.base = report.baseBox;
    printed.awlNotice = tidied(noticeText(calculation.division, language));
    if (anyAmount) {
        printed.amountsSum = filsText(amountsSum, format);
    }

    // The base and terms notes are always given, and at most one more follows: a base of 24
    // increased to 27 adds the awl note, a base of 6 returned to 5 the radd note.
    printed.notes = {std::string(translated(notes::base, language)),
                     std::string(translated(notes::terms, language))};
    if (calculation.division.awl()) {
        printed.notes.emplace_back(translated(notes::awl, language));
    } else if (calculation.division.radd()) {
        printed.notes.emplace_back(translated(notes::radd, language));
    }

    // Uses the state as calculate left it, after the division, so the steps rest on the same
    // verdicts as the lines above.
    printed.working = workingSteps(calculation.state, input, calculation.division,
                                   workOut(input, calculation.division), format);
    // Needs the reasons of all the lines, so it comes after the loop; the separator has already
    // been translated by translateLabels.
    printed.evidence = evidenceOf(printed.lines, printed.listSeparator);
    return printed;
}

// Does not read the message of a refused case, so a caller has to look at that first.
std::string resultsSummary(const PrintedCase& printed) {
    std::string text = printed.programName + " — " + printed.caseTitle + "\n";
    text += printed.schoolLabel + " " + printed.school + "\n";
    text += printed.estateLabel + " " + printed.estate + " " + printed.unit + "\n";
    text += printed.heirsLabel;
    for (std::size_t i = 0; i < printed.heirs.size(); ++i) {
        // The label is followed by a plain blank, and the separator stands only between heirs, so
        // neither a leading nor a trailing one appears.
        text += i == 0 ? std::string(" ") : printed.listSeparator;
        text += printed.heirs[i].caption;
        if (printed.heirs[i].count != "1") {
            text += " (" + printed.heirs[i].count + ")";
        }
    }
    text += "\n\n";
    for (const PrintedLine& line : printed.lines) {
        text += line.heir + ": " + line.verdict;
        // The headings of the shares and the percentage are taken from the table's columns by
        // position, 3 and 4 counted from zero, so a change in the order of the columns has to be
        // followed here.
        if (line.withNumbers) {
            text += " — " + printed.columns[3] + " " + line.shares + printed.listSeparator +
                    printed.columns[4] + " " + line.percentage + "%";
            if (!line.amount.empty()) {
                text += printed.listSeparator + printed.amountLabel + " " + line.amount + " " +
                        printed.unit;
            }
        } else if (!line.amount.empty()) {
            text += " — " + printed.amountLabel + " " + line.amount + " " + printed.unit;
        }
        text += "\n";
    }
    text += "\n";
    // The awl notice is written behind the base on the same line, so without a base it is left out
    // as well.
    if (!printed.base.empty()) {
        text += printed.baseLabel + ": " + printed.base;
        if (!printed.awlNotice.empty()) {
            text += " " + printed.awlNotice;
        }
        text += "\n";
    }
    if (!printed.amountsSum.empty()) {
        text += printed.amountsSumLabel + ": " + printed.amountsSum + " " + printed.unit + "\n";
    }
    return text;
}

}  // namespace nasibar
