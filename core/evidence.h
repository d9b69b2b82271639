// The evidence (الدليل) behind a share: the verse, the hadith or the book a line rests on.
#pragma once

#include <cstdint>
#include <string_view>

namespace nasibar {

enum class Evidence : std::uint8_t {
    None,
    Children,           // al-Nisāʾ 11: the daughters
    Parents,            // al-Nisāʾ 11: the father and the mother
    MotherLowered,      // al-Nisāʾ 11: the mother's sixth beside siblings
    Husband,            // al-Nisāʾ 12: the husband
    Wives,              // al-Nisāʾ 12: the wives
    MaternalSiblings,   // al-Nisāʾ 12: the siblings by the mother
    Sisters,            // al-Nisāʾ 176: the full and paternal sisters
    SiblingsTogether,   // al-Nisāʾ 176: brothers and sisters two to one
    ChildrenTogether,   // al-Nisāʾ 11: sons and daughters two to one
    Residuaries,        // the hadith of the residuaries
    SonsDaughterSixth,  // Ibn Masʿūd's hadith: the son's daughter's sixth, the sister's rest
    Grandmothers,       // the hadith of al-Mughīra and Muḥammad ibn Maslama
    GrandfatherSixth,   // the consensus, after the father
    Awl,                // ʿUmar's ruling and the Companions' consensus
    Radd,               // the schools' books
    HanafiGrandfather,  // the Hanafi school: the grandfather excludes the siblings
    Zayd,               // Zayd's method
    Akdariyya,
    SharedCase,
    SharedCaseDeclined,
    HanbaliGrandmother,
    FatherExcludesHisMother,
    Malikiyya,
};

// The text of the evidence, quoted with its source; empty for Evidence::None.
std::string_view evidenceText(Evidence evidence);

}  // namespace nasibar
