/*
 * Paints two vector pictures, each into the box its caller gives. The verse is laid out as text at
 * a fixed pixel size, its glyph outlines are measured, and the painter is then scaled so that this
 * ink fits inside a rounded frame. The scales are shapes at fixed coordinates, mapped to the box
 * by one factor. Both pictures keep their proportions, and both put the painter's state back when
 * they have drawn.
 */
#include "ui/pictures.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>

namespace nasibar::ui {

const char* const verseText =
    "لِلرِّجَالِ نَصِيبٌ مِمَّا تَرَكَ الْوَالِدَانِ وَالْأَقْرَبُونَ وَلِلنِّسَاءِ نَصِيبٌ مِمَّا "
    "تَرَكَ الْوَالِدَانِ وَالْأَقْرَبُونَ مِمَّا قَلَّ مِنْهُ أَوْ كَثُرَ نَصِيبًا مَفْرُوضًا";

namespace {

// Lays the verse out right to left, centred, in lines of at most `lineWidth`.
void layOutVerse(QTextLayout& layout, qreal lineWidth) {
    QTextOption option(Qt::AlignHCenter);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    // An invalid line means the text is used up. A line's width is set before its height is read,
    // and y stacks the lines downwards from 0.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

// The ink of the laid-out verse: the outlines of its glyphs, marks included.
QRectF inkOf(const QTextLayout& layout) {
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // A null rectangle united with a run gives the run's own, so the starting value adds
        // nothing; a layout without runs leaves the ink empty.
        ink = ink.united(run.boundingRect());
    }
    return ink;
}

}  // namespace

void drawVerse(QPainter& painter, const QRect& box) {
    QFont font;
    font.setFamilies({QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic")});
    font.setPixelSize(40);
    font.setHintingPreference(QFont::PreferNoHinting);  // the outlines scale with the box

    // Two lines of about equal length suit the long, low box.
    const QString verse = QString::fromUtf8(verseText);
    const qreal natural = QFontMetricsF(font).horizontalAdvance(verse);
    QTextLayout layout(verse, font);
    // Slightly over half the one-line width leaves slack for breaking between words: a natural
    // width of 1000 gives lines of 530.
    layOutVerse(layout, natural * 0.53);
    const QRectF ink = inkOf(layout);
    // Empty ink would make the scale below divide by zero; nothing is drawn then, not even the
    // frame.
    if (ink.isEmpty()) {
        return;
    }

    const QRectF frame = QRectF(box).adjusted(3, 3, -3, -3);
    // A box of 300 by 100 has a frame of 294 by 94 and a room of 282 by 86.
    const QRectF room = frame.adjusted(6, 4, -6, -4);
    const qreal scale = std::min(room.width() / ink.width(), room.height() / ink.height());

    painter.save();
    QPen framePen(QColor(110, 50, 0));
    framePen.setWidthF(1.5);
    painter.setPen(framePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 6, 6);

    // These act on the text in reverse order: the ink's centre goes to the origin, is scaled
    // there, then moves to the room's centre. The frame comes first, so its pen and corners stay
    // unscaled.
    painter.translate(room.center());
    painter.scale(scale, scale);
    painter.translate(-ink.center());
    painter.setPen(QColor(70, 30, 0));
    layout.draw(&painter, QPointF(0, 0));
    painter.restore();
}

void drawScales(QPainter& painter, const QRect& box) {
    constexpr qreal designWidth = 120;
    constexpr qreal designHeight = 88;
    // The tighter side decides: a box of 240 by 88 gives min(2, 1) = 1.
    const qreal scale = std::min(box.width() / designWidth, box.height() / designHeight);

    painter.save();
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-designWidth / 2, -designHeight / 2);

    const QColor brass(212, 160, 23);
    const QColor outlineColour(90, 55, 0);
    QPen outline(outlineColour);
    outline.setWidthF(1.2);
    painter.setPen(outline);

    // The foot and the pillar.
    QPainterPath foot;
    foot.moveTo(40, 84);
    foot.lineTo(80, 84);
    foot.lineTo(70, 77);
    foot.lineTo(50, 77);
    foot.closeSubpath();
    painter.setBrush(brass);
    painter.drawPath(foot);
    painter.drawRect(QRectF(57.5, 20, 5, 57));
    painter.drawEllipse(QPointF(60, 13), 4.5, 4.5);

    // The beam, and the strings down to the pans.
    painter.drawRect(QRectF(14, 22.5, 92, 4));
    painter.drawEllipse(QPointF(60, 24.5), 4, 4);
    QPen string(outlineColour);
    string.setWidthF(0.9);
    painter.setPen(string);
    for (const qreal hook : {16.0, 104.0}) {
        painter.drawLine(QPointF(hook, 26), QPointF(hook - 13, 56));
        painter.drawLine(QPointF(hook, 26), QPointF(hook + 13, 56));
        painter.drawLine(QPointF(hook, 26), QPointF(hook, 56));
    }

    // The two pans.
    painter.setPen(outline);
    for (const qreal middle : {16.0, 104.0}) {
        QPainterPath pan;
        pan.moveTo(middle - 15, 56);
        pan.lineTo(middle + 15, 56);
        // With both control points at 66, the curve sinks three quarters of the way from 56, to
        // 63.5.
        pan.cubicTo(middle + 13, 66, middle - 13, 66, middle - 15, 56);
        painter.setBrush(brass);
        painter.drawPath(pan);
    }
    painter.restore();
}

}  // namespace nasibar::ui
