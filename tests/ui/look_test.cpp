// What a user notices of the windows before using them: where each appears (the reasons and the
// working beside the results), the program's icon, and the flat colours of the buttons with their
// focus band.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "ui/application.h"
#include "ui/message_sink.h"
#include "ui/program.h"
#include "ui_test_support.h"

using namespace nasibar;
using namespace nasibar::ui;
using namespace nasibar::ui::testing;

namespace {

QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Where a window stands the moment it is shown, before the window system could move it.
class ShownAt final : public QObject {
  public:
    explicit ShownAt(QWidget& window) : window_(window) { window.installEventFilter(this); }

    std::optional<QRect> geometry;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && !geometry) {
            geometry = window_.geometry();
        }
        return false;
    }

  private:
    QWidget& window_;
};

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool centredOn(const QRect& window, QPoint centre) {
    return (window.center() - centre).manhattanLength() <= 1;
}

bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The contrast of two colours by their relative luminance, as the guidelines on accessible
// contrast measure it.
double contrastOf(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A widget as painted at a scale of the screen.
QImage paintedAt(QWidget& widget, int scale) {
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<StartedProgram> started_;

    Program& program() { return started_->program; }

    // Opens the window of `letter` the way a user reaches it, and makes it the active one.
    Form& reach(QChar letter) {
        if (letter != u'T') {
            program().enter();
        }
        if (letter == u'I') {
            program().showInstructions();
        } else if (letter == u'X') {
            program().askExit();
        } else if (letter == u'R' || letter == u'W') {
            typeCase(program().entryWindow(), caseOf({"Husband", "FullSister=2"}, "600"));
            program().entryWindow().calculate();
        }
        if (letter == u'W') {
            program().resultsWindow().openWhy();
        }
        Form& window = windowOf(program(), letter);
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        return window;
    }

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() { started_ = std::make_unique<StartedProgram>(); }
    void cleanup() { started_.reset(); }

    // The title window appears centred on the screen; a window that takes another's place
    // appears where that one stood, from the moment it is shown; the windows opened beside the
    // entry window appear centred on the screen.
    void windowsAppearWhereTheyStay() {
        Form& title = program().titleWindow();
        QVERIFY2(centredOn(title.geometry(), screenArea().center()),
                 qPrintable(describe(title.geometry()) + " on " + describe(screenArea())));

        // The user moves the title window; the entry window takes its place there.
        title.move(screenArea().topLeft());
        const QRect titleAt = title.geometry();
        Form& entry = program().entryWindow();
        ShownAt entryShown(entry);
        program().enter();
        QVERIFY(entryShown.geometry);
        QVERIFY2(centredOn(*entryShown.geometry, titleAt.center()),
                 qPrintable(describe(*entryShown.geometry) + " for " + describe(titleAt)));
        QCOMPARE(entry.geometry(), *entryShown.geometry);

        program().showInstructions();
        QVERIFY(centredOn(program().instructionsWindow().geometry(), screenArea().center()));
        program().askExit();
        QVERIFY(centredOn(program().exitWindow().geometry(), screenArea().center()));
        program().cancelExit();
        program().backFromInstructions();

        // The results in the entry window's place, and the entry window back in theirs.
        typeCase(program().entryWindow(), caseOf({"Husband", "FullSister=2"}, "600"));
        QVERIFY(program().entryWindow().calculate());
        const QRect results = program().resultsWindow().geometry();
        QVERIFY2(centredOn(results, entry.geometry().center()), qPrintable(describe(results)));
        QVERIFY(screenArea().contains(results));
        program().backFromResults();
        QVERIFY(centredOn(entry.geometry(), results.center()));
        QVERIFY(started_->messages.messages.empty());
    }

    // The reasons and the working stand beside the results, at their left where the screen has
    // room, else at their right, tops level and frames apart; on a screen too narrow for both,
    // over the results, centred and within the screen. The window opened from the results of
    // this screen keeps within it.
    void reasonsBesideTheResults_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("results");  // the inside; the frame is 4 pixels round, 30 above
        QTest::addColumn<QRect>("expected");
        const QSize size(700, 500);
        QTest::newRow("room at the left") << QRect(0, 0, 1920, 1040) << QRect(1000, 200, 700, 500)
                                          << QRect(QPoint(1000 - 4 - 8 - 4 - 700, 200), size);
        QTest::newRow("room at the right only")
            << QRect(0, 0, 1920, 1040) << QRect(300, 200, 700, 500)
            << QRect(QPoint(300 + 700 + 4 + 8 + 4, 200), size);
        QTest::newRow("exactly room at the left")
            << QRect(100, 0, 1820, 1040) << QRect(100 + 4 + 700 + 4 + 8 + 4, 50, 700, 500)
            << QRect(QPoint(104, 50), size);
        QTest::newRow("room for neither: over the results")
            << QRect(0, 0, 1366, 728) << QRect(330, 100, 700, 500) << QRect(QPoint(330, 100), size);
        QTest::newRow("over the results, kept within the screen")
            << QRect(0, 0, 800, 600) << QRect(-50, 300, 700, 500) << QRect(QPoint(0, 100), size);
    }

    void reasonsBesideTheResults() {
        QFETCH(QRect, area);
        QFETCH(QRect, results);
        QFETCH(QRect, expected);
        const QRect frame = results.adjusted(-4, -30, 4, 4);
        QCOMPARE(placeBeside(area, results, frame, expected.size()), expected);

        program().enter();
        typeCase(program().entryWindow(), caseOf({"Husband", "FullSister=2"}, "600"));
        QVERIFY(program().entryWindow().calculate());
        WhyWindow* why = program().resultsWindow().openWhy();
        QVERIFY(why != nullptr);
        QVERIFY2(screenArea().contains(why->geometry()), qPrintable(describe(why->geometry())));
    }

    // The program's icon, drawn from its desktop entry's icon file: the scales in gold on a
    // green tile; every window has it.
    void programIcon() {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(64).toImage();
        QCOMPARE(image.size(), QSize(64, 64));
        QVERIFY(near(image.pixelColor(31, 32), QColor(0xf3, 0xc6, 0x5b), 8));  // the pole
        QVERIFY(near(image.pixelColor(32, 56), QColor(0x1d, 0x6b, 0x58), 8));  // the tile
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);                           // round corners
        program().enter();
        for (QWidget* window : {static_cast<QWidget*>(&program().titleWindow()),
                                static_cast<QWidget*>(&program().entryWindow()),
                                static_cast<QWidget*>(&program().resultsWindow()),
                                static_cast<QWidget*>(&program().instructionsWindow()),
                                static_cast<QWidget*>(&program().exitWindow())}) {
            QVERIFY(!window->windowIcon().isNull());
            QCOMPARE(window->windowIcon().cacheKey(), icon.cacheKey());
        }
    }

    // Every check box, option button and the report box shows the focus as a band round its
    // inside, whole on its four sides, at least 3:1 against what is there without the focus, at
    // the scales 1 and 2 of the screen.
    void focusIsMarked() {
        Form& entry = reach(u'E');
        std::vector<QWidget*> marked;
        for (QAbstractButton* button : entry.findChildren<QAbstractButton*>()) {
            if (qobject_cast<QPushButton*>(button) == nullptr) {
                marked.push_back(button);
            }
        }
        QCOMPARE(marked.size(), std::size_t(heirKindCount));
        Form& results = reach(u'R');
        auto* report = results.control<QPlainTextEdit>("text2");
        marked.push_back(report);
        for (QWidget* control : marked) {
            QWidget* painted = control == report ? report->viewport() : control;
            for (const int scale : {1, 2}) {
                control->window()->activateWindow();
                QApplication::setActiveWindow(control->window());
                control->clearFocus();
                const QImage plain = paintedAt(*painted, scale);
                control->setFocus(Qt::TabFocusReason);
                QVERIFY(control->hasFocus());
                const QImage focused = paintedAt(*painted, scale);
                const int w = plain.width();
                const int h = plain.height();
                // The band's depth in the image's pixels, at the middle of each side.
                for (int depth = 0; depth < 2 * scale; ++depth) {
                    for (const QPoint at : {QPoint(w / 2, depth), QPoint(w / 2, h - 1 - depth),
                                            QPoint(depth, h / 2), QPoint(w - 1 - depth, h / 2)}) {
                        const double ratio =
                            contrastOf(focused.pixelColor(at), plain.pixelColor(at));
                        QVERIFY2(ratio >= 3.0,
                                 qPrintable(QStringLiteral("%1 at scale %2, %3,%4: %5")
                                                .arg(control->objectName())
                                                .arg(scale)
                                                .arg(at.x())
                                                .arg(at.y())
                                                .arg(ratio)));
                    }
                }
            }
        }
    }

    // Each button, the message box's too, is drawn flat in its table's colour, within a dark
    // border; with the focus, a band of the highlight colour inside the border.
    void buttonsAreFlat_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("colour");  // invalid: the palette's button colour
        const QColor entry(255, 224, 192);
        const QColor grey(224, 224, 224);
        for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
            QTest::addRow("entry %s", name) << "E" << name << entry;
        }
        QTest::newRow("exit yes") << "X"
                                  << "Command1" << grey;
        QTest::newRow("exit no") << "X"
                                 << "Command2" << grey;
        QTest::newRow("instructions") << "I"
                                      << "Command1" << grey;
        QTest::newRow("title") << "T"
                               << "Command1" << QColor();
        QTest::newRow("results back") << "R"
                                      << "Command1" << QColor();
        QTest::newRow("results print") << "R"
                                       << "Command2" << QColor();
        QTest::newRow("results reasons") << "R"
                                         << "Command3" << QColor();
        QTest::newRow("back from the reasons") << "W"
                                               << "Command1" << QColor();
        QTest::newRow("the message box's OK") << "M"
                                              << "OK" << QColor();
    }

    void buttonsAreFlat() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QColor, colour);
        std::unique_ptr<QMessageBox> box;
        QPushButton* target = nullptr;
        if (window == "M") {
            box.reset(makeMessageBox(QStringLiteral("رسالة")));
            box->show();
            box->activateWindow();
            QApplication::setActiveWindow(box.get());
            target = qobject_cast<QPushButton*>(box->button(QMessageBox::Ok));
        } else {
            target = reach(window.at(0)).control<QPushButton>(button.toStdString());
        }
        QVERIFY(target != nullptr);
        const QPalette& palette = target->palette();
        const QColor face = colour.isValid() ? colour : palette.color(QPalette::Button);
        QCOMPARE(palette.color(QPalette::Button), face);
        target->clearFocus();
        const QImage plain = target->grab().toImage();
        const int w = plain.width();
        const int h = plain.height();
        // Away from the caption, which stands in the middle: the same colour at every corner.
        for (const QPoint at : {QPoint(4, 4), QPoint(w - 5, 4), QPoint(4, h - 5),
                                QPoint(w - 5, h - 5), QPoint(1, h / 2), QPoint(w - 2, h / 2)}) {
            QCOMPARE(plain.pixelColor(at).rgb(), face.rgb());
        }
        QCOMPARE(plain.pixelColor(0, h / 2).rgb(), palette.color(QPalette::Dark).rgb());

        target->setFocus(Qt::TabFocusReason);
        QVERIFY(target->hasFocus());
        const QImage focused = target->grab().toImage();
        for (const QPoint at :
             {QPoint(1, h / 2), QPoint(2, h / 2), QPoint(w / 2, 1), QPoint(w / 2, h - 2)}) {
            QCOMPARE(focused.pixelColor(at).rgb(), palette.color(QPalette::Highlight).rgb());
        }
        QCOMPARE(focused.pixelColor(4, 4).rgb(), face.rgb());
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
