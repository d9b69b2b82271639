// The texts in every language: each catalogue translates every Arabic text once, with the same
// values and numbers in it and the blanks at its ends where the Arabic has them (the pieces are
// joined to one another), and in Latin letters only; and over many cases, no text of English or
// French carries an Arabic letter, from the verdicts and the notices to the reasons, the working,
// the messages and the document.
#include "report/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calculation/calculation.h"
#include "calculation/printed_case.h"
#include "core/working.h"
#include "report/reasons.h"
#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

using testing::describe;

constexpr Language translatedLanguages[] = {Language::English, Language::French};

// The first Arabic letter of a UTF-8 text (U+0600 to U+06FF, and the presentation forms), as its
// offset; none when there is none.
std::optional<std::size_t> arabicLetterAt(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == 0xD8 || lead == 0xD9 || lead == 0xDA || lead == 0xDB) {
            return i;
        }
        if (lead == 0xEF && i + 2 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0xAD && next <= 0xBB) {  // U+FB50 to U+FEFF
                return i;
            }
        }
    }
    return std::nullopt;
}

// The values of a pattern: its "{0}", "{1}" … in order of their number, each as often as it
// stands.
std::multiset<std::string> placeholders(std::string_view text) {
    std::multiset<std::string> found;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}') {
            found.insert(std::string(text.substr(i, 3)));
        }
    }
    return found;
}

// The digits of a text, in order: a translation keeps every number the Arabic has.
std::string digitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

// Every character of `part` stands in `whole`, in the same order ("11" in "4:11").
bool keepsInOrder(std::string_view whole, std::string_view part) {
    std::size_t at = 0;
    for (const char c : part) {
        at = whole.find(c, at);
        if (at == std::string_view::npos) {
            return false;
        }
        ++at;
    }
    return true;
}

TEST(Texts, EveryCatalogueTranslatesTheSameTextsOnce) {
    using Key = std::pair<std::string_view, std::string_view>;  // the Arabic and its place
    std::set<Key> english;
    for (const CatalogueEntry& entry : textCatalogue(Language::English)) {
        english.insert({entry.arabic, entry.place});
    }
    for (const Language language : translatedLanguages) {
        std::set<Key> seen;
        for (const CatalogueEntry& entry : textCatalogue(language)) {
            const std::string where =
                std::string(languageRow(language).code) + ": \"" + std::string(entry.arabic) +
                "\"" + (entry.place.empty() ? "" : " (" + std::string(entry.place) + ")");
            EXPECT_TRUE(seen.insert({entry.arabic, entry.place}).second)
                << where << " is translated twice";
            EXPECT_TRUE(arabicLetterAt(entry.arabic)) << where << " is not an Arabic text";
            EXPECT_FALSE(entry.text.empty()) << where << " has no translation";
            EXPECT_FALSE(arabicLetterAt(entry.text)) << where << " → \"" << entry.text << "\"";
            EXPECT_EQ(placeholders(entry.text), placeholders(entry.arabic))
                << where << " → \"" << entry.text << "\": the values differ";
            EXPECT_TRUE(keepsInOrder(digitsOf(entry.text), digitsOf(entry.arabic)))
                << where << " → \"" << entry.text << "\": a number is lost";
            // A piece joined to the next one, or after the previous one, keeps its blank there.
            EXPECT_TRUE(!entry.arabic.starts_with(' ') || entry.text.starts_with(' '))
                << where << " → \"" << entry.text << "\": the blank at its start";
            EXPECT_TRUE(!entry.arabic.ends_with(' ') || entry.text.ends_with(' '))
                << where << " → \"" << entry.text << "\": the blank at its end";
        }
        std::vector<Key> missing;
        std::set_difference(english.begin(), english.end(), seen.begin(), seen.end(),
                            std::back_inserter(missing));
        for (const auto& [arabic, place] : missing) {
            ADD_FAILURE() << languageRow(language).code << " lacks \"" << arabic << "\" " << place;
        }
    }
}

TEST(Texts, APatternTakesItsValuesWhereTheTranslationPutsThem) {
    EXPECT_EQ(filled("{1} of {0}", {"24", "3"}), "3 of 24");
    EXPECT_EQ(filled("{0} × {1} = {2}", {"6", "3", "18"}), "6 × 3 = 18");
    EXPECT_EQ(filled("{2} stays", {"a"}), "{2} stays");
    EXPECT_EQ(translated("نص لا يترجم", Language::English), "نص لا يترجم");
    EXPECT_FALSE(translation("نص لا يترجم", Language::French));
    EXPECT_EQ(translation("نص لا يترجم", Language::Arabic), "نص لا يترجم");
}

// Every text that one case writes in `language`, each with where it comes from.
std::vector<std::pair<std::string, std::string>> textsOfCase(const CaseInput& input,
                                                             Language language) {
    std::vector<std::pair<std::string, std::string>> texts;
    const NumberFormat format{".", language};
    const testing::Outcome outcome = testing::calculate(input, format);
    if (outcome.message) {
        texts.emplace_back("message", *outcome.message);
        return texts;
    }
    texts.emplace_back("report", outcome.view.report);
    texts.emplace_back("notice", outcome.view.awl);
    const Calculation& c = outcome.calculation;
    const auto reasons = composeReasons(c.state, c.input, c.division, language);
    for (const HeirKind kind : allHeirKinds) {
        if (reasons[kind]) {
            texts.emplace_back("reason", reasons[kind]->text);
            texts.emplace_back("evidence", std::string(reasons[kind]->evidence));
            texts.emplace_back("name", std::string(heirName(c.input, kind, language)));
        }
    }
    for (const std::string& step :
         workingSteps(c.state, c.input, c.division, workOut(c.input, c.division), format)) {
        texts.emplace_back("working", step);
    }
    const PrintedCase printed = printedCase(input, format);
    texts.emplace_back("document", resultsSummary(printed));
    for (const PrintedLine& line : printed.lines) {
        texts.emplace_back("document row", line.heir + " " + line.verdict);
        for (const PrintedReason& reason : line.reasons) {
            texts.emplace_back("document reason", reason.heir + " " + reason.text);
        }
    }
    for (const ChartPart& part : printed.chart) {
        texts.emplace_back("picture", part.heir);
    }
    for (const std::string& note : printed.notes) {
        texts.emplace_back("note", note);
    }
    for (const PrintedEvidence& evidence : printed.evidence) {
        texts.emplace_back("document evidence", evidence.heirs + " " + evidence.text);
    }
    for (const std::string* label :
         {&printed.programName, &printed.subtitle, &printed.printedOnLabel, &printed.caseTitle,
          &printed.chartTitle, &printed.chartEstateLabel, &printed.chartUnstatedLabel,
          &printed.resultsTitle, &printed.workingTitle, &printed.evidenceTitle,
          &printed.evidenceLabel, &printed.awlNotice}) {
        texts.emplace_back("document label", *label);
    }
    for (const std::string& column : printed.columns) {
        texts.emplace_back("document column", column);
    }
    return texts;
}

CaseInput caseOf(std::initializer_list<std::pair<HeirKind, const char*>> heirs, School school) {
    CaseInput input;
    input.estate = "1000";
    input.school = school;
    for (const auto& [kind, count] : heirs) {
        input.present[kind] = true;
        if (catalogueRow(kind).hasCountBox()) {
            input.count[kind] = count;
        }
    }
    return input;
}

// The cases of the walk: every class alone and every two classes together, one person and three,
// under every school; then random cases of up to six classes; then every message.
std::vector<CaseInput> walk() {
    std::vector<CaseInput> cases;
    for (const School school : {School::Hanafi, School::Maliki, School::Shafii, School::Hanbali}) {
        for (const char* count : {"1", "3"}) {
            for (const HeirKind a : allHeirKinds) {
                cases.push_back(caseOf({{a, count}}, school));
                for (const HeirKind b : allHeirKinds) {
                    if (index(b) > index(a) && !(a == HeirKind::Husband && b == HeirKind::Wife)) {
                        cases.push_back(caseOf({{a, count}, {b, count}}, school));
                    }
                }
            }
        }
    }
    std::mt19937 rng(20261226);
    for (int i = 0; i < 6000; ++i) {
        cases.push_back(testing::randomCase(rng));
    }
    // The messages: nothing chosen, a count without its tick, an empty count, no estate, letters,
    // five wives, an estate too large.
    CaseInput nothing;
    cases.push_back(nothing);
    CaseInput untickedCount;
    untickedCount.count[HeirKind::Son] = "2";
    untickedCount.estate = "100";
    cases.push_back(untickedCount);
    CaseInput emptyCount = caseOf({{HeirKind::Son, ""}}, School::Hanafi);
    cases.push_back(emptyCount);
    CaseInput noEstate = caseOf({{HeirKind::Father, "1"}}, School::Hanafi);
    noEstate.estate.clear();
    cases.push_back(noEstate);
    CaseInput letters = caseOf({{HeirKind::Son, "x"}}, School::Hanafi);
    cases.push_back(letters);
    CaseInput fiveWives = caseOf({{HeirKind::Wife, "5"}}, School::Hanafi);
    cases.push_back(fiveWives);
    CaseInput huge = caseOf({{HeirKind::Father, "1"}}, School::Hanafi);
    huge.estate = std::string(400, '9');
    cases.push_back(huge);
    return cases;
}

TEST(Texts, NoArabicLetterInEnglishOrFrench) {
    const std::vector<CaseInput> cases = walk();
    for (const Language language : translatedLanguages) {
        // Each Arabic text found once, with the first case that writes it.
        std::map<std::string, std::string> leaks;
        for (const CaseInput& input : cases) {
            for (const auto& [where, text] : textsOfCase(input, language)) {
                if (const auto at = arabicLetterAt(text)) {
                    const std::size_t from =
                        text.rfind('\n', *at) == std::string::npos ? 0 : text.rfind('\n', *at) + 1;
                    const std::size_t to = text.find('\n', *at);
                    leaks.emplace(where + ": " + text.substr(from, to - from), describe(input));
                }
            }
        }
        for (const auto& [text, input] : leaks) {
            ADD_FAILURE() << languageRow(language).code << " " << text << "\n    in " << input;
        }
    }
}

}  // namespace
}  // namespace nasibar
