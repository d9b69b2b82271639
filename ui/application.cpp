#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTranslator>
#include <clocale>

#include "document/fonts.h"
#include "ui/form.h"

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

void installArabicTranslation() {
    // The toolkit's own texts (the message boxes' OK, the boxes' context menus) in Arabic, like
    // the rest of the program; where the translation is not installed they stay as they are.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

void prepareApplication() {
    std::setlocale(LC_NUMERIC, "C");
    document::installFontSubstitutions();
    QApplication::setWindowIcon(programIcon());
    installArabicTranslation();
    installAccessibleInterfaces();
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    QApplication::setFont(font);
}

}  // namespace nasibar::ui
