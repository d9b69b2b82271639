/*
 * Two tables keyed by the same Windows font names decide which faces draw a text: one is
 * registered with QFont for the whole process, the other is looked up here to put a Latin face
 * ahead of the name. The name stays in the returned list, so that the registered substitutes still
 * apply to it.
 */
#include "document/fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace nasibar::document {

void installFontSubstitutions() {
    const QString amiri = QStringLiteral("Amiri");
    const QString naskhUi = QStringLiteral("Noto Naskh Arabic UI");
    const QString sansUi = QStringLiteral("Noto Sans Arabic UI");
    const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    const QString dejaVuSerif = QStringLiteral("DejaVu Serif");
    // Substitutes are tried in the order listed: Amiri comes first here, and the Naskh UI face
    // serves where Amiri is not installed.
    QFont::insertSubstitutions(QStringLiteral("Traditional Arabic"), {amiri, naskhUi});
    QFont::insertSubstitutions(QStringLiteral("DecoType Naskh Extensions"), {amiri, naskhUi});
    QFont::insertSubstitutions(QStringLiteral("Simplified Arabic"), {naskhUi, dejaVuSerif});
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), {naskhUi, dejaVuSerif});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {naskhUi, dejaVuSerif});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {sansUi, dejaVuSans});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {sansUi, dejaVuSans});
    QFont::insertSubstitutions(QStringLiteral("Andalus"),
                               {QStringLiteral("Cortoba"), QStringLiteral("Noto Kufi Arabic")});
}

namespace {

// The Latin face beside each Arabic one: the sans serif beside the plain and the Kufi faces, the
// serif beside the Naskh ones.
const std::array<std::pair<QStringView, QStringView>, 8> latinFaces{{
    {u"Tahoma", u"Noto Sans"},
    {u"MS Sans Serif", u"Noto Sans"},
    {u"Andalus", u"Noto Sans"},
    {u"Simplified Arabic", u"Noto Serif"},
    {u"Traditional Arabic", u"Noto Serif"},
    {u"DecoType Naskh Extensions", u"Noto Serif"},
    {u"MS Serif", u"Noto Serif"},
    {u"Times New Roman", u"Noto Serif"},
}};

}  // namespace

QStringList fontFamilies(const QString& family, Language language) {
    if (language != Language::Arabic) {
        for (const auto& [arabic, latin] : latinFaces) {
            // Case is ignored, so "tahoma" in English gives "Noto Sans", then "tahoma" as the
            // caller spelt it.
            if (family.compare(arabic, Qt::CaseInsensitive) == 0) {
                return {latin.toString(), family};
            }
        }
    }
    // Reached for Arabic, and in the other languages for a name without a row in the table.
    return {family};
}

}  // namespace nasibar::document
