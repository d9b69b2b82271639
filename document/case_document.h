// The printed document of a case: a heading with the program's name and the time of printing,
// the case, the picture of the division, the table of the report's lines with the reason of each
// under its verdict, the totals, the notes of the results window, the working («طريقة الحل») step
// by step and the evidence of the shares; A4, portrait, in the language its texts are in: right to
// left in Arabic, left to right in English and French, in the fonts of the windows (the font
// substitutions of fonts.h, and the Latin faces beside them). Needs Qt Gui only, so that programs
// without windows can write it too.
#pragma once

#include <QPageLayout>
#include <string>

#include "calculation/printed_case.h"

class QDateTime;
class QPagedPaintDevice;
class QString;

namespace nasibar::document {

// The page the document is laid out for: A4, portrait, margins of 15 mm all round.
QPageLayout documentPageLayout();

// Paints the document of `printed` onto `device` within the device's page layout, on one page
// when the case fits it and on as many as it needs otherwise (the table's heading is repeated).
// `printedAt` is written in the heading. `language` is the one `printed` was gathered in (its
// NumberFormat::language): it sets the reading direction, the Latin faces and the date's words.
// False when the device cannot be painted on. `printed` must hold a calculated case (no message).
bool paintCaseDocument(QPagedPaintDevice& device, const PrintedCase& printed,
                       const QDateTime& printedAt, Language language);

// Writes the document of `printed`, gathered in `language`, as a PDF file at `path`, with its
// fonts embedded. False when the file cannot be written.
bool writeCasePdf(const PrintedCase& printed, const QDateTime& printedAt, const QString& path,
                  Language language);

// Runs the case (printedCase: one calculation on a fresh record) and writes its document, printed
// now, in the language of `format`, as a PDF file at `path` (UTF-8). False, and nothing written,
// when the case fails a check (printedCase(input, format).message says which); false also when the
// file cannot be written.
//
// The caller must have created a QGuiApplication first; a program without a display runs it on
// the offscreen platform (QT_QPA_PLATFORM=offscreen, or "-platform offscreen" on its command
// line). The font substitutions are installed here.
bool writeCasePdf(const CaseInput& input, const NumberFormat& format, const std::string& path);

}  // namespace nasibar::document
