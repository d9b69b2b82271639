/*
 * Makes repeatable lines of batch words, each a random estate followed by the classes of a case.
 * The classes come from fixed tables, or are drawn one by one for the random group. One seeded
 * Generator serves a whole call and its draws follow each other in a fixed order, so the same seed
 * and count give the same lines. Adding a draw, or changing a table or a percentage, can therefore
 * change the lines after it.
 */
#include "case_generator.h"

#include <random>
#include <span>

#include "core/heir_catalogue.h"

namespace nasibar::tools {

namespace {

using Lines = std::span<const std::string_view>;

// The classes of each case, as batch words; the estate is added per line.
constexpr std::string_view commonFamilies[] = {
    "Husband Son=1 Daughter=2",
    "Wife=1 Son=2 Daughter=1",
    "Father Mother Son=1",
    "Wife=1 Father Mother Son=2 Daughter=3",
    "Husband Mother Daughter=1",
    "Wife=2 Mother Son=3",
    "Husband Father Mother",
    "Wife=1 Father Mother",
    "Mother Son=2 Daughter=2",
    "Wife=1 Daughter=2 FullBrother=1",
    "Husband Son=2",
    "Wife=3 Mother Son=1 Daughter=4",
    "Husband Father Son=1 Daughter=1",
    "Wife=1 Mother Daughter=1 FullBrother=2",
};

// Cases whose shares add up to more than the whole. In the fourth line the husband has 3 parts of
// 12, father and mother 2 each and the daughters 8, which makes 15.
constexpr std::string_view awl[] = {
    "Husband FullSister=2",                               // 6 to 7
    "Husband Mother FullSister=2",                        // 6 to 8
    "Husband Mother FullSister=2 MaternalBrother=2",      // 6 to 10
    "Husband Father Mother Daughter=2",                   // 12 to 15
    "Wife=1 Father Mother Daughter=2",                    // 24 to 27
    "Husband Mother FullSister=1 PaternalSister=1",       // 6 to 8
    "Wife=1 Mother FullSister=2 MaternalSister=2",        // 12 to 17
    "Husband Daughter=1 SonsDaughter=1 Mother",           // 12 to 13
    "Wife=2 Mother FullSister=2 MaternalBrother=1",       // 12 to 13
    "Husband Grandfather PaternalGrandmother Daughter=2"  // 12 to 15
};

// Mostly cases where the shares leave a remainder for a residuary: after the mother's third, the
// two brother's sons take the rest. Three daughters alone leave a third with no residuary to take
// it.
constexpr std::string_view residuaries[] = {
    "FullBrother=3",
    "FullBrother=1 FullSister=1",
    "Father",
    "Son=3",
    "Wife=1 PaternalUncle=2",
    "Mother FullBrothersSon=2",
    "Wife=1 SonsSon=1 SonsDaughter=2",
    "Daughter=1 FullSister=1",
    "Mother Daughter=2 PaternalSister=1",
    "Husband PaternalUnclesSon=3",
    "Mother PaternalBrother=2 PaternalSister=1",
    "Husband Mother PaternalBrothersSon=1",
    "Daughter=3",
};

// Cases where a nearer heir shuts out another, as the son does the brothers and the uncle in the
// first line.
constexpr std::string_view exclusions[] = {
    "Son=1 FullBrother=2 PaternalUncle=1",
    "Father Mother Grandfather PaternalGrandmother",
    "Wife=1 Daughter=2 SonsDaughter=1",
    "Father FullSister=2 MaternalBrother=1",
    "Husband Son=1 MaternalBrother=1 MaternalSister=1",
    "FullBrother=1 PaternalBrother=2 FullBrothersSon=1",
    "Mother SonsSon=1 FullBrother=1 PaternalUncle=1",
    "Wife=1 Grandfather MaternalBrother=2",
    "Son=2 SonsSon=1 SonsDaughter=1 Mother",
    "FullSister=2 PaternalSister=1 Husband",
    "Mother MaternalGrandmother PaternalGrandmother Son=1",
    "Father PaternalBrother=1 PaternalUnclesSon=2 Wife=2",
};

constexpr std::string_view specialReport[] = {
    "Father Mother Daughter=2",       // the father's sixth only
    "Father Daughter=1",              // the father takes the remainder too
    "Father Son=1",                   // the father's sixth
    "Grandfather Mother Daughter=2",  // the grandfather's sixth only
    "Husband FullSister=1 PaternalBrother=1 PaternalSister=1",  // nothing left to them
    "FullBrother=2 FullSister=3",                               // full siblings only
    "Mother FullBrother=1 FullSister=1",                        // not full siblings only
    "Husband Daughter=1",                                       // the daughter's short line
    "Wife=1 MaternalBrother=1 MaternalSister=1",                // the maternal siblings' third
    "Son=1 PaternalGrandmother MaternalGrandmother",            // the grandmothers' joint sixth
    "Husband PaternalGrandmother MaternalGrandmother FullBrother=1",
};

// Each line has at least one count of ten or more, up to 99.
constexpr std::string_view twoDigitCounts[] = {
    "Wife=4 Son=12 Daughter=10",
    "Mother FullBrother=15 FullSister=11",
    "Mother Daughter=10 PaternalUncle=12",
    "Husband MaternalBrother=10 MaternalSister=12 FullBrother=20",
    "Wife=2 SonsSon=11 SonsDaughter=13",
    "Father Mother Son=10 Daughter=99",
};

struct Group {
    MixGroup group;
    std::string_view name;
    unsigned percent;
    // A view of one of the tables above, which live as long as the program.
    Lines lines;  // empty for the random sets
};

// The percentages must add up to 100, as anyGroup draws from 0 to 99. With less, the leftover
// draws would go to the first group; with more, the last groups would come up too rarely.
constexpr Group groups[] = {
    {MixGroup::CommonFamilies, "common", 30, commonFamilies},
    {MixGroup::Awl, "awl", 15, awl},
    {MixGroup::Residuaries, "residuaries", 15, residuaries},
    {MixGroup::Exclusions, "exclusions", 15, exclusions},
    {MixGroup::SpecialReport, "special", 15, specialReport},
    {MixGroup::TwoDigitCounts, "counts", 5, twoDigitCounts},
    {MixGroup::RandomSets, "random", 5, {}},
};

// A value that is not in the table gets the first group.
const Group& groupOf(MixGroup group) {
    for (const auto& g : groups) {
        if (g.group == group) {
            return g;
        }
    }
    return groups[0];
}

class Generator {
  public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    // The estate is drawn before the classes, and that order is part of what a seed stands for.
    std::string line(const Group& group) {
        std::string text = "--estate " + estate();
        if (group.lines.empty()) {
            randomClasses(text);
        } else {
            text += ' ';
            text += group.lines[below(static_cast<unsigned>(group.lines.size()))];
        }
        return text;
    }

    // Walks down the percentages. A pick of 50 passes the first group (50 - 30 = 20) and the
    // second (20 - 15 = 5), and stops at the third, since 5 is below 15.
    const Group& anyGroup() {
        unsigned pick = below(100);
        for (const auto& group : groups) {
            if (pick < group.percent) {
                return group;
            }
            pick -= group.percent;
        }
        return groups[0];
    }

  private:
    // Gives 0 to limit - 1, so the limit must not be 0. The plain remainder is used on the
    // engine's output, which the standard fixes, whereas the results of its distributions may
    // differ between libraries.
    unsigned below(unsigned limit) { return static_cast<unsigned>(random_() % limit); }
    bool chance(unsigned percent) { return below(100) < percent; }

    // One in four estates of up to four digits, the others of up to seven.
    std::string estate() { return std::to_string(1 + below(chance(25) ? 9'999 : 9'999'999)); }

    // A few classes, each with a chance of about one in seven, a spouse more often; never both
    // spouses, never none.
    void randomClasses(std::string& text) {
        bool spouse = false;
        bool anyClass = false;
        for (const auto& row : heirCatalogue) {
            const bool isSpouse = row.kind == HeirKind::Husband || row.kind == HeirKind::Wife;
            // Once a spouse is in, the other is skipped without a draw. The spouse that the
            // catalogue lists first thus has a chance of 30 in 100, and the second 21, which is 30
            // percent of the remaining 70.
            if ((isSpouse && spouse) || !chance(isSpouse ? 30 : 15)) {
                continue;
            }
            spouse = spouse || isSpouse;
            anyClass = true;
            text += ' ';
            text += row.name;
            if (row.hasCountBox()) {
                text += '=';
                // Up to four wives, and up to three of any other class that has a count.
                text += std::to_string(1 + below(row.kind == HeirKind::Wife ? 4 : 3));
            }
        }
        // An estate without any heir would be no case, so the father stands in.
        if (!anyClass) {
            text += " Father";
        }
    }

    // Every draw advances this state, so a Generator does not repeat its lines from the start.
    std::mt19937 random_;
};

}  // namespace

std::string_view mixGroupName(MixGroup group) {
    return groupOf(group).name;
}

std::vector<std::string> caseMix(std::size_t count, std::uint32_t seed) {
    Generator generator(seed);
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The group is drawn first, as an argument, and the estate and classes after it.
        lines.push_back(generator.line(generator.anyGroup()));
    }
    return lines;
}

std::vector<std::string> caseMix(MixGroup group, std::size_t count, std::uint32_t seed) {
    Generator generator(seed);
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // No draw is spent on the group here, so a seed runs differently than in the mixed
        // overload, even for lines of the same group.
        lines.push_back(generator.line(groupOf(group)));
    }
    return lines;
}

std::string caseMixText(std::size_t count, std::uint32_t seed) {
    std::string text;
    // 56 is only an estimate of the length of a line with its line feed. Longer lines make the
    // string grow as usual.
    text.reserve(count * 56);
    for (const auto& line : caseMix(count, seed)) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace nasibar::tools
