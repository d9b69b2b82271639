// The fonts of Nasibar's windows and of its printed document.
#pragma once

namespace nasibar::document {

// Maps the Windows fonts that the windows and the document name to the Arabic fonts of this
// system. Without it fontconfig picks fonts that may draw the report's digits as Arabic-Indic
// ones. Needs a QGuiApplication; installing twice changes nothing.
void installFontSubstitutions();

}  // namespace nasibar::document
