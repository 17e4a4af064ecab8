#pragma once

// Check boxes and radio buttons that behave as Windows ones: the whole control takes the click,
// and the program sets the checked states of radio buttons freely (also none checked) while a
// click of the user checks the clicked one and clears the other radio buttons beside it.

#include <QCheckBox>
#include <QRadioButton>

namespace platform::qt {

class CheckBox : public QCheckBox {
  public:
    explicit CheckBox(QWidget* parent);

  protected:
    bool hitButton(const QPoint& pos) const override;
};

class RadioButton : public QRadioButton {
  public:
    explicit RadioButton(QWidget* parent);

  protected:
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
};

} // namespace platform::qt
