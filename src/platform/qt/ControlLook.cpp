/*
 * Carries a control's stored caption, colours and font settings over to its Qt widget. showCaption
 * and showColours switch on the control's kind and cast the widget to match; static_cast checks
 * nothing, so kind and widget class must agree. Labels and filled boxes are handed their colours
 * directly, while check boxes, radio buttons, lists and combo boxes get theirs through
 * paintPalette.
 */
#include "platform/qt/ControlLook.h"

#include "platform/qt/Colours.h"
#include "platform/qt/FilledBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TextLabel.h"

#include <QAbstractButton>
#include <QPalette>
#include <QWidget>

namespace platform::qt {

namespace {

constexpr int kDefaultFontPixels = 12;

// An unset colour stays unset instead of turning into some default, so each caller picks its own
// fallback.
std::optional<QColor> colourOf(std::optional<Colour> colour) {
    if (!colour)
        return std::nullopt;
    return toQColor(*colour);
}

// Widgets that Qt draws itself take their colours from the palette.
void paintPalette(QtControl& control) {
    QWidget& widget = *control.widget;
    // Starting from the widget's present palette leaves the roles of an unset colour as they are.
    QPalette palette = widget.palette();
    if (control.textColor) {
        const QColor text = toQColor(*control.textColor);
        // Which role a widget draws its text with depends on its class, so all three get the
        // colour.
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, text);
    }
    if (control.backColor) {
        const QColor back = toQColor(*control.backColor);
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, back);
    }
    widget.setPalette(palette);
    // These two paint only their indicator and text, so the back colour shows behind them only
    // when Qt fills the widget first.
    const bool fillsItself =
        control.kind == ControlKind::CheckBox || control.kind == ControlKind::RadioButton;
    if (fillsItself && control.backColor)
        widget.setAutoFillBackground(true);
}

} // namespace

QFont defaultFont() {
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")});
    font.setPixelSize(kDefaultFontPixels);
    return font;
}

QFont controlFont(const FontSpec& spec) {
    QFont font = defaultFont();
    // Qt needs a pixel size above zero: a height of 16 gives 16 pixels, while 0 or -16 keeps the
    // default 12.
    if (spec.height > 0)
        font.setPixelSize(spec.height);
    font.setUnderline(spec.underline);
    return font;
}

void showCaption(QtControl& control) {
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::TransparentLabel:
        static_cast<TextLabel*>(control.widget)->setText(toQString(control.caption));
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        static_cast<QAbstractButton*>(control.widget)->setText(toQString(control.caption));
        break;
    default:
        break;
    }
}

void showColours(QtControl& control) {
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = static_cast<TextLabel*>(control.widget);
        label->setFill(colourOf(control.backColor));
        label->setTextColour(colourOf(control.textColor).value_or(Qt::black));
        break;
    }
    // A back colour set on this kind is not passed on; only the text colour is.
    case ControlKind::TransparentLabel:
        static_cast<TextLabel*>(control.widget)
            ->setTextColour(colourOf(control.textColor).value_or(Qt::black));
        break;
    case ControlKind::PictureBox:
    case ControlKind::ShapeBox:
        static_cast<FilledBox*>(control.widget)->setFill(colourOf(control.backColor));
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
        paintPalette(control);
        break;
    default:
        break; // bars and the player keep the toolkit's own colours
    }
}

} // namespace platform::qt
