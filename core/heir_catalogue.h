// The 21 classes of heir that Nasibar knows, each bound to its presence control on the entry
// window and, for 15 of them, to a count box.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace nasibar {

// The order of the members is the order of the catalogue; arrays indexed by HeirKind follow it.
enum class HeirKind : std::size_t {
    Father,
    Mother,
    Daughter,
    SonsDaughter,
    FullSister,
    PaternalSister,
    MaternalSister,
    Grandfather,
    PaternalGrandmother,
    Son,
    SonsSon,
    PaternalBrother,
    FullBrother,
    MaternalBrother,
    MaternalGrandmother,
    FullBrothersSon,
    PaternalBrothersSon,
    PaternalUncle,
    PaternalUnclesSon,
    Husband,
    Wife,
};

inline constexpr std::size_t heirKindCount = 21;

constexpr std::size_t index(HeirKind kind) {
    return static_cast<std::size_t>(kind);
}

// An array with one element per class of heir, indexed by HeirKind.
template <typename T>
struct PerHeir {
    std::array<T, heirKindCount> items{};

    constexpr T& operator[](HeirKind kind) { return items[index(kind)]; }
    constexpr const T& operator[](HeirKind kind) const { return items[index(kind)]; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
};

enum class PresenceControl { CheckBox, OptionButton };

struct HeirCatalogueRow {
    HeirKind kind;
    std::string_view name;             // the class's name, as the headless tools spell it
    std::string_view presenceControl;  // c1 .. c19, Option1, Option2
    PresenceControl controlKind;
    std::string_view caption;   // the presence control's caption, blanks included
    std::string_view countBox;  // the count box's name, or empty for a class of one person
    int countBoxMaxLength;      // 0 for a class without a count box

    constexpr bool hasCountBox() const { return !countBox.empty(); }
};

// Captions as the entry window shows them: "بنت " ends in a blank and the three grandparent
// captions have two blanks after their first word.
inline constexpr std::array<HeirCatalogueRow, heirKindCount> heirCatalogue{{
    {HeirKind::Father, "Father", "c1", PresenceControl::CheckBox, "أب", "", 0},
    {HeirKind::Mother, "Mother", "c2", PresenceControl::CheckBox, "أم", "", 0},
    {HeirKind::Daughter, "Daughter", "c3", PresenceControl::CheckBox, "بنت ", "Text5", 2},
    {HeirKind::SonsDaughter, "SonsDaughter", "c4", PresenceControl::CheckBox, "بنت الابن", "Text6",
     2},
    {HeirKind::FullSister, "FullSister", "c5", PresenceControl::CheckBox, "أخت شقيقة", "Text7", 2},
    {HeirKind::PaternalSister, "PaternalSister", "c6", PresenceControl::CheckBox, "أخت لأب",
     "Text8", 2},
    {HeirKind::MaternalSister, "MaternalSister", "c7", PresenceControl::CheckBox, "أخت لأم",
     "Text9", 2},
    {HeirKind::Grandfather, "Grandfather", "c8", PresenceControl::CheckBox, "جد  من جهة الأب", "",
     0},
    {HeirKind::PaternalGrandmother, "PaternalGrandmother", "c9", PresenceControl::CheckBox,
     "جدة  من جهة الأب", "", 0},
    {HeirKind::Son, "Son", "c10", PresenceControl::CheckBox, "ابن", "Text10", 2},
    {HeirKind::SonsSon, "SonsSon", "c11", PresenceControl::CheckBox, "ابن الابن", "Text11", 2},
    {HeirKind::PaternalBrother, "PaternalBrother", "c12", PresenceControl::CheckBox, "أخ لأب",
     "Text4", 2},
    {HeirKind::FullBrother, "FullBrother", "c13", PresenceControl::CheckBox, "أخ شقيق", "Text12",
     2},
    {HeirKind::MaternalBrother, "MaternalBrother", "c14", PresenceControl::CheckBox, "أخ لأم",
     "Text13", 2},
    {HeirKind::MaternalGrandmother, "MaternalGrandmother", "c15", PresenceControl::CheckBox,
     "جدة  من جهة الأم", "", 0},
    {HeirKind::FullBrothersSon, "FullBrothersSon", "c16", PresenceControl::CheckBox,
     "ابن الأخ الشقيق", "Text2", 2},
    {HeirKind::PaternalBrothersSon, "PaternalBrothersSon", "c17", PresenceControl::CheckBox,
     "ابن الأخ لأب", "Text15", 2},
    {HeirKind::PaternalUncle, "PaternalUncle", "c18", PresenceControl::CheckBox, "عم", "Text16", 2},
    {HeirKind::PaternalUnclesSon, "PaternalUnclesSon", "c19", PresenceControl::CheckBox, "ابن العم",
     "Text17", 2},
    {HeirKind::Husband, "Husband", "Option1", PresenceControl::OptionButton, "زوج", "", 0},
    {HeirKind::Wife, "Wife", "Option2", PresenceControl::OptionButton, "زوجة", "Text3", 1},
}};

constexpr const HeirCatalogueRow& catalogueRow(HeirKind kind) {
    return heirCatalogue[index(kind)];
}

// The class whose name is `name` ("Father" .. "Wife"), if any.
constexpr std::optional<HeirKind> heirKindNamed(std::string_view name) {
    for (const auto& row : heirCatalogue) {
        if (row.name == name) {
            return row.kind;
        }
    }
    return std::nullopt;
}

// All 21 classes in catalogue order, for range-for loops.
inline constexpr std::array<HeirKind, heirKindCount> allHeirKinds = [] {
    std::array<HeirKind, heirKindCount> kinds{};
    for (std::size_t i = 0; i < heirKindCount; ++i) {
        kinds[i] = static_cast<HeirKind>(i);
    }
    return kinds;
}();

static_assert(
    [] {
        for (std::size_t i = 0; i < heirKindCount; ++i) {
            if (index(heirCatalogue[i].kind) != i) {
                return false;
            }
        }
        return true;
    }(),
    "the catalogue rows follow the order of HeirKind");

}  // namespace nasibar
