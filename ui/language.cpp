#include "ui/language.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include "document/fonts.h"
#include "report/texts.h"

namespace nasibar::ui {

namespace {

constexpr auto languageSetting = "language";

Language current = Language::Arabic;

// The translators installed for the windows' language: the program's own texts (none for Arabic,
// the language they are written in) and the toolkit's.
QPointer<QTranslator> programTranslator;
QPointer<QTranslator> toolkitTranslator;

QString codeOf(Language language) {
    const std::string_view code = languageRow(language).code;
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// A translator of `file` (a .qm file's name without its suffix) from `folder`, or none where the
// file is missing.
QTranslator* loaded(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) {
        return translator;
    }
    delete translator;
    return nullptr;
}

void replace(QPointer<QTranslator>& installed, QTranslator* next) {
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = next;
    if (next != nullptr) {
        QCoreApplication::installTranslator(next);
    }
}

}  // namespace

Language preferredLanguage(const QStringList& systemLanguages) {
    for (const QString& name : systemLanguages) {
        switch (QLocale(name).language()) {
            case QLocale::Arabic:
                return Language::Arabic;
            case QLocale::English:
                return Language::English;
            case QLocale::French:
                return Language::French;
            default:
                break;
        }
    }
    return Language::Arabic;
}

Language rememberedLanguage() {
    const QSettings settings;
    const std::optional<Language> remembered =
        languageNamed(settings.value(languageSetting).toString().toStdString());
    return remembered.value_or(preferredLanguage(QLocale::system().uiLanguages()));
}

void rememberLanguage(Language language) {
    QSettings settings;
    settings.setValue(languageSetting, codeOf(language));
}

Language windowLanguage() {
    return current;
}

Qt::LayoutDirection directionOf(Language language) {
    return languageRow(language).rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

void setWindowLanguage(Language language) {
    current = language;
    const QString code = codeOf(language);
    replace(programTranslator,
            language == Language::Arabic
                ? nullptr
                : loaded(QStringLiteral("nasibar_") + code, QStringLiteral(":/i18n")));
    // The toolkit's own texts (the message boxes' OK, the boxes' context menus, the print
    // dialogs) in the same language; where its translation is not installed they stay as they
    // are.
    replace(toolkitTranslator, loaded(QStringLiteral("qtbase_") + code,
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // The toolkit's dialogs take the program's font: the Latin face first for a Latin language.
    QFont font = QApplication::font();
    font.setFamilies(document::fontFamilies(QStringLiteral("MS Sans Serif"), language));
    QApplication::setFont(font);
    // Set after the translators, whose change the toolkit answers by the direction their
    // translation names.
    QApplication::setLayoutDirection(directionOf(language));
    // The windows are told of the change by posted events: handled here, so that every window
    // reads in the new language as soon as it is chosen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString engineText(std::string_view arabic) {
    const std::string_view text = engineString(arabic);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view engineString(std::string_view arabic) {
    // A catalogue's entry that is still empty reads as the Arabic text, as a missing one does.
    const std::optional<std::string_view> text = translation(arabic, current);
    return text && !text->empty() ? *text : arabic;
}

NumberFormat inWindowLanguage(NumberFormat format) {
    format.language = current;
    return format;
}

}  // namespace nasibar::ui
