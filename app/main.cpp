// Nasibar: the desktop program.
//
//   nasibar                    opens the title window
//   nasibar --exit-when-shown  opens it, and once it is first painted prints "shown" on standard
//                              output and ends with status 0: how start-up is timed, and how an
//                              installed program is checked without anyone at the screen
#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QObject>
#include <cstdio>

#include "report/number_format.h"
#include "ui/application.h"
#include "ui/program.h"

namespace {

// Ends the program at the first paint of the window it watches.
class ExitWhenShown : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nasibar"));
    // The settings (the school last chosen) in the user's settings folder under the program's
    // name: nasibar/nasibar.conf.
    QApplication::setOrganizationName(QStringLiteral("nasibar"));
    QApplication::setApplicationVersion(QStringLiteral(NASIBAR_VERSION));
    // Ties the windows to the installed desktop entry (its icon and name) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("invalid.nasibar.nasibar"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Nasibar: the shares of the heirs of an estate under Islamic law."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption exitWhenShown(
        QStringLiteral("exit-when-shown"),
        QStringLiteral("Print \"shown\" and exit once the title window is first painted."));
    parser.addOption(exitWhenShown);
    parser.process(application);

    // The regional decimal separator, read before the numeric conventions go back to "C".
    nasibar::NumberFormat format{nasibar::systemDecimalSeparator()};
    nasibar::ui::prepareApplication();
    nasibar::ui::Program program(std::move(format));
    ExitWhenShown watcher;
    if (parser.isSet(exitWhenShown)) {
        program.titleWindow().installEventFilter(&watcher);
    }
    program.start();
    return QApplication::exec();
}
