// The texts of the calculation in the user's language. Every text is written in Arabic where it
// is used (the rules' sentences, the reasons, the working, the messages, the notes); a catalogue
// per language gives its translation, keyed by the Arabic text itself. A text with values in it
// is a pattern: "{0}", "{1}" … stand where the values go, in the order the translation needs.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/language.h"

namespace nasibar {

// A text is its Arabic and, where the same Arabic is said otherwise in another place, the place:
// a caption of the entry window ("بنت الابن", "Son's daughter") is not the name in a sentence
// ("the son's daughter").
struct CatalogueEntry {
    std::string_view arabic;
    std::string_view text;
    std::string_view place{};
};

// The places of the texts that have one.
namespace places {
inline constexpr std::string_view caption = "caption";  // a class's caption, one person
inline constexpr std::string_view group = "group";      // a class as two or as several persons
}  // namespace places

// The catalogue of a language other than Arabic: one entry per Arabic text, in no set order.
// Arabic's own is empty: its texts are the keys.
std::span<const CatalogueEntry> textCatalogue(Language language);

// The translation of `arabic`, none when the catalogue lacks it (never for Arabic, whose text is
// `arabic` itself).
std::optional<std::string_view> translation(std::string_view arabic, Language language,
                                            std::string_view place = {});

// `arabic` in `language`: its translation, or the Arabic text itself where the catalogue lacks
// one (the tests see to it that none lacks).
std::string_view translated(std::string_view arabic, Language language,
                            std::string_view place = {});

// The pattern with each "{n}" replaced by the n-th value; a "{n}" without a value stays as it is.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);

// The pattern `arabic`, translated, then filled.
std::string translatedFilled(std::string_view arabic, Language language,
                             std::initializer_list<std::string_view> values);

}  // namespace nasibar
