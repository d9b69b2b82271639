// What the printed document of a case shows, gathered as texts and numbers: the case as it was
// entered, the report's lines cut into their pieces with the reason of each, the totals, the parts
// of the division's picture, the notes of the results window, the working step by step and the
// evidence of the shares. The desktop program paints it and shows its reasons and working in a
// window of their own, and so can any other front end, from the same data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/case_state.h"
#include "core/language.h"
#include "report/number_format.h"

namespace nasibar {

// The three notes under the report of the results window (its labels Label8, Label5 and Label1),
// which the document repeats.
namespace notes {
inline constexpr std::string_view base =
    "أصل المسألة هو القاسم المشترك الأصغر لأسهم الورثة ويُستخدم في حساب نسبة الوارث";
inline constexpr std::string_view terms = "الفرض والعصبة مسميات فقهية في علم الميراث";
inline constexpr std::string_view awl = "العول: هو أن يزيد عدد السهام عن أصل المسألة";
inline constexpr std::string_view radd =
    "الرد: هو أن يُرد ما فضل عن الفروض على أصحابها غير الزوجين بقدر فروضهم";
}  // namespace notes

// One class ticked on the entry window.
struct PrintedHeir {
    HeirKind kind = HeirKind::Father;
    std::string caption;  // the presence control's caption, its blanks tidied
    std::string count;    // the count box's text, or "1" for a class of one person
};

// Why a class gets what its line says, in the words of the reasons (report/reasons.h).
struct PrintedReason {
    std::optional<HeirKind> kind;  // none for the public treasury's rest
    std::string heir{};      // the class as the reason names it, to begin a line: "الإخوة
                             // الأشقاء", "The full brothers"
    std::string text{};      // "محجوبون بالابن وبالأب"
    std::string evidence{};  // the verse, the hadith or the book quoted; empty where none
    bool school = false;     // the chosen school's position decided the line
};

// One evidence of the case, quoted once for all the classes whose shares rest on it.
struct PrintedEvidence {
    std::string heirs;  // the classes' names joined by "، "
    std::string text;
};

// One line of the report, as a row of the document's table.
struct PrintedLine {
    std::optional<HeirKind> kind;  // the class whose block wrote the line; none for the public
                                   // treasury's
    std::string name{};            // the class's name as nasibar-report spells it, "Treasury"
    // The class, or the classes that share the line's portion (the maternal brothers and
    // sisters, the two grandmothers, the full brothers and sisters alone together), and their
    // captions joined by "و".
    std::vector<HeirKind> classes{};
    std::string heir{};
    std::string verdict{};
    bool withNumbers = false;  // a verdict line has no shares (a sole heir still its amount)
    std::string count{};       // how many persons the line's portion is for, on every line,
                               // with numbers or not; "1" on the public treasury's
    std::string shares{};      // the numbers as the report writes them
    std::string percentage{};  // also "100" for a sole heir
    std::string amount{};      // empty where the line has no amount; the whole estate for a sole
                               // heir
    std::string amountPerPerson{};  // the amount divided by the count, written likewise
    std::optional<double> amountValue{};
    // Why: the reason of the line's class, then those of the classes it speaks for, in the order
    // of `classes`; for the public treasury's line, why the rest goes there.
    std::vector<PrintedReason> reasons{};
};

// One part of the picture of the division: an heir whose line has an amount.
struct ChartPart {
    std::string heir;        // the line's classes as groups: "أختان شقيقتان وأم"
    std::string amount;      // as the report writes it
    std::string percentage;  // as the report writes it
    double value = 0;
};

struct PrintedCase {
    // The first check that failed; everything below is then left empty.
    std::optional<std::string> message;

    // The heading.
    std::string programName = "نصيبار";
    std::string subtitle = "طبقاً للشريعة الإسلامية";
    std::string printedOnLabel = "تاريخ الطباعة:";

    // The case.
    std::string caseTitle = "المسألة";
    std::string schoolLabel = "المذهب:";
    std::string school;  // the school's name
    std::string estateLabel = "مقدار التركة:";
    std::string estate;  // the estate box's text
    std::string unit = "دينار";
    std::string heirsLabel = "الورثة:";
    std::vector<PrintedHeir> heirs;  // the ticked classes, in the order of the table's rows

    // The picture of the division.
    std::string chartTitle = "قسمة التركة";
    std::vector<ChartPart> chart;  // in the report's order
    double chartEstate = 0;        // the estate as a number, where the picture marks it
    std::string chartEstateLabel = "التركة";
    // A line has shares but no amount (the daughters' two thirds beside no son): the picture
    // leaves the part of the estate that the amounts do not reach hatched, under this label.
    bool chartUnstated = false;
    std::string chartUnstatedLabel = "ما لم يُذكر له مقدار";

    // The result: one row per report line.
    std::string resultsTitle = "النتائج";
    std::vector<std::string> columns = {
        "الوارث", "العدد", "الحكم", "السهام", "النسبة", "المقدار (دينار)", "نصيب الفرد (دينار)"};
    std::vector<PrintedLine> lines;

    // The totals.
    std::string baseLabel = "أصل المسألة";
    std::string base;  // the base box's text; empty when the report emptied the box
    std::string awlNotice;  // " وعالت إلى  7" tidied to "وعالت إلى 7", or the notice of the
                            // return; empty without either
    std::string amountsSumLabel = "مجموع المقادير";
    std::string amountLabel = "المقدار";  // before a line's amount in the plain-text summary
    std::string listSeparator = "، ";     // between the items of a list
    std::string amountsSum;               // empty when no line has an amount

    // The notes, each read after an asterisk as in the results window: the base and the terms
    // always, the awl's or the return's only when this case has one.
    std::vector<std::string> notes;

    // The working as the science writes it, one step a line: the fractions, the base, the
    // shares, the awl or the return, the correction, each person's shares and amount.
    std::string workingTitle = "طريقة الحل";
    std::vector<std::string> working;

    // The evidence of the shares, each text once, in the order of the lines.
    std::string evidenceTitle = "الدليل";
    std::string evidenceLabel = "الدليل:";
    std::vector<PrintedEvidence> evidence;
};

// Runs one calculation on a fresh case record and a fresh results record (CaseState{},
// ResultsRecord{}), exactly as nasibar-report does, and gathers the document of its case, every
// text in the language of `format` (the labels above are the Arabic ones, translated).
PrintedCase printedCase(const CaseInput& input, const NumberFormat& format);

// The caption of a class as the document writes it: the entry window's caption without its
// leading, trailing and doubled blanks.
std::string printedCaption(HeirKind kind, Language language = Language::Arabic);

// A class as the group its persons make: one person by the caption, two by the dual, more by the
// plural with their number: «أخت شقيقة», «أختان شقيقتان», «الأخوات الشقيقات (3)».
std::string groupName(HeirKind kind, int persons, Language language = Language::Arabic);

// The case and its division as plain text, for the clipboard: the school, the estate, the heirs,
// one line per report line (the heir, the verdict and its numbers), the base with the notice.
std::string resultsSummary(const PrintedCase& printed);

}  // namespace nasibar
