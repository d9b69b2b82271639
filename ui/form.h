// The windows of Nasibar are built from small layout tables: one row per control with its name,
// kind, caption, position and size in twips, font and colours, as the window was drawn.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/language.h"

class QLabel;
class QPainter;
class QPushButton;

namespace nasibar::ui {

// Twips (1/1440 inch) to device-independent pixels at 96 per inch: 15 twips a pixel. High-DPI
// scaling of the toolkit does the rest.
constexpr int twips(int value) {
    return value >= 0 ? (value + 7) / 15 : -((-value + 7) / 15);
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

// Colours are written as the &H00BBGGRR& literals of the window designs: blue, green and red
// bytes. A high byte of 80 names a system colour, taken from the palette.
inline constexpr std::uint32_t noColour = 0xFFFFFFFFu;
inline constexpr std::uint32_t systemHighlightText = 0x8000000Eu;

QColor colourOf(std::uint32_t bgr, const QPalette& palette);

struct FontStyle {
    std::string_view family;  // empty: the window's font
    double points = 0;
    bool bold = false;
    bool underline = false;
};

// The window's own font where a control names none.
inline constexpr FontStyle defaultWindowFont{"MS Sans Serif", 8.25};

// The font of `style` in `language`: the family the window names, or in English and French the
// Latin face beside it (document/fonts.h).
QFont fontOf(const FontStyle& style, const QFont& windowFont, Language language);
// The same in the windows' language.
QFont fontOf(const FontStyle& style, const QFont& windowFont);

// `font`, or a smaller size of it (down to the smallest readable one), in which `text` fits
// `room`: the letters that stand out beyond their advance and the marks above and below included.
QFont fontFittedTo(const QFont& font, const QString& text, QSize room);

enum class ControlKind {
    Label,
    Button,
    TextBox,
    ReadOnlyTextBox,
    ReportBox,  // multi-line, read-only, both scroll bars
    ChoiceBox,  // a drop-down list of fixed choices, filled by its window
    CheckBox,
    OptionButton,
    Picture,
    Separator,  // a thin horizontal line
    ListBox,    // a list of read-only items, each wrapped to the list's width; filled by its window
};

enum class Align { Right, Centre, Left };

using PictureDrawing = void (*)(QPainter&, const QRect&);

// A control as its window was drawn for reading from right to left; in a language read from left
// to right the window shows it mirrored (the left edge measured from the right, right and left
// alignments exchanged), as the toolkit mirrors any layout. Its caption, in Arabic, is marked for
// translation in the context of its window's name (QT_TRANSLATE_NOOP("Form1", "…")) and shown in
// the windows' language.
struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view caption;
    int left, top, width, height;  // twips
    FontStyle font{};
    std::uint32_t back = noColour;  // noColour: the window's back colour
    std::uint32_t fore = noColour;
    Align align = Align::Right;
    PictureDrawing drawing = nullptr;  // for a picture
    bool transparent = false;          // a label drawn without its own back colour
};

// A window: its name is also the translation context of its texts.
struct WindowRow {
    std::string_view name;
    std::string_view caption;
    int width, height;  // twips, the size of the window's inside
    std::uint32_t back;
};

// What a screen reader announces for a control whose caption alone would not say it, or would say
// it badly: its name, and a description read after it, both translated as the captions are.
struct AccessibleRow {
    std::string_view control;
    std::string_view name;
    std::string_view description = {};
};

// A caption as a screen reader is to read it: without the stretching marks (tatweel) that only
// widen the written word, and without leading, trailing or repeated blanks.
QString spokenText(const QString& caption);

// A top-level window of the program. Closing it from its title bar runs `onClose` instead (the
// window stays as the handler leaves it); without a handler the window closes.
//
// Every control is named for screen readers by its caption as it is made; `describe` names the
// others. The Tab key follows the reading order of the window (`orderTabsByReading`).
//
// When the windows' language changes (QEvent::LanguageChange, ui/language.h) the window lays out
// every control again from its row: its caption translated, its place mirrored or not, its font
// fitted to the new caption; then the window's own steps (`onRetranslate`) put in the texts it
// sets itself.
class Form : public QWidget {
  public:
    Form(const WindowRow& row, std::span<const ControlRow> controls);

    QWidget* add(const ControlRow& row);
    void addAll(std::span<const ControlRow> controls);

    void describe(std::span<const AccessibleRow> rows);

    // Gives a label, button or check box made by `add` a text of the window's own in place of its
    // row's caption (the translation of a text of the calculation, a school's name), with its
    // font fitted to it and to the `alternatives` the window may show in it later, and the room
    // at the edge it is aligned to that the letters reach into. Its accessible name follows it,
    // unless `describe` named it. Nothing: the row's caption again.
    void setControlText(QWidget& control, const std::optional<QString>& text,
                        const QStringList& alternatives = {});

    // Gives a label made by `add` a new caption (setControlText, keeping the alternatives given
    // before).
    void setCaption(QLabel& label, const QString& caption);

    // A step the window takes each time its controls are laid out again in a new language,
    // after the rows' own texts, and once now.
    void onRetranslate(std::function<void()> step);

    // The window's text of the table, in the windows' language.
    QString translatedText(std::string_view arabic) const;
    QString translatedText(const QString& arabic) const;

    // Puts the controls that take the focus in reading order, for the Tab key: the lines of the
    // window from the top, and the controls of a line from the right.
    void orderTabsByReading();

    // The control that holds the focus each time the window is shown after being hidden; without
    // one, the focus stays where it was left (at first, the first control in reading order).
    QWidget* focusOnShow = nullptr;

    // What the Escape key does when the focused control leaves it unused; without a handler,
    // nothing.
    std::function<void()> onEscape;

    // A screen reader presents the window as a dialog rather than a window.
    bool isDialog = false;

    template <typename T>
    T* control(std::string_view name) const {
        return findChild<T*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                             Qt::FindDirectChildrenOnly);
    }

    std::function<void()> onClose;

    // Makes the window visible without waiting for it, centred on the screen, or brings it to
    // the front when it is visible.
    void showInFront();
    // The same for a window that takes the place of `replaced`, which the caller hides after:
    // centred where `replaced` stands (within the screen), or on the screen when it is hidden.
    void showInPlaceOf(const QWidget& replaced);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // A control and the row it was made from; the row's name and caption are kept apart, as a
    // window may make a row from texts that do not outlive it.
    struct Control {
        QWidget* widget;
        ControlRow row;
        QString caption;
        std::optional<QString> text{};  // set by the window, in place of the caption translated
        QStringList alternatives{};
    };
    struct Description {
        QString control, name, description;
    };

    void showCentredOn(const QWidget* replaced);
    void place(std::size_t index);
    void retranslate();
    void applyDescriptions();

    QString caption_;
    std::vector<Control> controls_;
    std::vector<Description> descriptions_;
    std::vector<std::function<void()>> retranslateSteps_;
    bool tabsOrdered_ = false;
    bool retranslating_ = false;
};

QString qtext(std::string_view utf8);

// Draws a button that the toolkit made (a message box's) flat like the program's own buttons:
// its colour within a thin dark border, a band of the highlight colour inside it with the focus.
void drawFlat(QPushButton& button);

// Tells the toolkit's accessibility what the program's own kinds of control are (pictures,
// separator lines, windows). Once, before the first window.
void installAccessibleInterfaces();

}  // namespace nasibar::ui
