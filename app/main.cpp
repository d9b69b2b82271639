// Nasibar: the desktop program.
#include <QApplication>

#include "report/number_format.h"
#include "ui/application.h"
#include "ui/program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The regional decimal separator, read before the numeric conventions go back to "C".
    nasibar::NumberFormat format{nasibar::systemDecimalSeparator()};
    nasibar::ui::prepareApplication();
    nasibar::ui::Program program(std::move(format));
    program.start();
    return QApplication::exec();
}
