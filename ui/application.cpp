#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
#include <clocale>

#include "ui/form.h"

namespace nasibar::ui {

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

void installArabicTranslation() {
    // The toolkit's own texts (the message boxes' OK, the boxes' context menus) in Arabic, like
    // the rest of the program; where the translation is not installed they stay as they are.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

void prepareApplication() {
    std::setlocale(LC_NUMERIC, "C");
    installFontSubstitutions();
    installArabicTranslation();
    installAccessibleInterfaces();
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    QApplication::setFont(font);
}

}  // namespace nasibar::ui
