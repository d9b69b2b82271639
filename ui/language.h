// The language the windows speak: Arabic (right to left), English or French (left to right),
// chosen in the language list of the entry window and remembered in the program's settings.
//
// The windows' own texts (captions, buttons, accessible names) go through Qt's translation
// system: they are written in Arabic in the layout tables, marked with QT_TRANSLATE_NOOP in the
// context of their window's name, and translated by the program's .qm files
// (resources/translations/nasibar_*.ts). The texts that come from the calculation (the heirs, the
// schools, the messages, the report, the reasons, the working, the document) are the engine's and
// are translated by its catalogues (report/texts.h), in the language of NumberFormat::language.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "core/language.h"
#include "report/number_format.h"

namespace nasibar::ui {

// The language of a first start: the first of the system's preferred languages (the user's
// QLocale::system().uiLanguages(), most preferred first) that the program speaks; Arabic when it
// speaks none of them.
Language preferredLanguage(const QStringList& systemLanguages);

// The language that the settings remember (key "language": "ar", "en" or "fr"); on a first start,
// or for a code the program does not know, preferredLanguage of the system's.
Language rememberedLanguage();
void rememberLanguage(Language language);

// The language the windows speak now (Arabic until setWindowLanguage is called).
Language windowLanguage();

Qt::LayoutDirection directionOf(Language language);

// Makes `language` the windows' language: the program's translation of its own texts, the
// toolkit's translation of its dialogs and buttons (qtbase_ar, qtbase_en, qtbase_fr), the
// reading direction of the whole program, and the font of the toolkit's dialogs. Every window
// built so far has handled its QEvent::LanguageChange when this returns; the windows built later
// are built in it.
void setWindowLanguage(Language language);

// A text of the calculation (UTF-8 Arabic) in the windows' language, through the engine's
// catalogues; the Arabic text itself where the catalogue has no translation of it (or an empty
// one).
QString engineText(std::string_view arabic);
std::string_view engineString(std::string_view arabic);

// `format` with the windows' language, as every calculation of the windows is run.
NumberFormat inWindowLanguage(NumberFormat format);

}  // namespace nasibar::ui
