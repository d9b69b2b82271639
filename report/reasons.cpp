/*
 * Puts a finished division of an estate into words: why each heir gets a part or none, and the
 * arithmetic that leads to the amounts. composeReasons builds one Reason per present class from
 * the case state, the input and the division. workingSteps writes the calculation in order, from
 * the fixed fractions through the base, the awl or return and the correction to each person's
 * amount, and composes the report itself so that its amounts agree with the report's lines. Texts
 * start as Arabic phrases that also serve as the keys for translation, and both paths take class
 * names from heirName.
 */
#include "report/reasons.h"

#include <array>

#include "report/amounts.h"
#include "report/report.h"
#include "report/texts.h"

namespace nasibar {

using enum HeirKind;

namespace {

// One row of the wording table. byPerson uses the gender flag to choose the form of a word, and
// heirName uses the number of persons to choose between the two names.
struct HeirNames {
    HeirKind kind;
    // Classes such as the father or the husband repeat the same name in both fields, so a lookup
    // needs no special case for them.
    std::string_view one, several;  // definite, as a reason names the class
    bool female;
};

constexpr std::array<HeirNames, heirKindCount> heirNames{{
    {Father, "الأب", "الأب", false},
    {Mother, "الأم", "الأم", true},
    {Daughter, "البنت", "البنات", true},
    {SonsDaughter, "بنت الابن", "بنات الابن", true},
    {FullSister, "الأخت الشقيقة", "الأخوات الشقيقات", true},
    {PaternalSister, "الأخت لأب", "الأخوات لأب", true},
    {MaternalSister, "الأخت لأم", "الأخوات لأم", true},
    {Grandfather, "الجد", "الجد", false},
    {PaternalGrandmother, "الجدة من جهة الأب", "الجدة من جهة الأب", true},
    {Son, "الابن", "الأبناء", false},
    {SonsSon, "ابن الابن", "أبناء الابن", false},
    {PaternalBrother, "الأخ لأب", "الإخوة لأب", false},
    {FullBrother, "الأخ الشقيق", "الإخوة الأشقاء", false},
    {MaternalBrother, "الأخ لأم", "الإخوة لأم", false},
    {MaternalGrandmother, "الجدة من جهة الأم", "الجدة من جهة الأم", true},
    {FullBrothersSon, "ابن الأخ الشقيق", "أبناء الأخ الشقيق", false},
    {PaternalBrothersSon, "ابن الأخ لأب", "أبناء الأخ لأب", false},
    {PaternalUncle, "العم", "الأعمام", false},
    {PaternalUnclesSon, "ابن العم", "أبناء العم", false},
    {Husband, "الزوج", "الزوج", false},
    {Wife, "الزوجة", "الزوجات", true},
}};

// The table is read as heirNames[index(kind)], so a row out of place would give a class another's
// name and gender. This stops the build instead.
static_assert(
    [] {
        for (std::size_t i = 0; i < heirNames.size(); ++i) {
            if (index(heirNames[i].kind) != i) {
                return false;
            }
        }
        return true;
    }(),
    "the names follow the order of HeirKind");

// The nearest heirs first: the descendants, the parents and grandparents, then the siblings and
// the remoter residuaries in the order of their rank, then the rest.
constexpr std::array<HeirKind, heirKindCount> nearestFirst{
    Son,
    SonsSon,
    Daughter,
    SonsDaughter,
    Father,
    Mother,
    Grandfather,
    FullBrother,
    FullSister,
    PaternalBrother,
    PaternalSister,
    FullBrothersSon,
    PaternalBrothersSon,
    PaternalUncle,
    PaternalUnclesSon,
    MaternalBrother,
    MaternalSister,
    PaternalGrandmother,
    MaternalGrandmother,
    Husband,
    Wife,
};

// Walks nearestFirst and not the set, so the same heirs come out in the same order in every
// reason. A kind that nearestFirst lacked would drop out without notice.
std::vector<HeirKind> inOrder(HeirSet set) {
    std::vector<HeirKind> kinds;
    for (const HeirKind kind : nearestFirst) {
        if (set.contains(kind)) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// "بالابن وبالأب", or "الابن والأب" without the preposition.
std::string joinedNames(const CaseInput& input, const std::vector<HeirKind>& kinds,
                        std::string_view preposition, Language language) {
    // The preposition is repeated before each name, not written once for the list. No kinds give
    // an empty text.
    std::string text;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0) {
            text += translated(" و", language);
        }
        if (!preposition.empty()) {
            text += translated(preposition, language);
        }
        text += heirName(input, kinds[i], language);
    }
    return text;
}

// A word in the gender and the number of the class.
struct ByPerson {
    // The words are given by position, so each list of four must keep this order: one male, one
    // female, several males, several females.
    std::string_view male, female, males, females;
};
// The view returned refers to the characters behind the chosen word and not to the ByPerson
// object, so callers can pass a temporary made of literals. Two persons already take the plural,
// as only a count above 1 is tested.
std::string_view byPerson(const CaseInput& input, HeirKind kind, const ByPerson& words) {
    const bool several = input.persons(kind) > 1;
    if (heirNames[index(kind)].female) {
        return several ? words.females : words.female;
    }
    return several ? words.males : words.male;
}

std::string_view excludedWord(const CaseInput& input, HeirKind kind) {
    return byPerson(input, kind, {"محجوب", "محجوبة", "محجوبون", "محجوبات"});
}

bool isSibling(HeirKind kind) {
    return kind == FullBrother || kind == FullSister || kind == PaternalBrother ||
           kind == PaternalSister || kind == MaternalBrother || kind == MaternalSister;
}

// An excluded heir lowers no one's share, save the siblings, who lower the mother even when
// excluded themselves.
HeirSet activeLowerers(const CaseState& state, HeirKind kind, HeirSet by) {
    // Brothers who are themselves excluded stay in the set when kind is Mother and leave it for
    // another kind. Unlike activeExcluders this may return an empty set, and reasonFor then adds
    // no names.
    HeirSet active = by;
    for (const HeirKind other : allHeirKinds) {
        if (by.contains(other) && state.heir(other).blocked &&
            !(kind == Mother && isSibling(other))) {
            active.remove(other);
        }
    }
    return active;
}

bool isSpouse(HeirKind kind) {
    return kind == Husband || kind == Wife;
}

// An excluded heir excludes no one: the excluders that are themselves excluded are not named,
// unless no other is left.
HeirSet activeExcluders(const CaseState& state, HeirSet by) {
    HeirSet active = by;
    for (const HeirKind kind : allHeirKinds) {
        if (by.contains(kind) && state.heir(kind).blocked) {
            active.remove(kind);
        }
    }
    // Falling back to the full set keeps the text for an excluded heir from ending in a
    // preposition with no name, as long as by held someone.
    return active.empty() ? by : active;
}

// One option and its value: " وثلث التركة 1/3".
std::string optionText(std::string_view pattern, const Fraction& value, Language language) {
    return translatedFilled(pattern, language, {fractionText(value)});
}

// The grandfather under Zayd's method: his options with their values, and the one he took.
std::string grandfathersOptions(const GrandfatherOptions& g, Language language) {
    // Here there was no choice to describe, so the text ends before the options are listed.
    if (g.onlySixthLeft) {
        return std::string(translated(
            "لم يبق بعد الفروض إلا السدس أو أقل، فله السدس ويسقط الإخوة (على مذهب زيد)", language));
    }
    std::string text = optionText("خُيِّر الجد على مذهب زيد بين المقاسمة {0}", g.sharing, language);
    // Sharing is always listed, while the other three options are listed only when the division
    // holds a value for them.
    if (g.thirdOfEstate) {
        text += optionText(" وثلث التركة {0}", *g.thirdOfEstate, language);
    }
    if (g.thirdOfRest) {
        text += optionText(" وثلث الباقي {0}", *g.thirdOfRest, language);
    }
    if (g.sixth) {
        text += optionText(" والسدس {0}", *g.sixth, language);
    }
    // Only the name of the chosen option is needed here, since its value already stands in the
    // list before it.
    std::string_view taken;
    switch (g.taken) {
        case GrandfatherOptions::Option::Sharing:
            taken = "المقاسمة";
            break;
        case GrandfatherOptions::Option::ThirdOfEstate:
            taken = "ثلث التركة";
            break;
        case GrandfatherOptions::Option::ThirdOfRest:
            taken = "ثلث الباقي";
            break;
        case GrandfatherOptions::Option::Sixth:
            taken = "السدس";
            break;
    }
    // The name is translated by itself before it is put into the pattern, so both the pattern and
    // the name need their own translation.
    text += translatedFilled("، فأخذ {0}", language, {translated(taken, language)});
    return text;
}

// A full or paternal sibling beside the grandfather under Zayd's method.
std::string_view besideGrandfatherInArabic(const Division& division, HeirKind kind,
                                           const CaseInput& input) {
    // A sibling on the full side may have paternal siblings counted beside it, and one on the
    // paternal side may come after full siblings. These flags separate the two views of the same
    // case, so at most one of paternalCounted and afterFullSister is true.
    const bool fullSide = kind == FullBrother || kind == FullSister;
    const bool paternalCounted =
        fullSide && (input.isPresent(PaternalBrother) || input.isPresent(PaternalSister));
    const bool afterFullSister =
        !fullSide && (input.isPresent(FullBrother) || input.isPresent(FullSister));
    // Whether the class ended with a part is decided first, as the same set of siblings reads
    // differently for those who received something and those who did not. A full brother with a
    // part beside paternal brothers gets the text on counting them; a paternal brother left with
    // nothing gets the text that the full siblings took his part.
    if (division.parts[kind] != 0) {
        if (paternalCounted) {
            // Full sisters without a brother take back no more than their fixed share.
            if (!input.isPresent(FullBrother)) {
                return "يُعدّ الإخوة لأب على الجد ثم يأخذ الأشقاء نصيبهم، إلى فرض الأخت الشقيقة "
                       "(المعادّة، على مذهب زيد)";
            }
            return "يُعدّ الإخوة لأب على الجد ثم يأخذ الأشقاء نصيبهم (المعادّة، على مذهب زيد)";
        }
        if (afterFullSister) {
            return "عُدّ على الجد، وله ما بقي بعد فرض الأخت الشقيقة (المعادّة، على مذهب زيد)";
        }
        return "يقاسم الجد كأخ، على مذهب زيد";
    }
    // Tested before counted, so a paternal sibling beside full ones also gets this text when only
    // the sixth was left. The optional must be checked before it is read.
    if (division.grandfather && division.grandfather->onlySixthLeft) {
        return "لم يبق للإخوة شيء بعد سدس الجد (على مذهب زيد)";
    }
    const bool counted = (kind == PaternalBrother || kind == PaternalSister) &&
                         (input.isPresent(FullBrother) || input.isPresent(FullSister));
    if (!counted) {
        return "لم يبق شيء بعد نصيب الجد (على مذهب زيد)";
    }
    // This text speaks of the class itself, so it needs all four forms; the texts returned above
    // serve every gender and number.
    return byPerson(input, kind,
                    {"عُدّ على الجد ثم أخذ الأشقاء نصيبه (المعادّة)",
                     "عُدّت على الجد ثم أخذ الأشقاء نصيبها (المعادّة)",
                     "عُدّوا على الجد ثم أخذ الأشقاء نصيبهم (المعادّة)",
                     "عُددن على الجد ثم أخذ الأشقاء نصيبهن (المعادّة)"});
}

// The choice of text returns untranslated Arabic from many places; translating here once covers
// them all.
std::string_view besideGrandfather(const Division& division, HeirKind kind, const CaseInput& input,
                                   Language language) {
    return translated(besideGrandfatherInArabic(division, kind, input), language);
}

// The branches go from the strongest cause to the weakest, and their order matters. Exclusion
// comes first, so an excluded sibling is told who excludes it even if withGrandfather is set. The
// two grandfather branches come before the general one because their text comes from the division
// and not from h.because.
Reason reasonFor(const CaseState& state, const CaseInput& input, const Division& division,
                 HeirKind kind, Language language) {
    const HeirResult& h = state.heir(kind);
    Reason reason;
    reason.school = h.bySchool;
    reason.evidence = translated(evidenceText(h.evidence), language);
    if (h.blocked) {
        // The list is stored in the order in which the text names the heirs, so the two agree.
        reason.excludedBy = inOrder(activeExcluders(state, h.excludedBy));
        reason.text = std::string(translated(excludedWord(input, kind), language)) + " " +
                      joinedNames(input, reason.excludedBy, "ب", language);
    } else if (kind == Grandfather && division.grandfather) {
        reason.text = grandfathersOptions(*division.grandfather, language);
    } else if (h.withGrandfather) {
        // This branch also covers a sibling left with nothing, since besideGrandfather has its own
        // texts for a part of zero.
        reason.text = besideGrandfather(division, kind, input, language);
    } else if (h.nothingLeft && h.because.empty()) {
        // Used only when the state gives no reason of its own; a nonempty h.because goes to the
        // branch below even when nothing is left.
        reason.text = translated("لم يبق له شيء بعد أصحاب الفروض", language);
    } else {
        reason.text = translated(h.because, language);
        reason.loweredBy = inOrder(activeLowerers(state, kind, h.loweredBy));
        if (!reason.loweredBy.empty()) {
            reason.text += " ";
            reason.text += joinedNames(input, reason.loweredBy, "", language);
        }
        // Only a fixed share that ended in a part can have grown by the return or shrunk by the
        // awl. When a return goes to a daughter beside a wife, the daughter's reason gains the
        // clause and the wife's does not, since a spouse takes no return.
        if (h.fixedShare != 0 && division.parts[kind] != 0) {
            if (division.radd() && !isSpouse(kind)) {
                reason.text += translated(
                    byPerson(input, kind,
                             {"، ويُرد عليه ما فضل بقدر فرضه", "، ويُرد عليها ما فضل بقدر فرضها",
                              "، ويُرد عليهم ما فضل بقدر فرضهم", "، ويُرد عليهن ما فضل بقدر فرضهن"}),
                    language);
            } else if (division.awl()) {
                reason.text += translated("، ونقص بالعول", language);
            }
        }
    }
    // Added after every branch, so an exclusion that depends on the school names it too.
    if (reason.school) {
        reason.text += " — ";
        reason.text += translated(schoolRow(input.school).arabicName, language);
    }
    return reason;
}

// "للأم", "لابن الابن": the preposition joined to the name; in another language, the
// translation of the whole.
std::string forHeir(std::string_view name, Language language) {
    // In Arabic script the article loses its alef after this preposition: "الأم" becomes "لأم" and
    // then "للأم". "ابن الابن" does not begin with the article and stays whole, giving "لابن
    // الابن". The length comes from the literal because the letter takes more than one byte in
    // UTF-8.
    if (name.starts_with("ال")) {
        name.remove_prefix(std::string_view("ا").size());
    }
    // The name must come in Arabic, because the joined phrase is the key for translation. Copying
    // into a string within this expression matters, as a view into the temporary phrase would not
    // outlive it.
    return std::string(translated("ل" + std::string(name), language));
}

// The class's part is carried by another class's line: the maternal sisters by the maternal
// brothers', the maternal grandmother by the paternal one's.
bool carried(const CaseState& state, const CaseInput& input, HeirKind kind) {
    return lineThatSpeaksFor(state, input, kind).has_value();
}

// The class's name with those of the classes whose part it carries: "الأخ لأم والأخوات لأم".
std::string withCarried(const CaseState& state, const CaseInput& input, HeirKind kind,
                        Language language) {
    std::string names(heirName(input, kind, language));
    for (const HeirKind other : allHeirKinds) {
        // A class that no line speaks for yields an empty optional, which never equals kind, so it
        // adds nothing.
        if (input.isPresent(other) && lineThatSpeaksFor(state, input, other) == kind) {
            names += translated(" و", language);
            names += heirName(input, other, language);
        }
    }
    return names;
}

std::string sharesText(const Fraction& shares, const NumberFormat& format) {
    // Shares can be fractions before the correction, so they are cut to three decimals: 4/3 is
    // written as 1.333.
    return cutText(shares, 3, format);
}

// Each person's amount as the report's lines give it: the line's amount divided among the persons
// whose parts it carries, to the nearest fils; where a class has no line with numbers (a sole
// heir), its exact part to the nearest fils.
PerHeir<std::optional<Fils>> amountsPerPerson(const CaseState& state, const CaseInput& input,
                                              const Division& division,
                                              const ComposedReport& report) {
    PerHeir<std::optional<Fils>> amounts;
    for (const ReportLine& line : report.lines) {
        // The check on line.kind also protects the comparison below: an empty line.kind would
        // equal the empty result for every class that no line speaks for.
        if (!line.withNumbers || !line.kind || !line.fils) {
            continue;
        }
        // The divisor must count everyone on the line before an amount is set, hence two loops. A
        // line of 1000 fils for one maternal brother and two maternal sisters has 3 persons, and
        // each gets (2000 + 3) / 6 = 333. If no class matches, persons stays 0 but the second loop
        // has nothing to divide.
        int persons = 0;
        std::vector<HeirKind> carried;
        for (const HeirKind kind : allHeirKinds) {
            if (input.isPresent(kind) &&
                (kind == *line.kind || lineThatSpeaksFor(state, input, kind) == line.kind)) {
                persons += input.persons(kind);
                carried.push_back(kind);
            }
        }
        for (const HeirKind kind : carried) {
            amounts[kind] = perPersonFils(*line.fils, persons);
        }
    }
    const Fils estate = estateFils(input.estate);
    for (const HeirKind kind : allHeirKinds) {
        // Fills the classes that got no amount from a line, so that every present class has one
        // and workingSteps can read it without a check.
        if (input.isPresent(kind) && !amounts[kind]) {
            const Fraction part = division.parts[kind] / Fraction(input.persons(kind));
            const Fils exact = estate * Fils(part.numerator());
            const Fils denominator(part.denominator());
            // Rounds to the nearest fils, a half up, as perPersonFils does. An estate of 1000 fils
            // and a part of 2/3 give exact 2000 and denominator 3, so (4000 + 3) / 6 = 667.
            amounts[kind] = (2 * exact + denominator) / (2 * denominator);
        }
    }
    return amounts;
}

}  // namespace

// A count of 0 or 1 gives the singular, so a name can also be had for a class that is not present.
std::string_view heirName(const CaseInput& input, HeirKind kind, Language language) {
    const HeirNames& names = heirNames[index(kind)];
    return translated(input.persons(kind) > 1 ? names.several : names.one, language);
}

// Absent classes keep an empty optional, while a present class has a Reason even when it is
// excluded or receives nothing.
PerHeir<std::optional<Reason>> composeReasons(const CaseState& state, const CaseInput& input,
                                              const Division& division, Language language) {
    PerHeir<std::optional<Reason>> reasons;
    for (const HeirKind kind : allHeirKinds) {
        if (input.isPresent(kind)) {
            reasons[kind] = reasonFor(state, input, division, kind, language);
        }
    }
    return reasons;
}

// Builds the steps in the order a reader would calculate them. A sole heir replaces steps 1 to 4
// with one sentence, but the correction and the amounts per person still follow. The working must
// belong to the same division, since parts are multiplied by its totals.
std::vector<std::string> workingSteps(const CaseState& state, const CaseInput& input,
                                      const Division& division, const Working& working,
                                      const NumberFormat& format) {
    const Language language = format.language;
    const auto tr = [language](std::string_view arabic) { return translated(arabic, language); };
    const auto trf = [language](std::string_view arabic,
                                std::initializer_list<std::string_view> values) {
        return translatedFilled(arabic, language, values);
    };
    const std::string_view comma = tr("، ");
    std::vector<std::string> steps;
    // 1. The fractions, and who takes the rest.
    std::string fractions;
    std::string residuaries;
    for (const HeirKind kind : allHeirKinds) {
        if (!input.isPresent(kind) || state.heir(kind).blocked) {
            continue;
        }
        const HeirResult& h = state.heir(kind);
        if (carried(state, input, kind)) {
            continue;  // its part is in the joint share of the class that carries it
        }
        if (h.fixedShare != 0) {
            fractions += fractions.empty() ? "" : comma;
            fractions +=
                withCarried(state, input, kind, language) + " " + fractionText(h.fixedShare);
        }
        // In the shared case the full siblings take from the third of the maternal siblings, so
        // they are not named among those who take the rest.
        const bool sharesTheThird = state.sharedCase && (kind == FullBrother || kind == FullSister);
        // A class with fixedAndResiduary is listed twice, once with its fraction and once among
        // the residuaries. A class whose part is zero is left out here, as there was nothing for
        // it to take.
        if ((h.fixedShare == 0 || h.fixedAndResiduary) && division.parts[kind] != 0 &&
            !division.soleHeir && !sharesTheThird) {
            residuaries += residuaries.empty() ? std::string_view() : tr(" و");
            residuaries += heirName(input, kind, language);
        }
    }
    if (division.soleHeir) {
        for (const HeirKind kind : allHeirKinds) {
            if (division.parts[kind] != 0) {
                steps.push_back(trf("يرث {0} كل التركة", {heirName(input, kind, language)}));
            }
        }
    } else {
        if (fractions.empty()) {
            // Without fixed shares there are no denominators to combine and no awl or return to
            // explain, so these two sentences replace steps 1 to 4.
            steps.push_back(trf("لا فروض: التركة كلها للعصبة: {0}", {residuaries}));
            // 2. The base.
            steps.emplace_back(tr("أصل المسألة 1، تُقسم على رؤوس العصبة"));
        } else {
            std::string first = trf("الفروض: {0}", {fractions});
            if (!residuaries.empty()) {
                first += trf("؛ والباقي تعصيباً أو مقاسمةً: {0}", {residuaries});
            }
            steps.push_back(first);
            // 2. The base.
            steps.push_back(trf("أصل المسألة {0}، المضاعف المشترك الأصغر لمقامات الفروض",
                                {wholeText(working.base)}));
        }
        // 3. Each class's shares of the base, before any awl or return: the fixed sharers one
        //    by one, then what is left to the residuaries together.
        std::string shares(tr("السهام من الأصل: "));
        // Keeps the comma out from before the first entry. It cannot be seen from shares itself,
        // which already holds the heading.
        bool firstClass = true;
        Fraction left{0};
        Fraction sharedThird{0};
        for (const HeirKind kind : allHeirKinds) {
            const HeirResult& h = state.heir(kind);
            if (!input.isPresent(kind) || h.blocked) {
                continue;
            }
            // The two products use different scales: own counts shares of the total after any awl
            // or return, fixed counts shares of the base before it. For a husband with 1/2 and two
            // full sisters with 2/3, a base of 6 gives fixed shares of 3 and 4, whose sum of 7 is
            // the total that the awl step then names.
            const Fraction own = division.parts[kind] * Fraction(working.total);
            const Fraction fixed = h.fixedShare * Fraction(working.base);
            // Siblings in the shared case are not skipped even if another line carries them,
            // because their own shares are added to sharedThird below and would otherwise be
            // missing from it.
            if (carried(state, input, kind) && !(state.sharedCase && isSibling(kind))) {
                continue;  // its part is in the joint share of the class that carries it
            }
            if (h.fixedShare != 0 && !state.sharedCase) {
                shares += firstClass ? std::string_view() : comma;
                shares +=
                    withCarried(state, input, kind, language) + " " + sharesText(fixed, format);
                firstClass = false;
                if (h.fixedAndResiduary) {
                    // What such a class takes beyond its fixed share belongs to the rest. With a
                    // part of 1/2, a fixed share of 1/6 and both base and total at 6, own is 3,
                    // fixed is 1 and 2 go to left.
                    left += own - fixed;
                }
            } else if (state.sharedCase && isSibling(kind)) {
                // The siblings' shares are added up and written once, since singly they may not be
                // whole. Over a total of 6, two maternal brothers with 2/9 have 4/3 and a full
                // brother with 1/9 has 2/3, which together make 2.
                sharedThird += own;
            } else if (state.sharedCase && h.fixedShare != 0) {
                shares += firstClass ? std::string_view() : comma;
                shares +=
                    std::string(heirName(input, kind, language)) + " " + sharesText(own, format);
                firstClass = false;
            } else {
                // Residuaries have no number of their own in this step; left is their joint share,
                // written beside the names gathered in step 1. A class that got nothing adds zero.
                left += own;
            }
        }
        if (sharedThird != 0) {
            shares += firstClass ? std::string_view() : comma;
            shares += trf("الإخوة لأم والأشقاء معاً {0}", {sharesText(sharedThird, format)});
            firstClass = false;
        }
        if (left != 0) {
            shares += firstClass ? std::string_view() : comma;
            shares += trf("والباقي {0} للعصبة: {1}", {sharesText(left, format), residuaries});
        }
        // With a return the surplus goes back to the heirs, so a treasury share is written only
        // without one.
        if (division.treasury != 0 && !division.radd()) {
            shares += trf("، ولبيت المال {0}",
                          {sharesText(division.treasury * Fraction(working.total), format)});
        }
        steps.push_back(shares);
        // 4. The awl or the return.
        if (division.awl()) {
            steps.push_back(
                trf("زادت السهام على الأصل فعالت المسألة إلى {0}", {wholeText(working.total)}));
        } else if (division.notice == Notice::Return) {
            steps.push_back(
                trf("لم يستغرق أصحاب الفروض التركة ولا عاصب، فرُدّت المسألة إلى {0}، مجموع سهامهم",
                    {wholeText(working.total)}));
        } else if (division.notice == Notice::ReturnCorrected) {
            // In this kind of return the spouse is settled first and the others share the rest, so
            // the sentence opens with the spouse. If there is no husband, the wife is taken to be
            // the one present.
            const HeirKind spouse = input.isPresent(Husband) ? Husband : Wife;
            steps.push_back(
                std::string(tr(byPerson(input, spouse,
                                        {"أخذ الزوج فرضه من مسألته", "أخذت الزوجة فرضها من مسألتها",
                                         "", "أخذت الزوجات فرضهن من مسألتهن"}))) +
                trf("، ورُدّ ما بقي على أصحاب الفروض بقدر فروضهم، فصحّت المسألة من {0}",
                    {wholeText(working.total)}));
        }
    }
    // 5. The correction.
    if (working.multiplier != 1) {
        steps.push_back(trf("التصحيح: {0} × {1} = {2}، ليكون لكل وارث عدد صحيح من السهام",
                            {wholeText(working.total), wholeText(working.multiplier),
                             wholeText(working.corrected)}));
    }
    // 6. Each person's shares and amount.
    const ComposedReport report = composeReport(state, input, division, format);
    const auto amounts = amountsPerPerson(state, input, division, report);
    for (const HeirKind kind : allHeirKinds) {
        if (!input.isPresent(kind) || division.parts[kind] == 0) {
            continue;
        }
        // Several persons fit a pattern that takes the translated name, whereas for one person the
        // preposition merges with the name, so forHeir is given the Arabic name and translates the
        // result.
        std::string line =
            input.persons(kind) > 1
                ? trf(heirNames[index(kind)].female ? "لكل واحدة من {0}" : "لكل واحد من {0}",
                      {heirName(input, kind, language)})
                : forHeir(heirName(input, kind, Language::Arabic), language);
        // Reading the optional is sound because amountsPerPerson sets an amount for every present
        // class, and absent ones were skipped above.
        line += trf(" {0} من {1} = {2} دينار",
                    {wholeText(working.perPersonShares[kind]), wholeText(working.corrected),
                     filsText(*amounts[kind], format)});
        steps.push_back(line);
    }
    if (division.treasury != 0) {
        Fils treasury = 0;
        for (const ReportLine& line : report.lines) {
            // The treasury's line is recognised by having an amount but no heir class. If there
            // were several, the last would count; if there is none, the amount stays 0.
            if (!line.kind && line.fils) {
                treasury = *line.fils;
            }
        }
        steps.push_back(trf("لبيت مال المسلمين {0} من {1} = {2} دينار",
                            {wholeText(working.treasuryShares), wholeText(working.corrected),
                             filsText(treasury, format)}));
    }
    return steps;
}

}  // namespace nasibar
