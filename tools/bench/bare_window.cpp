// The smallest Qt Widgets program, to set nasibar's start-up against: one empty window of the
// toolkit's default size, and the same --exit-when-shown as nasibar ("shown" on standard output
// and status 0 at the window's first paint).
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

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
    QWidget window;
    ExitWhenShown watcher;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-when-shown") == 0) {
            window.installEventFilter(&watcher);
        }
    }
    window.show();
    return QApplication::exec();
}
