// The calculation for the web page, bound to JavaScript with embind. The page reads its classes
// of heir from the catalogue here, keeps one case record and one results window for its entry
// view as the desktop program keeps them for its entry window, and answers a case in the words of
// nasibar-report exactly as nasibar-report --batch answers its line, under the school that
// nasibar-report --school would name.
#include <emscripten/bind.h>

#include <algorithm>
#include <array>
#include <boost/assert/source_location.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <boost/json/value_from.hpp>
#include <boost/throw_exception.hpp>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculation/calculation.h"
#include "calculation/printed_case.h"
#include "core/case_state.h"
#include "core/checks.h"
#include "core/heir_catalogue.h"
#include "core/school.h"
#include "report/number_format.h"
#include "report/results_record.h"
#include "report/results_view.h"
#include "report/texts.h"
#include "tools/batch.h"
#include "tools/case_output.h"
#include "tools/case_words.h"

// The page is built without exceptions; should the JSON library ever have to throw, the engine
// stops instead.
namespace boost {
BOOST_NORETURN void throw_exception(const std::exception&) {
    std::abort();
}
BOOST_NORETURN void throw_exception(const std::exception&, const boost::source_location&) {
    std::abort();
}
}  // namespace boost

namespace nasibar::web {

namespace {

using boost::json::array;
using boost::json::object;

// The message of the wives' keystroke filter on the desktop's entry window (the digits' filter
// shows the checks' own message).

// The language whose code is `code`, Arabic for a code the catalogue does not have.
Language languageOf(const std::string& code) {
    return languageNamed(code).value_or(Language::Arabic);
}

// What the entry view is made from, as one JSON text (one crossing into JavaScript instead of one
// per property): the 21 classes in the catalogue's order, each with its name, caption, presence
// control, whether that is an option button, count box and the box's length; the four schools in
// their catalogue's order, each with its name and its Arabic name; the filters' messages; the
// notes of the results window; the languages, each with its code, its own name and whether it
// reads right to left. The texts are in the language whose code is `code` (Arabic for a code the
// catalogue does not have): the captions as the entry window writes them, the schools' names as
// `localName` beside the Arabic one.
std::string entryViewJson(const std::string& code) {
    const Language language = languageOf(code);
    array rows;
    for (const HeirCatalogueRow& row : heirCatalogue) {
        rows.push_back(
            object{{"name", row.name},
                   {"caption", language == Language::Arabic ? std::string(row.caption)
                                                            : printedCaption(row.kind, language)},
                   {"presenceControl", row.presenceControl},
                   {"option", row.controlKind == PresenceControl::OptionButton},
                   {"countBox", row.countBox},
                   {"countBoxMaxLength", row.countBoxMaxLength}});
    }
    array schools;
    for (const SchoolRow& row : schoolCatalogue) {
        schools.push_back(object{{"name", row.name},
                                 {"arabicName", row.arabicName},
                                 {"localName", translated(row.arabicName, language)}});
    }
    array languages;
    for (const LanguageRow& row : languageCatalogue) {
        languages.push_back(object{
            {"code", row.code}, {"nativeName", row.nativeName}, {"rightToLeft", row.rightToLeft}});
    }
    const auto text = [language](std::string_view arabic) { return translated(arabic, language); };
    object view;
    view["catalogue"] = std::move(rows);
    view["schools"] = std::move(schools);
    view["languages"] = std::move(languages);
    view["filterMessages"] = object{{"digits", text(messages::enterAWholeNumber)},
                                    {"wives", text(messages::atMostFour)}};
    view["notes"] = object{{"base", text(notes::base)},
                           {"terms", text(notes::terms)},
                           {"awl", text(notes::awl)},
                           {"radd", text(notes::radd)}};
    return boost::json::serialize(view);
}

// The entry view's input: `present` holds a '1' or a '0' per class in the catalogue's order,
// `counts` the 21 count boxes' texts in that order, each followed by a line feed (which no
// one-line box holds), `estate` the estate box's text and `school` the chosen school's name (the
// Hanafi school for a name the catalogue does not have, as the desktop takes a setting it cannot
// read).
CaseInput entryInput(const std::string& present, const std::string& counts,
                     const std::string& estate, const std::string& school) {
    CaseInput input;
    std::size_t at = 0;
    for (const HeirKind kind : allHeirKinds) {
        input.present[kind] = index(kind) < present.size() && present[index(kind)] == '1';
        const std::size_t end = std::min(counts.find('\n', at), counts.size());
        if (catalogueRow(kind).hasCountBox()) {
            input.count[kind] = counts.substr(at, end - at);
        }
        at = std::min(end + 1, counts.size());
    }
    input.estate = estate;
    input.school = schoolNamed(school).value_or(School::Hanafi);
    return input;
}

// The reasons of a line: the class each is for by nasibar-report's name ("Treasury" for the
// public treasury's rest), its name as the reason gives it, the reason, the evidence and whether
// the school decided it.
array reasonsJson(const std::vector<PrintedReason>& reasons) {
    array out;
    for (const PrintedReason& reason : reasons) {
        out.push_back(object{{"name", reason.kind ? catalogueRow(*reason.kind).name : "Treasury"},
                             {"heir", reason.heir},
                             {"text", reason.text},
                             {"evidence", reason.evidence},
                             {"school", reason.school}});
    }
    return out;
}

// The printed document of the entry view's case (a calculation on a fresh record, as the desktop
// program prints it), as one JSON object with the members of PrintedCase under their names; each
// line and each part of the picture also says whether it is the public treasury's; `summary` is
// the plain text that the results window copies. The texts are in the language whose code is
// `language` (Arabic for a code the catalogue does not have). The results view shows the reasons
// and the working from it too, as the desktop's window of the reasons shows them from the
// document of its case.
std::string printedCaseJson(const std::string& present, const std::string& counts,
                            const std::string& estate, const std::string& school,
                            const std::string& separator, const std::string& language) {
    const PrintedCase printed = printedCase(entryInput(present, counts, estate, school),
                                            NumberFormat{separator, languageOf(language)});
    object document;
    if (printed.message) {
        document["message"] = *printed.message;
    } else {
        document["message"] = nullptr;
    }
    document["programName"] = printed.programName;
    document["subtitle"] = printed.subtitle;
    document["printedOnLabel"] = printed.printedOnLabel;
    document["caseTitle"] = printed.caseTitle;
    document["schoolLabel"] = printed.schoolLabel;
    document["school"] = printed.school;
    document["estateLabel"] = printed.estateLabel;
    document["estate"] = printed.estate;
    document["unit"] = printed.unit;
    document["heirsLabel"] = printed.heirsLabel;
    array heirs;
    for (const PrintedHeir& heir : printed.heirs) {
        heirs.push_back(object{{"name", catalogueRow(heir.kind).name},
                               {"caption", heir.caption},
                               {"count", heir.count}});
    }
    document["heirs"] = std::move(heirs);
    document["chartTitle"] = printed.chartTitle;
    array chart;
    for (const ChartPart& part : printed.chart) {
        // The public treasury's part is the one of the line of no class.
        const bool treasury = std::any_of(
            printed.lines.begin(), printed.lines.end(),
            [&](const PrintedLine& line) { return !line.kind && line.heir == part.heir; });
        chart.push_back(object{{"heir", part.heir},
                               {"amount", part.amount},
                               {"percentage", part.percentage},
                               {"value", part.value},
                               {"treasury", treasury}});
    }
    document["chart"] = std::move(chart);
    document["chartEstate"] = printed.chartEstate;
    document["chartEstateLabel"] = printed.chartEstateLabel;
    document["chartUnstated"] = printed.chartUnstated;
    document["chartUnstatedLabel"] = printed.chartUnstatedLabel;
    document["resultsTitle"] = printed.resultsTitle;
    document["columns"] = boost::json::value_from(printed.columns);
    array lines;
    for (const PrintedLine& line : printed.lines) {
        lines.push_back(object{{"name", line.name},
                               {"treasury", !line.kind},
                               {"heir", line.heir},
                               {"verdict", line.verdict},
                               {"withNumbers", line.withNumbers},
                               {"count", line.count},
                               {"shares", line.shares},
                               {"percentage", line.percentage},
                               {"amount", line.amount},
                               {"amountPerPerson", line.amountPerPerson},
                               {"reasons", reasonsJson(line.reasons)}});
    }
    document["lines"] = std::move(lines);
    document["baseLabel"] = printed.baseLabel;
    document["base"] = printed.base;
    document["awlNotice"] = printed.awlNotice;
    document["amountsSumLabel"] = printed.amountsSumLabel;
    document["amountsSum"] = printed.amountsSum;
    document["notes"] = boost::json::value_from(printed.notes);
    document["workingTitle"] = printed.workingTitle;
    document["working"] = boost::json::value_from(printed.working);
    document["evidenceTitle"] = printed.evidenceTitle;
    document["evidenceLabel"] = printed.evidenceLabel;
    array evidence;
    for (const PrintedEvidence& quoted : printed.evidence) {
        evidence.push_back(object{{"heirs", quoted.heirs}, {"text", quoted.text}});
    }
    document["evidence"] = std::move(evidence);
    document["listSeparator"] = printed.listSeparator;
    // The case and its division as plain text, as the desktop's results window copies them.
    document["summary"] = resultsSummary(printed);
    return boost::json::serialize(document);
}

// The JSON line nasibar-report --batch --school `school` --language `language` writes for `words`
// taken as one line of its input, the decimal separator of its regional settings being
// `separator`: the line's own --school and --language still win. A line without words is the
// case of no words at all, which nasibar-report --json answers for a freshly started program. A
// school or a language that nasibar-report does not know gets its message as the error, before
// any word is read, as the command line's options are read before the batch's lines.
std::string answer(const std::string& words, const std::string& separator,
                   const std::string& school, const std::string& language) {
    const std::array options{"--school=" + school, "--language=" + language};
    const auto read = tools::readCaseWords(options);
    if (const auto* error = std::get_if<tools::WordsError>(&read)) {
        return tools::errorJson(error->message);
    }
    const auto& request = std::get<tools::CaseRequest>(read);
    CaseInput fresh;
    fresh.school = request.input.school;
    const NumberFormat format{separator, request.language.value_or(Language::Arabic)};
    std::string line = tools::batchLineAnswer(words, format, fresh.school);
    if (line.empty()) {
        line = tools::outcomeJson(tools::calculateFresh(fresh, format));
    }
    return line;
}

// The results window of the entry view: its boxes kept as a ResultsRecord keeps them, and which
// note last took the awl's place (the awl's or the return's), as the desktop's window shows the
// note of the last notice that explained itself.
class EntryResults final : public ResultsView {
  public:
    void appendReportLine(std::string_view line) override { record_.appendReportLine(line); }
    void clearReport() override { record_.clearReport(); }
    void setBaseBox(std::string_view text) override { record_.setBaseBox(text); }
    void setAwlBox(std::string_view text) override { record_.setAwlBox(text); }
    void showAwlLabels() override {
        record_.showAwlLabels();
        note_ = "awl";
    }
    void showReturnLabels() override {
        record_.showReturnLabels();
        note_ = "radd";
    }

    const ResultsRecord& record() const { return record_; }
    // "awl", "radd", or empty while neither note has been shown.
    const std::string& note() const { return note_; }

  private:
    ResultsRecord record_{};
    std::string note_{};
};

// The entry view and the results view of one visit to the page: one case record and one results
// window for all its calculations, as the desktop program has while it runs.
class EntrySession {
  public:
    // The entry view's input (entryInput) calculated: the failed check's message and the results
    // window's boxes as nasibar-report's JSON writes them.
    std::string calculate(const std::string& present, const std::string& counts,
                          const std::string& estate, const std::string& school,
                          const std::string& separator, const std::string& language) {
        const CaseInput input = entryInput(present, counts, estate, school);
        const NumberFormat format{separator, languageOf(language)};
        tools::CaseOutcome outcome;
        outcome.message = runCalculation(input, calculation_, results_, format);
        outcome.language = format.language;
        outcome.results = results_.record();
        // A failed check leaves the record of the case before: the JSON is that of no division.
        if (!outcome.message) {
            outcome.calculation = calculation_;
        }
        outcome.school = input.school;
        return tools::outcomeJson(outcome);
    }

    // The note in the awl's place: "awl", "radd", or empty while none has been shown. Once shown
    // it stays, as the desktop's does.
    std::string note() const { return results_.note(); }

    // The reset command: the three boxes of the results window emptied and the case record reset;
    // the awl labels stay as they are.
    void reset() {
        results_.clearReport();
        results_.setBaseBox("");
        results_.setAwlBox("");
        calculation_ = Calculation{};
    }

  private:
    Calculation calculation_{};
    EntryResults results_{};
};

}  // namespace

EMSCRIPTEN_BINDINGS(nasibar) {
    emscripten::function("entryViewJson", &entryViewJson);
    emscripten::function("answer", &answer);
    emscripten::function("printedCaseJson", &printedCaseJson);
    emscripten::class_<EntrySession>("EntrySession")
        .constructor<>()
        .function("calculate", &EntrySession::calculate)
        .function("note", &EntrySession::note)
        .function("reset", &EntrySession::reset);
}

}  // namespace nasibar::web
