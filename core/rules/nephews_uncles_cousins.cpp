// The four remote male residuaries: the full brother's son, the paternal brother's son, the
// paternal uncle and the paternal uncle's son. One scheme of three rows serves all four:
//   K1  a class that excludes X is present      -> the exclusion sentence, blocked
//   K2  no class of X's only-heir list is present -> the whole-estate sentence, sole heir
//   K3  otherwise                                 -> the remainder sentence, residuary
#include <bit>
#include <cstdint>

#include "core/rules.h"

namespace nasibar {

using K = HeirKind;

namespace {

using HeirSet = std::uint32_t;

constexpr HeirSet setOf(std::initializer_list<HeirKind> kinds) {
    HeirSet set = 0;
    for (const HeirKind kind : kinds) {
        set |= HeirSet{1} << index(kind);
    }
    return set;
}
constexpr HeirSet everyClass = (HeirSet{1} << heirKindCount) - 1;
constexpr HeirSet everyClassBut(std::initializer_list<HeirKind> kinds) {
    return everyClass & ~setOf(kinds);
}

bool anyPresentIn(const CaseInput& input, HeirSet set) {
    for (; set != 0; set &= set - 1) {  // each member of the set, the lowest first
        if (input.present.items[static_cast<std::size_t>(std::countr_zero(set))]) {
            return true;
        }
    }
    return false;
}

struct RemoteResiduary {
    HeirKind self;
    HeirSet excludedBy;      // row K1
    HeirSet onlyHeirUnless;  // row K2
    Sentences exclusion;
    Sentences wholeEstate;
    Sentences remainder;
};

constexpr HeirSet excludeUncle =
    setOf({K::PaternalBrother, K::FullBrother, K::FullBrothersSon, K::PaternalBrothersSon, K::Son,
           K::SonsSon, K::Father, K::Grandfather});

constexpr RemoteResiduary fullBrothersSon{
    K::FullBrothersSon,
    setOf({K::Son, K::SonsSon, K::FullBrother, K::PaternalBrother, K::Father, K::Grandfather}),
    setOf({K::Father, K::Mother, K::Daughter, K::SonsDaughter, K::FullSister, K::PaternalSister,
           K::MaternalSister, K::Grandfather, K::PaternalGrandmother, K::Son, K::SonsSon,
           K::PaternalBrother, K::MaternalBrother, K::MaternalGrandmother, K::Husband, K::Wife}),
    {"يحجب ابن الأخ الشقيق من التركة", "يحجب أبناءالأخ الشقيق من التركة"},
    {"يرث ابن الأخ الشقيق كل التركة", "يرث أبناء الأخ الشقيق كل التركة وتقسم بينهم بالتساوي"},
    {"يرث ابن الأخ الشقيق باقي التركة تعصيباً",
     "يرث أبناء الأخ الشقيق باقي التركة تعصيباً وتقسم بينهم بالتساوي"},
};

constexpr RemoteResiduary paternalBrothersSon{
    K::PaternalBrothersSon,
    setOf({K::PaternalBrother, K::FullBrother, K::FullBrothersSon, K::Son, K::SonsSon, K::Father,
           K::Grandfather}),
    everyClassBut({K::PaternalBrothersSon, K::FullBrothersSon}),
    {"يحجب ابن الأخ لأب من التركة", "يحجب أبناء الأخ لأب من التركة"},
    {"يرث ابن الأخ لأب كل التركة", "يرث أبناء الأخ لأب كل التركة وتقسم بينهم بالتساوي"},
    {"يرث ابن الأخ لأب باقي التركة تعصيباً",
     "يرث أبناء الأخ لأب باقي التركة تعصيباً وتقسم بينهم بالتساوي"},
};

constexpr RemoteResiduary paternalUncle{
    K::PaternalUncle,
    excludeUncle,
    everyClassBut({K::PaternalUncle}),
    {"يحجب العم من التركة", "يحجب الأعمام من التركة"},
    {"يرث العم كل التركة", "يرث الأعمام كل التركة وتقسم بينهم بالتساوي"},
    {"يرث العم لأب باقي التركة تعصيباً", "يرث الأعمام باقي التركة تعصيباً وتقسم بينهم بالتساوي"},
};

constexpr RemoteResiduary paternalUnclesSon{
    K::PaternalUnclesSon,
    excludeUncle | setOf({K::PaternalUncle}),
    everyClassBut({K::PaternalUnclesSon}),
    {"يحجب ابن العم من التركة", "يحجب أبناء العم من التركة"},
    {"يرث ابن العم كل التركة", "يرث أبناء العم كل التركة وتقسم بينهم بالتساوي"},
    {"يرث ابن العم لأب باقي التركة تعصيباً",
     "يرث أبناء العم باقي التركة تعصيباًوتقسم بينهم بالتساوي"},
};

void remoteResiduarySection(const RemoteResiduary& x, CaseState& state, const CaseInput& input) {
    // A full or paternal sister beside daughters takes the residue in the place of a brother of her
    // kind, who would exclude these four.
    const bool sisterTakesResidue =
        state.hasFemaleDescendant && anyPresent(input, {K::FullSister, K::PaternalSister});
    if (anyPresentIn(input, x.excludedBy) || sisterTakesResidue) {
        exclude(state, x.self, byCount(input, x.self, x.exclusion));
    } else if (!anyPresentIn(input, x.onlyHeirUnless)) {
        makeSoleHeir(state, x.self, byCount(input, x.self, x.wholeEstate));
    } else {
        makeResiduary(state, x.self, byCount(input, x.self, x.remainder));
    }
}

}  // namespace

void fullBrothersSonSection(CaseState& state, const CaseInput& input) {
    remoteResiduarySection(fullBrothersSon, state, input);
}
void paternalBrothersSonSection(CaseState& state, const CaseInput& input) {
    remoteResiduarySection(paternalBrothersSon, state, input);
}
void paternalUncleSection(CaseState& state, const CaseInput& input) {
    remoteResiduarySection(paternalUncle, state, input);
}
void paternalUnclesSonSection(CaseState& state, const CaseInput& input) {
    remoteResiduarySection(paternalUnclesSon, state, input);
}

}  // namespace nasibar
