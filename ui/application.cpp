#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <clocale>

#include "document/fonts.h"
#include "ui/form.h"
#include "ui/language.h"

namespace nasibar::ui {

QIcon programIcon() {
    // Drawn from the vector file at the sizes window systems ask for, so that no image plug-in
    // is needed at run time.
    QSvgRenderer renderer(QStringLiteral(":/icons/invalid.nasibar.nasibar.svg"));
    QIcon icon;
    if (!renderer.isValid()) {
        return icon;
    }
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void prepareApplication() {
    std::setlocale(LC_NUMERIC, "C");
    document::installFontSubstitutions();
    QApplication::setWindowIcon(programIcon());
    installAccessibleInterfaces();
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    setWindowLanguage(rememberedLanguage());
}

}  // namespace nasibar::ui
