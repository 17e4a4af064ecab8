/*
 * Paints text in lines set at a pitch taken from the font's pixel size. The setters keep the text
 * and colours and ask for a repaint; paintEvent then fills the background, works out pitch and
 * baseline once, and hands both to the wrapping or the eliding path.
 */
#include "platform/qt/TextLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace platform::qt {

TextLabel::TextLabel(QWidget* parent, bool wrapsLines) : QWidget(parent), wrapsLines_(wrapsLines) {}

void TextLabel::setText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Compared after the line ends are unified, so a text that differs only in them causes no
    // repaint.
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
    // Seven eighths of the pitch, rounded to the nearest pixel: for a pitch of 12, (84 + 4) / 8 =
    // 11.
    const int baseline = (pitch * 7 + 4) / 8; // the ideographs' bottom edge lies below it
    if (wrapsLines_)
        drawWrapped(painter, pitch, baseline);
    else
        drawSingleLines(painter, pitch, baseline);
}

void TextLabel::drawWrapped(QPainter& painter, int pitch, int baseline) {
    const QFont& face = font();
    int top = 0;
    for (const QString& paragraph : text_.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, face);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width());
            // Qt places a line by its top edge, so taking off the ascent puts its baseline at top
            // + baseline, whatever the face's own height.
            line.setPosition(QPointF(0, top + baseline - line.ascent()));
            top += pitch;
            ++lines;
        }
        layout.endLayout();
        // Should the layout yield no line, the paragraph still takes up one pitch.
        if (lines == 0)
            top += pitch;
        layout.draw(&painter, QPointF(0, 0));
        if (top >= height())
            break;
    }
}

void TextLabel::drawSingleLines(QPainter& painter, int pitch, int baseline) {
    const QStringList lines = text_.split(QLatin1Char('\n'));
    const QFontMetrics metrics(font());
    // At least one line is drawn, even in a label lower than the pitch. With height 60 and pitch
    // 12 five lines fit, so of seven lines the first two are left out.
    const qsizetype fitting = std::max(1, height() / pitch);
    const qsizetype first = std::max<qsizetype>(0, lines.size() - fitting);
    int top = 0;
    for (qsizetype i = first; i < lines.size(); ++i) {
        painter.drawText(0, top + baseline, metrics.elidedText(lines[i], Qt::ElideRight, width()));
        top += pitch;
    }
}

} // namespace platform::qt
