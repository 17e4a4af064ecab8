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
    explicit TextLabel(QWidget* parent);

    // "\r\n" starts a new line. Each setter repaints only when something changes.
    void setText(const QString& text);
    void setTextColour(const QColor& colour);
    void setFill(std::optional<QColor> colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    QColor textColour_{Qt::black};
    std::optional<QColor> fill_;
};

} // namespace platform::qt
