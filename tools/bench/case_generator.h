// Batch lines of varied cases for measuring nasibar-report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace nasibar::tools {

// `count` lines, one case each, the same for the same seed: a few classes each (counts of one to
// three, one to four wives, never both spouses, at least one class), most with an estate of up to
// seven digits; about one in twenty leaves the estate out and fails its check.
std::string generatedCases(std::size_t count, std::uint32_t seed = 1);

}  // namespace nasibar::tools
