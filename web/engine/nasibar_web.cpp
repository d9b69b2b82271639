// The calculation for the web page, bound to JavaScript with embind. The page reads its classes
// of heir from the catalogue here, keeps one case record and one results window for its entry
// view as the desktop program keeps them for its entry window, and answers a case in the words of
// nasibar-report exactly as nasibar-report --batch answers its line.
#include <emscripten/bind.h>

#include <string>
#include <string_view>

#include "calculation/calculation.h"
#include "core/case_state.h"
#include "core/checks.h"
#include "core/heir_catalogue.h"
#include "report/number_format.h"
#include "report/results_record.h"
#include "tools/batch.h"
#include "tools/case_output.h"

namespace nasibar::web {

namespace {

using emscripten::val;

// The message of the wives' keystroke filter on the desktop's entry window (the digits' filter
// shows the checks' own message).
constexpr std::string_view atMostFourMessage = "أدخل رقماً لا يتجاوز الأربعة";

val text(std::string_view value) {
    return val(std::string(value));  // embind reads a std::string as UTF-8
}

// The 21 classes in the catalogue's order, each with what the entry view shows of it.
val catalogue() {
    val rows = val::array();
    for (const HeirCatalogueRow& row : heirCatalogue) {
        val item = val::object();
        item.set("name", text(row.name));
        item.set("caption", text(row.caption));
        item.set("presenceControl", text(row.presenceControl));
        item.set("option", row.controlKind == PresenceControl::OptionButton);
        item.set("countBox", text(row.countBox));
        item.set("countBoxMaxLength", row.countBoxMaxLength);
        rows.call<void>("push", item);
    }
    return rows;
}

// The messages the entry boxes' filters show for a character they discard.
val filterMessages() {
    val messages = val::object();
    messages.set("digits", text(messages::enterAWholeNumber));
    messages.set("wives", text(atMostFourMessage));
    return messages;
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
    // `input` holds `present` (21 booleans) and `count` (21 texts) in the catalogue's order, and
    // `estate`. Gives the failed check's message (or null) and the results window's boxes.
    val calculate(const val& input, const std::string& separator) {
        CaseInput entry;
        const val present = input["present"];
        const val count = input["count"];
        for (const HeirKind kind : allHeirKinds) {
            entry.present[kind] = present[index(kind)].as<bool>();
            if (catalogueRow(kind).hasCountBox()) {
                entry.count[kind] = count[index(kind)].as<std::string>();
            }
        }
        entry.estate = input["estate"].as<std::string>();
        const auto message = runCalculation(entry, state_, results_, NumberFormat{separator});
        return outcome(message);
    }

    // The reset command: the three boxes of the results window emptied and the case record reset;
    // the awl labels stay as they are.
    void reset() {
        results_.clearReport();
        results_.setBaseBox("");
        results_.setAwlBox("");
        resetCaseState(state_);
    }

  private:
    val outcome(std::optional<std::string_view> message) const {
        val result = val::object();
        result.set("message", message ? text(*message) : val::null());
        result.set("report", text(results_.report));
        result.set("base", text(results_.base));
        result.set("awl", text(results_.awl));
        result.set("awlLabelsVisible", results_.awlLabelsVisible);
        return result;
    }

    CaseState state_{};
    ResultsRecord results_{};
};

}  // namespace

EMSCRIPTEN_BINDINGS(nasibar) {
    emscripten::function("catalogue", &catalogue);
    emscripten::function("filterMessages", &filterMessages);
    emscripten::function("answer", &answer);
    emscripten::class_<EntrySession>("EntrySession")
        .constructor<>()
        .function("calculate", &EntrySession::calculate)
        .function("reset", &EntrySession::reset);
}

}  // namespace nasibar::web
