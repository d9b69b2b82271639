// The languages that Nasibar speaks. Arabic is the language of the rules: every text of the
// calculation is written in Arabic, and the catalogues of the other languages translate it
// (report/texts.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace nasibar {

enum class Language : std::uint8_t { Arabic, English, French };

inline constexpr std::size_t languageCount = 3;

struct LanguageRow {
    Language language;
    std::string_view code;        // as nasibar-report, the settings and the web address spell it
    std::string_view nativeName;  // as the language's own speakers name it, in the language list
    bool rightToLeft;
};

inline constexpr std::array<LanguageRow, languageCount> languageCatalogue{{
    {Language::Arabic, "ar", "العربية", true},
    {Language::English, "en", "English", false},
    {Language::French, "fr", "Français", false},
}};

constexpr const LanguageRow& languageRow(Language language) {
    return languageCatalogue[static_cast<std::size_t>(language)];
}

constexpr std::optional<Language> languageNamed(std::string_view code) {
    for (const LanguageRow& row : languageCatalogue) {
        if (row.code == code) {
            return row.language;
        }
    }
    return std::nullopt;
}

}  // namespace nasibar
