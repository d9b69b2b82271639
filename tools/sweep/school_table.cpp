#include "tools/sweep/school_table.h"

#include <algorithm>
#include <initializer_list>

#include "core/fraction.h"

namespace nasibar::sweep {

using K = HeirKind;

namespace {

// The heirs of a case as its presence controls and count boxes give them.
struct Heirs {
    const CaseInput& input;

    bool has(HeirKind kind) const { return input.isPresent(kind); }
    bool any(std::initializer_list<HeirKind> kinds) const {
        for (const HeirKind kind : kinds) {
            if (has(kind)) {
                return true;
            }
        }
        return false;
    }
    int persons(HeirKind kind) const { return has(kind) ? input.persons(kind) : 0; }
};

// One school's division of one case. Each check below gives what is wrong, or nothing.
struct Position {
    School school;
    const CaseInput& input;
    const Division& division;

    const Fraction& part(HeirKind kind) const { return division.parts[kind]; }
    int persons(HeirKind kind) const { return Heirs{input}.persons(kind); }
};

// The Hanafi school: the grandfather excludes the full and paternal siblings. The others: Zayd's
// method, the Malikiyya of the Maliki school and the akdariyya apart.
std::optional<std::string> grandfatherBesideSiblings(const Position& p, const TableRows& rows) {
    const auto part = [&](HeirKind kind) { return p.part(kind); };
    const Fraction siblings = part(K::FullBrother) + part(K::FullSister) +
                              part(K::PaternalBrother) + part(K::PaternalSister);
    const Fraction grandfather = part(K::Grandfather);
    // What the sharers have (there is no other residuary: the grandfather excludes the nephews and
    // the uncles) and what they leave.
    const Fraction sharers = 1 - p.division.treasury - grandfather - siblings;
    const Fraction rest = 1 - sharers;
    const auto found = [&](std::string_view what) {
        return std::string(what) + ": " + partText(K::Grandfather, grandfather) +
               ", the siblings " + fractionText(siblings) + ", the sharers " +
               fractionText(sharers);
    };

    if (p.school == School::Hanafi) {
        return siblings == 0 ? std::nullopt : std::optional(found("he does not exclude them"));
    }
    if (p.school == School::Maliki && rows.malikiyya) {
        return grandfather == Fraction(1, 3) && siblings == 0
                   ? std::nullopt
                   : std::optional(found("the Malikiyya"));
    }
    if (rows.akdariyya) {
        const HeirKind sister =
            p.input.isPresent(K::FullSister) ? K::FullSister : K::PaternalSister;
        const bool nineSixEightFour =
            part(K::Husband) == Fraction(9, 27) && part(K::Mother) == Fraction(6, 27) &&
            grandfather == Fraction(8, 27) && part(sister) == Fraction(4, 27) &&
            p.division.finalTotal() == 27;
        return nineSixEightFour ? std::nullopt
                                : std::optional(found("the akdariyya, of " +
                                                      wholeText(p.division.finalTotal())));
    }
    // Zayd's method: the sharers leave a sixth or less, and he takes a sixth, the siblings nothing;
    // else he takes the best of sharing as a brother (the paternal siblings counted beside the
    // full ones), a third of the estate (with no sharer), a third of the rest or a sixth (with
    // sharers).
    if (rest <= Fraction(1, 6)) {
        return siblings == 0 ? std::nullopt : std::optional(found("a sixth or less left"));
    }
    const int brothers = p.persons(K::FullBrother) + p.persons(K::PaternalBrother);
    const int sisters = p.persons(K::FullSister) + p.persons(K::PaternalSister);
    Fraction best = rest * Fraction(2, 2 + 2 * brothers + sisters);
    for (const Fraction& option : sharers == 0 ? std::array{Fraction(1, 3), Fraction(0)}
                                               : std::array{rest / 3, Fraction(1, 6)}) {
        best = std::max(best, option);
    }
    if (grandfather != best) {
        return found("Zayd's method, his best " + fractionText(best));
    }
    // The counting: full brothers leave the paternal siblings nothing; full sisters alone take no
    // more than their half or two thirds, and leave the paternal siblings only what is above it.
    const Fraction paternal = part(K::PaternalBrother) + part(K::PaternalSister);
    if (p.input.isPresent(K::FullBrother)) {
        return paternal == 0 ? std::nullopt : std::optional(found("counting beside full brothers"));
    }
    if (p.input.isPresent(K::FullSister)) {
        const Fraction cap = p.input.isOne(K::FullSister) ? Fraction(1, 2) : Fraction(2, 3);
        const Fraction full = part(K::FullSister);
        if (full > cap || (paternal != 0 && full != cap)) {
            return found("counting: the full sisters " + fractionText(full));
        }
    }
    return std::nullopt;
}

// The shared case: in the Maliki and Shafiʿi schools the full siblings share the maternal third
// by heads with the maternal ones; in the others they get nothing.
std::optional<std::string> sharedCase(const Position& p) {
    constexpr std::array sharing{K::MaternalBrother, K::MaternalSister, K::FullBrother,
                                 K::FullSister};
    if (p.school == School::Maliki || p.school == School::Shafii) {
        int heads = 0;
        for (const HeirKind kind : sharing) {
            heads += p.persons(kind);
        }
        for (const HeirKind kind : sharing) {
            if (p.input.isPresent(kind) && p.part(kind) != Fraction(p.persons(kind), 3 * heads)) {
                return "the shared case: " + partText(kind, p.part(kind)) + " for " +
                       std::to_string(p.persons(kind)) + " of " + std::to_string(heads) + " heads";
            }
        }
        return std::nullopt;
    }
    const Fraction full = p.part(K::FullBrother) + p.part(K::FullSister);
    return full == 0
               ? std::nullopt
               : std::optional("the shared case: the full siblings have " + fractionText(full));
}

// The father's mother beside the father: the Hanbali school alone lets her inherit, sharing the
// grandmothers' sixth with the mother's mother.
std::optional<std::string> fathersMotherBesideFather(const Position& p) {
    const Fraction& hers = p.part(K::PaternalGrandmother);
    const Fraction& maternal = p.part(K::MaternalGrandmother);
    const bool inherits = p.school == School::Hanbali;
    const bool right =
        inherits ? hers != 0 && (!p.input.isPresent(K::MaternalGrandmother) || maternal == hers)
                 : hers == 0;
    return right ? std::nullopt
                 : std::optional("the father's mother beside the father: " +
                                 partText(K::PaternalGrandmother, hers) + ", " +
                                 partText(K::MaternalGrandmother, maternal));
}

}  // namespace

std::string partText(HeirKind kind, const Fraction& part) {
    return std::string(catalogueRow(kind).name) + " " + fractionText(part);
}

TableRows tableRows(const CaseInput& input) {
    const Heirs h{input};
    const bool maleDescendant = h.any({K::Son, K::SonsSon});
    const bool descendant = maleDescendant || h.any({K::Daughter, K::SonsDaughter});
    const int maternalSiblings = h.persons(K::MaternalBrother) + h.persons(K::MaternalSister);
    const bool fullSiblings = h.any({K::FullBrother, K::FullSister});
    const bool paternalSiblings = h.any({K::PaternalBrother, K::PaternalSister});
    const bool brothers = h.any({K::FullBrother, K::PaternalBrother});
    const bool sisters = h.any({K::FullSister, K::PaternalSister});

    TableRows rows;
    // The father excludes the grandfather, and a son or a son's son every sibling.
    rows.grandfatherWithSiblings = h.has(K::Grandfather) && !h.has(K::Father) && !maleDescendant &&
                                   (fullSiblings || paternalSiblings);
    rows.counting = rows.grandfatherWithSiblings && fullSiblings && paternalSiblings;
    // The husband, the mother taking a third, the grandfather and one sister: no descendant and no
    // other sibling, not even one whom the grandfather excludes.
    rows.akdariyya = rows.grandfatherWithSiblings && h.has(K::Husband) && h.has(K::Mother) &&
                     !descendant && !brothers && maternalSiblings == 0 &&
                     h.persons(K::FullSister) + h.persons(K::PaternalSister) == 1;
    rows.sharedCase = h.has(K::Husband) &&
                      h.any({K::Mother, K::PaternalGrandmother, K::MaternalGrandmother}) &&
                      maternalSiblings >= 2 && h.has(K::FullBrother) && !descendant &&
                      !h.any({K::Father, K::Grandfather});
    // The mother excludes both grandmothers in every school.
    rows.fathersMotherBesideFather =
        h.has(K::Father) && h.has(K::PaternalGrandmother) && !h.has(K::Mother);
    rows.malikiyya = rows.grandfatherWithSiblings && h.has(K::Husband) && h.has(K::Mother) &&
                     !descendant && maternalSiblings >= 2 && brothers && !sisters;
    return rows;
}

bool bucketHolds(Bucket bucket, School school) {
    switch (bucket) {
        case Bucket::GrandfatherWithSiblings:
        case Bucket::Akdariyya:
        case Bucket::Counting:
        case Bucket::Unexplained:
            return school != School::Hanafi;
        case Bucket::SharedCase:
            return school == School::Maliki || school == School::Shafii;
        case Bucket::FathersMotherBesideFather:
            return school == School::Hanbali;
        case Bucket::Malikiyya:
            return school == School::Maliki;
    }
    return false;
}

Bucket bucketOf(School school, const TableRows& rows) {
    if (bucketHolds(Bucket::Malikiyya, school) && rows.malikiyya) {
        return Bucket::Malikiyya;
    }
    if (bucketHolds(Bucket::SharedCase, school) && rows.sharedCase) {
        return Bucket::SharedCase;
    }
    if (bucketHolds(Bucket::FathersMotherBesideFather, school) && rows.fathersMotherBesideFather) {
        return Bucket::FathersMotherBesideFather;
    }
    if (bucketHolds(Bucket::GrandfatherWithSiblings, school) && rows.grandfatherWithSiblings) {
        return Bucket::GrandfatherWithSiblings;
    }
    return Bucket::Unexplained;
}

std::optional<std::string> positionFault(School school, const CaseInput& input,
                                         const Division& division, const TableRows& rows) {
    const Position position{school, input, division};
    std::optional<std::string> wrong;
    if (rows.grandfatherWithSiblings) {
        wrong = grandfatherBesideSiblings(position, rows);
    }
    if (!wrong && rows.sharedCase) {
        wrong = sharedCase(position);
    }
    if (!wrong && rows.fathersMotherBesideFather) {
        wrong = fathersMotherBesideFather(position);
    }
    return wrong;
}

}  // namespace nasibar::sweep
