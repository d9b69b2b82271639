// The calculation for the web page, bound to JavaScript with embind. The page reads its classes
// of heir from the catalogue here, keeps one case record and one results window for its entry
// view as the desktop program keeps them for its entry window, and answers a case in the words of
// nasibar-report exactly as nasibar-report --batch answers its line.
#include <emscripten/bind.h>

#include <algorithm>
#include <boost/assert/source_location.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <boost/json/value_from.hpp>
#include <boost/throw_exception.hpp>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "calculation/calculation.h"
#include "calculation/printed_case.h"
#include "core/case_state.h"
#include "core/checks.h"
#include "core/heir_catalogue.h"
#include "report/number_format.h"
#include "report/results_record.h"
#include "tools/batch.h"
#include "tools/case_output.h"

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

// What the entry view is made from, as one JSON text (one crossing into JavaScript instead of one
// per property): the 21 classes in the catalogue's order, each with its name, caption, presence
// control, whether that is an option button, count box and the box's length; the filters'
// messages; the notes of the results window.
std::string entryViewJson() {
    array rows;
    for (const HeirCatalogueRow& row : heirCatalogue) {
        rows.push_back(object{{"name", row.name},
                              {"caption", row.caption},
                              {"presenceControl", row.presenceControl},
                              {"option", row.controlKind == PresenceControl::OptionButton},
                              {"countBox", row.countBox},
                              {"countBoxMaxLength", row.countBoxMaxLength}});
    }
    object view;
    view["catalogue"] = std::move(rows);
    view["filterMessages"] =
        object{{"digits", messages::enterAWholeNumber}, {"wives", messages::atMostFour}};
    view["notes"] = object{{"base", notes::base}, {"terms", notes::terms}, {"awl", notes::awl}};
    return boost::json::serialize(view);
}

// The entry view's input: `present` holds a '1' or a '0' per class in the catalogue's order,
// `counts` the 21 count boxes' texts in that order, each followed by a line feed (which no
// one-line box holds), and `estate` the estate box's text.
CaseInput entryInput(const std::string& present, const std::string& counts,
                     const std::string& estate) {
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
    return input;
}

// The printed document of the entry view's case (a calculation on a fresh record, as the desktop
// program prints it), as one JSON object with the members of PrintedCase under their names.
std::string printedCaseJson(const std::string& present, const std::string& counts,
                            const std::string& estate, const std::string& separator) {
    const PrintedCase printed =
        printedCase(entryInput(present, counts, estate), NumberFormat{separator});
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
        chart.push_back(object{{"heir", part.heir},
                               {"amount", part.amount},
                               {"percentage", part.percentage},
                               {"value", part.value}});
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
                               {"heir", line.heir},
                               {"verdict", line.verdict},
                               {"withNumbers", line.withNumbers},
                               {"count", line.count},
                               {"shares", line.shares},
                               {"percentage", line.percentage},
                               {"amount", line.amount},
                               {"amountPerPerson", line.amountPerPerson}});
    }
    document["lines"] = std::move(lines);
    document["baseLabel"] = printed.baseLabel;
    document["base"] = printed.base;
    document["awlNotice"] = printed.awlNotice;
    document["amountsSumLabel"] = printed.amountsSumLabel;
    document["amountsSum"] = printed.amountsSum;
    document["notes"] = boost::json::value_from(printed.notes);
    return boost::json::serialize(document);
}

// The JSON line nasibar-report --batch writes for `words` taken as one line of its input, the
// decimal separator of its regional settings being `separator`. A line without words is the
// case of no words at all, which nasibar-report --json answers for a freshly started program.
std::string answer(const std::string& words, const std::string& separator) {
    const NumberFormat format{separator};
    std::string line = tools::batchLineAnswer(words, format);
    if (line.empty()) {
        line = tools::outcomeJson(tools::calculateFresh(CaseInput{}, format));
    }
    return line;
}

// The entry view and the results view of one visit to the page: one case record and one results
// window for all its calculations, as the desktop program has while it runs.
class EntrySession {
  public:
    // The entry view's input (entryInput) calculated: the failed check's message and the results
    // window's boxes as nasibar-report's JSON writes them.
    std::string calculate(const std::string& present, const std::string& counts,
                          const std::string& estate, const std::string& separator) {
        const CaseInput input = entryInput(present, counts, estate);
        tools::CaseOutcome outcome;
        outcome.message = runCalculation(input, calculation_, results_, NumberFormat{separator});
        outcome.results = results_;
        outcome.calculation = calculation_;
        outcome.school = input.school;
        return tools::outcomeJson(outcome);
    }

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
    ResultsRecord results_{};
};

}  // namespace

EMSCRIPTEN_BINDINGS(nasibar) {
    emscripten::function("entryViewJson", &entryViewJson);
    emscripten::function("answer", &answer);
    emscripten::function("printedCaseJson", &printedCaseJson);
    emscripten::class_<EntrySession>("EntrySession")
        .constructor<>()
        .function("calculate", &EntrySession::calculate)
        .function("reset", &EntrySession::reset);
}

}  // namespace nasibar::web
