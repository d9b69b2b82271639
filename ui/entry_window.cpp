#include "ui/entry_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <limits>

#include "calculation/calculation.h"
#include "calculation/printed_case.h"
#include "ui/language.h"
#include "ui/message_sink.h"
#include "ui/results_window.h"

namespace nasibar::ui {

namespace {

using K = ControlKind;

constexpr std::uint32_t buttonBack = 0x00C0E0FF;
constexpr std::uint32_t presenceBack = 0x00C0C000;     // RGB(0,192,192)
constexpr std::uint32_t estateLabelBack = 0x0000C0C0;  // RGB(192,192,0)
constexpr std::uint32_t countLabelFore = 0x00C0FFC0;   // RGB(192,255,192)
constexpr FontStyle buttonFont{"Tahoma", 9.75, true};

constexpr WindowRow entryForm{"Form1", QT_TRANSLATE_NOOP("Form1", "البيانات"), 11880, 8580,
                              0x00404000};
const std::array entryControls{
    ControlRow{"Label1",
               K::Label,
               QT_TRANSLATE_NOOP("Form1", "مقدار التركة"),
               9240,
               240,
               1935,
               375,
               {"Simplified Arabic", 12.75, true},
               estateLabelBack},
    ControlRow{"Text1", K::TextBox, "", 6720, 240, 2415, 375},
    ControlRow{"Label2",
               K::Label,
               QT_TRANSLATE_NOOP("Form1", "      دينار"),
               5160,
               240,
               1455,
               375,
               {"Simplified Arabic", 8.25},
               noColour,
               systemHighlightText},
    // The school, at the left end of the estate's line: a setting of every calculation, as the
    // estate is of this one.
    ControlRow{"Label3",
               K::Label,
               QT_TRANSLATE_NOOP("Form1", "المذهب"),
               3720,
               240,
               1335,
               375,
               {"Simplified Arabic", 12.75, true},
               estateLabelBack},
    ControlRow{"Combo1", K::ChoiceBox, "", 720, 240, 2895, 375, {"Tahoma", 9.75}},
    ControlRow{"Line1", K::Separator, "", 0, 840, 11880, 30},
    ControlRow{"Line2", K::Separator, "", 0, 6240, 11880, 30},
    ControlRow{"Command1", K::Button, QT_TRANSLATE_NOOP("Form1", "اضغط هنا عند انتهاء التعبئة"),
               6360, 6720, 2655, 375, buttonFont, buttonBack},
    ControlRow{"Command2", K::Button, QT_TRANSLATE_NOOP("Form1", "اضغط هنا لإعادة التعبئة"), 2760,
               6720, 2655, 375, buttonFont, buttonBack},
    ControlRow{"Command4", K::Button, QT_TRANSLATE_NOOP("Form1", "إرشادات الاستخدام"), 6360, 7680,
               2655, 375, buttonFont, buttonBack},
    ControlRow{"Command3", K::Button, QT_TRANSLATE_NOOP("Form1", "خروج"), 2760, 7680, 2655, 375,
               buttonFont, buttonBack},
    // The language of the windows, the report and the document, at the end of the buttons' lines:
    // each language by the name its own readers give it.
    ControlRow{"Label4",
               K::Label,
               QT_TRANSLATE_NOOP("Form1", "اللغة"),
               240,
               7260,
               2280,
               375,
               {"Simplified Arabic", 12.75, true},
               estateLabelBack},
    ControlRow{"Combo2", K::ChoiceBox, "", 240, 7680, 2280, 375, {"Tahoma", 9.75}},
};

// Where each class stands: its row (from the top) and its column (from the right).
struct HeirCell {
    HeirKind kind;
    int row;
    int column;
};

constexpr std::array rowTops{1200, 1920, 2640, 3480, 4320, 5160};
constexpr std::array presenceLefts{9240, 6360, 3480, 720};
constexpr std::array countBoxLefts{8640, 5760, 2880, 120};
constexpr int presenceWidth = 1935;
constexpr int countBoxWidth = 615;
constexpr int rowHeight = 375;
constexpr int countLabelHeight = 255;

constexpr std::array<HeirCell, heirKindCount> heirCells{{
    {HeirKind::Husband, 0, 0},
    {HeirKind::Wife, 0, 1},
    {HeirKind::Father, 0, 2},
    {HeirKind::Mother, 0, 3},
    {HeirKind::Grandfather, 1, 0},
    {HeirKind::PaternalGrandmother, 1, 1},
    {HeirKind::MaternalGrandmother, 1, 2},
    {HeirKind::Son, 1, 3},
    {HeirKind::Daughter, 2, 0},
    {HeirKind::SonsSon, 2, 1},
    {HeirKind::SonsDaughter, 2, 2},
    {HeirKind::FullBrother, 2, 3},
    {HeirKind::FullSister, 3, 0},
    {HeirKind::PaternalBrother, 3, 1},
    {HeirKind::PaternalSister, 3, 2},
    {HeirKind::MaternalBrother, 3, 3},
    {HeirKind::MaternalSister, 4, 0},
    {HeirKind::FullBrothersSon, 4, 1},
    {HeirKind::PaternalBrothersSon, 4, 2},
    {HeirKind::PaternalUncle, 4, 3},
    {HeirKind::PaternalUnclesSon, 5, 0},
}};

// A count box is announced as the word above it and the class it counts, after a comma as
// Arabic writes it: "العدد، أخت شقيقة".
constexpr std::string_view countBoxName = QT_TRANSLATE_NOOP("Form1", "العدد، %1");
constexpr std::string_view countLabel = QT_TRANSLATE_NOOP("Form1", "العدد");

// A class's caption in the windows' language: in Arabic the entry window's own, blanks included;
// in another language the catalogue's translation of the caption as the document writes it
// (calculation/printed_case.h).
QString heirCaption(HeirKind kind) {
    return windowLanguage() == Language::Arabic
               ? qtext(catalogueRow(kind).caption)
               : qtext(printedCaption(kind, windowLanguage()));
}

std::string textOf(const QString& text) {
    return text.toStdString();
}

// The school is remembered between runs in the program's settings, by the name nasibar-report
// also spells it with ("maliki"). A first start, or a name the program does not know, gives the
// Hanafi school.
constexpr auto schoolSetting = "school";

School rememberedSchool() {
    const QSettings settings;
    return schoolNamed(textOf(settings.value(schoolSetting).toString())).value_or(School::Hanafi);
}

void rememberSchool(School school) {
    QSettings settings;
    settings.setValue(schoolSetting, qtext(schoolRow(school).name));
}

}  // namespace

EntryWindow::EntryWindow(ResultsWindow& results, NumberFormat format)
    : Form(entryForm, entryControls), results_(results), format_(std::move(format)) {
    estateBox_ = control<EntryBox>("Text1");
    estateBox_->setMaxLength(std::numeric_limits<int>::max());  // no length limit
    estateBox_->setKeyFilter(KeyFilter::Digits);
    estateBox_->setChangeFilter(true);
    // Read as its label, the unit after it.
    const std::array estate{AccessibleRow{"Text1", QT_TRANSLATE_NOOP("Form1", "مقدار التركة"),
                                          QT_TRANSLATE_NOOP("Form1", "دينار")}};
    describe(estate);
    control<QLabel>("Label1")->setBuddy(estateBox_);
    addSchoolChoice();
    addLanguageChoice();
    addHeirControls();
    orderTabsByReading();
    focusOnShow = estateBox_;
    onRetranslate([this] { retranslateEntry(); });
}

void EntryWindow::addLanguageChoice() {
    languageChoice_ = control<QComboBox>("Combo2");
    for (const LanguageRow& row : languageCatalogue) {
        languageChoice_->addItem(qtext(row.nativeName));
    }
    const std::array named{AccessibleRow{
        "Combo2", QT_TRANSLATE_NOOP("Form1", "اللغة"),
        QT_TRANSLATE_NOOP("Form1", "لغة النوافذ والنتائج وطريقة الحل والمستند المطبوع")}};
    describe(named);
    control<QLabel>("Label4")->setBuddy(languageChoice_);
    connect(languageChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            chooseLanguage(languageCatalogue[static_cast<std::size_t>(index)].language);
        }
    });
}

void EntryWindow::chooseLanguage(Language language) {
    // Remembered as soon as it is chosen, as the school is.
    rememberLanguage(language);
    if (language == windowLanguage()) {
        return;
    }
    setWindowLanguage(language);
    // The results shown, if any, are written again in the new language.
    if (results_.hasCase()) {
        writeResults(readCaseInput());
    }
}

// The texts of the calculation that the window shows (the classes, the schools) in the windows'
// language, with the count boxes' names; the language list shows the windows' language.
void EntryWindow::retranslateEntry() {
    const Language language = windowLanguage();
    for (const HeirKind kind : allHeirKinds) {
        setControlText(*presence_[kind], language == Language::Arabic
                                             ? std::optional<QString>()
                                             : std::optional<QString>(heirCaption(kind)));
        if (countBoxes_[kind] != nullptr) {
            countBoxes_[kind]->setAccessibleName(
                translatedText(countBoxName).arg(spokenText(heirCaption(kind))));
        }
    }
    for (int item = 0; item < schoolChoice_->count(); ++item) {
        schoolChoice_->setItemText(
            item, engineText(schoolCatalogue[static_cast<std::size_t>(item)].arabicName));
    }
    const QSignalBlocker quiet(languageChoice_);
    languageChoice_->setCurrentIndex(static_cast<int>(language));
}

void EntryWindow::addSchoolChoice() {
    schoolChoice_ = control<QComboBox>("Combo1");
    for (const SchoolRow& row : schoolCatalogue) {
        schoolChoice_->addItem(engineText(row.arabicName));
    }
    schoolChoice_->setCurrentIndex(static_cast<int>(rememberedSchool()));
    const std::array named{
        AccessibleRow{"Combo1", QT_TRANSLATE_NOOP("Form1", "المذهب"),
                      QT_TRANSLATE_NOOP("Form1", "المذهب الفقهي الذي تُقسم التركة على أحكامه")}};
    describe(named);
    control<QLabel>("Label3")->setBuddy(schoolChoice_);
    // Remembered as soon as it is chosen, so that a run that ends in any way keeps it.
    connect(schoolChoice_, &QComboBox::currentIndexChanged, this,
            [this] { rememberSchool(school()); });
}

School EntryWindow::school() const {
    return schoolCatalogue[static_cast<std::size_t>(std::max(0, schoolChoice_->currentIndex()))]
        .school;
}

void EntryWindow::addHeirControls() {
    spouses_ = new QButtonGroup(this);
    spouses_->setExclusive(true);
    for (const HeirCell& cell : heirCells) {
        const HeirCatalogueRow& row = catalogueRow(cell.kind);
        const int top = rowTops[static_cast<std::size_t>(cell.row)];
        const auto column = static_cast<std::size_t>(cell.column);
        const bool option = row.controlKind == PresenceControl::OptionButton;
        auto* presence =
            static_cast<QAbstractButton*>(add(ControlRow{row.presenceControl,
                                                         option ? K::OptionButton : K::CheckBox,
                                                         row.caption,
                                                         presenceLefts[column],
                                                         top,
                                                         presenceWidth,
                                                         rowHeight,
                                                         {},
                                                         presenceBack}));
        presence_[cell.kind] = presence;
        if (option) {
            spouses_->addButton(presence);
        }
        if (!row.hasCountBox()) {
            continue;
        }
        std::string labelName = std::string(row.countBox) + "Label";
        auto* label = static_cast<QLabel*>(add(ControlRow{labelName,
                                                          K::Label,
                                                          countLabel,
                                                          countBoxLefts[column],
                                                          top - countLabelHeight,
                                                          countBoxWidth,
                                                          countLabelHeight,
                                                          {},
                                                          noColour,
                                                          countLabelFore,
                                                          Align::Centre,
                                                          nullptr,
                                                          true}));
        auto* box = static_cast<EntryBox*>(add(ControlRow{
            row.countBox, K::TextBox, "", countBoxLefts[column], top, countBoxWidth, rowHeight}));
        label->setBuddy(box);
        box->setMaxLength(row.countBoxMaxLength);
        if (cell.kind == HeirKind::Wife) {
            box->setKeyFilter(KeyFilter::Wives);  // and no change filter
        } else {
            box->setKeyFilter(KeyFilter::Digits);
            box->setChangeFilter(true);
        }
        countBoxes_[cell.kind] = box;
    }
}

CaseInput EntryWindow::readCaseInput() const {
    CaseInput input;
    for (const HeirKind kind : allHeirKinds) {
        input.present[kind] = presence_[kind]->isChecked();
        if (countBoxes_[kind] != nullptr) {
            input.count[kind] = textOf(countBoxes_[kind]->text());
        }
    }
    input.estate = textOf(estateBox_->text());
    input.school = school();
    return input;
}

bool EntryWindow::calculate() {
    if (!writeResults(readCaseInput())) {
        return false;
    }
    results_.showInPlaceOf(*this);
    hide();
    return true;
}

bool EntryWindow::writeResults(const CaseInput& input) {
    const NumberFormat format = inWindowLanguage(format_);
    if (const auto message = runCalculation(input, calculation_, results_, format)) {
        showMessage(*message);
        return false;
    }
    results_.showSchool(input.school);
    results_.setPrintedCase(printedCase(input, format), format.language);
    return true;
}

void EntryWindow::resetEntry() {
    estateBox_->setText(QString());
    for (const HeirKind kind : allHeirKinds) {
        if (countBoxes_[kind] != nullptr) {
            countBoxes_[kind]->setText(QString());
        }
        presence_[kind]->setChecked(false);
    }
    // An exclusive group keeps its selected button when asked to clear it.
    spouses_->setExclusive(false);
    presence_[HeirKind::Husband]->setChecked(false);
    presence_[HeirKind::Wife]->setChecked(false);
    spouses_->setExclusive(true);
    results_.emptyBoxes();
    calculation_ = Calculation{};
}

QPushButton* EntryWindow::button(std::string_view name) const {
    return control<QPushButton>(name);
}

}  // namespace nasibar::ui
