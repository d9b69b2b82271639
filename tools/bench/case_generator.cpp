#include "case_generator.h"

#include <random>

#include "core/heir_catalogue.h"

namespace nasibar::tools {

std::string generatedCases(std::size_t count, std::uint32_t seed) {
    std::mt19937 random(seed);
    auto chance = [&](unsigned percent) { return random() % 100 < percent; };
    auto below = [&](unsigned limit) { return random() % limit; };

    std::string text;
    text.reserve(count * 64);
    for (std::size_t i = 0; i < count; ++i) {
        std::string line;
        if (!chance(5)) {
            line += "--estate ";
            line += std::to_string(1 + below(9'999'999));
        }
        bool spouse = false;
        bool anyClass = false;
        for (const auto& row : heirCatalogue) {
            const bool isSpouse = row.kind == HeirKind::Husband || row.kind == HeirKind::Wife;
            if ((isSpouse && spouse) || !chance(isSpouse ? 30 : 15)) {
                continue;
            }
            spouse = spouse || isSpouse;
            anyClass = true;
            line += ' ';
            line += row.name;
            if (row.hasCountBox()) {
                line += '=';
                line += std::to_string(1 + below(row.kind == HeirKind::Wife ? 4 : 3));
            }
        }
        if (!anyClass) {
            line += " Father";  // no line goes blank
        }
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace nasibar::tools
