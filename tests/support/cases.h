// What the tests of the calculation and of the windows share: a case written in the words of
// nasibar-report, and the text of the report box, as the calculation writes it and as the box
// shows it. No test framework here, so that the GoogleTest and the Qt Test programs both use it.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/case_state.h"
#include "core/heir_catalogue.h"
#include "core/school.h"

namespace nasibar::testing {

// The entry window holding a case, from the words nasibar-report takes for it:
//   "Husband"           the presence control on (a tick, or the spouse selected); a count box
//                       stays empty, so "Son" alone fails the check of the counts: write "Son=1"
//                       for one son;
//   "Son=2"             the presence control on and "2" typed into the count box ("Son=" types
//                       nothing);
//   "--count", "Son=2"  "2" typed into the count box, the presence control left off;
//   "--school", "maliki" the school chosen (hanafi when no word names one).
// The estate is the text of the estate box, as typed ("" leaves it empty).
inline CaseInput caseOf(std::initializer_list<std::string_view> words, std::string estate = "600") {
    CaseInput input;
    input.estate = std::move(estate);
    bool countOnly = false;
    bool schoolNext = false;
    for (const std::string_view word : words) {
        if (schoolNext) {
            const auto school = schoolNamed(word);
            if (!school) {
                throw std::invalid_argument("unknown school in a test case: " + std::string(word));
            }
            input.school = *school;
            schoolNext = false;
            continue;
        }
        if (word == "--school") {
            schoolNext = true;
            continue;
        }
        if (word == "--count") {
            countOnly = true;
            continue;
        }
        const auto equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        const auto kind = heirKindNamed(name);
        if (!kind) {
            throw std::invalid_argument("unknown class of heir in a test case: " +
                                        std::string(word));
        }
        if (equals != std::string_view::npos) {
            if (!catalogueRow(*kind).hasCountBox()) {
                throw std::invalid_argument("a class without a count box: " + std::string(word));
            }
            input.count[*kind] = std::string(word.substr(equals + 1));
        } else if (countOnly) {
            throw std::invalid_argument("--count needs a text for the box: " + std::string(word));
        }
        if (!countOnly) {
            input.present[*kind] = true;
        }
        countOnly = false;
    }
    if (countOnly || schoolNext) {
        throw std::invalid_argument("--count or --school at the end of a test case");
    }
    return input;
}

// The same case under another school.
inline CaseInput inSchool(CaseInput input, School school) {
    input.school = school;
    return input;
}

// The text of the report box holding these lines, as the calculation writes it: "\r\n" before
// every line.
inline std::string reportBoxText(const std::vector<std::string_view>& lines) {
    std::string text;
    for (const std::string_view line : lines) {
        text += "\r\n";
        text += line;
    }
    return text;
}

// The report box's text as the box shows it, each line of the report a line of its own: every
// "\r\n" a single line break.
inline std::string reportBoxLines(std::string_view boxText) {
    std::string lines;
    for (std::size_t at = 0; at < boxText.size(); ++at) {
        if (boxText.substr(at).starts_with("\r\n")) {
            continue;  // the "\n" that follows is kept
        }
        lines += boxText[at];
    }
    return lines;
}

}  // namespace nasibar::testing
