// The fonts of Nasibar's windows and of its printed document.
#pragma once

#include <QString>
#include <QStringList>

#include "core/language.h"

namespace nasibar::document {

// Maps the Windows fonts that the windows and the document name to the Arabic fonts of this
// system. Without it fontconfig picks fonts that may draw the report's digits as Arabic-Indic
// ones. Needs a QGuiApplication; installing twice changes nothing.
void installFontSubstitutions();

// The families that a text in the font named `family` is set in, in `language`. In Arabic the
// name alone, which the substitutions map to its Arabic face. In English and French first the
// installed Latin face that matches that Arabic face in weight and design (Noto Sans beside Noto
// Sans Arabic UI and the Kufi, Noto Serif beside Noto Naskh Arabic UI and Amiri), and then the
// name, whose Arabic face draws any Arabic letter of the text.
QStringList fontFamilies(const QString& family, Language language);

}  // namespace nasibar::document
