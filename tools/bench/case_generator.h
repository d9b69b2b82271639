// The cases the benchmarks compute: a fixed mix, the same for the same seed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nasibar::tools {

// The groups of the mix and their shares of it, in per cent:
//   common families  30  a spouse, parents, sons and daughters in the usual combinations
//   awl              15  fixed shares that exceed the base (to 7, 8, 10, 15, 17, 27)
//   residuaries      15  brothers, uncles, cousins, sisters with daughters taking the remainder;
//                        classes that take the estate alone
//   exclusions       15  nearer heirs shutting out grandparents, siblings, nephews and uncles
//   special report   15  the father's and grandfather's sixth only, nothing left to the paternal
//                        sisters, full siblings only, the daughter's short line, the joint thirds
//                        of the maternal siblings and of the grandmothers
//   two-digit counts  5  ten to twenty persons in a class, four wives
//   random sets       5  a few classes drawn at random (about one in seven of each), which reaches
//                        the combinations nobody would pick by hand
// Every case of the mix passes the checks: it has an estate of one to seven digits and a count in
// every count box of a present class.
enum class MixGroup {
    CommonFamilies,
    Awl,
    Residuaries,
    Exclusions,
    SpecialReport,
    TwoDigitCounts,
    RandomSets,
};

inline constexpr std::array<MixGroup, 7> allMixGroups{
    MixGroup::CommonFamilies, MixGroup::Awl,           MixGroup::Residuaries,
    MixGroup::Exclusions,     MixGroup::SpecialReport, MixGroup::TwoDigitCounts,
    MixGroup::RandomSets,
};

// A short name for benchmark names: "common", "awl", "residuaries", ...
std::string_view mixGroupName(MixGroup group);

// `count` batch lines (without line ends) drawn from the whole mix in its proportions, each with
// its own estate; the same for the same seed.
std::vector<std::string> caseMix(std::size_t count, std::uint32_t seed = 1);

// Likewise, drawn from one group only.
std::vector<std::string> caseMix(MixGroup group, std::size_t count, std::uint32_t seed = 1);

// The lines of caseMix(count, seed), each followed by "\n": a batch file.
std::string caseMixText(std::size_t count, std::uint32_t seed = 1);

}  // namespace nasibar::tools
