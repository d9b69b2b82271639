#include "document/case_document.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QFontMetricsF>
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

constexpr Qt::Alignment centre = Qt::AlignHCenter;

// The document written block by block from the top, in the reading direction of its language:
// right to left in Arabic, left to right in English and French.
class Writer {
  public:
    // `lineWidth`: the width of the page's lines, in millimetres.
    Writer(QTextDocument& document, Language language, qreal lineWidth)
        : cursor_(&document),
          language_(language),
          direction_(languageRow(language).rightToLeft ? Qt::RightToLeft : Qt::LeftToRight),
          lineWidth_(lineWidth) {}

    // The edge where the lines start.
    Qt::Alignment start() const {
        return (direction_ == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    }

    // The document's lengths (margins, borders, padding) are pixels at 96 to the inch, which its
    // layout scales to the device it is laid out for.
    static qreal millimetres(qreal mm) { return mm * 96 / 25.4; }

    // A font of the windows by the name they give it, in the document's language: with the Latin
    // face beside it in English and French (fonts.h).
    QTextCharFormat font(const char* family, qreal points, bool bold = false,
                         const QColor& colour = Qt::black) const {
        QTextCharFormat format;
        format.setFontFamilies(fontFamilies(QString::fromUtf8(family), language_));
        format.setFontPointSize(points);
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setForeground(colour);
        return format;
    }

    QTextBlockFormat block(Qt::Alignment alignment, qreal above = 0, qreal below = 0) const {
        QTextBlockFormat format;
        format.setLayoutDirection(direction_);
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

    // A table across the page whose columns are given, and later filled, from the start of the
    // lines: the document's tables set their columns from the left whatever the reading
    // direction.
    QTextTable* table(int rows, QList<qreal> widths, int headerRows, qreal below = 0) {
        if (direction_ == Qt::RightToLeft) {
            std::reverse(widths.begin(), widths.end());
        }
        QTextTableFormat format;
        format.setLayoutDirection(direction_);
        format.setAlignment(start());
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

    // Columns counted from the start of the lines.
    int visual(const QTextTable& table, int column) const {
        return direction_ == Qt::RightToLeft ? table.columns() - 1 - column : column;
    }

    // Joins `count` cells of a row from `column` on, in the reading direction.
    void join(QTextTable& table, int row, int column, int count) const {
        table.mergeCells(row, std::min(visual(table, column), visual(table, column + count - 1)), 1,
                         count);
    }

    // A cell's text; a number (centred) is never broken across lines, a heading (`wraps`) may be
    // at its blanks.
    void cell(QTextTable& table, int row, int column, const QString& words,
              const QTextCharFormat& characters, Qt::Alignment alignment,
              const QColor& back = QColor(), bool wraps = false) {
        QTextTableCell cell = table.cellAt(row, visual(table, column));
        if (back.isValid()) {
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            format.setBackground(back);
            cell.setFormat(format);
        }
        QTextCursor inside = cell.firstCursorPosition();
        QTextBlockFormat format = block(alignment | Qt::AlignVCenter);
        format.setNonBreakableLines(alignment == centre && !wraps);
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

    Language language() const { return language_; }
    qreal lineWidth() const { return lineWidth_; }

  private:
    QTextCursor cursor_;
    Language language_;
    Qt::LayoutDirection direction_;
    qreal lineWidth_;
    bool first_ = true;
};

// The date and time in the words of the document's language, with the same digits as the
// document's figures (the Arabic locale writes Arabic-Indic digits).
QString printedOn(const QDateTime& at, Language language, const std::string& separator) {
    const QLocale locale(language == Language::English  ? QLocale::English
                         : language == Language::French ? QLocale::French
                                                        : QLocale::Arabic);
    const QString text = locale.toString(at.date(), QLocale::LongFormat) + qtext(separator) +
                         locale.toString(at.time(), QLocale::ShortFormat);
    return QString::fromStdString(westernDigits(text.toStdString()));
}

void writeHeading(Writer& out, const PrintedCase& printed, const QDateTime& printedAt) {
    out.line(qtext(printed.programName), out.block(centre), out.font(nameFont, 30, true, brown));
    out.line(qtext(printed.subtitle), out.block(centre), out.font(subtitleFont, 16, false, green));
    out.line(qtext(printed.printedOnLabel) + QChar(u' ') +
                 printedOn(printedAt, out.language(), printed.listSeparator),
             out.block(centre, 1.5, 1), out.font(textFont, 9, false, QColor(0x40, 0x40, 0x40)));
    out.ruleBelow();
}

void writeTitle(Writer& out, const std::string& title) {
    out.line(qtext(title), out.block(out.start(), 4, 1), out.font(titleFont, 14, true));
}

void writeCase(Writer& out, const PrintedCase& printed) {
    writeTitle(out, printed.caseTitle);
    const QTextCharFormat label = out.font(textFont, 11, true);
    const QTextCharFormat plain = out.font(textFont, 11);
    // The school first: every figure below is its.
    out.paragraph(out.block(out.start(), 0, 0.5), plain);
    out.text(qtext(printed.schoolLabel), label);
    out.text(QChar(u' ') + qtext(printed.school), plain);
    out.paragraph(out.block(out.start(), 0, 0.5), plain);
    out.text(qtext(printed.estateLabel), label);
    out.text(QChar(u' ') + qtext(printed.estate) + QChar(u' ') + qtext(printed.unit), plain);
    out.paragraph(out.block(out.start()), plain);
    out.text(qtext(printed.heirsLabel), label);
    QString heirs;
    for (const PrintedHeir& heir : printed.heirs) {
        heirs += (heirs.isEmpty() ? QStringLiteral(" ") : qtext(printed.listSeparator)) +
                 qtext(heir.caption) + QStringLiteral(" (") + qtext(heir.count) + QChar(u')');
    }
    out.text(heirs, plain);
}

void writeChart(Writer& out, const PrintedCase& printed) {
    writeTitle(out, printed.chartTitle);
    out.paragraph(out.block(out.start(), 1, 0), out.font(textFont, 9));
    out.object(DivisionChart::objectType);
}

// The widths of the table's columns, in percent of the line, as they were drawn for the Arabic
// headings, each on one line.
const QList<qreal> drawnWidths{13, 5, 30, 8, 11, 16, 17};

// The widths for headings that may take more than one line (`lineWidth`: the line's width in
// millimetres): each column widened where the longest word of its heading would not fit it (a word
// cannot be broken), the verdict's column giving up the room.
QList<qreal> columnWidths(const std::vector<std::string>& headings, const QTextCharFormat& font,
                          qreal lineWidth) {
    QList<qreal> widths = drawnWidths;
    constexpr int verdict = 2;
    // Measured at 96 dots to the inch, as the document's own lengths are.
    QImage measure(1, 1, QImage::Format_RGB32);
    measure.setDotsPerMeterX(3780);
    measure.setDotsPerMeterY(3780);
    const QFontMetricsF metrics(font.font(), &measure);
    // Each side's padding and border, with a little to spare for the device's own metrics.
    const qreal cellRoom = 2 * (1.2 + 0.25) + 1;
    for (int column = 0; column < widths.size() && column < static_cast<int>(headings.size());
         ++column) {
        if (column == verdict) {
            continue;
        }
        qreal widest = 0;
        for (const QString& word :
             qtext(headings[static_cast<std::size_t>(column)]).split(u' ', Qt::SkipEmptyParts)) {
            widest = std::max(widest, metrics.horizontalAdvance(word) * 25.4 / 96);
        }
        const qreal needed = (widest + cellRoom) / lineWidth * 100;
        if (needed > widths[column]) {
            widths[verdict] -= needed - widths[column];
            widths[column] = needed;
        }
    }
    return widths;
}

void writeResults(Writer& out, const PrintedCase& printed) {
    writeTitle(out, printed.resultsTitle);
    const QTextCharFormat heading = out.font(tableFont, 10, true);
    // The Arabic headings are single short words and keep their one line; those of English and
    // French run to several longer words, and take as many lines as they need.
    const bool wrapped = out.language() != Language::Arabic;
    const QList<qreal> widths =
        wrapped ? columnWidths(printed.columns, heading, out.lineWidth()) : drawnWidths;
    QTextTable* table = out.table(static_cast<int>(printed.lines.size()) + 1, widths, 1);
    for (int column = 0; column < static_cast<int>(printed.columns.size()); ++column) {
        out.cell(*table, 0, column, qtext(printed.columns[static_cast<std::size_t>(column)]),
                 heading, centre, paleCyan, wrapped);
    }
    const QTextCharFormat plain = out.font(tableFont, 10);
    const QTextCharFormat reason = out.font(textFont, 8, false, reasonGrey);
    int row = 1;
    for (const PrintedLine& line : printed.lines) {
        // Every row names its heir and count, the rows of an excluded heir and of a sole heir
        // too; the public treasury is no class of persons, and its row has no count. A verdict
        // row has no shares; a sole heir's has the whole estate as its amount.
        out.cell(*table, row, 0, qtext(line.heir), plain, out.start());
        out.cell(*table, row, 1, line.kind ? qtext(line.count) : QString(), plain, centre);
        out.cell(*table, row, 2, qtext(line.verdict), plain, out.start());
        // The reason under the verdict; where the line speaks for more than one class, each
        // class's reason after its name.
        for (const PrintedReason& why : line.reasons) {
            const QString named =
                line.reasons.size() > 1 ? qtext(why.heir) + QStringLiteral(": ") : QString();
            out.cellParagraph(*table, row, 2, named + qtext(why.text), reason, out.start());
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
    const QTextCharFormat label = out.font(tableFont, 10, true);
    const QTextCharFormat plain = out.font(tableFont, 10);
    const QString unit = QChar(u' ') + qtext(printed.unit);
    int row = 0;
    if (withBase) {
        QString phrase = qtext(printed.base);
        if (!printed.awlNotice.empty()) {
            phrase +=
                (phrase.isEmpty() ? QString() : QStringLiteral(" ")) + qtext(printed.awlNotice);
        }
        out.cell(*table, row, 0, qtext(printed.baseLabel), label, out.start(), paleCyan);
        out.join(*table, row, 1, 3);
        out.cell(*table, row, 1, phrase, plain, out.start());
        ++row;
    }
    int column = 0;
    if (!printed.amountsSum.empty()) {
        out.cell(*table, row, 0, qtext(printed.amountsSumLabel), label, out.start(), paleCyan);
        out.cell(*table, row, 1, qtext(printed.amountsSum) + unit, plain, out.start());
        column = 2;
    } else {
        out.join(*table, row, 1, 3);
    }
    // The estate's label without its colon (and the blank that French writes before it).
    std::string estateLabel = printed.estateLabel;
    if (!estateLabel.empty() && estateLabel.back() == ':') {
        estateLabel.pop_back();
    }
    while (!estateLabel.empty() && estateLabel.back() == ' ') {
        estateLabel.pop_back();
    }
    out.cell(*table, row, column, qtext(estateLabel), label, out.start(), paleCyan);
    out.cell(*table, row, column + 1, qtext(printed.estate) + unit, plain, out.start());
}

void writeNotes(Writer& out, const PrintedCase& printed) {
    const QTextCharFormat plain = out.font(textFont, 9);
    for (const std::string& note : printed.notes) {
        out.line(QStringLiteral("* ") + qtext(note), out.block(out.start(), 0, 0.8), plain);
    }
}

// The working, one numbered step a paragraph.
void writeWorking(Writer& out, const PrintedCase& printed) {
    writeTitle(out, printed.workingTitle);
    const QTextCharFormat plain = out.font(textFont, 9);
    int number = 0;
    for (const std::string& step : printed.working) {
        out.line(QString::number(++number) + QStringLiteral(". ") + qtext(step),
                 out.block(out.start(), 0, 0.5), plain);
    }
}

// Each evidence once, after the names of the classes it is for.
void writeEvidence(Writer& out, const PrintedCase& printed) {
    writeTitle(out, printed.evidenceTitle);
    const QTextCharFormat label = out.font(textFont, 8, true);
    const QTextCharFormat plain = out.font(textFont, 8);
    for (const PrintedEvidence& evidence : printed.evidence) {
        out.paragraph(out.block(out.start(), 0, 0.5), plain);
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
                       const QDateTime& printedAt, Language language) {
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
    option.setTextDirection(languageRow(language).rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    document.setDefaultTextOption(option);
    DivisionChart chart(printed, page.width(), dotsPerInch, language);
    document.documentLayout()->registerHandler(DivisionChart::objectType, &chart);

    Writer out(document, language, page.width() / device.logicalDpiX() * 25.4);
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

bool writeCasePdf(const PrintedCase& printed, const QDateTime& printedAt, const QString& path,
                  Language language) {
    QPdfWriter writer(path);
    writer.setPageLayout(documentPageLayout());
    writer.setTitle(qtext(printed.programName) + QStringLiteral(" — ") +
                    qtext(printed.resultsTitle));
    writer.setCreator(QStringLiteral("Nasibar"));
    return paintCaseDocument(writer, printed, printedAt, language);
}

bool writeCasePdf(const CaseInput& input, const NumberFormat& format, const std::string& path) {
    const PrintedCase printed = printedCase(input, format);
    if (printed.message) {
        return false;
    }
    installFontSubstitutions();
    return writeCasePdf(printed, QDateTime::currentDateTime(), QString::fromStdString(path),
                        format.language);
}

}  // namespace nasibar::document
