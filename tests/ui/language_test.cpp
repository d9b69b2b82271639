// The language of the windows: chosen in the entry window's list and remembered in the settings,
// the system's on a first start; every window read in it, and mirrored for English and French (and
// back to its Arabic self); the messages, the message box and the results in it; the toolkit's
// print preview and its page-setup and print dialogs whole in each language.
#include "ui/language.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>

#include "calculation/calculation.h"
#include "calculation/printed_case.h"
#include "report/results_record.h"
#include "report/texts.h"
#include "ui/application.h"
#include "ui/program.h"
#include "ui/why_window.h"
#include "ui_test_support.h"

using namespace nasibar;
using namespace nasibar::ui;
using namespace nasibar::ui::testing;

namespace {

// Where a run of this test started on a system of another language writes the language it
// started in.
constexpr char startedFileVariable[] = "NASIBAR_TEST_STARTED_FILE";

const QString letters = QStringLiteral("TERIXW");

QList<QWidget*> controlsOf(QWidget& window) {
    return window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Whether a text holds an Arabic letter.
bool hasArabic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Arabic && c.isLetter(); });
}

// A text without the texts of the calculation that its catalogue of `language` does not translate
// yet (they stay Arabic until it does).
QString withoutUntranslated(QString text, Language language) {
    std::vector<QString> untranslated;
    for (const CatalogueEntry& entry : textCatalogue(language)) {
        if (entry.text.empty()) {
            untranslated.push_back(qs(entry.arabic).trimmed());
        }
    }
    // The longest first, so that a text is taken whole before a word of it.
    std::sort(untranslated.begin(), untranslated.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& arabic : untranslated) {
        if (!arabic.isEmpty()) {
            text.remove(arabic);
        }
    }
    return text;
}

// What a control shows: its caption, or its list's items.
QStringList shownTexts(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return {label->text()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return {button->text()};
    }
    if (auto* choice = qobject_cast<QComboBox*>(control)) {
        QStringList items;
        for (int item = 0; item < choice->count(); ++item) {
            items << choice->itemText(item);
        }
        return items;
    }
    return {};
}

// Every control's place in every window, by window and name.
std::map<QString, QRect> placesOf(Program& program) {
    std::map<QString, QRect> places;
    for (const QChar letter : letters) {
        Form& window = windowOf(program, letter);
        for (QWidget* control : controlsOf(window)) {
            places[window.objectName() + "/" + control->objectName()] = control->geometry();
        }
    }
    return places;
}

// Every text a window shows or tells a screen reader, by window and name.
std::map<QString, QString> textsOf(Program& program) {
    std::map<QString, QString> texts;
    for (const QChar letter : letters) {
        Form& window = windowOf(program, letter);
        texts[window.objectName()] = window.windowTitle() + "|" + window.accessibleName();
        for (QWidget* control : controlsOf(window)) {
            texts[window.objectName() + "/" + control->objectName()] =
                shownTexts(control).join("|") + "|" + control->accessibleName() + "|" +
                control->accessibleDescription();
        }
    }
    return texts;
}

// The marks of the instructions window follow the end of the sentence they close, wherever a
// language's sentence ends.
bool followsItsSentence(const QString& name) {
    return name == "Form4/Label3" || name.startsWith("Form4/Label4(");
}

QString codeOf(Language language) {
    return qs(languageRow(language).code);
}

// The case the tests calculate: a husband and two full sisters, estate 600.
CaseInput typicalCase() {
    return caseOf({"Husband", "FullSister=2"}, "600");
}

// Whether every caption, item and field of a dialog of the toolkit shows whole: each is given at
// least the width its own size hint asks for its text. Names the first that is not.
QString cutInDialog(QDialog& dialog) {
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog)) {
            continue;
        }
        const bool captioned = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                               qobject_cast<QLabel*>(widget) != nullptr ||
                               qobject_cast<QComboBox*>(widget) != nullptr;
        if (captioned && widget->width() < widget->sizeHint().width()) {
            return QString("%1 %2 «%3»: %4 of %5 pixels")
                .arg(widget->metaObject()->className(), widget->objectName(),
                     shownTexts(widget).value(0))
                .arg(widget->width())
                .arg(widget->sizeHint().width());
        }
    }
    return {};
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<StartedProgram> started_;

    Program& program() { return started_->program; }
    EntryWindow& entry() { return program().entryWindow(); }

    // Every window built, and the results and the reasons of the typical case written.
    void buildEveryWindow() {
        program().enter();
        typeCase(entry(), typicalCase());
        QVERIFY(entry().calculate());
        QVERIFY(program().resultsWindow().openWhy() != nullptr);
    }

  private slots:
    void initTestCase() {
        QSettings().remove("language");
        prepareApplication();
    }

    void init() {
        // A run started on a system of another language keeps the language it started in.
        if (qEnvironmentVariableIsEmpty(startedFileVariable)) {
            setWindowLanguage(Language::Arabic);
        }
        started_ = std::make_unique<StartedProgram>();
    }

    void cleanup() {
        started_.reset();
        setWindowLanguage(Language::Arabic);
        QSettings().remove("language");
    }

    // The language of a first start: the first of the system's languages that the program
    // speaks, else Arabic.
    void languageOfAFirstStart_data() {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << "fr";
        QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("English") << QStringList{"en-GB", "en-Latn-GB"} << "en";
        QTest::newRow("Arabic") << QStringList{"ar-EG", "ar-Arab-EG"} << "ar";
        QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "ar";
        QTest::newRow("German, then French") << QStringList{"de", "de-DE", "fr", "fr-FR"} << "fr";
        QTest::newRow("English, then French") << QStringList{"en-US", "fr"} << "en";
        QTest::newRow("no language") << QStringList{"C"} << "ar";
        QTest::newRow("nothing") << QStringList{} << "ar";
    }

    void languageOfAFirstStart() {
        QFETCH(QStringList, system);
        QFETCH(QString, language);
        QCOMPARE(codeOf(preferredLanguage(system)), language);
    }

    // A first start on a system of each language (a run of its own, with settings of its own):
    // the windows open in the system's language if the program speaks it, else in Arabic.
    void firstStartOnASystem_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << QStringList{"LC_ALL=fr_FR.UTF-8"} << "fr";
        QTest::newRow("English") << QStringList{"LC_ALL=en_GB.UTF-8"} << "en";
        QTest::newRow("Arabic") << QStringList{"LC_ALL=ar_SA.UTF-8"} << "ar";
        QTest::newRow("German") << QStringList{"LC_ALL=de_DE.UTF-8"} << "ar";
        QTest::newRow("German, then French")
            << QStringList{"LC_ALL=", "LANG=de_DE.UTF-8", "LANGUAGE=de:fr"} << "fr";
    }

    void firstStartOnASystem() {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString startedFile = folder.filePath("started.txt");
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("XDG_CONFIG_HOME", folder.filePath("settings"));
        variables.insert(startedFileVariable, startedFile);
        variables.remove("LANGUAGE");
        for (const QString& variable : environment) {
            variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
        }
        QProcess run;
        run.setProcessEnvironment(variables);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {"startedLanguage"});
        QVERIFY(run.waitForFinished(60000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 output.constData());
        QFile file(startedFile);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString expected =
            QString("%1 %2 %3")
                .arg(language, language == "ar" ? "rtl" : "ltr")
                .arg(static_cast<int>(languageNamed(language.toStdString()).value()));
        QCOMPARE(QString::fromUtf8(file.readAll()), expected);
    }

    // In the run that firstStartOnASystem starts: the language the windows started in, their
    // direction, and the language list's choice.
    void startedLanguage() {
        const QString path = qEnvironmentVariable(startedFileVariable);
        if (path.isEmpty()) {
            QSKIP("run by firstStartOnASystem");
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        program().enter();
        file.write(QString("%1 %2 %3")
                       .arg(codeOf(windowLanguage()),
                            entry().layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr")
                       .arg(entry().languageChoice()->currentIndex())
                       .toUtf8());
    }

    // The list names each language as its readers do; a choice from the keyboard is made the
    // windows' language at once and remembered in the settings, and a later run starts in it.
    void languageChosenAndRemembered() {
        program().enter();
        QComboBox* list = entry().languageChoice();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QString::fromUtf8("العربية"));
        QCOMPARE(list->itemText(1), QString("English"));
        QCOMPARE(list->itemText(2), QString::fromUtf8("Français"));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(entry().control<QLabel>("Label4")->buddy(), static_cast<QWidget*>(list));
        entry().activateWindow();
        QApplication::setActiveWindow(&entry());
        list->setFocus(Qt::TabFocusReason);
        for (const Language language : {Language::English, Language::French, Language::Arabic}) {
            QTest::keyClick(list, language == Language::Arabic ? Qt::Key_Home : Qt::Key_Down);
            QCOMPARE(windowLanguage(), language);
            QCOMPARE(QSettings().value("language").toString(), codeOf(language));
            QCOMPARE(entry().layoutDirection(), directionOf(language));
            QCOMPARE(QApplication::layoutDirection(), directionOf(language));
            QCOMPARE(list->currentIndex(), static_cast<int>(language));
            QVERIFY(list->hasFocus());
        }
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(rememberedLanguage(), Language::French);
        // The next run: its windows are built in the language remembered.
        started_.reset();
        setWindowLanguage(rememberedLanguage());
        started_ = std::make_unique<StartedProgram>();
        program().enter();
        QCOMPARE(entry().windowTitle(), QString::fromUtf8("Héritiers et succession"));
        QCOMPARE(entry().languageChoice()->currentIndex(), 2);
        QCOMPARE(entry().layoutDirection(), Qt::LeftToRight);
        QVERIFY(started_->messages.messages.empty());
    }

    // Some texts of each window in each language, as the windows' translations give them.
    void windowTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");  // empty: the window's title
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        QTest::newRow("title window") << "T"
                                      << ""
                                      << "نصيبار طبقاً للشريعة الإسلامية"
                                      << "Nasibar, according to Islamic law"
                                      << "Nasibar, selon la charia islamique";
        QTest::newRow("the program's name") << "T"
                                            << "Label2"
                                            << "نصيبار"
                                            << "Nasibar"
                                            << "Nasibar";
        QTest::newRow("enter") << "T"
                               << "Command1"
                               << "الدخول للبرنامج"
                               << "Enter the program"
                               << "Entrer dans le programme";
        QTest::newRow("entry window") << "E"
                                      << ""
                                      << "البيانات"
                                      << "Heirs and estate"
                                      << "Héritiers et succession";
        QTest::newRow("estate") << "E"
                                << "Label1"
                                << "مقدار التركة"
                                << "Estate"
                                << "Succession";
        QTest::newRow("unit, its blanks kept") << "E"
                                               << "Label2"
                                               << "      دينار"
                                               << "      dinars"
                                               << "      dinars";
        QTest::newRow("school") << "E"
                                << "Label3"
                                << "المذهب"
                                << "School"
                                << "École";
        QTest::newRow("calculate") << "E"
                                   << "Command1"
                                   << "اضغط هنا عند انتهاء التعبئة"
                                   << "Calculate the shares"
                                   << "Calculer les parts";
        QTest::newRow("count label") << "E"
                                     << "Text5Label"
                                     << "العدد"
                                     << "Count"
                                     << "Nombre";
        QTest::newRow("language") << "E"
                                  << "Label4"
                                  << "اللغة"
                                  << "Language"
                                  << "Langue";
        QTest::newRow("results window") << "R"
                                        << ""
                                        << "النتائج"
                                        << "Results"
                                        << "Résultats";
        QTest::newRow("print, its blank kept") << "R"
                                               << "Command2"
                                               << " طباعـــــــــــــــة"
                                               << " Print"
                                               << " Imprimer";
        QTest::newRow("copy") << "R"
                              << "Command4"
                              << "نسخ النتائج"
                              << "Copy the results"
                              << "Copier les résultats";
        QTest::newRow("instructions") << "I"
                                      << "Label5"
                                      << "كيف تستخدم البرنامج؟"
                                      << "How to use the program?"
                                      << "Comment utiliser le programme\u00a0?";
        QTest::newRow("third instruction")
            << "I"
            << "Label22"
            << "                    اكتب عددهم في صندوق \" العدد"
            << "                    Type how many there are in the box \"Count"
            << "                    Saisissez leur nombre dans la case «\u00a0Nombre";
        QTest::newRow("exit question") << "X"
                                       << "Label1"
                                       << "هل أنت متأكد أنك تريد الخروج من البرنامج؟"
                                       << "Are you sure you want to leave the program?"
                                       << "Voulez-vous vraiment quitter le programme\u00a0?";
        QTest::newRow("no") << "X"
                            << "Command2"
                            << "لا"
                            << "No"
                            << "Non";
        QTest::newRow("reasons window") << "W"
                                        << ""
                                        << "لماذا؟ وطريقة الحل"
                                        << "Why? How it is solved"
                                        << "Pourquoi\u00a0? La résolution";
        QTest::newRow("evidence") << "W"
                                  << "Check1"
                                  << "الدليل"
                                  << "Evidence"
                                  << "Fondements";
        QTest::newRow("back to the results") << "W"
                                             << "Command1"
                                             << "الرجوع إلى النتائج"
                                             << "Back to the results"
                                             << "Retour aux résultats";
    }

    void windowTexts() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, arabic);
        QFETCH(QString, english);
        QFETCH(QString, french);
        buildEveryWindow();
        const auto shown = [&] {
            Form& form = windowOf(program(), window.at(0));
            return control.isEmpty()
                       ? form.windowTitle()
                       : shownTexts(form.control<QWidget>(control.toStdString())).value(0);
        };
        QCOMPARE(shown(), arabic);
        setWindowLanguage(Language::English);
        QCOMPARE(shown(), english);
        setWindowLanguage(Language::French);
        QCOMPARE(shown(), french);
        setWindowLanguage(Language::Arabic);
        QCOMPARE(shown(), arabic);
    }

    // In English and French every window reads from left to right, every control where the
    // mirror of its Arabic place puts it, and no text of the windows' own is left in Arabic (the
    // calculation's texts are the catalogues', the opening words and the verse of the title window
    // stay as they are written). Back in Arabic every window is exactly as it was.
    void windowsMirrored_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("French") << Language::French;
    }

    void windowsMirrored() {
        QFETCH(Language, language);
        buildEveryWindow();
        const std::map<QString, QRect> arabicPlaces = placesOf(program());
        const std::map<QString, QString> arabicTexts = textsOf(program());
        entry().chooseLanguage(language);
        for (const QChar letter : letters) {
            Form& window = windowOf(program(), letter);
            QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
            QVERIFY2(!hasArabic(window.windowTitle()), qPrintable(window.windowTitle()));
            for (QWidget* control : controlsOf(window)) {
                const QString name = window.objectName() + "/" + control->objectName();
                const QRect arabic = arabicPlaces.at(name);
                if (!followsItsSentence(name)) {
                    QCOMPARE(control->geometry(),
                             QRect(window.width() - arabic.left() - arabic.width(), arabic.top(),
                                   arabic.width(), arabic.height()));
                }
                QStringList texts{control->accessibleDescription()};
                // The opening words are read in the language, the verse as it is written; the
                // language list names each language in its own.
                if (name != "Form5/Label1" && name != "Form1/Combo2") {
                    texts << shownTexts(control);
                }
                if (name != "Form5/Picture1") {
                    texts << control->accessibleName();
                }
                for (const QString& text : texts) {
                    QVERIFY2(!hasArabic(withoutUntranslated(text, language)),
                             qPrintable(name + ": " + text));
                }
            }
        }
        entry().chooseLanguage(Language::Arabic);
        QVERIFY(placesOf(program()) == arabicPlaces);
        QVERIFY(textsOf(program()) == arabicTexts);
        QVERIFY(started_->messages.messages.empty());
    }

    // A language chosen while the results are shown writes them again in it: the report, the
    // notes, the school, the reasons and the working are the calculation's in that language.
    void resultsFollowTheLanguage_data() { windowsMirrored_data(); }

    void resultsFollowTheLanguage() {
        QFETCH(Language, language);
        program().enter();
        typeCase(entry(), typicalCase());
        QVERIFY(entry().calculate());
        for (const Language shown : {language, Language::Arabic}) {
            entry().chooseLanguage(shown);
            const NumberFormat format{".", shown};
            ResultsRecord record;
            Calculation calculation;
            QVERIFY(!runCalculation(typicalCase(), calculation, record, format));
            ResultsWindow& results = program().resultsWindow();
            QCOMPARE(results.reportText(), record.report);
            QCOMPARE(results.awlBox()->text(), qs(record.awl));
            QCOMPARE(noticeNote(results), engineText(notes::awl));
            const std::map<Language, QString> schoolLabel{
                {Language::Arabic, QString::fromUtf8("المذهب: %1")},
                {Language::English, "School: %1"},
                {Language::French, QString::fromUtf8("École\u00a0: %1")}};
            QCOMPARE(results.control<QLabel>("Label10")->text(),
                     schoolLabel.at(shown).arg(engineText(schoolRow(School::Hanafi).arabicName)));
            const PrintedCase printed = printedCase(typicalCase(), format);
            QCOMPARE(results.whyWindow().workingList()->count(),
                     static_cast<int>(printed.working.size()));
            QVERIFY(results.whyWindow().workingList()->item(0)->text().endsWith(
                qs(printed.working.front())));
            QVERIFY(results.isVisible());
        }
        QVERIFY(started_->messages.messages.empty());
    }

    // The messages are in the windows' language, and so is the message box: its title, its
    // button (the toolkit's translation) and its direction.
    void messagesInTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("nothingToPrint");
        QTest::newRow("Arabic") << Language::Arabic << qs(ui::nothingToPrint);
        QTest::newRow("English") << Language::English
                                 << "There is no case to print yet: enter the heirs and the "
                                    "estate, and calculate the case first";
        QTest::newRow("French") << Language::French
                                << QString::fromUtf8(
                                       "Il n'y a pas encore de cas à imprimer\u00a0: saisissez les "
                                       "héritiers et la succession, puis calculez le cas");
    }

    void messagesInTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, nothingToPrint);
        setWindowLanguage(language);
        program().enter();
        program().resultsWindow().control<QPushButton>("Command2")->click();
        QTest::keyClick(entry().estateBox(), Qt::Key_A);
        QTest::keyClick(entry().countBox(HeirKind::Wife), Qt::Key_7);
        entry().button("Command1")->click();
        // The filters' messages and the checks' are the calculation's texts in the language.
        Calculation calculation;
        ResultsRecord record;
        const auto checked = runCalculation(entry().readCaseInput(), calculation, record,
                                            NumberFormat{".", language});
        QVERIFY(checked.has_value());
        const std::vector<std::string> said{
            nothingToPrint.toStdString(),
            std::string(engineString(messages::enterAWholeNumber)),
            std::string(engineString(messages::atMostFour)),
            std::string(*checked),
        };
        QCOMPARE(started_->messages.messages, said);

        const std::unique_ptr<QMessageBox> box(makeMessageBox(nothingToPrint));
        QCOMPARE(box->windowTitle(),
                 language == Language::Arabic ? QString::fromUtf8("نصيبار") : QString("Nasibar"));
        QCOMPARE(box->layoutDirection(), directionOf(language));
        const QString ok = box->button(QMessageBox::Ok)->text();
        QCOMPARE(ok, QCoreApplication::translate("QPlatformTheme", "OK"));
        QCOMPARE(hasArabic(ok), language == Language::Arabic);
    }

    // Read from left to right, the reasons and the working stand at the right of the results
    // where the screen has room, else at their left.
    void reasonsAfterTheResults_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("results");  // the inside; the frame is 4 pixels round, 30 above
        QTest::addColumn<QRect>("expected");
        const QSize size(700, 500);
        const QRect wide(0, 0, 1920, 1040);
        QTest::newRow("room at the right")
            << wide << QRect(300, 200, 700, 500) << QRect(QPoint(300 + 700 + 4 + 8 + 4, 200), size);
        QTest::newRow("room at both sides")
            << wide << QRect(800, 200, 300, 500) << QRect(QPoint(800 + 300 + 4 + 8 + 4, 200), size);
        QTest::newRow("room at the left only") << wide << QRect(1000, 200, 700, 500)
                                               << QRect(QPoint(1000 - 4 - 8 - 4 - 700, 200), size);
        QTest::newRow("room for neither: over the results")
            << QRect(0, 0, 1366, 728) << QRect(330, 100, 700, 500) << QRect(QPoint(330, 100), size);
    }

    void reasonsAfterTheResults() {
        QFETCH(QRect, area);
        QFETCH(QRect, results);
        QFETCH(QRect, expected);
        const QRect frame = results.adjusted(-4, -30, 4, 4);
        QCOMPARE(placeBeside(area, results, frame, expected.size(), Qt::LeftToRight), expected);
    }

    // The print preview shows its whole tool bar (none of its buttons folded away), and the
    // page-setup and print dialogs that its last two buttons open (the print dialog with its
    // options unfolded too) show every caption whole, in each language.
    void printDialogsWhole_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Arabic") << Language::Arabic;
        QTest::newRow("English") << Language::English;
        QTest::newRow("French") << Language::French;
    }

    void printDialogsWhole() {
        QFETCH(Language, language);
        setWindowLanguage(language);
        program().enter();
        typeCase(entry(), typicalCase());
        QVERIFY(entry().calculate());
        QPrintPreviewDialog* preview = program().resultsWindow().openPrintPreview();
        QVERIFY(preview != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(preview->layoutDirection(), directionOf(language));
        auto* bar = preview->findChild<QToolBar*>();
        QVERIFY(bar != nullptr);
        std::vector<QAction*> buttons;
        for (QAction* action : bar->actions()) {
            if (!action->isSeparator()) {
                QWidget* button = bar->widgetForAction(action);
                QVERIFY2(button != nullptr && button->isVisible(), qPrintable(action->text()));
                QVERIFY2(bar->rect().contains(button->geometry()), qPrintable(action->text()));
                buttons.push_back(action);
            }
        }
        for (auto* extension : bar->findChildren<QToolButton*>("qt_toolbar_ext_button")) {
            QVERIFY(!extension->isVisible());
        }
        QVERIFY(buttons.size() >= 2);
        // Each dialog the way the user meets it: as it opens, and the print dialog with its
        // options unfolded.
        const auto inspect = [&](QAction* button, bool unfold) {
            QString cut = "no dialog";
            Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) {
                    return;
                }
                if (unfold) {
                    for (auto* options : dialog->findChildren<QPushButton*>()) {
                        if (options->isVisible() && options->text().endsWith(u">>")) {
                            options->click();
                        }
                    }
                }
                QApplication::processEvents();
                cut = cutInDialog(*dialog);
                direction = dialog->layoutDirection();
                dialog->reject();
            });
            button->trigger();
            QVERIFY2(cut.isEmpty(), qPrintable(button->text() + ": " + cut));
            QCOMPARE(direction, directionOf(language));
        };
        inspect(buttons[buttons.size() - 2], false);  // page setup
        inspect(buttons.back(), false);               // print
        inspect(buttons.back(), true);
        preview->close();
        QVERIFY(started_->messages.messages.empty());
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
