#include "ui/windows.h"

#include <QFontMetrics>
#include <QLabel>
#include <array>

#include "ui/language.h"
#include "ui/pictures.h"

namespace nasibar::ui {

namespace {

using K = ControlKind;

constexpr std::uint32_t titleBack = 0x00C0E0FF;
constexpr std::uint32_t verseBack = 0x0080C0FF;
constexpr std::uint32_t brown = 0x00004080;
constexpr std::uint32_t green = 0x00008000;
constexpr std::uint32_t lightGrey = 0x00E0E0E0;
constexpr std::uint32_t paleCyan = 0x00FFFFC0;

constexpr WindowRow titleForm{"Form5", QT_TRANSLATE_NOOP("Form5", "نصيبار طبقاً للشريعة الإسلامية"),
                              11880, 8580, titleBack};
const std::array titleControls{
    ControlRow{"Label1",
               K::Label,
               "(بسم الله الرحمن الرحيم)",
               4080,
               0,
               3495,
               495,
               {"Simplified Arabic", 14.25, true},
               verseBack,
               noColour,
               Align::Centre},
    ControlRow{"Picture1",
               K::Picture,
               "",
               360,
               480,
               11055,
               1455,
               {},
               verseBack,
               noColour,
               Align::Centre,
               drawVerse},
    ControlRow{"Picture2",
               K::Picture,
               "",
               4920,
               1920,
               1815,
               1215,
               {},
               0x00FF00FF,
               noColour,
               Align::Centre,
               drawScales},
    ControlRow{"Label2",
               K::Label,
               QT_TRANSLATE_NOOP("Form5", "نصيبار"),
               4080,
               2760,
               3495,
               1815,
               {"Traditional Arabic", 65.25},
               noColour,
               brown,
               Align::Centre},
    ControlRow{"Label3",
               K::Label,
               QT_TRANSLATE_NOOP("Form5", "طبقاً للشريعة"),
               2280,
               4320,
               6975,
               1695,
               {"Andalus", 60},
               noColour,
               green,
               Align::Centre},
    ControlRow{"Label4",
               K::Label,
               QT_TRANSLATE_NOOP("Form5", "الإسلامية"),
               3600,
               5880,
               4575,
               1695,
               {"Andalus", 65.25},
               noColour,
               green,
               Align::Centre},
    ControlRow{"Command1",
               K::Button,
               QT_TRANSLATE_NOOP("Form5", "الدخول للبرنامج"),
               4440,
               7680,
               2775,
               735,
               {"Tahoma", 12, true}},
};

constexpr WindowRow instructionsForm{"Form4", QT_TRANSLATE_NOOP("Form4", "إرشادات"), 10710, 6330,
                                     0x00FFFF80};
constexpr FontStyle tahoma1125{"Tahoma", 11.25};
constexpr FontStyle fullStop{"MS Sans Serif", 12, true};
const std::array instructionsControls{
    ControlRow{"Label1",
               K::Label,
               QT_TRANSLATE_NOOP("Form4", "      ملاحظة هامة "),
               -1200,
               0,
               11895,
               615,
               {"Traditional Arabic", 18, true, true},
               paleCyan},
    ControlRow{"Label2", K::Label,
               QT_TRANSLATE_NOOP("Form4",
                                 "القاتل أو المملوك أو الكافر ليس له نصيب من الإرث. فلذا، لا يعبأ "
                                 "في هذا النموذج إلا من سلم من هذه الموانع  "),
               -1200, 600, 11895, 375, tahoma1125, paleCyan},
    ControlRow{"Label5",
               K::Label,
               QT_TRANSLATE_NOOP("Form4", "كيف تستخدم البرنامج؟"),
               3120,
               1440,
               7575,
               855,
               {"Traditional Arabic", 24, true, true}},
    ControlRow{"Label21", K::Label, QT_TRANSLATE_NOOP("Form4", "  -1"), 10200, 2520, 375, 255},
    ControlRow{"Label6", K::Label,
               QT_TRANSLATE_NOOP("Form4", "أدخل مقدار التركة (مال الميت) الذي سيقسّم بين أقاربه"),
               4080, 2520, 6015, 375, tahoma1125},
    ControlRow{"Label4(2)", K::Label, ".", 4440, 2520, 495, 495, fullStop},
    ControlRow{"Label19(0)", K::Label, QT_TRANSLATE_NOOP("Form4", "    -2"), 10200, 3120, 375, 375},
    ControlRow{"Label20", K::Label,
               QT_TRANSLATE_NOOP(
                   "Form4", "ضع إشارة بجانب جميع أقارب المُتوفى الخالين من الموانع السابق ذكرها"),
               3240, 3120, 6975, 375, tahoma1125},
    ControlRow{"Label4(1)", K::Label, ".", 3120, 3120, 495, 495, fullStop},
    ControlRow{"Label19(1)", K::Label, QT_TRANSLATE_NOOP("Form4", "    -3"), 10200, 3720, 375, 375},
    // Twenty blanks, the sentence, and the opening double quote before the word.
    ControlRow{"Label22", K::Label,
               QT_TRANSLATE_NOOP("Form4", "                    اكتب عددهم في صندوق \" العدد"), 3240,
               3720, 6975, 375, tahoma1125},
    // Closes the quotation.
    ControlRow{"Label3", K::Label, QT_TRANSLATE_NOOP("Form4", "\""), 6960, 3720, 255, 255},
    ControlRow{"Label4(0)", K::Label, ".", 6600, 3720, 495, 495, fullStop},
    ControlRow{"Command1",
               K::Button,
               QT_TRANSLATE_NOOP("Form4", "الرجوع للصفحة الرئيسية"),
               3360,
               4920,
               2895,
               735,
               {},
               lightGrey},
};

constexpr WindowRow exitForm{"Form3", "", 4680, 3180, titleBack};
const std::array exitControls{
    ControlRow{"Label1",
               K::Label,
               QT_TRANSLATE_NOOP("Form3", "هل أنت متأكد أنك تريد الخروج من البرنامج؟"),
               240,
               480,
               4095,
               375,
               {"Tahoma", 9.75},
               lightGrey},
    ControlRow{"Command1",
               K::Button,
               QT_TRANSLATE_NOOP("Form3", "نعم"),
               2880,
               1680,
               1095,
               375,
               {},
               lightGrey},
    ControlRow{"Command2",
               K::Button,
               QT_TRANSLATE_NOOP("Form3", "لا"),
               960,
               1680,
               1095,
               375,
               {},
               lightGrey},
};

}  // namespace

std::unique_ptr<Form> makeTitleWindow() {
    auto form = std::make_unique<Form>(titleForm, titleControls);
    // The verse is read as its words, with their marks, in every language, as the picture writes
    // it.
    const std::array pictures{
        AccessibleRow{"Picture1", verseText, QT_TRANSLATE_NOOP("Form5", "سورة النساء، الآية 7")},
        AccessibleRow{"Picture2", QT_TRANSLATE_NOOP("Form5", "ميزان"),
                      QT_TRANSLATE_NOOP("Form5", "رسم ميزان ذي كفتين")},
    };
    form->describe(pictures);
    // The opening words stay in Arabic on the page, as the verse does; in another language a
    // screen reader reads their meaning.
    Form& window = *form;
    form->onRetranslate([&window] {
        if (windowLanguage() != Language::Arabic) {
            window.control<QLabel>("Label1")->setAccessibleName(window.translatedText(
                std::string_view(QT_TRANSLATE_NOOP("Form5", "بسم الله الرحمن الرحيم"))));
        }
    });
    return form;
}

namespace {

// Where the caption of a label aligned to the start of its line ends, in its window's
// coordinates: on the left of a right-aligned caption read from right to left, on the right of a
// left-aligned one read from left to right.
int captionEnd(const QLabel& label) {
    const int advance = QFontMetrics(label.font()).horizontalAdvance(label.text());
    if (label.layoutDirection() == Qt::RightToLeft) {
        return label.x() + label.contentsRect().right() + 1 - advance;
    }
    return label.x() + label.contentsRect().left() + advance;
}

// Moves `mark`, aligned to the start of its line as well, so that it stands just after `end`.
void placeAfter(QLabel& mark, int end) {
    if (mark.layoutDirection() == Qt::RightToLeft) {
        mark.move(end - mark.width(), mark.y());
    } else {
        mark.move(end, mark.y());
    }
}

// The numbers of the instructions are written with a dash ("-1"); a screen reader reads the
// number alone.
const std::array instructionNumbers{
    AccessibleRow{"Label21", "1"},
    AccessibleRow{"Label19(0)", "2"},
    AccessibleRow{"Label19(1)", "3"},
};

}  // namespace

std::unique_ptr<Form> makeInstructionsWindow() {
    auto form = std::make_unique<Form>(instructionsForm, instructionsControls);
    form->describe(instructionNumbers);
    // Each instruction ends in a full stop at the left end of its text, and the third closes its
    // quotation around the word first. The captions run longer in this system's fonts than in
    // the ones the window was drawn with, so these marks follow the text's end.
    // Laid out again in each language.
    Form& window = *form;
    form->onRetranslate([&window] {
        auto* quote = window.control<QLabel>("Label3");
        placeAfter(*window.control<QLabel>("Label4(2)"),
                   captionEnd(*window.control<QLabel>("Label6")));
        placeAfter(*window.control<QLabel>("Label4(1)"),
                   captionEnd(*window.control<QLabel>("Label20")));
        placeAfter(*quote, captionEnd(*window.control<QLabel>("Label22")));
        placeAfter(*window.control<QLabel>("Label4(0)"), captionEnd(*quote));
    });
    return form;
}

std::unique_ptr<Form> makeExitWindow() {
    auto form = std::make_unique<Form>(exitForm, exitControls);
    // Its title bar is empty: a screen reader announces the question instead.
    Form& window = *form;
    form->onRetranslate([&window] {
        window.setAccessibleName(spokenText(window.control<QLabel>("Label1")->text()));
    });
    form->isDialog = true;
    // The focus starts on the answer that changes nothing.
    form->focusOnShow = form->control<QWidget>("Command2");
    return form;
}

}  // namespace nasibar::ui
