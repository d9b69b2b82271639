#include "ui/form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "document/fonts.h"
#include "ui/entry_filters.h"
#include "ui/language.h"

namespace nasibar::ui {

namespace {

// The width of the focus band of a command button, in pixels.
constexpr int focusBand = 2;

// A picture box: its back colour, and a drawing made by the program.
class PictureBox final : public QWidget {
  public:
    PictureBox(QWidget* parent, PictureDrawing drawing) : QWidget(parent), drawing_(drawing) {
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (drawing_ == nullptr) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawing_(painter, rect());
    }

  private:
    PictureDrawing drawing_;
};

// A thin line between the parts of a window.
class SeparatorLine final : public QFrame {
  public:
    explicit SeparatorLine(QWidget* parent) : QFrame(parent) {
        setFrameShape(QFrame::HLine);
        setFrameShadow(QFrame::Sunken);
    }
};

// A button drawn flat in its colour (the palette's button colour, which its row sets), within a
// thin dark border, instead of the style's paler gradient; a band of the highlight colour inside
// the border shows the focus, and a pressed button is darker.
void paintFlat(QPushButton& button) {
    QStylePainter painter(&button);
    const QPalette& palette = button.palette();
    const QColor face = button.isDown() ? palette.color(QPalette::Button).darker(115)
                                        : palette.color(QPalette::Button);
    const QRect rect = button.rect();
    painter.fillRect(rect, palette.color(QPalette::Dark));
    painter.fillRect(rect.adjusted(1, 1, -1, -1),
                     button.hasFocus() ? palette.color(QPalette::Highlight) : face);
    painter.fillRect(rect.adjusted(focusBand + 1, focusBand + 1, -focusBand - 1, -focusBand - 1),
                     face);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = QStyleOptionButton::None;
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (button.isDown()) {
        option.state |= QStyle::State_Sunken;
    }
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

// Paints a button that the toolkit made (a dialog's) flat, as the program's own.
class FlatPainter final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (auto* button = qobject_cast<QPushButton*>(watched)) {
                paintFlat(*button);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// A command button is pressed from the keyboard by Space, as every button is, and also by Enter
// while it has the focus. It is drawn flat (paintFlat).
class CommandButton final : public QPushButton {
  public:
    CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
        setAutoDefault(false);
    }

  protected:
    void paintEvent(QPaintEvent*) override { paintFlat(*this); }

    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat()) {
                click();
            }
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// A window is presented as a window, or as a dialog when it asks a question; asked each time, as
// the interface may be made before the window is complete.
class FormInterface final : public QAccessibleWidget {
  public:
    explicit FormInterface(Form* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return static_cast<const Form*>(widget())->isDialog ? QAccessible::Dialog
                                                            : QAccessible::Window;
    }
};

// What a screen reader is told a control is, where the toolkit's own answer would be wrong: a
// picture is a graphic, a separator line a separator, a window a window or a dialog.
QAccessibleInterface* accessibleInterface(const QString&, QObject* object) {
    if (auto* picture = dynamic_cast<PictureBox*>(object)) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    if (auto* line = dynamic_cast<SeparatorLine*>(object)) {
        return new QAccessibleWidget(line, QAccessible::Separator);
    }
    if (auto* form = dynamic_cast<Form*>(object)) {
        return new FormInterface(form);
    }
    return nullptr;
}

// The relative luminance of a colour, and the contrast of two colours, as the guidelines on
// accessible contrast measure them.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focus mark: a band of 2 pixels (at any scale) round the inside of a control, in a deep blue
// on the light and middle colours of the windows, or in white on a dark one, whichever stands out
// more against the control's own background.
constexpr int focusMarkWidth = 2;

void paintFocusMark(QPainter& painter, const QRect& area, const QColor& background) {
    const QColor deepBlue(0x00, 0x20, 0x60);
    const QColor mark =
        contrast(deepBlue, background) >= contrast(Qt::white, background) ? deepBlue : Qt::white;
    const int w = focusMarkWidth;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), w), mark);
    painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), mark);
    painter.fillRect(QRect(area.left(), area.top(), w, area.height()), mark);
    painter.fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), mark);
}

// The report box: its focus mark round the inside of the text's area.
class ReportBox final : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPlainTextEdit::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(viewport());
            paintFocusMark(painter, viewport()->rect(),
                           viewport()->palette().color(QPalette::Base));
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        viewport()->update();
    }
};

// A presence control answers a click anywhere on its coloured band, caption and blank part
// included, not only on its box and the caption's letters.
template <typename Button>
class PresenceButton final : public Button {
  public:
    PresenceButton(const QString& caption, QWidget* parent) : Button(caption, parent) {}

  protected:
    bool hitButton(const QPoint& position) const override {
        return this->rect().contains(position);
    }

    // With the focus, the focus mark round its band, on top of the style's own.
    void paintEvent(QPaintEvent* event) override {
        Button::paintEvent(event);
        if (this->hasFocus()) {
            QPainter painter(this);
            paintFocusMark(painter, this->rect(), this->palette().color(this->backgroundRole()));
        }
    }

    // The two spouses' option buttons are each a class of its own and each a stop of the Tab key:
    // the toolkit would keep only the one last focused as the group's single stop, and Tab would
    // pass over the other.
    void focusInEvent(QFocusEvent* event) override {
        Button::focusInEvent(event);
        if (QButtonGroup* group = this->group()) {
            for (QAbstractButton* button : group->buttons()) {
                button->setFocusPolicy(Qt::StrongFocus);
            }
        }
    }
};

// A row's alignment in a window read from `direction`: the rows are drawn for reading from right
// to left, and a window read from left to right shows them mirrored.
Align aligned(Align align, Qt::LayoutDirection direction) {
    if (direction == Qt::RightToLeft) {
        return align;
    }
    switch (align) {
        case Align::Right:
            return Align::Left;
        case Align::Left:
            return Align::Right;
        case Align::Centre:
            break;
    }
    return align;
}

// Right means the right edge whatever the reading direction: a plain Qt::AlignRight is mirrored
// in a right-to-left window.
Qt::Alignment horizontal(Align align) {
    switch (align) {
        case Align::Right:
            return Qt::AlignRight | Qt::AlignAbsolute;
        case Align::Centre:
            return Qt::AlignHCenter;
        case Align::Left:
            return Qt::AlignLeft | Qt::AlignAbsolute;
    }
    return Qt::AlignRight | Qt::AlignAbsolute;
}

void setColours(QWidget& widget, const ControlRow& row, QPalette::ColorRole backRole,
                QPalette::ColorRole foreRole) {
    QPalette palette = widget.palette();
    if (row.back != noColour) {
        palette.setColor(backRole, colourOf(row.back, palette));
        if (!row.transparent) {
            widget.setAutoFillBackground(true);
        }
    }
    if (row.fore != noColour) {
        palette.setColor(foreRole, colourOf(row.fore, palette));
    }
    widget.setPalette(palette);
}

// What a caption covers, from the start of its advance on its baseline: its letters, and its
// underline when the font has one.
QRectF inkOf(const QFont& font, const QString& caption) {
    const QFontMetricsF metrics(font);
    QRectF ink = metrics.tightBoundingRect(caption);
    if (font.underline()) {
        ink |= QRectF(0, metrics.underlinePos(), metrics.horizontalAdvance(caption),
                      metrics.lineWidth());
    }
    return ink;
}

// Where the letters of a caption fall, from the top of its room, when the font's line is set
// `shift` below the room's top (less than zero: above it).
struct InkSpan {
    qreal top, bottom;
};

InkSpan inkSpan(const QFontMetricsF& metrics, const QRectF& ink, qreal shift) {
    const qreal baseline = metrics.ascent() + shift;
    return {baseline + ink.top(), baseline + ink.bottom()};
}

// How a label sets its caption from top to bottom. At its top, as the window was drawn, when the
// font's line fits the label; a taller line cannot fit, and the label then sets it at the top, the
// middle or the bottom, whichever leaves its letters best centred (these fonts' lines hold much
// room below or above the letters), so that no letter is cut at an edge.
Qt::Alignment labelPlacement(const QFont& font, const QString& caption, int height) {
    if (QFontMetrics(font).height() <= height) {
        return Qt::AlignTop;
    }
    const QFontMetricsF metrics(font);
    const QRectF ink = inkOf(font, caption);
    const qreal spare = height - metrics.height();  // below zero
    Qt::Alignment best = Qt::AlignVCenter;
    qreal bestOffCentre = std::numeric_limits<qreal>::max();
    for (const auto& [placement, shift] :
         {std::pair{Qt::AlignVCenter, spare / 2}, std::pair{Qt::AlignBottom, spare},
          std::pair{Qt::AlignTop, qreal{0}}}) {
        const InkSpan span = inkSpan(metrics, ink, shift);
        const qreal offCentre = std::abs((span.top + span.bottom) / 2 - height / 2.0);
        if (offCentre < bestOffCentre) {
            best = placement;
            bestOffCentre = offCentre;
        }
    }
    return best;
}

// How far the letters of a caption reach past its advance on the side it is aligned to: some
// letters of these fonts (an initial kaf, a final meem) stand out beyond it. A label keeps that
// much room on that side (a margin the letters may reach into) so that they are not cut at its
// edge.
int overhang(const QFont& font, const QString& caption, Align align) {
    const QFontMetricsF metrics(font);
    const QRectF ink = inkOf(font, caption);
    switch (align) {
        case Align::Right:
            return static_cast<int>(
                std::ceil(std::max(0.0, ink.right() - metrics.horizontalAdvance(caption))));
        case Align::Left:
            return static_cast<int>(std::ceil(std::max(0.0, -ink.left())));
        case Align::Centre:
            break;
    }
    return 0;
}

// The Arabic fonts of this system are wider and taller than the ones the windows were drawn with:
// a caption that would not fit its control is set in a smaller size of its font, so that no
// caption is clipped. It fits when its letters, placed as the control places them (a label as
// `labelPlacement` says, a button or a check box in the middle), lie within its room: the marks
// above and below and the letters that stand out beyond the caption's advance included.
QFont fittedFont(QFont font, const QString& caption, QSize room, bool label) {
    if (caption.trimmed().isEmpty() || font.pixelSize() <= 0) {
        return font;
    }
    while (font.pixelSize() > 7) {
        const QFontMetricsF metrics(font);
        const QRectF ink = inkOf(font, caption);
        const qreal spare = room.height() - metrics.height();
        qreal shift = spare / 2;
        if (label) {
            const Qt::Alignment placement = labelPlacement(font, caption, room.height());
            shift = placement == Qt::AlignTop ? 0 : placement == Qt::AlignBottom ? spare : shift;
        }
        const InkSpan span = inkSpan(metrics, ink, shift);
        const qreal width =
            std::max(metrics.horizontalAdvance(caption), ink.right()) - std::min(0.0, ink.left());
        if (width <= room.width() && span.top >= 0 && span.bottom <= room.height()) {
            break;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// The part of a label, from its top to its bottom, that none of the window's pictures, boxes and
// buttons made before it (`before`) covers at its top or at its bottom: the band its caption is
// set in. On the title window the scales' picture covers the top of the program's name.
std::pair<int, int> clearBand(const std::vector<const QWidget*>& before, const QRect& geometry) {
    int top = 0;
    int bottom = geometry.height();
    for (const QWidget* other : before) {
        if (qobject_cast<const QLabel*>(other) != nullptr ||
            !other->geometry().intersects(geometry)) {
            continue;
        }
        const QRect covered = other->geometry().intersected(geometry).translated(0, -geometry.y());
        if (covered.center().y() < geometry.height() / 2) {
            top = std::max(top, covered.bottom() + 1);
        } else {
            bottom = std::min(bottom, covered.top());
        }
    }
    return bottom > top ? std::pair{top, bottom} : std::pair{0, geometry.height()};
}

// The room a control leaves its caption: the indicator of a check box or option button, the
// bevel of a button.
QSize captionRoom(ControlKind kind, const QRect& geometry) {
    switch (kind) {
        case ControlKind::Label:
            return {geometry.width() - 2, geometry.height()};
        case ControlKind::Button:
            return {geometry.width() - 10, geometry.height() - 4};
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            return {geometry.width() - 24, geometry.height()};
        default:
            return {};
    }
}

}  // namespace

QFont fontFittedTo(const QFont& font, const QString& text, QSize room) {
    return fittedFont(font, text, room, false);
}

void drawFlat(QPushButton& button) {
    button.installEventFilter(new FlatPainter(&button));
}

QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString spokenText(const QString& caption) {
    QString spoken = caption;
    spoken.remove(QChar(0x0640));  // tatweel
    return spoken.simplified();
}

void installAccessibleInterfaces() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(accessibleInterface);
        installed = true;
    }
}

QColor colourOf(std::uint32_t bgr, const QPalette& palette) {
    if ((bgr & 0xFF000000u) == 0x80000000u) {
        switch (bgr & 0xFFu) {
            case 0x05:
                return palette.color(QPalette::Base);
            case 0x08:
                return palette.color(QPalette::WindowText);
            case 0x0D:
                return palette.color(QPalette::Highlight);
            case 0x0E:
                return palette.color(QPalette::HighlightedText);
            case 0x0F:
                return palette.color(QPalette::Button);
            case 0x12:
                return palette.color(QPalette::ButtonText);
            default:
                return palette.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

QFont fontOf(const FontStyle& style, const QFont& windowFont) {
    return fontOf(style, windowFont, windowLanguage());
}

QFont fontOf(const FontStyle& style, const QFont& windowFont, Language language) {
    if (style.family.empty()) {
        return windowFont;
    }
    QFont font;
    font.setFamilies(document::fontFamilies(qtext(style.family), language));
    // Points at 96 pixels per inch, as the window designs were measured.
    font.setPixelSize(static_cast<int>(std::lround(style.points * 96.0 / 72.0)));
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

Form::Form(const WindowRow& row, std::span<const ControlRow> controls)
    : caption_(qtext(row.caption)) {
    setObjectName(qtext(row.name));
    // An empty title would be replaced by the program's name in the title bar; a blank keeps it
    // empty.
    setWindowTitle(caption_.isEmpty() ? QStringLiteral(" ") : translatedText(row.caption));
    setFixedSize(twips(row.width), twips(row.height));
    setFont(fontOf(defaultWindowFont, font()));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colourOf(row.back, palette));
    setPalette(palette);
    setAutoFillBackground(true);
    addAll(controls);
    orderTabsByReading();
}

QString Form::translatedText(std::string_view arabic) const {
    return translatedText(qtext(arabic));
}

QString Form::translatedText(const QString& arabic) const {
    if (arabic.isEmpty()) {
        return arabic;
    }
    const QByteArray context = objectName().toUtf8();
    const QByteArray source = arabic.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData());
}

void Form::addAll(std::span<const ControlRow> controls) {
    for (const ControlRow& row : controls) {
        add(row);
    }
}

QWidget* Form::add(const ControlRow& row) {
    QWidget* widget = nullptr;
    switch (row.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(qtext(row.caption), this);
            label->setTextFormat(Qt::PlainText);
            setColours(*label, row, QPalette::Window, QPalette::WindowText);
            widget = label;
            break;
        }
        case ControlKind::Button: {
            auto* button = new CommandButton(qtext(row.caption), this);
            setColours(*button, row, QPalette::Button, QPalette::ButtonText);
            button->setAutoFillBackground(false);
            widget = button;
            break;
        }
        case ControlKind::TextBox:
        case ControlKind::ReadOnlyTextBox: {
            auto* box = new EntryBox(this);
            box->setText(qtext(row.caption));
            box->setAlignment(horizontal(row.align) | Qt::AlignVCenter);
            box->setReadOnly(row.kind == ControlKind::ReadOnlyTextBox);
            setColours(*box, row, QPalette::Base, QPalette::Text);
            box->setAutoFillBackground(false);
            widget = box;
            break;
        }
        case ControlKind::ReportBox: {
            auto* box = new ReportBox(this);
            box->setReadOnly(true);
            box->setTabChangesFocus(true);
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Without this default option right-to-left lines do not stand at the right edge.
            QTextOption option = box->document()->defaultTextOption();
            option.setAlignment(horizontal(row.align));
            box->document()->setDefaultTextOption(option);
            box->setPlainText(qtext(row.caption));
            widget = box;
            break;
        }
        case ControlKind::ChoiceBox: {
            auto* box = new QComboBox(this);
            box->setEditable(false);
            setColours(*box, row, QPalette::Button, QPalette::ButtonText);
            box->setAutoFillBackground(false);
            widget = box;
            break;
        }
        case ControlKind::CheckBox:
        case ControlKind::OptionButton: {
            QAbstractButton* button = nullptr;
            if (row.kind == ControlKind::CheckBox) {
                button = new PresenceButton<QCheckBox>(qtext(row.caption), this);
            } else {
                button = new PresenceButton<QRadioButton>(qtext(row.caption), this);
            }
            // A button's background role is the button colour, also for a check box.
            setColours(*button, row, QPalette::Window, QPalette::WindowText);
            setColours(*button, row, QPalette::Button, QPalette::ButtonText);
            widget = button;
            break;
        }
        case ControlKind::Picture: {
            auto* picture = new PictureBox(this, row.drawing);
            setColours(*picture, row, QPalette::Window, QPalette::WindowText);
            widget = picture;
            break;
        }
        case ControlKind::Separator: {
            widget = new SeparatorLine(this);
            break;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(this);
            // Long items take as many lines as they need within the list's width; the list
            // scrolls from top to bottom only.
            list->setWordWrap(true);
            list->setTextElideMode(Qt::ElideNone);
            list->setUniformItemSizes(false);
            list->setResizeMode(QListView::Adjust);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            list->setTabKeyNavigation(false);
            // Items of several lines are told apart by their colours.
            list->setAlternatingRowColors(true);
            setColours(*list, row, QPalette::Base, QPalette::Text);
            list->setAutoFillBackground(false);
            widget = list;
            break;
        }
    }
    widget->setObjectName(qtext(row.name));
    Control made{widget, row, qtext(row.caption)};
    made.row.name = {};
    made.row.caption = {};
    controls_.push_back(std::move(made));
    place(controls_.size() - 1);
    return widget;
}

// Lays out a control from its row, in the windows' language and reading direction: its text, its
// accessible name, its place, its font fitted to its text and the alignment of its text.
void Form::place(std::size_t index) {
    const Control& control = controls_[index];
    const ControlRow& row = control.row;
    QWidget* widget = control.widget;
    const QString text = control.text ? *control.text : translatedText(control.caption);
    switch (row.kind) {
        case ControlKind::Label:
            static_cast<QLabel*>(widget)->setText(text);
            break;
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            static_cast<QAbstractButton*>(widget)->setText(text);
            break;
        default:
            break;
    }
    const auto described =
        std::find_if(descriptions_.begin(), descriptions_.end(),
                     [&](const Description& d) { return d.control == widget->objectName(); });
    if (described != descriptions_.end()) {
        widget->setAccessibleName(spokenText(translatedText(described->name)));
    } else if (const QString spoken = spokenText(text); !spoken.isEmpty()) {
        widget->setAccessibleName(spoken);
    }
    const Qt::LayoutDirection direction = layoutDirection();
    const Align align = aligned(row.align, direction);
    QRect geometry = twipsRect(row.left, row.top, row.width, row.height);
    if (direction == Qt::LeftToRight) {
        geometry.moveLeft(width() - geometry.left() - geometry.width());
    }
    QFont controlFont = fontOf(row.font, font());
    // A label's caption keeps clear of the pictures, boxes and buttons made before it that it
    // overlaps.
    std::vector<const QWidget*> before;
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        before.push_back(controls_[earlier].widget);
    }
    const auto [clearTop, clearBottom] = row.kind == ControlKind::Label
                                             ? clearBand(before, geometry)
                                             : std::pair{0, geometry.height()};
    // The part of the control within the window: a label may reach past the window's edge, its
    // caption must not.
    if (QSize room = captionRoom(row.kind, geometry.intersected(rect())); room.isValid()) {
        room.setHeight(clearBottom - clearTop);
        const bool label = row.kind == ControlKind::Label;
        const QFont start = controlFont;
        controlFont = fittedFont(start, text, room, label);
        // The font fits whatever the window may show in the control later.
        for (const QString& alternative : control.alternatives) {
            const QFont fitted = fittedFont(start, alternative, room, label);
            if (fitted.pixelSize() < controlFont.pixelSize()) {
                controlFont = fitted;
            }
        }
    }
    widget->setFont(controlFont);
    widget->setGeometry(geometry);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setAlignment(horizontal(align) |
                            labelPlacement(controlFont, label->text(), clearBottom - clearTop));
        const int over = overhang(controlFont, label->text(), align);
        label->setContentsMargins(align == Align::Left ? over : 0, clearTop,
                                  align == Align::Right ? over : 0,
                                  geometry.height() - clearBottom);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->setAlignment(horizontal(align) | Qt::AlignVCenter);
    } else if (auto* report = qobject_cast<QPlainTextEdit*>(widget)) {
        // Without this default option right-to-left lines do not stand at the right edge. Read
        // from left to right, every line is laid out from the left; else as its first letter
        // has it.
        QTextOption option = report->document()->defaultTextOption();
        option.setAlignment(horizontal(align));
        option.setTextDirection(direction == Qt::LeftToRight ? Qt::LeftToRight
                                                             : Qt::LayoutDirectionAuto);
        report->document()->setDefaultTextOption(option);
    }
}

void Form::setControlText(QWidget& control, const std::optional<QString>& text,
                          const QStringList& alternatives) {
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        if (controls_[index].widget == &control) {
            controls_[index].text = text;
            controls_[index].alternatives = alternatives;
            place(index);
            return;
        }
    }
}

void Form::setCaption(QLabel& label, const QString& caption) {
    for (const Control& control : controls_) {
        if (control.widget == &label) {
            setControlText(label, caption, control.alternatives);
            return;
        }
    }
}

void Form::describe(std::span<const AccessibleRow> rows) {
    for (const AccessibleRow& row : rows) {
        descriptions_.push_back({qtext(row.control), qtext(row.name), qtext(row.description)});
    }
    applyDescriptions();
}

void Form::applyDescriptions() {
    for (const Description& row : descriptions_) {
        QWidget* widget = control<QWidget>(row.control.toStdString());
        widget->setAccessibleName(spokenText(translatedText(row.name)));
        widget->setAccessibleDescription(
            row.description.isEmpty() ? QString() : translatedText(row.description));
    }
}

void Form::onRetranslate(std::function<void()> step) {
    step();
    retranslateSteps_.push_back(std::move(step));
}

void Form::retranslate() {
    if (retranslating_) {
        return;
    }
    retranslating_ = true;
    setWindowTitle(caption_.isEmpty() ? QStringLiteral(" ") : translatedText(caption_));
    setFont(fontOf(defaultWindowFont, font()));
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        place(index);
    }
    applyDescriptions();
    for (const std::function<void()>& step : retranslateSteps_) {
        step();
    }
    if (tabsOrdered_) {
        orderTabsByReading();
    }
    retranslating_ = false;
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) {
        retranslate();
    }
}

void Form::orderTabsByReading() {
    tabsOrdered_ = true;
    std::vector<QWidget*> controls;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if ((child->focusPolicy() & Qt::TabFocus) != 0) {
            controls.push_back(child);
        }
    }
    std::stable_sort(controls.begin(), controls.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    // A control begins a new line when it starts below the middle of the line's first control.
    std::vector<std::vector<QWidget*>> lines;
    for (QWidget* control : controls) {
        if (lines.empty() || control->y() >= lines.back().front()->geometry().center().y()) {
            lines.emplace_back();
        }
        lines.back().push_back(control);
    }
    QWidget* previous = nullptr;
    for (std::vector<QWidget*>& line : lines) {
        // From the right in a window read from right to left, from the left otherwise.
        const bool fromRight = layoutDirection() == Qt::RightToLeft;
        std::stable_sort(line.begin(), line.end(), [&](const QWidget* a, const QWidget* b) {
            return fromRight ? a->geometry().right() > b->geometry().right()
                             : a->geometry().left() < b->geometry().left();
        });
        for (QWidget* control : line) {
            if (previous != nullptr) {
                setTabOrder(previous, control);
            }
            previous = control;
        }
    }
}

void Form::showInFront() {
    showCentredOn(nullptr);
}

void Form::showInPlaceOf(const QWidget& replaced) {
    showCentredOn(replaced.isVisible() ? &replaced : nullptr);
}

void Form::showCentredOn(const QWidget* replaced) {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // Placed before it is shown, so that it appears where it stays from its first frame on.
    const QScreen* screen = replaced != nullptr ? replaced->screen() : this->screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(replaced != nullptr ? replaced->geometry().center() : area.center());
    if (area.isValid()) {
        placed.moveLeft(std::clamp(placed.left(), area.left(),
                                   std::max(area.left(), area.right() + 1 - placed.width())));
        placed.moveTop(std::clamp(placed.top(), area.top(),
                                  std::max(area.top(), area.bottom() + 1 - placed.height())));
    }
    setGeometry(placed);
    show();
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown by the program, not given back by the window system after a minimise.
    if (!event->spontaneous() && focusOnShow != nullptr) {
        focusOnShow->setFocus(Qt::OtherFocusReason);
    }
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && onEscape) {
        event->accept();
        onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    if (onClose) {
        event->ignore();
        onClose();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace nasibar::ui
