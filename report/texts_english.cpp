// The English catalogue: each Arabic text of the calculation with its English translation.
#include <array>

#include "report/texts.h"

namespace nasibar {

namespace {

constexpr CatalogueEntry entries[] = {
    {"", ""},
};

}  // namespace

std::span<const CatalogueEntry> englishTexts() {
    return entries;
}

}  // namespace nasibar
