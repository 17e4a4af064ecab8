#include "platform/qt/ChoiceButtons.h"

namespace platform::qt {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

bool CheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false);
}

bool RadioButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void RadioButton::nextCheckState() {
    // The group is every radio button of the same parent, as on a Windows form.
    if (parentWidget() != nullptr) {
        for (RadioButton* other :
             parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this)
                other->setChecked(false);
        }
    }
    setChecked(true);
}

} // namespace platform::qt
