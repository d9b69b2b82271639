// The picture of the division on the printed document: the estate as one bar in the reading
// direction of the document's language (from right to left in Arabic, from left to right in
// English and French), one coloured part for each heir whose line has an amount (and a grey one
// for the public treasury's rest), the estate measured above it, and a key under it naming each
// part with its amount.
#pragma once

#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>

#include "calculation/printed_case.h"

class QPainter;
class QRectF;

namespace nasibar::document {

// The picture as an object of a text document, a line of its own as wide as the text.
class DivisionChart final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    // The object type the document's character of the picture carries.
    static constexpr int objectType = QTextFormat::UserObject + 1;

    // `printed` outlives the chart; `width` and `dotsPerInch` are those of the page it is on;
    // `language` the one its texts are in.
    DivisionChart(const PrintedCase& printed, qreal width, qreal dotsPerInch, Language language);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

  private:
    qreal millimetres(qreal mm) const { return mm * dotsPerInch_ / 25.4; }
    int keyRows() const;
    qreal aboveBar() const;  // the room above the bar, for the estate's measure
    qreal height() const;

    const PrintedCase& printed_;
    qreal width_;
    qreal dotsPerInch_;
    Language language_;
};

}  // namespace nasibar::document
