// What the program sets up once, before its first window.
#pragma once

class QIcon;

namespace nasibar::ui {

// Loads the toolkit's Arabic translation, so that its own buttons and menus read in Arabic.
void installArabicTranslation();

// The program's icon, from the icon file of its desktop entry built into the program.
QIcon programIcon();

// The look of every window: right-to-left reading, one widget style, the font substitutions
// (document/fonts.h, shared with the printed document), the program's icon, the Arabic
// translation of the toolkit's own texts, what screen readers are told of the program's own
// controls. Also puts the C library's numeric conventions back to "C" (the toolkit takes the
// user's at start), so the calculation reads numbers the same way as the headless program.
void prepareApplication();

}  // namespace nasibar::ui
