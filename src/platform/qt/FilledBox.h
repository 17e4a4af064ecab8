#pragma once

// A rectangle filled with one colour, with an optional edge one pixel wide: a picture box, or a
// shape box that holds other controls.

#include <QColor>
#include <QWidget>

#include <optional>

namespace platform::qt {

class FilledBox : public QWidget {
  public:
    explicit FilledBox(QWidget* parent);

    // Each setter repaints only when something changes; no fill leaves the box see-through.
    void setFill(std::optional<QColor> colour);
    void setEdge(std::optional<QColor> colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<QColor> fill_;
    std::optional<QColor> edge_;
};

} // namespace platform::qt
