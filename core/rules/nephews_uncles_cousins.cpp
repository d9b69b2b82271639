// The four remote male residuaries: the full brother's son, the paternal brother's son, the
// paternal uncle and the paternal uncle's son. One scheme of three rows serves all four:
//   K1  a class that excludes X is present        -> the exclusion sentence, blocked
//   K2  no class of X's only-heir list is present -> the whole-estate sentence, sole heir
//   K3  otherwise                                 -> the remainder sentence, residuary
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

namespace {

// No class is present but those of the list.
bool noClassPresentBut(const CaseInput& input, std::initializer_list<HeirKind> kinds) {
    for (const HeirKind kind : allHeirKinds) {
        bool listed = false;
        for (const HeirKind k : kinds) {
            listed = listed || k == kind;
        }
        if (!listed && input.isPresent(kind)) {
            return false;
        }
    }
    return true;
}

struct RemoteResiduary {
    HeirKind self;
    HeirSet excluders;  // row K1: the classes that exclude X, present or not
    bool onlyHeir;      // row K2: none of the classes of X's only-heir list is present
    Sentences exclusion;
    Sentences wholeEstate;
    Sentences remainder;
};

void remoteResiduarySection(CaseState& state, const CaseInput& input, const RemoteResiduary& x) {
    // A full or paternal sister beside daughters takes the residue in the place of a brother of her
    // kind, who would exclude these four: a mended row (the README's departures: the remainder is
    // handed out once).
    const bool sisterTakesResidue =
        state.hasFemaleDescendant && anyPresent(input, {FullSister, PaternalSister});
    const HeirSet by =
        presentAmong(input, x.excluders) |
        (sisterTakesResidue
             ? presentAmong(input, {FullSister, PaternalSister, Daughter, SonsDaughter})
             : HeirSet{});
    if (!by.empty()) {
        exclude(state, x.self, by, byCount(input, x.self, x.exclusion));
    } else if (x.onlyHeir) {
        makeSoleHeir(state, x.self, byCount(input, x.self, x.wholeEstate),
                     {.because = "عصبة بالنفس، ولا وارث معه", .evidence = Evidence::Residuaries});
    } else {
        makeResiduary(state, x.self, byCount(input, x.self, x.remainder),
                      {.because = "عصبة بالنفس", .evidence = Evidence::Residuaries});
    }
}

// The classes that exclude the paternal uncle, and with him his son.
constexpr HeirSet uncleExcluders{
    PaternalBrother, FullBrother, FullBrothersSon, PaternalBrothersSon, Son,
    SonsSon,         Father,      Grandfather};

}  // namespace

void fullBrothersSonSection(CaseState& state, const CaseInput& input) {
    remoteResiduarySection(
        state, input,
        {.self = FullBrothersSon,
         .excluders = {Son, SonsSon, FullBrother, PaternalBrother, Father, Grandfather},
         .onlyHeir = !anyPresent(
             input, {Father, Mother, Daughter, SonsDaughter, FullSister, PaternalSister,
                     MaternalSister, Grandfather, PaternalGrandmother, Son, SonsSon,
                     PaternalBrother, MaternalBrother, MaternalGrandmother, Husband, Wife}),
         .exclusion = {.one = "يحجب ابن الأخ الشقيق من التركة",
                       .several = "يحجب أبناء الأخ الشقيق من التركة"},
         .wholeEstate = {.one = "يرث ابن الأخ الشقيق كل التركة",
                         .several = "يرث أبناء الأخ الشقيق كل التركة وتقسم بينهم بالتساوي"},
         .remainder = {
             .one = "يرث ابن الأخ الشقيق باقي التركة تعصيباً",
             .several = "يرث أبناء الأخ الشقيق باقي التركة تعصيباً وتقسم بينهم بالتساوي"}});
}

void paternalBrothersSonSection(CaseState& state, const CaseInput& input) {
    remoteResiduarySection(
        state, input,
        {.self = PaternalBrothersSon,
         .excluders = {PaternalBrother, FullBrother, FullBrothersSon, Son, SonsSon, Father,
                       Grandfather},
         .onlyHeir = noClassPresentBut(input, {PaternalBrothersSon, FullBrothersSon}),
         .exclusion = {.one = "يحجب ابن الأخ لأب من التركة",
                       .several = "يحجب أبناء الأخ لأب من التركة"},
         .wholeEstate = {.one = "يرث ابن الأخ لأب كل التركة",
                         .several = "يرث أبناء الأخ لأب كل التركة وتقسم بينهم بالتساوي"},
         .remainder = {.one = "يرث ابن الأخ لأب باقي التركة تعصيباً",
                       .several = "يرث أبناء الأخ لأب باقي التركة تعصيباً وتقسم بينهم بالتساوي"}});
}

void paternalUncleSection(CaseState& state, const CaseInput& input) {
    remoteResiduarySection(
        state, input,
        {.self = PaternalUncle,
         .excluders = uncleExcluders,
         .onlyHeir = noClassPresentBut(input, {PaternalUncle}),
         .exclusion = {.one = "يحجب العم من التركة", .several = "يحجب الأعمام من التركة"},
         .wholeEstate = {.one = "يرث العم كل التركة",
                         .several = "يرث الأعمام كل التركة وتقسم بينهم بالتساوي"},
         .remainder = {.one = "يرث العم لأب باقي التركة تعصيباً",
                       .several = "يرث الأعمام باقي التركة تعصيباً وتقسم بينهم بالتساوي"}});
}

void paternalUnclesSonSection(CaseState& state, const CaseInput& input) {
    remoteResiduarySection(
        state, input,
        {.self = PaternalUnclesSon,
         .excluders = uncleExcluders | HeirSet{PaternalUncle},
         .onlyHeir = noClassPresentBut(input, {PaternalUnclesSon}),
         .exclusion = {.one = "يحجب ابن العم من التركة", .several = "يحجب أبناء العم من التركة"},
         .wholeEstate = {.one = "يرث ابن العم كل التركة",
                         .several = "يرث أبناء العم كل التركة وتقسم بينهم بالتساوي"},
         .remainder = {.one = "يرث ابن العم لأب باقي التركة تعصيباً",
                       .several = "يرث أبناء العم باقي التركة تعصيباً وتقسم بينهم بالتساوي"}});
}

}  // namespace nasibar
