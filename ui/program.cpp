/*
 * Connects the buttons, title-bar closes and Escape keys of five windows to the handlers that move
 * between them. The title window exists from construction; the other four are built together by
 * buildOtherWindows, which every handler except confirmExit calls before it touches them. Leaving
 * from the entry window goes through the exit confirmation, while closing the title window ends
 * the program directly. Both ways finish in confirmExit, which hides the windows and then runs the
 * quit action.
 */
#include "ui/program.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

#include "ui/windows.h"

namespace nasibar::ui {

namespace {

// The form is the connection's context, so the connection ends with it. The wrapper drops the
// checked flag that clicked carries.
void onClick(Form& form, std::string_view button, std::function<void()> handler) {
    QObject::connect(form.control<QPushButton>(button), &QPushButton::clicked, &form,
                     [handler = std::move(handler)] { handler(); });
}

}  // namespace

Program::Program(NumberFormat format)
    : format_(std::move(format)),
      form5_(makeTitleWindow()),
      quit_([] { QCoreApplication::exit(0); }) {
    onClick(*form5_, "Command1", [this] { enter(); });
    // Closing a window from its title bar never leaves the program running without a window.
    form5_->onClose = [this] { confirmExit(); };
}

void Program::buildOtherWindows() {
    // form1_ stands for all four windows, so repeated calls neither rebuild them nor connect their
    // buttons twice.
    if (form1_) {
        return;
    }
    // The results window must exist first, because the entry window's constructor takes a
    // reference to it.
    form2_ = std::make_unique<ResultsWindow>();
    form1_ = std::make_unique<EntryWindow>(*form2_, format_);
    form4_ = makeInstructionsWindow();
    form3_ = makeExitWindow();

    onClick(*form1_, "Command1", [this] { form1_->calculate(); });
    onClick(*form1_, "Command2", [this] { form1_->resetEntry(); });
    onClick(*form1_, "Command3", [this] { askExit(); });
    onClick(*form1_, "Command4", [this] { showInstructions(); });
    onClick(*form2_, "Command1", [this] { backFromResults(); });
    onClick(*form2_, "Command2", [this] { form2_->openPrintPreview(); });
    onClick(*form2_, "Command3", [this] { form2_->openWhy(); });
    onClick(*form4_, "Command1", [this] { backFromInstructions(); });
    onClick(*form3_, "Command1", [this] { confirmExit(); });
    onClick(*form3_, "Command2", [this] { cancelExit(); });

    form1_->onClose = [this] { askExit(); };
    form2_->onClose = [this] { backFromResults(); };
    form4_->onClose = [this] { backFromInstructions(); };
    form3_->onClose = [this] { cancelExit(); };
    // Escape answers the exit confirmation with "لا", and takes the way back from the results
    // and from the instructions, as their title-bar close does.
    form3_->onEscape = [this] { cancelExit(); };
    form2_->onEscape = [this] { backFromResults(); };
    form4_->onEscape = [this] { backFromInstructions(); };
}

Program::~Program() = default;

void Program::start() {
    form5_->showInFront();
}

void Program::enter() {
    buildOtherWindows();
    form1_->showInPlaceOf(*form5_);
    form5_->hide();
}

void Program::showInstructions() {
    buildOtherWindows();
    form4_->showInFront();
}

void Program::askExit() {
    buildOtherWindows();
    form3_->showInFront();
}

void Program::backFromResults() {
    buildOtherWindows();
    // Going back also clears the entry, with the same reset as the entry window's Command2.
    form1_->resetEntry();
    form1_->showInPlaceOf(*form2_);
    form2_->hide();
}

void Program::backFromInstructions() {
    buildOtherWindows();
    form4_->hide();
    form1_->showInFront();
}

// Does not build the other windows: when the title window is closed before entering, their
// pointers are still null and are skipped. The casts give the list one element type, which the
// loop needs.
void Program::confirmExit() {
    for (QWidget* window :
         {static_cast<QWidget*>(form5_.get()), static_cast<QWidget*>(form1_.get()),
          static_cast<QWidget*>(form2_.get()), static_cast<QWidget*>(form4_.get()),
          static_cast<QWidget*>(form3_.get())}) {
        if (window == nullptr) {
            continue;
        }
        // The dialogs opened from a window (the print preview) go with it.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // findChildren searches the whole tree, so ordinary controls turn up too; only
            // children that are windows themselves need hiding separately.
            if (child->isWindow()) {
                child->hide();
            }
        }
        window->hide();
    }
    quit_();
}

void Program::cancelExit() {
    buildOtherWindows();
    // Only the question goes away; the other windows stay as they were.
    form3_->hide();
}

}  // namespace nasibar::ui
