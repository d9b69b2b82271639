/*
 * Calculates one case into a self-contained outcome and writes such outcomes as JSON or as plain
 * text. calculateFresh makes the outcome, and outcomeJson and readableText then read it without
 * changing it. The outcome's message decides the path: when it is set, the calculation is blank
 * and the writers leave out what would be derived from it. Reasons and the working are not stored
 * in the outcome but composed anew from its calculation when they are written.
 */
#include "tools/case_output.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <limits>

#include "calculation/calculation.h"
#include "core/working.h"
#include "report/reasons.h"

namespace nasibar::tools {

CaseOutcome calculateFresh(const CaseInput& input, const NumberFormat& format) {
    CaseOutcome outcome;
    outcome.school = input.school;
    outcome.language = format.language;
    outcome.message = runCalculation(input, outcome.calculation, outcome.results, format);
    // With a message the record is put back to blank, so nothing half calculated can be read from
    // it. The results stay as runCalculation left them, and outcomeJson still writes their report,
    // base and notice.
    if (outcome.message) {
        outcome.calculation = Calculation{};
    }
    return outcome;
}

namespace {

// A whole number as a JSON number, or as its digits in a string where it exceeds 64 bits.
boost::json::value jsonWhole(const Whole& value) {
    // The limit is that of a signed 64-bit number: 9223372036854775807 is still written as a
    // number, 9223372036854775808 as a string.
    if (value <= Whole(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(value);
    }
    return boost::json::string(wholeText(value));
}

}  // namespace

// A JSON object keeps its keys in the order they are put in. Its storage comes from a buffer of the
// function's own (the library's monotonic resource), which a whole report fits in.
std::string outcomeJson(const CaseOutcome& outcome) {
    unsigned char storage[8192];
    // Declared before the object, which must be destroyed first since its storage lies here. When
    // the buffer is used up the resource goes on with heap blocks, so a longer report costs time
    // but still comes out whole.
    boost::json::monotonic_resource resource(storage, sizeof storage);
    boost::json::object object(10, &resource);
    if (outcome.message) {
        object["message"] = *outcome.message;
    } else {
        object["message"] = nullptr;
    }
    const Division& division = outcome.calculation.division;
    object["report"] = outcome.results.report;
    object["base"] = outcome.results.base;
    // "awl" is the yes or no of the division, while "notice" below carries the text from the
    // results. The division is not asked when there is a message, as it is blank then.
    object["awl"] = !outcome.message && division.awl();
    object["awlLabelsVisible"] = outcome.results.awlLabelsVisible;
    object["notice"] = outcome.results.awl;
    object["school"] = schoolRow(outcome.school).name;
    // Stays an empty object when there is a message, so a reader finds the key either way; the
    // same holds for "reasons".
    boost::json::object& shares = object["shares"].emplace_object();
    if (!outcome.message) {
        for (const HeirKind kind : allHeirKinds) {
            if (outcome.calculation.input.isPresent(kind)) {
                shares[catalogueRow(kind).name] = fractionText(division.parts[kind]);
            }
        }
    }
    object["treasury"] = fractionText(division.treasury);
    object["radd"] = !outcome.message && division.radd();
    boost::json::object& reasons = object["reasons"].emplace_object();
    // The reasons and the working need a finished calculation, so a case with a message ends here
    // with "working" as null.
    if (outcome.message) {
        object["working"] = nullptr;
        return boost::json::serialize(object);
    }
    const Calculation& c = outcome.calculation;
    const auto composed = composeReasons(c.state, c.input, division, outcome.language);
    const auto names = [](const std::vector<HeirKind>& kinds) {
        boost::json::array list;
        for (const HeirKind kind : kinds) {
            list.emplace_back(catalogueRow(kind).name);
        }
        return list;
    };
    for (const HeirKind kind : allHeirKinds) {
        // A class for which no reason was composed gets no entry, rather than an empty one.
        if (const auto& reason = composed[kind]) {
            boost::json::object& entry = reasons[catalogueRow(kind).name].emplace_object();
            entry["text"] = reason->text;
            entry["excludedBy"] = names(reason->excludedBy);
            entry["loweredBy"] = names(reason->loweredBy);
            entry["school"] = reason->school;
            entry["evidence"] = reason->evidence;
        }
    }
    // Each object is filled before the next key goes into its parent, which may move it.
    const Working w = workOut(c.input, division);
    // One loop fills both objects, so they are built apart: as members of "working", putting in
    // the second could move the first while a reference to it is in use. They share the parent's
    // storage, which lets the moves below hand over their contents instead of copying them.
    boost::json::object perPerson(object.storage());
    boost::json::object perPersonShares(object.storage());
    for (const HeirKind kind : allHeirKinds) {
        if (c.input.isPresent(kind)) {
            perPerson[catalogueRow(kind).name] = fractionText(w.perPerson[kind]);
            perPersonShares[catalogueRow(kind).name] = jsonWhole(w.perPersonShares[kind]);
        }
    }
    boost::json::object& working = object["working"].emplace_object();
    working["base"] = jsonWhole(w.base);
    working["total"] = jsonWhole(w.total);
    working["corrected"] = jsonWhole(w.corrected);
    working["perPerson"] = std::move(perPerson);
    working["perPersonShares"] = std::move(perPersonShares);
    return boost::json::serialize(object);
}

// The serializer escapes the message, so quotes or line breaks in it still give valid JSON on one
// line.
std::string errorJson(std::string_view message) {
    boost::json::object object;
    object["error"] = message;
    return boost::json::serialize(object);
}

namespace {

// The report's lines, each with the reason of its class under it (and of the classes whose part
// it carries), then the working.
void appendLinesWithReasons(std::string& text, const CaseOutcome& outcome,
                            const NumberFormat& format) {
    const Calculation& c = outcome.calculation;
    const auto reasons = composeReasons(c.state, c.input, c.division, format.language);
    for (const ReportLine& line : c.report.lines) {
        appendLineText(text, line, format.language);
        text += '\n';
        // A line that belongs to no class has no reason to show.
        if (!line.kind) {
            continue;
        }
        for (const HeirKind kind : allHeirKinds) {
            const bool own = kind == *line.kind;
            // Under a line come the reason of its own class and those of classes that
            // lineThatSpeaksFor assigns to it, in the order of allHeirKinds. The latter are
            // prefixed with the heir's name, since the line itself does not say whose reason it
            // is.
            if (!reasons[kind] ||
                (!own && lineThatSpeaksFor(c.state, c.input, kind) != line.kind)) {
                continue;
            }
            text += "    ↳ ";
            if (!own) {
                text += heirName(c.input, kind, format.language);
                text += ": ";
            }
            text += reasons[kind]->text;
            text += '\n';
        }
    }
    text += "base: " + outcome.results.base + '\n';
    text += "awl: " + outcome.results.awl + '\n';
    text += outcome.results.awlLabelsVisible ? "awl labels: shown\n" : "awl labels: hidden\n";
    text += "working:\n";
    for (const std::string& step :
         workingSteps(c.state, c.input, c.division, workOut(c.input, c.division), format)) {
        text += "  " + step + '\n';
    }
}

}  // namespace

std::string readableText(const CaseOutcome& outcome, bool why, const NumberFormat& format) {
    std::string text;
    // Must come before the branch on why, which composes reasons from the calculation, and that is
    // blank when there is a message.
    if (outcome.message) {
        text += "message: ";
        text += *outcome.message;
        text += '\n';
        return text;
    }
    // This form is built from the calculation's report lines; the plain form below takes the
    // finished report text instead.
    if (why) {
        appendLinesWithReasons(text, outcome, format);
        return text;
    }
    constexpr std::string_view lineBreak = "\r\n";
    std::string_view report = outcome.results.report;
    // A report that opens with a line break loses that one and has the others turned into "\n":
    // "\r\nA\r\nB" becomes "A\nB\n". Any other report that is not empty is copied as it stands
    // with a line end added, and an empty one adds no line at all.
    if (report.starts_with(lineBreak)) {
        report.remove_prefix(lineBreak.size());
        for (;;) {
            const auto end = report.find(lineBreak);
            text += report.substr(0, end);
            text += '\n';
            // The last piece has no break after it, and substr has already taken it to the end.
            // Leaving here also keeps npos out of the sum below, which would wrap round to a small
            // number.
            if (end == std::string_view::npos) {
                break;
            }
            report.remove_prefix(end + lineBreak.size());
        }
    } else if (!report.empty()) {
        text += report;
        text += '\n';
    }
    text += "base: " + outcome.results.base + '\n';
    text += "awl: " + outcome.results.awl + '\n';
    text += outcome.results.awlLabelsVisible ? "awl labels: shown\n" : "awl labels: hidden\n";
    return text;
}

}  // namespace nasibar::tools
