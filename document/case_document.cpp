#include "document/case_document.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

#include "core/digits.h"
#include "document/division_chart.h"
#include "document/fonts.h"

namespace nasibar::document {

namespace {

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

// The fonts of the windows, by the names the windows give them (fonts.h maps them): the program's
// name in the Naskh of the title window's opening words (the calligraphic font of its name draws
// contextual forms that a PDF cannot map back to their letters, so that the name could not be
// searched, copied or read aloud), the words under it as on the title window, the titles as the
// results window's, the text as its labels'.
constexpr auto nameFont = "Simplified Arabic";
constexpr auto subtitleFont = "Andalus";
constexpr auto titleFont = "Times New Roman";
constexpr auto textFont = "Tahoma";
constexpr auto tableFont = "MS Sans Serif";

const QColor brown(0x80, 0x40, 0x00);      // the program's name on the title window
const QColor green(0x00, 0x80, 0x00);      // the words under it
const QColor paleCyan(0xC0, 0xFF, 0xFF);   // the results window's labels
const QColor paleGreen(0xC0, 0xFF, 0xC0);  // its title
const QColor rule(0x60, 0x60, 0x60);
const QColor reasonGrey(0x40, 0x40, 0x40);  // the reasons under the verdicts

// The resolution of the pages drawn as images for a device that records them.
constexpr qreal recordedDotsPerInch = 200;

constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute;
constexpr Qt::Alignment centre = Qt::AlignHCenter;

// The document written block by block from the top, right to left.
class Writer {
  public:
    explicit Writer(QTextDocument& document) : cursor_(&document) {}

    // The document's lengths (margins, borders, padding) are pixels at 96 to the inch, which its
    // layout scales to the device it is laid out for.
    static qreal millimetres(qreal mm) { return mm * 96 / 25.4; }

    static QTextCharFormat font(const char* family, qreal points, bool bold = false,
                                const QColor& colour = Qt::black) {
        QTextCharFormat format;
        format.setFontFamilies({QString::fromUtf8(family)});
        format.setFontPointSize(points);
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setForeground(colour);
        return format;
    }

    QTextBlockFormat block(Qt::Alignment alignment, qreal above = 0, qreal below = 0) const {
        QTextBlockFormat format;
        format.setLayoutDirection(Qt::RightToLeft);
        format.setAlignment(alignment);
        format.setTopMargin(millimetres(above));
        format.setBottomMargin(millimetres(below));
        return format;
    }

    // A new paragraph; the empty one a table leaves after it is taken rather than a new one made.
    void paragraph(const QTextBlockFormat& format, const QTextCharFormat& characters) {
        if (first_ || cursor_.block().length() <= 1) {
            cursor_.setBlockFormat(format);
            cursor_.setBlockCharFormat(characters);
            cursor_.setCharFormat(characters);
        } else {
            cursor_.insertBlock(format, characters);
        }
        first_ = false;
    }

    void text(const QString& text, const QTextCharFormat& characters) {
        cursor_.insertText(text, characters);
    }

    void line(const QString& words, const QTextBlockFormat& format,
              const QTextCharFormat& characters) {
        paragraph(format, characters);
        text(words, characters);
    }

    // A thin rule across the page after the current paragraph.
    void ruleBelow() {
        QTextBlockFormat format = cursor_.blockFormat();
        format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                           QTextLength(QTextLength::PercentageLength, 100));
        cursor_.setBlockFormat(format);
    }

    void object(int type) {
        QTextCharFormat format;
        format.setObjectType(type);
        cursor_.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }

    // A table across the page whose columns are given, and later filled, from the right: the
    // document's tables set their columns from the left whatever the reading direction.
    QTextTable* table(int rows, QList<qreal> widths, int headerRows, qreal below = 0) {
        std::reverse(widths.begin(), widths.end());
        QTextTableFormat format;
        format.setLayoutDirection(Qt::RightToLeft);
        format.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        QList<QTextLength> constraints;
        for (const qreal width : widths) {
            constraints.append(QTextLength(QTextLength::PercentageLength, width));
        }
        format.setColumnWidthConstraints(constraints);
        format.setBorder(millimetres(0.25));
        format.setBorderBrush(rule);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setCellSpacing(0);
        format.setCellPadding(millimetres(1.2));
        format.setHeaderRowCount(headerRows);
        format.setTopMargin(millimetres(1.5));
        format.setBottomMargin(millimetres(below));
        format.setBorderCollapse(true);
        QTextTable* table = cursor_.insertTable(rows, static_cast<int>(widths.size()), format);
        // Collapsed borders are drawn from the cells' own.
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextTableCellFormat lines = cell.format().toTableCellFormat();
                lines.setBorder(millimetres(0.25));
                lines.setBorderBrush(rule);
                lines.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cell.setFormat(lines);
            }
        }
        cursor_.movePosition(QTextCursor::End);
        first_ = false;
        return table;
    }

    // Columns counted from the right.
    static int visual(const QTextTable& table, int column) { return table.columns() - 1 - column; }

    // Joins `count` cells of a row from `column` leftwards.
    static void join(QTextTable& table, int row, int column, int count) {
        table.mergeCells(row, visual(table, column + count - 1), 1, count);
    }

    // A cell's text; a number (centred) is never broken across lines.
    void cell(QTextTable& table, int row, int column, const QString& words,
              const QTextCharFormat& characters, Qt::Alignment alignment,
              const QColor& back = QColor()) {
        QTextTableCell cell = table.cellAt(row, visual(table, column));
        if (back.isValid()) {
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            format.setBackground(back);
            cell.setFormat(format);
        }
        QTextCursor inside = cell.firstCursorPosition();
        QTextBlockFormat format = block(alignment | Qt::AlignVCenter);
        format.setNonBreakableLines(alignment == centre);
        inside.setBlockFormat(format);
        inside.insertText(words, characters);
    }

    // A further paragraph at the end of a cell, below its text.
    void cellParagraph(QTextTable& table, int row, int column, const QString& words,
                       const QTextCharFormat& characters, Qt::Alignment alignment) {
        QTextCursor inside = table.cellAt(row, visual(table, column)).lastCursorPosition();
        inside.insertBlock(block(alignment, 0.6), characters);
        inside.insertText(words, characters);
    }

  private:
    QTextCursor cursor_;
    bool first_ = true;
};

// The date and time in Arabic words, with the same digits as the document's figures (the Arabic
// locale writes Arabic-Indic digits).
QString printedOn(const QDateTime& at) {
    const QLocale arabic(QLocale::Arabic);
    const QString text = arabic.toString(at.date(), QLocale::LongFormat) + QStringLiteral("، ") +
                         arabic.toString(at.time(), QLocale::ShortFormat);
    return QString::fromStdString(westernDigits(text.toStdString()));
}

void writeHeading(Writer& out, const PrintedCase& printed, const QDateTime& printedAt) {
    out.line(qtext(printed.programName), out.block(centre),
             Writer::font(nameFont, 30, true, brown));
    out.line(qtext(printed.subtitle), out.block(centre),
             Writer::font(subtitleFont, 16, false, green));
    out.line(qtext(printed.printedOnLabel) + QChar(u' ') + printedOn(printedAt),
             out.block(centre, 1.5, 1), Writer::font(textFont, 9, false, QColor(0x40, 0x40, 0x40)));
    out.ruleBelow();
}

void writeTitle(Writer& out, const std::string& title) {
    out.line(qtext(title), out.block(right, 4, 1), Writer::font(titleFont, 14, true));
}

void writeCase(Writer& out, const PrintedCase& printed) {
    writeTitle(out, printed.caseTitle);
    const QTextCharFormat label = Writer::font(textFont, 11, true);
    const QTextCharFormat plain = Writer::font(textFont, 11);
    // The school first: every figure below is its.
    out.paragraph(out.block(right, 0, 0.5), plain);
    out.text(qtext(printed.schoolLabel), label);
    out.text(QChar(u' ') + qtext(printed.school), plain);
    out.paragraph(out.block(right, 0, 0.5), plain);
    out.text(qtext(printed.estateLabel), label);
    out.text(QChar(u' ') + qtext(printed.estate) + QChar(u' ') + qtext(printed.unit), plain);
    out.paragraph(out.block(right), plain);
    out.text(qtext(printed.heirsLabel), label);
    QString heirs;
    for (const PrintedHeir& heir : printed.heirs) {
        heirs += (heirs.isEmpty() ? QStringLiteral(" ") : QStringLiteral("، ")) +
                 qtext(heir.caption) + QStringLiteral(" (") + qtext(heir.count) + QChar(u')');
    }
    out.text(heirs, plain);
}

void writeChart(Writer& out, const PrintedCase& printed) {
    writeTitle(out, printed.chartTitle);
    out.paragraph(out.block(right, 1, 0), Writer::font(textFont, 9));
    out.object(DivisionChart::objectType);
}

void writeResults(Writer& out, const PrintedCase& printed) {
    writeTitle(out, printed.resultsTitle);
    const QList<qreal> widths{13, 5, 30, 8, 11, 16, 17};
    QTextTable* table = out.table(static_cast<int>(printed.lines.size()) + 1, widths, 1);
    const QTextCharFormat heading = Writer::font(tableFont, 10, true);
    for (int column = 0; column < static_cast<int>(printed.columns.size()); ++column) {
        out.cell(*table, 0, column, qtext(printed.columns[static_cast<std::size_t>(column)]),
                 heading, centre, paleCyan);
    }
    const QTextCharFormat plain = Writer::font(tableFont, 10);
    const QTextCharFormat reason = Writer::font(textFont, 8, false, reasonGrey);
    int row = 1;
    for (const PrintedLine& line : printed.lines) {
        // Every row names its heir and count, the rows of an excluded heir and of a sole heir
        // too; the public treasury is no class of persons, and its row has no count. A verdict
        // row has no shares; a sole heir's has the whole estate as its amount.
        out.cell(*table, row, 0, qtext(line.heir), plain, right);
        out.cell(*table, row, 1, line.kind ? qtext(line.count) : QString(), plain, centre);
        out.cell(*table, row, 2, qtext(line.verdict), plain, right);
        // The reason under the verdict; where the line speaks for more than one class, each
        // class's reason after its name.
        for (const PrintedReason& why : line.reasons) {
            const QString named =
                line.reasons.size() > 1 ? qtext(why.heir) + QStringLiteral(": ") : QString();
            out.cellParagraph(*table, row, 2, named + qtext(why.text), reason, right);
        }
        out.cell(*table, row, 3, qtext(line.shares), plain, centre);
        out.cell(*table, row, 4,
                 line.percentage.empty() ? QString() : qtext(line.percentage) + QChar(u'%'), plain,
                 centre);
        out.cell(*table, row, 5, qtext(line.amount), plain, centre);
        out.cell(*table, row, 6, line.kind ? qtext(line.amountPerPerson) : QString(), plain,
                 centre);
        ++row;
    }
}

// The base and the awl notice read as one phrase, as beside each other in the results window;
// the sum of the amounts beside the estate.
void writeTotals(Writer& out, const PrintedCase& printed) {
    const bool withBase = !printed.base.empty() || !printed.awlNotice.empty();
    const int rows = withBase ? 2 : 1;
    QTextTable* table = out.table(rows, {20, 30, 20, 30}, 0, 4);
    const QTextCharFormat label = Writer::font(tableFont, 10, true);
    const QTextCharFormat plain = Writer::font(tableFont, 10);
    const QString unit = QChar(u' ') + qtext(printed.unit);
    int row = 0;
    if (withBase) {
        QString phrase = qtext(printed.base);
        if (!printed.awlNotice.empty()) {
            phrase +=
                (phrase.isEmpty() ? QString() : QStringLiteral(" ")) + qtext(printed.awlNotice);
        }
        out.cell(*table, row, 0, qtext(printed.baseLabel), label, right, paleCyan);
        Writer::join(*table, row, 1, 3);
        out.cell(*table, row, 1, phrase, plain, right);
        ++row;
    }
    int column = 0;
    if (!printed.amountsSum.empty()) {
        out.cell(*table, row, 0, qtext(printed.amountsSumLabel), label, right, paleCyan);
        out.cell(*table, row, 1, qtext(printed.amountsSum) + unit, plain, right);
        column = 2;
    } else {
        Writer::join(*table, row, 1, 3);
    }
    std::string estateLabel = printed.estateLabel;
    if (!estateLabel.empty() && estateLabel.back() == ':') {
        estateLabel.pop_back();
    }
    out.cell(*table, row, column, qtext(estateLabel), label, right, paleCyan);
    out.cell(*table, row, column + 1, qtext(printed.estate) + unit, plain, right);
}

void writeNotes(Writer& out, const PrintedCase& printed) {
    const QTextCharFormat plain = Writer::font(textFont, 9);
    for (const std::string& note : printed.notes) {
        out.line(QStringLiteral("* ") + qtext(note), out.block(right, 0, 0.8), plain);
    }
}

// The working, one numbered step a paragraph.
void writeWorking(Writer& out, const PrintedCase& printed) {
    writeTitle(out, printed.workingTitle);
    const QTextCharFormat plain = Writer::font(textFont, 9);
    int number = 0;
    for (const std::string& step : printed.working) {
        out.line(QString::number(++number) + QStringLiteral(". ") + qtext(step),
                 out.block(right, 0, 0.5), plain);
    }
}

// Each evidence once, after the names of the classes it is for.
void writeEvidence(Writer& out, const PrintedCase& printed) {
    writeTitle(out, printed.evidenceTitle);
    const QTextCharFormat label = Writer::font(textFont, 8, true);
    const QTextCharFormat plain = Writer::font(textFont, 8);
    for (const PrintedEvidence& evidence : printed.evidence) {
        out.paragraph(out.block(right, 0, 0.5), plain);
        out.text(qtext(evidence.heirs) + QStringLiteral(": "), label);
        out.text(qtext(evidence.text), plain);
    }
}

}  // namespace

QPageLayout documentPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

bool paintCaseDocument(QPagedPaintDevice& device, const PrintedCase& printed,
                       const QDateTime& printedAt) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // Laid out in the device's own units, so that what the preview shows is what is printed.
    const QSizeF page(device.width(), device.height());
    const qreal dotsPerInch = device.logicalDpiY();
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    document.setPageSize(page);
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    document.setDefaultTextOption(option);
    DivisionChart chart(printed, page.width(), dotsPerInch);
    document.documentLayout()->registerHandler(DivisionChart::objectType, &chart);

    Writer out(document);
    writeHeading(out, printed, printedAt);
    writeCase(out, printed);
    if (!printed.chart.empty()) {
        writeChart(out, printed);
    }
    writeResults(out, printed);
    writeTotals(out, printed);
    writeNotes(out, printed);
    if (!printed.working.empty()) {
        writeWorking(out, printed);
    }
    if (!printed.evidence.empty()) {
        writeEvidence(out, printed);
    }

    const auto drawPage = [&](QPainter& on, int index) {
        const QRectF shown(0, index * page.height(), page.width(), page.height());
        on.save();
        on.translate(0, -shown.top());
        // The layout draws every block that reaches into the page whole: a block that a page
        // break splits would show its next page's lines below this page's foot too.
        on.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&on, context);
        on.restore();
    };
    // A device that records its pages as pictures (the print preview does) plays their text back
    // from left to right, which sets the blanks and marks at the ends of a right-to-left run on its
    // wrong side: there each page is drawn as an image of itself, laid out as on the device.
    const bool recorded =
        device.paintEngine() != nullptr && device.paintEngine()->type() == QPaintEngine::Picture;
    const int pages = document.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0) {
            device.newPage();
        }
        if (!recorded) {
            drawPage(painter, index);
            continue;
        }
        const qreal scale = recordedDotsPerInch / dotsPerInch;
        QImage image((page * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter onImage(&image);
        onImage.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        onImage.scale(scale, scale);
        drawPage(onImage, index);
        onImage.end();
        painter.drawImage(QRectF(QPointF(0, 0), page), image);
    }
    return painter.end();
}

bool writeCasePdf(const PrintedCase& printed, const QDateTime& printedAt, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageLayout(documentPageLayout());
    writer.setTitle(qtext(printed.programName) + QStringLiteral(" — ") +
                    qtext(printed.resultsTitle));
    writer.setCreator(QStringLiteral("Nasibar"));
    return paintCaseDocument(writer, printed, printedAt);
}

bool writeCasePdf(const CaseInput& input, const NumberFormat& format, const std::string& path) {
    const PrintedCase printed = printedCase(input, format);
    if (printed.message) {
        return false;
    }
    installFontSubstitutions();
    return writeCasePdf(printed, QDateTime::currentDateTime(), QString::fromStdString(path));
}

}  // namespace nasibar::document
