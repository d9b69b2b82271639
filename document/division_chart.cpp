#include "document/division_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "document/fonts.h"

namespace nasibar::document {

namespace {

// The parts' colours in turn: strong enough to tell apart on paper and in grey.
constexpr std::array<QRgb, 8> partColours{
    0xFF1D6B58,  // the green of the program's icon
    0xFFE0A526,  // its gold, darker
    0xFF3E6FB0, 0xFFB5473A, 0xFF7A9A3A, 0xFF76589C, 0xFF3A9AB0, 0xFFD9782D,
};

QColor partColour(std::size_t index) {
    return QColor::fromRgba(partColours[index % partColours.size()]);
}

// What goes to the public treasury is no heir's: a neutral grey, apart from the heirs' colours.
const QColor treasuryColour(0x8C, 0x8C, 0x8C);

// The part of the line of no class, the public treasury's.
bool isTreasury(const PrintedCase& printed, const ChartPart& part) {
    return std::any_of(printed.lines.begin(), printed.lines.end(), [&](const PrintedLine& line) {
        return !line.kind && line.heir == part.heir;
    });
}

// Dark letters on a light part, white ones on a dark part.
QColor letterColour(const QColor& back) {
    return back.lightnessF() > 0.6 ? Qt::black : Qt::white;
}

constexpr qreal chartPoints = 10;

// The picture's font, sized in the page's own pixels, so that it keeps its size on whatever the
// page is drawn on (an image of the page included).
QFont chartFont(qreal dotsPerInch, Language language) {
    QFont font;
    font.setFamilies(fontFamilies(QStringLiteral("Tahoma"), language));
    font.setPixelSize(qRound(chartPoints / 72.0 * dotsPerInch));
    return font;
}

constexpr int keyColumns = 2;

double amountsSum(const PrintedCase& printed) {
    double sum = 0;
    for (const ChartPart& part : printed.chart) {
        sum += part.value;
    }
    return sum;
}

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

DivisionChart::DivisionChart(const PrintedCase& printed, qreal width, qreal dotsPerInch,
                             Language language)
    : printed_(printed), width_(width), dotsPerInch_(dotsPerInch), language_(language) {}

int DivisionChart::keyRows() const {
    const bool unstated = printed_.chartUnstated && amountsSum(printed_) < printed_.chartEstate;
    const auto entries = static_cast<int>(printed_.chart.size()) + (unstated ? 1 : 0);
    return (entries + keyColumns - 1) / keyColumns;
}

qreal DivisionChart::height() const {
    // The room above the bar holds the estate's mark; the key is under the bar. The metrics are
    // those of the page's resolution, whatever device asks.
    const qreal line = chartPoints / 72.0 * dotsPerInch_ * 1.5;
    return aboveBar() + millimetres(16) + millimetres(4) + keyRows() * line * 1.35;
}

qreal DivisionChart::aboveBar() const {
    const qreal line = chartPoints / 72.0 * dotsPerInch_ * 1.5;
    return line + millimetres(4);
}

QSizeF DivisionChart::intrinsicSize(QTextDocument*, int, const QTextFormat&) {
    return {width_, height()};
}

void DivisionChart::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                               const QTextFormat&) {
    const double sum = amountsSum(printed_);
    const double scale = std::max(sum, printed_.chartEstate);
    if (printed_.chart.empty() || !(scale > 0)) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool rightToLeft = languageRow(language_).rightToLeft;
    painter->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const QFont font = chartFont(dotsPerInch_, language_);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const qreal line = chartPoints / 72.0 * dotsPerInch_ * 1.5;
    const qreal barTop = rect.top() + aboveBar();
    const qreal barHeight = millimetres(16);
    const qreal width = rect.width();
    // Where a length of the estate, measured from the start of the lines (the right in Arabic,
    // the left otherwise), ends on the page.
    const qreal start = rightToLeft ? rect.right() : rect.left();
    const auto at = [&](double value) {
        const qreal length = value / scale * width;
        return rightToLeft ? start - length : start + length;
    };
    const QPen separator(Qt::white, millimetres(0.4));
    const QPen outline(QColor(0x40, 0x40, 0x40), millimetres(0.3));

    // The parts from the start, in the report's order, each labelled inside when its name and
    // amount fit it, else its amount alone when that fits.
    // The heirs' parts take the colours in turn; the treasury's its own.
    std::vector<QColor> colours;
    std::size_t heirs = 0;
    for (const ChartPart& part : printed_.chart) {
        colours.push_back(isTreasury(printed_, part) ? treasuryColour : partColour(heirs++));
    }
    double done = 0;
    for (std::size_t i = 0; i < printed_.chart.size(); ++i) {
        const ChartPart& part = printed_.chart[i];
        const qreal from = at(done);
        done += part.value;
        const qreal to = at(done);
        const QRectF box(std::min(from, to), barTop, std::abs(to - from), barHeight);
        const QColor& colour = colours[i];
        painter->fillRect(box, colour);
        painter->setPen(separator);
        painter->drawLine(QLineF(to, barTop, to, barTop + barHeight));
        const QString heir = qtext(part.heir);
        const QString amount = qtext(part.amount);
        const qreal room = box.width() - millimetres(2);
        painter->setPen(letterColour(colour));
        if (std::max(metrics.horizontalAdvance(heir), metrics.horizontalAdvance(amount)) <= room &&
            2 * metrics.height() <= barHeight) {
            painter->drawText(box, Qt::AlignCenter, heir + QChar(u'\n') + amount);
        } else if (metrics.horizontalAdvance(amount) <= room) {
            painter->drawText(box, Qt::AlignCenter, amount);
        }
    }
    const qreal partsEnd = at(done);
    const qreal estateEnd = at(printed_.chartEstate);
    const bool unstated = printed_.chartUnstated && sum < printed_.chartEstate;
    if (unstated) {
        // The part of the estate that no line gives an amount.
        const QRectF rest(std::min(partsEnd, estateEnd), barTop, std::abs(partsEnd - estateEnd),
                          barHeight);
        painter->fillRect(rest, QBrush(QColor(0x90, 0x90, 0x90), Qt::BDiagPattern));
    }
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    // The bar from its start to the farther of the parts' end and the estate's.
    const qreal barEnd =
        rightToLeft ? std::min(partsEnd, estateEnd) : std::max(partsEnd, estateEnd);
    painter->drawRect(QRectF(std::min(start, barEnd), barTop, std::abs(start - barEnd), barHeight));

    // The estate measured above the bar, as a drawing gives a length: a thin line from the bar's
    // start to the estate's end, a tick down to the bar at each end, and the estate written over
    // its middle. Solid and apart from the bar's outline, so that it reads as a measure and
    // not as a fault of the bar's edge.
    const QPen measure(QColor(0x40, 0x40, 0x40), millimetres(0.3), Qt::SolidLine, Qt::FlatCap);
    painter->setPen(measure);
    const qreal measureY = barTop - millimetres(2);
    const qreal tickBottom = barTop - millimetres(0.6);
    painter->drawLine(QLineF(estateEnd, measureY, start, measureY));
    for (const qreal end : {estateEnd, start}) {
        painter->drawLine(QLineF(end, measureY - millimetres(1), end, tickBottom));
    }
    const QString estate = qtext(printed_.chartEstateLabel) + QStringLiteral(": ") +
                           qtext(printed_.estate) + QChar(u' ') + qtext(printed_.unit);
    const qreal estateWidth = metrics.horizontalAdvance(estate) + millimetres(1);
    const qreal labelLeft =
        std::clamp((estateEnd + start - estateWidth) / 2, rect.left(), rect.right() - estateWidth);
    painter->setPen(Qt::black);
    painter->drawText(QRectF(labelLeft, measureY - millimetres(1) - line, estateWidth, line),
                      Qt::AlignCenter, estate);

    // The key: a swatch and the heir's amount and percentage, two to a row from the start.
    const qreal keyTop = barTop + barHeight + millimetres(4);
    const qreal swatch = metrics.height() * 0.7;
    const qreal columnWidth = width / keyColumns;
    const auto keyEntry = [&](int index, const QBrush& brush, const QString& text) {
        const qreal columnStart = rightToLeft ? start - (index % keyColumns) * columnWidth
                                              : start + (index % keyColumns) * columnWidth;
        const qreal top = keyTop + (index / keyColumns) * line * 1.35;
        const qreal wordsWidth = columnWidth - swatch - millimetres(2);
        const QRectF square(rightToLeft ? columnStart - swatch : columnStart,
                            top + (line - swatch) / 2, swatch, swatch);
        painter->fillRect(square, brush);
        painter->setPen(outline);
        painter->drawRect(square);
        painter->setPen(Qt::black);
        const QRectF words(
            rightToLeft ? columnStart - columnWidth : columnStart + swatch + millimetres(2), top,
            wordsWidth, line);
        painter->drawText(
            words,
            (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter,
            metrics.elidedText(text, rightToLeft ? Qt::ElideLeft : Qt::ElideRight, words.width()));
    };
    for (std::size_t i = 0; i < printed_.chart.size(); ++i) {
        const ChartPart& part = printed_.chart[i];
        keyEntry(static_cast<int>(i), colours[i],
                 qtext(part.heir) + QStringLiteral(": ") + qtext(part.amount) + QChar(u' ') +
                     qtext(printed_.unit) + QStringLiteral(" (") + qtext(part.percentage) +
                     QStringLiteral("%)"));
    }
    if (unstated) {
        keyEntry(static_cast<int>(printed_.chart.size()),
                 QBrush(QColor(0x90, 0x90, 0x90), Qt::BDiagPattern),
                 qtext(printed_.chartUnstatedLabel));
    }
    painter->restore();
}

}  // namespace nasibar::document
