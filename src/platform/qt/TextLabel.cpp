#include "platform/qt/TextLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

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
    // Lines follow each other at the character height, as in a Windows label: the feedback
    // line holds five lines of a 12-pixel font in 60 pixels. Qt's own line spacing for the CJK
    // face is far larger.
    const QFont& face = font();
    const int pitch = face.pixelSize() > 0 ? face.pixelSize() : QFontMetrics(face).height();
    const int baseline = (pitch * 7 + 4) / 8; // the ideographs' bottom edge lies below it
    int top = 0;
    for (const QString& paragraph : text_.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, face);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width());
            line.setPosition(QPointF(0, top + baseline - line.ascent()));
            top += pitch;
            ++lines;
        }
        layout.endLayout();
        if (lines == 0)
            top += pitch;
        layout.draw(&painter, QPointF(0, 0));
        if (top >= height())
            break;
    }
}

} // namespace platform::qt
