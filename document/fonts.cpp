#include "document/fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace nasibar::document {

void installFontSubstitutions() {
    const QString amiri = QStringLiteral("Amiri");
    const QString naskhUi = QStringLiteral("Noto Naskh Arabic UI");
    const QString sansUi = QStringLiteral("Noto Sans Arabic UI");
    const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    const QString dejaVuSerif = QStringLiteral("DejaVu Serif");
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

}  // namespace nasibar::document
