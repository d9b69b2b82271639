// The proof of the reasons and of the working, on the cases of the space: every heir a reason
// names is present and does what the reason says of it, checked on the sub-cases of the case
// without the other heirs or without the named ones, and the corrected total gives every person a
// whole number of shares. Each check gives what it found wrong, or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/case_state.h"
#include "core/division.h"
#include "core/heir_set.h"
#include "core/school.h"
#include "core/working.h"
#include "report/reasons.h"
#include "tools/sweep/case_space.h"

namespace nasibar::sweep {

using Reasons = PerHeir<std::optional<Reason>>;

// Every present class has a reason with a text, and no absent class has one.
std::optional<std::string> reasonMissing(const CaseInput& input, const Reasons& reasons);

// The excluders a reason names are present and other than the class, and a reason names some
// exactly when the class is excluded.
std::optional<std::string> excludersAmiss(const CaseInput& input, const CaseState& state,
                                          const Reasons& reasons);

// The heirs a reason names as lowering the class's share are present and other than the class.
std::optional<std::string> lowerersAmiss(const CaseInput& input, const Reasons& reasons);

// The sub-cases of the cases of one thread, calculated once each: neighbouring cases, which one
// thread takes in a block, mostly share their sub-cases. At most `remembered` of each kind of
// answer are kept; then they are forgotten and the answers remembered anew.
class SubCases {
  public:
    // The classes that the rule sections exclude in case `n` under `school`.
    HeirSet excluded(CaseNumber n, School school);

    // The exact part of `kind` in case `n` under `school`: the rule sections, then the division.
    Fraction part(CaseNumber n, School school, HeirKind kind);

    static constexpr std::size_t remembered = std::size_t{1} << 14;

  private:
    std::unordered_map<std::uint32_t, HeirSet> excluded_;
    std::unordered_map<std::uint32_t, Fraction> parts_;
};

// Every excluded class of case `n` is excluded too in the sub-case of the class and the excluders
// its reason names alone, under the same school.
std::optional<std::string> excludersFallShort(CaseNumber n, School school, const Reasons& reasons,
                                              SubCases& subCases);

// No class of case `n` has a smaller part in the sub-case without all the heirs its reason names as
// lowering its share, and without the heirs that the reasons say these exclude, under the same
// school.
std::optional<std::string> loweringUndone(CaseNumber n, School school, const Division& division,
                                          const Reasons& reasons, SubCases& subCases);

// The working's totals: the base and the total the notice announces; the corrected total a whole
// multiple of that total and of the one the division's shares count against, and the smallest
// such multiple in which every person's shares and the treasury's are whole.
std::optional<std::string> correctionAmiss(const CaseInput& input, const Division& division,
                                           const Working& working);

// Every person's part is the class's part shared among its persons, and the person's shares the
// person's part of the corrected total, whole; with the treasury's shares they add up to it.
std::optional<std::string> sharesAmiss(const CaseInput& input, const Division& division,
                                       const Working& working);

}  // namespace nasibar::sweep
