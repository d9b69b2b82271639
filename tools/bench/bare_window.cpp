// The smallest Qt Widgets program, to set nasibar's start-up against: one empty window of the
// toolkit's default size, and the same --exit-when-shown as nasibar ("shown" on standard output
// and status 0 at the window's first paint). With --with-label the window holds one label of
// Arabic text in the toolkit's default font: what the first text of any program costs (the font
// database, one font and its fallbacks).
#include <QApplication>
#include <QEvent>
#include <QLabel>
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
    QLabel* label = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-when-shown") == 0) {
            window.installEventFilter(&watcher);
        } else if (std::strcmp(argv[i], "--with-label") == 0 && label == nullptr) {
            label = new QLabel(QString::fromUtf8("نصيبار"), &window);
        }
    }
    window.show();
    return QApplication::exec();
}
