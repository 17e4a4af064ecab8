/*
 * Builds one fixed form, feeds mouse input to its window and runs Qt's event loop until the
 * effects have arrived. The window helpers reach the toolkit through a pointer set with
 * setToolkit(), so that call has to come before a fixture is constructed. Input enters at the
 * native window, and the resulting events come back through RecordingSink, where tests filter them
 * by control. The fixture opens the window, waits until it is exposed and clears the log, so a
 * test body starts with an empty one.
 */
#include "QtToolkitTestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace qt_test {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventType;

namespace {

platform::qt::QtToolkit* theToolkit = nullptr;

// Sets only identity and place; the other fields keep the defaults of ControlSpec, and makeForm()
// changes them through c.back() straight after the push_back.
ControlSpec spec(platform::ControlId id, ControlKind kind, platform::ControlId parent, int left,
                 int top, int width, int height) {
    ControlSpec control;
    control.id = id;
    control.kind = kind;
    control.parent = parent;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    return control;
}

platform::FormDescription makeForm() {
    // Static because bytesOf() passes on only an address and a length: the arrays stay in place
    // for the rest of the program, as the form in testForm() does.
    static const QByteArray red = pictureFile(Qt::red, 16, 16);
    static const QByteArray blue = pictureFile(Qt::blue, 16, 16);
    static const QByteArray background = pictureFile(QColor(40, 40, 40), 64, 48, "JPEG");
    using K = ControlKind;
    using platform::kWindow;
    platform::FormDescription form;
    form.caption = "测试窗口";
    form.left = 100;
    form.top = 100;
    form.width = 400;
    form.height = 300;
    form.backgroundPicture = bytesOf(background);
    form.menuCaption = "菜单";
    form.menu = {{kMenuShow, "显示", true},
                 {kMenuSeparator, "-", true},
                 {kMenuList, "列表", true},
                 {kMenuExit, "退出", false}};

    auto& c = form.controls;
    // kFront and kBack share their top left corner, so x 10 to 49 belongs to both and x 50 to 109
    // to kBack alone.
    c.push_back(spec(kFront, K::PictureBox, kWindow, 10, 10, 40, 10));
    c.back().backColor = kFrontColour;
    c.push_back(spec(kBack, K::PictureBox, kWindow, 10, 10, 100, 10));
    c.back().backColor = kBackColour;
    c.push_back(spec(kLabel, K::Label, kWindow, 10, 40, 80, 20));
    c.back().text = "标签";
    c.back().textColor = 0x00FFFFFF;
    c.back().backColor = 0x00808000;
    c.push_back(spec(kTransparent, K::TransparentLabel, kWindow, 10, 70, 80, 20));
    c.back().text = "透明";
    c.back().textColor = 0x00FFFFFF;
    c.back().font.height = 19;
    c.push_back(spec(kDisabled, K::TransparentLabel, kWindow, 200, 200, 100, 40));
    c.back().text = "1\r\n2";
    c.back().enabled = false;
    c.back().wrapsLines = false;
    c.push_back(spec(kButton, K::PictureButton, kWindow, 120, 40, 24, 24));
    c.back().normalPicture = bytesOf(red);
    c.back().hotPicture = bytesOf(blue);
    c.push_back(spec(kShape, K::ShapeBox, kWindow, 150, 100, 200, 80));
    c.back().backColor = kShapeColour;
    c.back().edgeColor = 0x00FFFF00;
    c.back().visible = false;
    c.push_back(spec(kRadioA, K::RadioButton, kShape, 8, 8, 48, 16));
    c.back().text = "甲";
    c.back().checked = true;
    c.push_back(spec(kRadioB, K::RadioButton, kShape, 60, 8, 48, 16));
    c.back().text = "乙";
    c.push_back(spec(kRadioC, K::RadioButton, kShape, 112, 8, 48, 16));
    c.back().text = "丙";
    c.push_back(spec(kCheck, K::CheckBox, kShape, 8, 40, 80, 16));
    c.back().text = "开关";
    c.push_back(spec(kLoneRadio, K::RadioButton, kWindow, 300, 10, 48, 16));
    c.back().checked = true;
    c.push_back(spec(kList, K::ListBox, kWindow, 10, 100, 120, 90));
    c.back().items = {"行0", "行1", "行2", "行3"};
    c.back().tabStop = true;
    c.push_back(spec(kCombo, K::ComboBox, kWindow, 10, 210, 60, 20));
    c.back().items = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Rows count from 0, so the combo starts on "3".
    c.back().selectedRow = 2;
    c.back().tabStop = true;
    c.push_back(spec(kBar, K::ProgressBar, kWindow, 200, 250, 104, 16));
    c.back().barMaximum = 255;
    c.push_back(spec(kTimer, K::Timer, kWindow, 0, 0, 16, 16));
    c.push_back(spec(kRunningTimer, K::Timer, kWindow, 0, 0, 16, 16));
    c.back().timerPeriod = 1000;
    c.push_back(spec(kDrop, K::DropTarget, kWindow, 72, 72, 32, 32));
    c.push_back(spec(kDialog, K::CommonDialog, kWindow, 360, 312, 24, 24));
    c.push_back(spec(kPlayer, K::MediaPlayer, kWindow, 300, 200, 64, 48));
    return form;
}

} // namespace

platform::qt::QtToolkit& toolkit() {
    return *theToolkit;
}
void setToolkit(platform::qt::QtToolkit* toolkit) {
    theToolkit = toolkit;
}

// The event is stored before the callback runs, so the callback already finds it in events. It
// gets the caller's event and not the stored copy, which keeps its argument valid when it causes
// further events and the vector grows.
void RecordingSink::handleEvent(const Event& event) {
    events.push_back(event);
    if (onEvent)
        onEvent(event);
}

std::vector<Event> RecordingSink::of(EventType type, platform::ControlId control) const {
    std::vector<Event> found;
    std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                 [&](const Event& e) { return e.type == type && e.control == control; });
    return found;
}

std::vector<EventType> RecordingSink::typesOf(platform::ControlId control) const {
    std::vector<EventType> types;
    for (const Event& e : events) {
        // Moves are left out, so an expected sequence does not depend on how many of them came
        // between the other events.
        if (e.control == control && e.type != EventType::MouseMove)
            types.push_back(e.type);
    }
    return types;
}

const platform::FormDescription& testForm() {
    static const platform::FormDescription form = makeForm();
    return form;
}

QByteArray pictureFile(const QColor& colour, int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

platform::Bytes bytesOf(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

QWindow* nativeWindow() {
    return toolkit().window()->windowHandle();
}

QPoint centreOf(platform::ControlId control) {
    QWidget* widget = toolkit().widgetOf(control);
    // mapTo() adds up the offsets of the parents in between, so this works inside kShape too. The
    // centre rounds down: kButton at (120, 40), 24 by 24, gives (131, 51).
    return widget->mapTo(toolkit().window(), widget->rect().center());
}

// Renders the widgets into an image rather than reading the screen. Red goes into the lowest byte:
// rgb(19, 123, 121) becomes 0x00797B13, which is kFrontColour.
platform::Colour pixelAt(QPoint windowPoint) {
    const QImage image = toolkit().window()->grab().toImage();
    const QColor colour = image.pixelColor(windowPoint);
    return static_cast<platform::Colour>(colour.red() | (colour.green() << 8) |
                                         (colour.blue() << 16));
}

// The press goes to the native window and not to a widget, so Qt itself picks the widget under the
// point.
void pressAt(QPoint windowPoint, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QTest::mousePress(nativeWindow(), button, modifiers, windowPoint);
}

void releaseAt(QPoint windowPoint, Qt::MouseButton button) {
    QTest::mouseRelease(nativeWindow(), button, Qt::NoModifier, windowPoint);
}

void clickAt(QPoint windowPoint, Qt::MouseButton button) {
    QTest::mouseClick(nativeWindow(), button, Qt::NoModifier, windowPoint);
}

void moveTo(QPoint windowPoint) {
    QTest::mouseMove(nativeWindow(), windowPoint);
}

void pointerTo(QPoint windowPoint) {
    QCursor::setPos(toolkit().window()->mapToGlobal(windowPoint));
}

bool processEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // handling any event, even with a timeout of 0.
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents() returns early when nothing is pending; the pause keeps the loop from
        // spinning.
        QThread::msleep(2);
    }
    return true;
}

// Runs for the full time even when nothing happens, so a test can also check that no event comes.
void processEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

void QtToolkitTest::SetUp() {
    ui.createWindow(testForm(), sink);
    // A fatal failure here ends SetUp() and skips the test body, but TearDown() still runs.
    ASSERT_TRUE(processEventsUntil([] { return nativeWindow()->isExposed(); }));
    ASSERT_EQ(sink.of(platform::EventType::Created, platform::kWindow).size(), 1u);
    sink.events.clear();
}

// Runs before the fixture's members are destroyed, so the sink given to createWindow() outlives
// the window.
void QtToolkitTest::TearDown() {
    ui.destroyWindow();
}

} // namespace qt_test
