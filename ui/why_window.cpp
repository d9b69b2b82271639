#include "ui/why_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <algorithm>
#include <array>

#include "core/school.h"
#include "ui/language.h"

namespace nasibar::ui {

namespace {

using K = ControlKind;

constexpr FontStyle msSansSerif975{"MS Sans Serif", 9.75};
constexpr FontStyle listFont{"Tahoma", 9.75};
constexpr std::uint32_t paleCyan = 0x00FFFFC0;
constexpr std::uint32_t paleGreen = 0x00C0FFC0;

constexpr std::string_view schoolLabel = QT_TRANSLATE_NOOP("Form6", "المذهب: %1");
// A reason after the class it is for; its evidence under it, after its label.
constexpr std::string_view reasonPattern = QT_TRANSLATE_NOOP("Form6", "%1: %2");

// Drawn as the results window is, whose lines it explains: its colours, its title's font, its
// labels over the boxes they name.
constexpr WindowRow whyForm{"Form6", QT_TRANSLATE_NOOP("Form6", "لماذا؟ وطريقة الحل"), 10980, 7380,
                            0x00C0C000};
const std::array whyControls{
    ControlRow{"Label1",
               K::Label,
               QT_TRANSLATE_NOOP("Form6", "لماذا؟ وطريقة الحل"),
               7080,
               240,
               3540,
               615,
               {"Times New Roman", 15.75},
               paleGreen},
    ControlRow{"Label3", K::Label, QT_TRANSLATE_NOOP("Form6", "سبب نصيب كل وارث"), 7680, 1020, 2940,
               375, msSansSerif975, paleCyan},
    ControlRow{"Check1", K::CheckBox, QT_TRANSLATE_NOOP("Form6", "الدليل"), 360, 1020, 1500, 375,
               msSansSerif975, paleCyan},
    ControlRow{"List1", K::ListBox, "", 360, 1500, 10260, 2400, listFont},
    ControlRow{"Label4", K::Label, QT_TRANSLATE_NOOP("Form6", "طريقة الحل"), 8280, 4020, 2340, 375,
               msSansSerif975, paleCyan},
    ControlRow{"List2", K::ListBox, "", 360, 4500, 10260, 1980, listFont},
    ControlRow{"Command1", K::Button, QT_TRANSLATE_NOOP("Form6", "الرجوع إلى النتائج"), 4140, 6600,
               2700, 615},
};

constexpr std::array whyDescriptions{
    AccessibleRow{
        "List1", QT_TRANSLATE_NOOP("Form6", "سبب نصيب كل وارث"),
        QT_TRANSLATE_NOOP("Form6", "لكل وارث سطر فيه سبب ما له، وتحته دليله إذا اختير الدليل")},
    AccessibleRow{
        "Check1", QT_TRANSLATE_NOOP("Form6", "الدليل"),
        QT_TRANSLATE_NOOP("Form6", "يعرض تحت كل سبب دليله من القرآن أو السنة أو كتب المذاهب")},
    AccessibleRow{"List2", QT_TRANSLATE_NOOP("Form6", "طريقة الحل"),
                  QT_TRANSLATE_NOOP("Form6",
                                    "خطوات القسمة: الفروض، أصل المسألة، السهام، العول "
                                    "أو الرد، التصحيح، ونصيب كل فرد")},
};

// The room left between the two windows when they stand side by side, in pixels.
constexpr int besideGap = 8;

}  // namespace

WhyWindow::WhyWindow() : Form(whyForm, whyControls) {
    reasons_ = control<QListWidget>("List1");
    working_ = control<QListWidget>("List2");
    evidenceOn_ = control<QCheckBox>("Check1");
    // Named at first as the results window is on a first start; each case names its own.
    school_ = static_cast<QLabel*>(add(ControlRow{"Label2", K::Label, schoolLabel, 360, 360, 3600,
                                                  375, msSansSerif975, paleCyan}));
    describe(whyDescriptions);
    control<QLabel>("Label3")->setBuddy(reasons_);
    control<QLabel>("Label4")->setBuddy(working_);
    QObject::connect(evidenceOn_, &QCheckBox::toggled, this, [this] { fillReasons(); });
    focusOnShow = reasons_;
    onRetranslate([this] { showSchool(shownSchool_); });
}

// The school of the case shown (none yet: the school of a first start), its label's font fitted
// to every school's name.
void WhyWindow::showSchool(const std::optional<QString>& school) {
    shownSchool_ = school;
    const QString pattern = translatedText(schoolLabel);
    QStringList schools;
    for (const SchoolRow& row : schoolCatalogue) {
        schools << pattern.arg(engineText(row.arabicName));
    }
    setControlText(*school_,
                   pattern.arg(school.value_or(engineText(schoolRow(School::Hanafi).arabicName))),
                   schools);
    school_->setAccessibleName(spokenText(school_->text()));
}

void WhyWindow::showCase(const PrintedCase& printed) {
    shown_.clear();
    for (const PrintedLine& line : printed.lines) {
        shown_.insert(shown_.end(), line.reasons.begin(), line.reasons.end());
    }
    evidenceLabel_ = printed.evidenceLabel;
    showSchool(qtext(printed.school));
    reasons_->clear();  // a new case starts at its first reason
    fillReasons();
    working_->clear();
    int number = 0;
    for (const std::string& step : printed.working) {
        working_->addItem(QString::number(++number) + QStringLiteral(". ") + qtext(step));
    }
    working_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void WhyWindow::clear() {
    shown_.clear();
    reasons_->clear();
    working_->clear();
}

// One item for each class of each line, in the order of the report: the class, its reason, and
// below them the evidence when it is asked for. The item that was current stays current.
void WhyWindow::fillReasons() {
    const int current = std::max(0, reasons_->currentRow());
    reasons_->clear();
    for (const PrintedReason& reason : shown_) {
        QString text = translatedText(reasonPattern).arg(qtext(reason.heir), qtext(reason.text));
        if (evidenceOn_->isChecked() && !reason.evidence.empty()) {
            text += QChar(u'\n') + qtext(evidenceLabel_) + QChar(u' ') + qtext(reason.evidence);
        }
        reasons_->addItem(text);
    }
    reasons_->setCurrentRow(std::min(current, reasons_->count() - 1),
                            QItemSelectionModel::NoUpdate);
}

QRect placeBeside(const QRect& area, const QRect& results, const QRect& frame, QSize size,
                  Qt::LayoutDirection direction) {
    const int leftFrame = results.left() - frame.left();
    const int rightFrame = frame.right() - results.right();
    const int atLeft = frame.left() - besideGap - rightFrame - size.width();
    const int atRight = frame.right() + 1 + besideGap + leftFrame;
    const bool roomAtLeft = atLeft - leftFrame >= area.left();
    const bool roomAtRight = atRight + size.width() + rightFrame <= area.right() + 1;
    const bool leftFirst = direction == Qt::RightToLeft;
    QRect placed(QPoint(0, 0), size);
    if (roomAtLeft && (leftFirst || !roomAtRight)) {
        placed.moveTopLeft(QPoint(atLeft, results.top()));
    } else if (roomAtRight) {
        placed.moveTopLeft(QPoint(atRight, results.top()));
    } else {
        placed.moveCenter(results.center());
        placed.moveLeft(std::clamp(placed.left(), area.left(),
                                   std::max(area.left(), area.right() + 1 - placed.width())));
        placed.moveTop(std::clamp(placed.top(), area.top(),
                                  std::max(area.top(), area.bottom() + 1 - placed.height())));
    }
    return placed;
}

void WhyWindow::showBeside(const QWidget& results) {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    const QScreen* screen = results.screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : results.frameGeometry();
    setGeometry(
        placeBeside(area, results.geometry(), results.frameGeometry(), size(), layoutDirection()));
    show();
    activateWindow();
}

}  // namespace nasibar::ui
