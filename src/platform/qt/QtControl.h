#pragma once

// One control of the window as the toolkit keeps it: the widget that stands for it and
// the properties that the program reads back exactly as it wrote them.

#include "platform/FormDescription.h"
#include "platform/Types.h"

#include <QRect>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace platform::qt {

struct QtControl {
    ControlId id = kWindow;
    ControlKind kind = ControlKind::Label;
    QWidget* widget = nullptr; // none for timers, drop targets and common dialogs
    QRect place;       // as the program set it: a widget cannot take a negative size
    bool shown = true; // of a control without a widget
    std::string caption;
    std::optional<Colour> textColor; // none: the toolkit's default
    std::optional<Colour> backColor; // none: the toolkit's default, or see-through
    int barMinimum = 0;
    int barMaximum = 100;
    int timerPeriod = 0;
    std::string dialogFileName;
};

// A place as a widget takes it: a negative width or height is none.
inline QRect widgetGeometry(const QRect& place) {
    return QRect(place.topLeft(), place.size().expandedTo(QSize(0, 0)));
}

// The controls by id; ids that the form does not use stay empty.
using ControlTable = std::vector<std::unique_ptr<QtControl>>;

} // namespace platform::qt
