// The title window, the instructions window and the exit confirmation window: their controls
// only, as their layout tables give them. Their buttons are bound by the program.
#pragma once

#include <memory>

#include "ui/form.h"

namespace nasibar::ui {

std::unique_ptr<Form> makeTitleWindow();         // Form5
std::unique_ptr<Form> makeInstructionsWindow();  // Form4
std::unique_ptr<Form> makeExitWindow();          // Form3

}  // namespace nasibar::ui
