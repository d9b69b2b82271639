// What the program sets up once, before its first window.
#pragma once

class QIcon;

namespace nasibar::ui {

// The program's icon, from the icon file of its desktop entry built into the program.
QIcon programIcon();

// The look of every window: one widget style, the font substitutions (document/fonts.h, shared
// with the printed document), the program's icon, what screen readers are told of the program's
// own controls; and the language the settings remember, or the system's on a first start
// (ui/language.h), with its reading direction and the toolkit's translation of its own texts. Also
// puts the C library's numeric conventions back to "C" (the toolkit takes the user's at start), so
// the calculation reads numbers the same way as the headless program.
void prepareApplication();

}  // namespace nasibar::ui
