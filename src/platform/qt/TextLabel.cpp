#include "platform/qt/TextLabel.h"

#include <QPainter>

namespace platform::qt {

TextLabel::TextLabel(QWidget* parent) : QWidget(parent) {}

void TextLabel::setText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown == text_)
        return;
    text_ = std::move(shown);
    update();
}

void TextLabel::setTextColour(const QColor& colour) {
    if (colour == textColour_)
        return;
    textColour_ = colour;
    update();
}

void TextLabel::setFill(std::optional<QColor> colour) {
    if (colour == fill_)
        return;
    fill_ = colour;
    update();
}

void TextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (fill_)
        painter.fillRect(rect(), *fill_);
    if (text_.isEmpty())
        return;
    painter.setPen(textColour_);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text_);
}

} // namespace platform::qt
