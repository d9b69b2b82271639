// The five windows and the ways between them.
#pragma once

#include <functional>
#include <memory>

#include "report/number_format.h"
#include "ui/entry_window.h"
#include "ui/form.h"
#include "ui/results_window.h"

namespace nasibar::ui {

class Program {
  public:
    explicit Program(NumberFormat format);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the title window, and nothing else.
    void start();

    // Only the title window is built with the program, so that it shows without waiting for the
    // others; they are built together when first needed (entering, or asking for one of them).
    Form& titleWindow() { return *form5_; }
    EntryWindow& entryWindow() { return buildOtherWindows(), *form1_; }
    ResultsWindow& resultsWindow() { return buildOtherWindows(), *form2_; }
    Form& instructionsWindow() { return buildOtherWindows(), *form4_; }
    Form& exitWindow() { return buildOtherWindows(), *form3_; }

    // What ending the program does once every window is hidden; by default it leaves the event
    // loop.
    void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

    // The handlers of the buttons that move between the windows.
    void enter();                 // Form5 "الدخول للبرنامج"
    void showInstructions();      // Form1 "إرشادات الاستخدام"
    void askExit();               // Form1 "خروج"
    void backFromResults();       // Form2 "الرجوع للصفحة الرئيسية"
    void backFromInstructions();  // Form4 "الرجوع للصفحة الرئيسية"
    void confirmExit();           // Form3 "نعم": every window closes
    void cancelExit();            // Form3 "لا"

  private:
    void buildOtherWindows();

    NumberFormat format_;
    std::unique_ptr<ResultsWindow> form2_;
    std::unique_ptr<EntryWindow> form1_;
    std::unique_ptr<Form> form5_;
    std::unique_ptr<Form> form4_;
    std::unique_ptr<Form> form3_;
    std::function<void()> quit_;
};

}  // namespace nasibar::ui
