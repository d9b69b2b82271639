// What the program sets up once, before its first window.
#pragma once

namespace nasibar::ui {

// Maps the Windows fonts that the windows name to the Arabic fonts of this system. Without it
// fontconfig picks fonts that may draw the report's digits as Arabic-Indic ones.
void installFontSubstitutions();

// Loads the toolkit's Arabic translation, so that its own buttons and menus read in Arabic.
void installArabicTranslation();

// The look of every window: right-to-left reading, one widget style, the font substitutions, the
// Arabic translation of the toolkit's own texts, what screen readers are told of the program's own
// controls. Also puts the C library's numeric conventions back to "C" (the toolkit takes the
// user's at start), so the calculation reads numbers the same way as the headless program.
void prepareApplication();

}  // namespace nasibar::ui
