// The two pictures of the title window, drawn by the program as vector drawings.
#pragma once

class QPainter;
class QRect;

namespace nasibar::ui {

// The verse on the shares of men and women (An-Nisa 4:7) in a Naskh calligraphic hand.
void drawVerse(QPainter& painter, const QRect& box);

// A pair of scales, drawn in a frame of 120 by 88 pixels scaled to the box.
void drawScales(QPainter& painter, const QRect& box);

// The verse exactly as the picture writes it, with its diacritics.
extern const char* const verseText;

}  // namespace nasibar::ui
