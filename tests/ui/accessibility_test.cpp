// What a screen reader is told of the five windows and of the window of the reasons and the
// working: every control's name and role through the toolkit's accessibility interface, the report
// box's text after a calculation, the reasons and the steps as the items of their lists; and that
// every caption fits its control and every item its list, at the normal scale and at twice it
// (QT_SCALE_FACTOR=2), where each window keeps the layout it has at the normal scale.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "calculation/calculation.h"
#include "calculation/printed_case.h"
#include "report/results_record.h"
#include "ui/application.h"
#include "ui/language.h"
#include "ui/pictures.h"
#include "ui/program.h"
#include "ui_test_support.h"

using namespace nasibar;
using namespace nasibar::ui;
using namespace nasibar::ui::testing;

namespace {

// Where the 2× run of this test writes the layout it finds, for the 1× run to compare.
constexpr char layoutFileVariable[] = "NASIBAR_TEST_LAYOUT_FILE";

std::vector<Form*> allWindows(Program& program) {
    return {&program.titleWindow(),   &program.entryWindow(),
            &program.resultsWindow(), &program.instructionsWindow(),
            &program.exitWindow(),    &program.resultsWindow().whyWindow()};
}

QList<QWidget*> controlsOf(QWidget& window) {
    return window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The role a screen reader must be told for a control of this kind.
QAccessible::Role expectedRole(QWidget* control) {
    if (qobject_cast<QLabel*>(control) != nullptr) {
        return QAccessible::StaticText;
    }
    if (qobject_cast<QPushButton*>(control) != nullptr) {
        return QAccessible::Button;
    }
    if (qobject_cast<QCheckBox*>(control) != nullptr) {
        return QAccessible::CheckBox;
    }
    if (qobject_cast<QRadioButton*>(control) != nullptr) {
        return QAccessible::RadioButton;
    }
    if (qobject_cast<QComboBox*>(control) != nullptr) {
        return QAccessible::ComboBox;
    }
    if (qobject_cast<QLineEdit*>(control) != nullptr ||
        qobject_cast<QPlainTextEdit*>(control) != nullptr) {
        return QAccessible::EditableText;
    }
    if (qobject_cast<QListWidget*>(control) != nullptr) {
        return QAccessible::List;
    }
    if (control->objectName().startsWith("Picture")) {
        return QAccessible::Graphic;
    }
    if (control->objectName().startsWith("Line")) {
        return QAccessible::Separator;
    }
    return QAccessible::NoRole;
}

// A caption and where it stands in its control: the room the style gives it and its alignment
// there, and the edges beyond which the control cuts it off.
struct Caption {
    QString text;
    QRectF room;
    Qt::Alignment alignment;
    QRectF bounds;
};

QStyleOptionButton buttonOption(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.iconSize = button->iconSize();
    return option;
}

// The part of a check box or option button beside its indicator, where its caption may stand.
QRect besideOf(const QWidget& control, const QRect& indicator) {
    QRect beside = control.rect();
    if (indicator.center().x() > beside.center().x()) {
        beside.setRight(indicator.left() - 1);
    } else {
        beside.setLeft(indicator.right() + 1);
    }
    return beside;
}

std::optional<Caption> captionOf(QWidget* control) {
    const Qt::Alignment besideIndicator = Qt::AlignLeading | Qt::AlignVCenter;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label aligns its caption in its contents; the letters may reach into its margins,
        // unless the caption's line does not fit the contents, which then cut it off.
        const QRect contents = label->contentsRect();
        const QFontMetricsF metrics(label->font());
        const bool lineFits = metrics.height() <= contents.height() &&
                              metrics.horizontalAdvance(label->text()) <= contents.width();
        return Caption{label->text(), contents, label->alignment(),
                       lineFits ? label->rect() : contents};
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        const QStyleOptionButton option = buttonOption(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return Caption{button->text(), room, Qt::AlignCenter, room};
    }
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        const QStyleOptionButton option = buttonOption(box);
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return Caption{box->text(), room, besideIndicator,
                       besideOf(*box, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator,
                                                                   &option, box))};
    }
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
        const QStyleOptionButton style = buttonOption(option);
        const QRect room =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
        return Caption{option->text(), room, besideIndicator,
                       besideOf(*option, option->style()->subElementRect(
                                             QStyle::SE_RadioButtonIndicator, &style, option))};
    }
    return std::nullopt;
}

// The rectangle the letters of `caption` cover as the control draws them.
QRectF inkOf(const Caption& caption, const QFont& font, Qt::LayoutDirection direction) {
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(caption.text);
    const Qt::Alignment alignment = QStyle::visualAlignment(direction, caption.alignment);
    qreal x = caption.room.left();
    if (alignment & Qt::AlignRight) {
        x = caption.room.right() - advance;
    } else if (alignment & Qt::AlignHCenter) {
        x = caption.room.center().x() - advance / 2;
    }
    qreal baseline = caption.room.top() + metrics.ascent();
    if (alignment & Qt::AlignVCenter) {
        baseline += (caption.room.height() - metrics.height()) / 2;
    } else if (alignment & Qt::AlignBottom) {
        baseline += caption.room.height() - metrics.height();
    }
    QRectF ink = metrics.tightBoundingRect(caption.text);
    if (font.underline()) {
        ink |= QRectF(0, metrics.underlinePos(), advance, metrics.lineWidth());
    }
    return ink.translated(x, baseline);
}

QString describeRect(const QRectF& rect) {
    return QString("%1,%2 %3x%4")
        .arg(rect.x(), 0, 'f', 1)
        .arg(rect.y(), 0, 'f', 1)
        .arg(rect.width(), 0, 'f', 1)
        .arg(rect.height(), 0, 'f', 1);
}

// Every control of every window as it is laid out: place, size and font.
QStringList layoutOf(Program& program) {
    QStringList lines;
    for (Form* window : allWindows(program)) {
        lines << QString("%1 %2x%3")
                     .arg(window->objectName())
                     .arg(window->width())
                     .arg(window->height());
        for (QWidget* control : controlsOf(*window)) {
            const QFont font = control->font();
            lines << QString("%1/%2 %3,%4 %5x%6 %7 %8px%9")
                         .arg(window->objectName(), control->objectName())
                         .arg(control->x())
                         .arg(control->y())
                         .arg(control->width())
                         .arg(control->height())
                         .arg(QFontInfo(font).family())
                         .arg(font.pixelSize())
                         .arg(font.bold() ? " bold" : "");
        }
    }
    return lines;
}

std::unique_ptr<Program> startedProgram() {
    auto program = std::make_unique<Program>(NumberFormat{"."});
    program->setQuitAction([] {});
    program->start();
    program->enter();
    return program;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private:
    // Runs the test function `function` of this program again at twice the scale, in a run of its
    // own (QT_SCALE_FACTOR is read as the toolkit starts), writing the layout it finds into
    // `layoutFile`; fails with its output when it fails.
    void runAtDoubleScale(const char* function, const QString& layoutFile) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", "2");
        environment.insert(layoutFileVariable, layoutFile);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
        QVERIFY(run.waitForFinished(60000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 output.constData());
    }

    std::unique_ptr<MessageRecorder> messages_;
    std::unique_ptr<Program> program_;

    // The awl box lies over the base box and leaves its right end in sight: enough of it for any
    // base of up to two digits, set at the right as the box sets it, with the box's margin on
    // both sides of it, so that the base and then the awl notice read as one phrase. In a window
    // read from left to right the same at the left end.
    void baseBesideTheAwlBox() {
        ResultsWindow& results = program_->resultsWindow();
        QLineEdit* base = results.baseBox();
        QLineEdit* awl = results.awlBox();
        QCOMPARE(awl->y(), base->y());
        QStyleOptionFrame option;
        option.initFrom(base);
        option.lineWidth = base->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, base);
        const QRect contents =
            base->style()->subElementRect(QStyle::SE_LineEditContents, &option, base);
        const bool fromRight = results.layoutDirection() == Qt::RightToLeft;
        // The box sets its text two pixels inside its contents.
        const int margin = (fromRight ? base->width() - 1 - contents.right() : contents.left()) + 2;
        const int inSight = fromRight ? base->geometry().right() - awl->geometry().right()
                                      : awl->geometry().left() - base->geometry().left();
        const QFontMetricsF metrics(base->font());
        qreal widest = 0;
        for (int number = 1; number <= 99; ++number) {
            const QString digits = QString::number(number);
            const QRectF ink = metrics.tightBoundingRect(digits);
            widest = std::max(widest, std::max(metrics.horizontalAdvance(digits), ink.right()) -
                                          std::min(0.0, ink.left()));
        }
        QVERIFY2(2 * margin + widest <= inSight,
                 qPrintable(QString("at %1: %2 pixels of the base box in sight, a base needs %3")
                                .arg(qEnvironmentVariable("QT_SCALE_FACTOR", "1"))
                                .arg(inSight)
                                .arg(2 * margin + widest)));
    }

    // A long case of the Maliki school in the window of the reasons and the working, with the
    // evidence shown: the grandfather's options, the counting of the paternal brother, the
    // excluded and the evidence of each share.
    WhyWindow& whyWindowOfALongCase() {
        EntryWindow& entry = program_->entryWindow();
        typeCase(entry,
                 inSchool(caseOf({"Wife=1", "Mother", "Grandfather", "FullSister=1",
                                  "PaternalBrother=1", "MaternalBrother=1", "PaternalUncle=1"},
                                 "1000"),
                          School::Maliki));
        entry.calculate();
        WhyWindow* why = program_->resultsWindow().openWhy();
        why->evidenceToggle()->setChecked(true);
        return *why;
    }

    // Every item of a list takes as many lines as its text needs within the list's width, and
    // the list never scrolls sideways.
    void itemsFitTheirList(QListWidget& list) {
        const QString name = list.window()->objectName() + "/" + list.objectName();
        QVERIFY2(list.count() > 0, qPrintable(name));
        QCOMPARE(list.horizontalScrollBar()->maximum(), 0);
        const int margin =
            list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        const QFontMetrics metrics(list.font());
        for (int row = 0; row < list.count(); ++row) {
            const QListWidgetItem* item = list.item(row);
            const QRect room = list.visualItemRect(item);
            QVERIFY2(room.left() >= 0 && room.right() < list.viewport()->width(), qPrintable(name));
            const QRect text = metrics.boundingRect(QRect(0, 0, room.width() - 2 * margin, 100000),
                                                    Qt::TextWordWrap, item->text());
            QVERIFY2(text.width() <= room.width() - 2 * margin && text.height() <= room.height(),
                     qPrintable(QString("%1 at %2: item %3 needs %4x%5 in %6x%7")
                                    .arg(name, qEnvironmentVariable("QT_SCALE_FACTOR", "1"))
                                    .arg(row)
                                    .arg(text.width())
                                    .arg(text.height())
                                    .arg(room.width())
                                    .arg(room.height())));
        }
    }

    // The checks of captionsFit on every window as it stands.
    void captionsFitTheirControls() {
        for (Form* window : allWindows(*program_)) {
            const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
            QCOMPARE(window->devicePixelRatioF(), scale.toDouble());
            for (QWidget* control : controlsOf(*window)) {
                const QString name = window->objectName() + "/" + control->objectName();
                if (auto* box = qobject_cast<QLineEdit*>(control)) {
                    QStyleOptionFrame option;
                    option.initFrom(box);
                    const QRect text =
                        box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
                    QVERIFY2(QFontMetricsF(box->font()).height() <= text.height(),
                             qPrintable(name + " is too low for its font"));
                    continue;
                }
                if (auto* choice = qobject_cast<QComboBox*>(control)) {
                    QStyleOptionComboBox option;
                    option.initFrom(choice);
                    const QRect field = choice->style()->subControlRect(
                        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, choice);
                    const QFontMetricsF metrics(choice->font());
                    QVERIFY2(metrics.height() <= field.height(),
                             qPrintable(name + " is too low for its font"));
                    QVERIFY(choice->count() > 0);
                    for (int item = 0; item < choice->count(); ++item) {
                        const QString text = choice->itemText(item);
                        QVERIFY2(metrics.horizontalAdvance(text) <= field.width(),
                                 qPrintable(name + ": " + text + " is too wide"));
                    }
                    continue;
                }
                const auto caption = captionOf(control);
                if (!caption || caption->text.trimmed().isEmpty()) {
                    continue;
                }
                const QRectF ink = inkOf(*caption, control->font(), control->layoutDirection());
                // Half a pixel for the rounding of the glyphs' outlines.
                const QRectF bounds = caption->bounds.adjusted(-0.5, -0.5, 0.5, 0.5);
                QVERIFY2(bounds.contains(ink), qPrintable(QString("%1 at %2: caption %3 in %4")
                                                              .arg(name, scale, describeRect(ink),
                                                                   describeRect(caption->bounds))));
                if (qobject_cast<QLabel*>(control) == nullptr) {
                    continue;
                }
                // A label's letters stay within its window (a label may reach past its edge), and
                // fall on no picture, box or button of it.
                const QRectF placed = ink.translated(control->pos());
                QVERIFY2(QRectF(window->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(placed),
                         qPrintable(QString("%1 at %2: caption %3 beyond its window")
                                        .arg(name, scale, describeRect(placed))));
                for (QWidget* other : controlsOf(*window)) {
                    QVERIFY2(qobject_cast<QLabel*>(other) != nullptr ||
                                 !placed.intersects(QRectF(other->geometry())),
                             qPrintable(
                                 QString("%1 at %2: caption %3 falls on %4")
                                     .arg(name, scale, describeRect(placed), other->objectName())));
                }
            }
        }
    }

    // The long case in the windows, and under each school in turn the checks of captionsFit.
    void captionsFitInTurn() {
        WhyWindow& why = whyWindowOfALongCase();
        const CaseInput longCase = program_->entryWindow().readCaseInput();
        for (const SchoolRow& school : schoolCatalogue) {
            program_->resultsWindow().showSchool(school.school);
            why.showCase(printedCase(inSchool(longCase, school.school),
                                     NumberFormat{".", windowLanguage()}));
            captionsFitTheirControls();
            itemsFitTheirList(*why.reasonsList());
            itemsFitTheirList(*why.workingList());
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

    // The checks of everyControlHasANameAndRole on every window as it stands.
    void namesAndRoles() {
        for (Form* window : allWindows(*program_)) {
            const QString where = window->objectName();
            QAccessibleInterface* windowInterface = accessible(window);
            QVERIFY2(windowInterface != nullptr, qPrintable(where));
            QVERIFY2(!windowInterface->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(where));
            QCOMPARE(windowInterface->role(),
                     window == &program_->exitWindow() ? QAccessible::Dialog : QAccessible::Window);
            QCOMPARE(windowInterface->childCount(), controlsOf(*window).size());
            std::set<QString> focusNames;
            for (QWidget* control : controlsOf(*window)) {
                const QString name = where + "/" + control->objectName();
                QAccessibleInterface* interface = accessible(control);
                QVERIFY2(interface != nullptr, qPrintable(name));
                QVERIFY2(expectedRole(control) != QAccessible::NoRole, qPrintable(name));
                QVERIFY2(interface->role() == expectedRole(control),
                         qPrintable(name + " has role " + QString::number(interface->role())));
                const QString spoken = interface->text(QAccessible::Name);
                if (interface->role() == QAccessible::Separator) {
                    continue;
                }
                QVERIFY2(!spoken.trimmed().isEmpty(), qPrintable(name));
                QVERIFY2(spoken == spoken.simplified(), qPrintable(name + ": " + spoken));
                QVERIFY2(!spoken.contains(QChar(0x0640)), qPrintable(name + ": " + spoken));
                if ((control->focusPolicy() & Qt::TabFocus) != 0) {
                    QVERIFY2(focusNames.insert(spoken).second,
                             qPrintable(name + " shares its name: " + spoken));
                }
            }
        }
    }

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        messages_ = std::make_unique<MessageRecorder>();
        program_ = startedProgram();
    }

    void cleanup() {
        program_.reset();
        messages_.reset();
        // A language chosen by a test is not left to the next one, nor to a later run.
        setWindowLanguage(Language::Arabic);
        QSettings().remove("language");
    }

    // Every window and every control in it has an accessible interface with the role of its
    // kind; all but the separator lines have a name, and the controls that take the focus have
    // names of their own within their window.
    void everyControlHasANameAndRole() { namesAndRoles(); }

    // The same in English and in French.
    void everyControlNamedInEveryLanguage_data() { captionsFitInEveryLanguage_data(); }

    void everyControlNamedInEveryLanguage() {
        QFETCH(Language, language);
        program_->entryWindow().chooseLanguage(language);
        namesAndRoles();
    }

    // The names and descriptions chosen for what a caption alone would not name.
    void namesOfTheControls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");  // empty: the window itself
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("title window") << "T"
                                      << ""
                                      << "نصيبار طبقاً للشريعة الإسلامية"
                                      << "";
        QTest::newRow("the verse") << "T"
                                   << "Picture1" << qs(verseText) << "سورة النساء، الآية 7";
        QTest::newRow("the scales") << "T"
                                    << "Picture2"
                                    << "ميزان"
                                    << "رسم ميزان ذي كفتين";
        QTest::newRow("enter button") << "T"
                                      << "Command1"
                                      << "الدخول للبرنامج"
                                      << "";
        QTest::newRow("estate box") << "E"
                                    << "Text1"
                                    << "مقدار التركة"
                                    << "دينار";
        QTest::newRow("the unit after the estate") << "E"
                                                   << "Label2"
                                                   << "دينار"
                                                   << "";
        QTest::newRow("school's label") << "E"
                                        << "Label3"
                                        << "المذهب"
                                        << "";
        QTest::newRow("husband") << "E"
                                 << "Option1"
                                 << "زوج"
                                 << "";
        QTest::newRow("wives' count") << "E"
                                      << "Text3"
                                      << "العدد، زوجة"
                                      << "";
        QTest::newRow("daughter, its caption's blank dropped") << "E"
                                                               << "c3"
                                                               << "بنت"
                                                               << "";
        QTest::newRow("grandfather, one blank for two") << "E"
                                                        << "c8"
                                                        << "جد من جهة الأب"
                                                        << "";
        QTest::newRow("full brother's son's count") << "E"
                                                    << "Text2"
                                                    << "العدد، ابن الأخ الشقيق"
                                                    << "";
        QTest::newRow("count label") << "E"
                                     << "Text2Label"
                                     << "العدد"
                                     << "";
        QTest::newRow("calculate") << "E"
                                   << "Command1"
                                   << "اضغط هنا عند انتهاء التعبئة"
                                   << "";
        QTest::newRow("results heading without its stretching") << "R"
                                                                << "Label6"
                                                                << "النتائج"
                                                                << "";
        QTest::newRow("base box") << "R"
                                  << "text1"
                                  << "أصل المسألة"
                                  << "";
        QTest::newRow("awl box") << "R"
                                 << "Text3"
                                 << "العول"
                                 << "";
        QTest::newRow("school named, before any calculation the first") << "R"
                                                                        << "Label10"
                                                                        << "المذهب: المذهب الحنفي"
                                                                        << "";
        QTest::newRow("awl label") << "R"
                                   << "Label1"
                                   << "العول: هو أن يزيد عدد السهام عن أصل المسألة"
                                   << "";
        QTest::newRow("report box") << "R"
                                    << "text2"
                                    << "الوارث ونسبته وعدد سهامه"
                                    << "";
        QTest::newRow("print button without its stretching") << "R"
                                                             << "Command2"
                                                             << "طباعة"
                                                             << "";
        QTest::newRow("back from the results") << "R"
                                               << "Command1"
                                               << "الرجوع للصفحة الرئيسية"
                                               << "";
        QTest::newRow("the reasons and the working, with its key")
            << "R"
            << "Command3"
            << "لماذا؟ وطريقة الحل"
            << "سبب نصيب كل وارث ودليله، وخطوات حل المسألة، في نافذة بجانب النتائج (F1)";
        QTest::newRow("their window") << "W"
                                      << ""
                                      << "لماذا؟ وطريقة الحل"
                                      << "";
        QTest::newRow("the reasons' list")
            << "W"
            << "List1"
            << "سبب نصيب كل وارث"
            << "لكل وارث سطر فيه سبب ما له، وتحته دليله إذا اختير الدليل";
        QTest::newRow("the evidence's toggle")
            << "W"
            << "Check1"
            << "الدليل"
            << "يعرض تحت كل سبب دليله من القرآن أو السنة أو كتب المذاهب";
        QTest::newRow("the working's list")
            << "W"
            << "List2"
            << "طريقة الحل"
            << "خطوات القسمة: الفروض، أصل المسألة، السهام، العول أو الرد، التصحيح، ونصيب كل فرد";
        QTest::newRow("their school, before any calculation the first") << "W"
                                                                        << "Label2"
                                                                        << "المذهب: المذهب الحنفي"
                                                                        << "";
        QTest::newRow("first instruction's number") << "I"
                                                    << "Label21"
                                                    << "1"
                                                    << "";
        QTest::newRow("third instruction's number") << "I"
                                                    << "Label19(1)"
                                                    << "3"
                                                    << "";
        QTest::newRow("important note") << "I"
                                        << "Label1"
                                        << "ملاحظة هامة"
                                        << "";
        QTest::newRow("exit confirmation, named by its question")
            << "X"
            << ""
            << "هل أنت متأكد أنك تريد الخروج من البرنامج؟"
            << "";
        QTest::newRow("yes") << "X"
                             << "Command1"
                             << "نعم"
                             << "";
        QTest::newRow("no") << "X"
                            << "Command2"
                            << "لا"
                            << "";
    }

    void namesOfTheControls() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Form& form = windowOf(*program_, window.at(0));
        QWidget* target = control.isEmpty() ? &form : form.control<QWidget>(control.toStdString());
        QVERIFY(target != nullptr);
        QAccessibleInterface* interface = accessible(target);
        QVERIFY(interface != nullptr);
        QCOMPARE(interface->text(QAccessible::Name), name);
        QCOMPARE(interface->text(QAccessible::Description), description);
    }

    // Every class: its presence control is named by its caption, its count box by the word
    // "العدد" and the same caption, and the label "العدد" above the box labels it.
    void everyClassNamesItsControls() {
        EntryWindow& entry = program_->entryWindow();
        for (const HeirKind kind : allHeirKinds) {
            const HeirCatalogueRow& row = catalogueRow(kind);
            const QString caption = qs(row.caption).simplified();
            QCOMPARE(accessible(entry.presenceControl(kind))->text(QAccessible::Name), caption);
            if (!row.hasCountBox()) {
                continue;
            }
            QAccessibleInterface* box = accessible(entry.countBox(kind));
            QCOMPARE(box->text(QAccessible::Name), QString::fromUtf8("العدد، ") + caption);
            const auto labels = box->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.front().first->object()->objectName(), qs(row.countBox) + "Label");
        }
        const auto estateLabels = accessible(entry.estateBox())->relations(QAccessible::Label);
        QCOMPARE(estateLabels.size(), 1);
        QCOMPARE(estateLabels.front().first->text(QAccessible::Name), QString("مقدار التركة"));
    }

    // The school's choice is announced by its label, its description and the school chosen (the
    // toolkit gives the chosen school as its name too where screen readers take the label from
    // the relation).
    void schoolChoiceIsNamed() {
        QComboBox* choice = program_->entryWindow().schoolChoice();
        QAccessibleInterface* interface = accessible(choice);
        const auto labels = interface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), QString("المذهب"));
        QCOMPARE(interface->text(QAccessible::Description),
                 QString("المذهب الفقهي الذي تُقسم التركة على أحكامه"));
        for (const SchoolRow& row : schoolCatalogue) {
            choice->setCurrentIndex(static_cast<int>(row.school));
            QCOMPARE(interface->text(QAccessible::Value), qs(row.arabicName));
        }
    }

    // After a calculation the report box's text, read through its text interface, is the report
    // as the headless program writes it (a line of the box for each line of the report); the base
    // and awl boxes' values are theirs, the awl labels are no longer hidden from the reader, and
    // the school is named.
    void reportBoxReadsTheReport() {
        CaseInput input = caseOf({"Husband", "FullSister=2"}, "600");
        input.school = School::Shafii;
        ResultsRecord expected;
        Calculation calculation;
        QVERIFY(!runCalculation(input, calculation, expected, NumberFormat{"."}));
        ResultsWindow& results = program_->resultsWindow();
        QAccessibleInterface* awlLabel = accessible(results.control<QLabel>("Label1"));
        QVERIFY(awlLabel->state().invisible);

        typeCase(program_->entryWindow(), input);
        QTest::mouseClick(program_->entryWindow().button("Command1"), Qt::LeftButton);
        QVERIFY(messages_->messages.empty());

        QAccessibleInterface* report = accessible(results.reportBox());
        QAccessibleTextInterface* text = report->textInterface();
        QVERIFY(text != nullptr);
        const QString lines = qs(reportBoxLines(expected.report));
        QVERIFY(lines.contains(QString::fromUtf8("للزوج")));
        QCOMPARE(text->text(0, text->characterCount()), lines);
        QCOMPARE(report->text(QAccessible::Value), lines);
        QVERIFY(report->state().readOnly);
        QCOMPARE(accessible(results.baseBox())->text(QAccessible::Value), qs(expected.base));
        QCOMPARE(accessible(results.awlBox())->text(QAccessible::Value), qs(expected.awl));
        QVERIFY(expected.awlLabelsVisible);
        QVERIFY(!awlLabel->state().invisible);
        QVERIFY(!accessible(results.control<QLabel>("Label2"))->state().invisible);
        QCOMPARE(accessible(results.control<QLabel>("Label10"))->text(QAccessible::Name),
                 QString::fromUtf8("المذهب: المذهب الشافعي"));
    }

    // The reasons and the steps are read as the items of their lists, each list named as the
    // label above it; the school of the case is named.
    void reasonsReadAsItems() {
        WhyWindow& why = whyWindowOfALongCase();
        const PrintedCase printed =
            printedCase(program_->entryWindow().readCaseInput(), NumberFormat{"."});
        QCOMPARE(accessible(why.control<QLabel>("Label2"))->text(QAccessible::Name),
                 QString::fromUtf8("المذهب: المذهب المالكي"));
        for (QListWidget* list : {why.reasonsList(), why.workingList()}) {
            QAccessibleInterface* interface = accessible(list);
            QCOMPARE(interface->text(QAccessible::Name),
                     why.control<QLabel>(list == why.reasonsList() ? "Label3" : "Label4")->text());
            QAccessibleTableInterface* items = interface->tableInterface();
            QVERIFY(items != nullptr);
            QCOMPARE(items->rowCount(), list->count());
            for (int row = 0; row < list->count(); ++row) {
                QCOMPARE(items->cellAt(row, 0)->text(QAccessible::Name), list->item(row)->text());
            }
        }
        // The excluded uncle's reason, and the working's steps as the document writes them.
        QVERIFY(why.reasonsList()
                    ->findItems(QString::fromUtf8("العم: محجوب بالجد"), Qt::MatchStartsWith)
                    .size() == 1);
        QCOMPARE(why.workingList()->count(), qsizetype(printed.working.size()));
        QCOMPARE(
            accessible(why.workingList())->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
            QString::fromUtf8("1. ") + qs(printed.working.front()));
    }

    // No caption is wider or taller than the room its control gives it, as the style lays the
    // control out, no label's caption falls on another control, and no box is too low for its
    // font's line, nor a choice's box for its font or any of its choices; the results window
    // naming each school in turn. The reasons of a long case, with their evidence, and its
    // working fit their lists. Run at the normal scale here and at twice it by
    // captionsAndLayoutAtDoubleScale, where it also writes the layout it finds.
    void captionsFit() {
        captionsFitInTurn();
        if (QTest::currentTestFailed()) {
            return;
        }
        baseBesideTheAwlBox();
        if (const QString path = qEnvironmentVariable(layoutFileVariable); !path.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
            file.write(layoutOf(*program_).join('\n').toUtf8());
        }
    }

    // At twice the scale (QT_SCALE_FACTOR=2, set before the toolkit starts, so in a run of its
    // own) every caption still fits, and every window keeps its layout: the same places, sizes and
    // fonts in device-independent pixels as at the normal scale.
    void captionsAndLayoutAtDoubleScale() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString layoutFile = folder.filePath("layout.txt");
        runAtDoubleScale("captionsFit", layoutFile);
        if (QTest::currentTestFailed()) {
            return;
        }
        QFile file(layoutFile);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList atDoubleScale = QString::fromUtf8(file.readAll()).split('\n');
        QCOMPARE(atDoubleScale, layoutOf(*program_));
    }

    // The checks of captionsFit in English and in French, the windows mirrored and their texts
    // longer: every caption fits its control and stays within its window, every item its list,
    // and the base stays in sight beside the awl box. Run at the normal scale here and at twice
    // it by captionsInEveryLanguageAtDoubleScale, where it also writes the layout it finds.
    void captionsFitInEveryLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("French") << Language::French;
    }

    void captionsFitInEveryLanguage() {
        QFETCH(Language, language);
        program_->entryWindow().chooseLanguage(language);
        captionsFitInTurn();
        if (QTest::currentTestFailed()) {
            return;
        }
        // The note of the return takes the awl's place once a surplus returned.
        program_->resultsWindow().showReturnLabels();
        captionsFitTheirControls();
        if (QTest::currentTestFailed()) {
            return;
        }
        baseBesideTheAwlBox();
        if (const QString path = qEnvironmentVariable(layoutFileVariable); !path.isEmpty()) {
            QFile file(path + "." + qs(languageRow(language).code));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
            file.write(layoutOf(*program_).join('\n').toUtf8());
        }
    }

    // At twice the scale, in English and in French, every caption still fits and every window
    // keeps the layout it has at the normal scale in that language.
    void captionsInEveryLanguageAtDoubleScale() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString layoutFile = folder.filePath("layout.txt");
        runAtDoubleScale("captionsFitInEveryLanguage", layoutFile);
        if (QTest::currentTestFailed()) {
            return;
        }
        for (const Language language : {Language::English, Language::French}) {
            // The same steps at the normal scale, on a freshly started program.
            program_ = startedProgram();
            program_->entryWindow().chooseLanguage(language);
            captionsFitInTurn();
            QFile file(layoutFile + "." + qs(languageRow(language).code));
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            const QStringList atDoubleScale = QString::fromUtf8(file.readAll()).split('\n');
            QCOMPARE(atDoubleScale, layoutOf(*program_));
        }
    }

    // What a screen reader is told in English and in French: the names and descriptions of the
    // windows' own controls in the language, the classes' names through the calculation's texts.
    void namesInEveryLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");  // empty: the window itself
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const Language en = Language::English;
        const Language fr = Language::French;
        QTest::newRow("title window") << en << "T"
                                      << ""
                                      << "Nasibar, according to Islamic law"
                                      << "";
        QTest::newRow("the opening words")
            << fr << "T"
            << "Label1"
            << "Au nom de Dieu, le Tout Miséricordieux, le Très Miséricordieux"
            << "";
        QTest::newRow("the verse, as written")
            << en << "T"
            << "Picture1" << qs(verseText) << "Sūrat an-Nisāʾ, verse 7";
        QTest::newRow("the scales") << fr << "T"
                                    << "Picture2"
                                    << "Balance"
                                    << "Dessin d'une balance à deux plateaux";
        QTest::newRow("estate box") << en << "E"
                                    << "Text1"
                                    << "Estate"
                                    << "dinars";
        QTest::newRow("the unit, its blanks dropped") << fr << "E"
                                                      << "Label2"
                                                      << "dinars"
                                                      << "";
        QTest::newRow("count label") << fr << "E"
                                     << "Text2Label"
                                     << "Nombre"
                                     << "";
        QTest::newRow("calculate") << en << "E"
                                   << "Command1"
                                   << "Calculate the shares"
                                   << "";
        QTest::newRow("report box") << en << "R"
                                    << "text2"
                                    << "Each heir's share"
                                    << "";
        QTest::newRow("awl box") << fr << "R"
                                 << "Text3"
                                 << "Augmentation (ʿawl)"
                                 << "";
        QTest::newRow("reasons button")
            << en << "R"
            << "Command3"
            << "Why? How it is solved"
            << "The reason for each heir's share and its evidence, and the steps of the working, "
               "in a window beside the results (F1)";
        QTest::newRow("copy button")
            << fr << "R"
            << "Command4"
            << "Copier les résultats"
            << "Copie le cas et son partage dans le presse-papiers, en texte (Ctrl+Maj+C)";
        QTest::newRow("first instruction's number") << en << "I"
                                                    << "Label21"
                                                    << "1"
                                                    << "";
        QTest::newRow("exit confirmation") << fr << "X"
                                           << ""
                                           << "Voulez-vous vraiment quitter le programme ?"
                                           << "";
        QTest::newRow("reasons list")
            << fr << "W"
            << "List1"
            << "La raison de chaque part"
            << "Une ligne par héritier avec la raison de ce qui lui revient, et dessous sa preuve "
               "si la preuve est choisie";
        QTest::newRow("evidence") << en << "W"
                                  << "Check1"
                                  << "Evidence"
                                  << "Shows under each reason its evidence from the Qurʾān, the "
                                     "Sunna or the books of the schools";
    }

    void namesInEveryLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        program_->entryWindow().chooseLanguage(language);
        Form& form = windowOf(*program_, window.at(0));
        QWidget* target = control.isEmpty() ? &form : form.control<QWidget>(control.toStdString());
        QVERIFY(target != nullptr);
        QAccessibleInterface* interface = accessible(target);
        QVERIFY(interface != nullptr);
        QCOMPARE(interface->text(QAccessible::Name), name);
        QCOMPARE(interface->text(QAccessible::Description), description);
    }

    // The two lists of the entry window are announced by their labels and descriptions in the
    // language (the toolkit names a list by the item chosen).
    void choicesNamedInEveryLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("description");
        QTest::newRow("school, English")
            << Language::English << "Combo1"
            << "School"
            << "The school of law under whose rulings the estate is divided";
        QTest::newRow("language, French")
            << Language::French << "Combo2"
            << "Langue"
            << "La langue des fenêtres, des résultats, de la résolution et du document imprimé";
    }

    void choicesNamedInEveryLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, choice);
        QFETCH(QString, label);
        QFETCH(QString, description);
        program_->entryWindow().chooseLanguage(language);
        QAccessibleInterface* interface =
            accessible(program_->entryWindow().control<QComboBox>(choice.toStdString()));
        const auto labels = interface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), label);
        QCOMPARE(interface->text(QAccessible::Description), description);
    }

    // Every class's controls in English and French: the presence control by the class's name in
    // the language, its count box by the language's word for the count and that name.
    void everyClassNamedInEveryLanguage_data() { captionsFitInEveryLanguage_data(); }

    void everyClassNamedInEveryLanguage() {
        QFETCH(Language, language);
        EntryWindow& entry = program_->entryWindow();
        entry.chooseLanguage(language);
        const QString count = language == Language::English ? "Count, %1" : "Nombre, %1";
        for (const HeirKind kind : allHeirKinds) {
            const QString caption = qs(printedCaption(kind, language));
            QCOMPARE(accessible(entry.presenceControl(kind))->text(QAccessible::Name), caption);
            QCOMPARE(entry.presenceControl(kind)->text(), caption);
            if (catalogueRow(kind).hasCountBox()) {
                QCOMPARE(accessible(entry.countBox(kind))->text(QAccessible::Name),
                         count.arg(caption));
            }
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
