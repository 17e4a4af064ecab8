#pragma once

// A label: its text over its background colour, or over whatever lies behind it when it has
// none (a transparent label, or a label whose colour was never given).

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace platform::qt {

class TextLabel : public QWidget {
  public:
    // Without wrapping each line of the text stays one line, elided at the right edge, and the
    // last lines are the ones drawn when not all fit.
    TextLabel(QWidget* parent, bool wrapsLines);

    // "\r\n" starts a new line. Each setter repaints only when something changes.
    void setText(const QString& text);
    void setTextColour(const QColor& colour);
    void setFill(std::optional<QColor> colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void drawWrapped(QPainter& painter, int pitch, int baseline);
    void drawSingleLines(QPainter& painter, int pitch, int baseline);

    bool wrapsLines_;
    QString text_;
    QColor textColour_{Qt::black};
    std::optional<QColor> fill_;
};

} // namespace platform::qt
