/*
 * Paints the fill first and the edge over it, from two optional colours that the setters store.
 */
#include "platform/qt/FilledBox.h"

#include <QPainter>

namespace platform::qt {

FilledBox::FilledBox(QWidget* parent) : QWidget(parent) {}

void FilledBox::setFill(std::optional<QColor> colour) {
    if (colour == fill_)
        return;
    fill_ = colour;
    update();
}

void FilledBox::setEdge(std::optional<QColor> colour) {
    if (colour == edge_)
        return;
    edge_ = colour;
    update();
}

void FilledBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (fill_)
        painter.fillRect(rect(), *fill_);
    if (edge_) {
        painter.setPen(QPen(*edge_, 1));
        painter.setBrush(Qt::NoBrush);
        // The pen adds a pixel right and below: a box 10 wide needs a rectangle of 9.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace platform::qt
