/*
 * Finds the wording of an Arabic text in the user's language and puts values into it.
 * textCatalogue picks the table of a language, translation searches it, translated falls back to
 * the Arabic on a miss, and translatedFilled passes that result to filled. The lookups copy
 * nothing: they hand out views into a catalogue or the caller's own Arabic text. Only filled
 * builds a new string. No state is kept between calls, so no order of calls is needed.
 */
#include "report/texts.h"

#include <vector>

namespace nasibar {

// The catalogues, one file each.
std::span<const CatalogueEntry> englishTexts();
std::span<const CatalogueEntry> frenchTexts();

std::span<const CatalogueEntry> textCatalogue(Language language) {
    switch (language) {
        case Language::Arabic:
            // translation answers for Arabic before it asks for a catalogue, so this empty span
            // serves only direct callers of textCatalogue.
            return {};
        case Language::English:
            return englishTexts();
        case Language::French:
            return frenchTexts();
    }
    // Reached only by a value outside the three enumerators; an empty catalogue then makes
    // translated fall back to the Arabic text.
    return {};
}

// A linear scan in which the first matching entry wins. The result views the caller's `arabic` or
// the catalogue's text, so for Arabic it lives no longer than the string passed in.
std::optional<std::string_view> translation(std::string_view arabic, Language language,
                                            std::string_view place) {
    // Without this early return Arabic would search its empty catalogue and come back as missing.
    // `place` plays no part here, since the key is itself the text.
    if (language == Language::Arabic) {
        return arabic;
    }
    for (const CatalogueEntry& entry : textCatalogue(language)) {
        // Both the Arabic and the place must match exactly: a caption asked for but not listed
        // does not fall back to the entry without a place. An entry whose text is empty is passed
        // over, so it counts as no translation.
        if (entry.arabic == arabic && entry.place == place && !entry.text.empty()) {
            return entry.text;
        }
    }
    return std::nullopt;
}

// On a miss the view returned is `arabic` itself, so the caller's string must outlive the result.
std::string_view translated(std::string_view arabic, Language language, std::string_view place) {
    return translation(arabic, language, place).value_or(arabic);
}

// One pass from left to right; inserted values are not scanned again, so a value that itself
// contains "{1}" comes out unchanged. For example "{0} × {1} = {2}" with "6", "2" and "12" gives
// "6 × 2 = 12".
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    // An initializer_list has no index operator, and the slots may come in any order or be
    // repeated, so the views are put in a vector.
    const std::vector<std::string_view> list(values);
    std::string text;
    // 16 bytes per value is only a guess at the room needed; longer values make the string grow.
    text.reserve(pattern.size() + 16 * list.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A slot is exactly three bytes with a single digit, so "{10}" is copied as plain text.
        // The length test comes before the two bytes after the brace are read. Comparing bytes
        // works on UTF-8, as no byte of a multi-byte character equals '{'.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            // A number with no value falls through to the plain copy below: the brace is copied
            // now, the digit and closing brace on the next turns, so the slot stays visible in the
            // text.
            if (n < list.size()) {
                text += list[n];
                // Two steps here and one from the loop pass the three bytes of the slot.
                i += 2;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string translatedFilled(std::string_view arabic, Language language,
                             std::initializer_list<std::string_view> values) {
    // The lookup names no place, so an entry listed only as a caption or group is not found from
    // here. Translation comes before filling because the catalogue is keyed by the unfilled
    // pattern; with a value already in it the key would not match. The translation may therefore
    // put the slots in another order than the Arabic.
    return filled(translated(arabic, language), values);
}

}  // namespace nasibar
