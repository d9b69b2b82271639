// The French catalogue: each Arabic text of the calculation with its French translation.
#include <array>

#include "report/texts.h"

namespace nasibar {

namespace {

constexpr CatalogueEntry entries[] = {
    {"", ""},
};

}  // namespace

std::span<const CatalogueEntry> frenchTexts() {
    return entries;
}

}  // namespace nasibar
