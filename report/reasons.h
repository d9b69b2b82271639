// Why each heir gets what: one short reason for every class present, written from what the rule
// sections and the division decided, and the working of the division step by step.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/case_state.h"
#include "core/division.h"
#include "core/language.h"
#include "core/working.h"
#include "report/number_format.h"

namespace nasibar {

struct Reason {
    std::string text;
    std::vector<HeirKind> excludedBy;  // the present heirs that exclude the class, nearest first
    std::vector<HeirKind> loweredBy;   // the present heirs that lowered its share, nearest first
    bool school = false;               // the chosen school's position decided the line
    std::string_view evidence;         // the verse, the hadith or the book; empty where none
};

// One reason per class present, in `language`; none for a class that is not.
PerHeir<std::optional<Reason>> composeReasons(const CaseState& state, const CaseInput& input,
                                              const Division& division, Language language);

// The class as the reasons and the working name it, in the number of the case: "البنات".
std::string_view heirName(const CaseInput& input, HeirKind kind, Language language);

// The working as lines of text, in the order of the science: the fractions, the base, each
// class's shares, the awl or the return, the correction, and each person's shares and amount;
// in the language of `format`.
std::vector<std::string> workingSteps(const CaseState& state, const CaseInput& input,
                                      const Division& division, const Working& working,
                                      const NumberFormat& format);

}  // namespace nasibar
