#pragma once

// Helpers for tests of the Qt toolkit on a real X display: the one toolkit of the test
// program, a sink that records the events, a small form with a control of every kind, and
// input given through Qt's own window-system path, as the X server's would be.

#include "platform/Event.h"
#include "platform/FormDescription.h"
#include "platform/qt/QtToolkit.h"

#include <QColor>
#include <QPoint>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class QWindow;

namespace qt_test {

platform::qt::QtToolkit& toolkit();
void setToolkit(platform::qt::QtToolkit* toolkit);

class RecordingSink : public platform::EventSink {
  public:
    void handleEvent(const platform::Event& event) override;
    // The recorded events of one type and control, oldest first.
    std::vector<platform::Event> of(platform::EventType type, platform::ControlId control) const;
    // The types of all recorded events of a control, oldest first.
    std::vector<platform::EventType> typesOf(platform::ControlId control) const;

    std::vector<platform::Event> events;
    std::function<void(const platform::Event&)> onEvent; // runs inside the handler
};

// The controls of testForm(), from front to back.
enum TestControl : platform::ControlId {
    kFront = 1,   // picture box over kBack
    kBack,        // picture box
    kLabel,       // label with colours
    kTransparent, // transparent label
    kDisabled,    // disabled transparent label of single lines, as the feedback line
    kButton,      // picture button, red picture and blue hot picture
    kShape,       // shape box, hidden
    kRadioA,      // radio buttons and a check box inside kShape
    kRadioB,
    kRadioC,
    kCheck,
    kLoneRadio, // a radio button on the window itself
    kList,
    kCombo,
    kBar,
    kTimer,
    kRunningTimer,
    kDrop,
    kDialog,
    kPlayer,
};
enum TestMenuItem : platform::MenuItemId { kMenuShow = 1, kMenuSeparator, kMenuList, kMenuExit };

constexpr platform::Colour kFrontColour = 0x00797B13; // rgb(19, 123, 121)
constexpr platform::Colour kBackColour = 0x00464246;
constexpr platform::Colour kShapeColour = 0x00808000;

// Built on first use, after the application exists (its pictures are made with Qt).
const platform::FormDescription& testForm();
// A picture file of one colour.
QByteArray pictureFile(const QColor& colour, int width, int height, const char* format = "PNG");
platform::Bytes bytesOf(const QByteArray& data);

QWindow* nativeWindow();
// The centre of a control, in the window's coordinates.
QPoint centreOf(platform::ControlId control);
// The colour that the window shows at a point of its own, as drawn by Qt.
platform::Colour pixelAt(QPoint windowPoint);

void pressAt(QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void releaseAt(QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton);
void clickAt(QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton);
void moveTo(QPoint windowPoint);
// Moves the X server's pointer itself, which also makes the enter and leave events.
void pointerTo(QPoint windowPoint);

// Lets Qt work until done() holds; false when it still does not after the timeout.
bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);
// Lets Qt work for a while.
void processEventsFor(int milliseconds);

// A fresh window from testForm() for each test, its events recorded.
class QtToolkitTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    platform::qt::QtToolkit& ui = toolkit();
    RecordingSink sink;
};

} // namespace qt_test
