#include "QtToolkitTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace qt_test {
namespace {

using platform::Event;
using platform::EventType;
using platform::kWindow;

TEST_F(QtToolkitTest, MouseInputIsTheControlsOwnInItsCoordinates) {
    for (const platform::ControlId id :
         {kLabel, kTransparent, kFront, kButton, kBar, kList, kPlayer, kLoneRadio}) {
        SCOPED_TRACE(id);
        sink.events.clear();
        const QPoint centre = centreOf(id);
        pressAt(centre, Qt::LeftButton, Qt::ShiftModifier);
        releaseAt(centre);
        const std::vector<Event> down = sink.of(EventType::LeftDown, id);
        ASSERT_EQ(down.size(), 1u);
        EXPECT_EQ(QPoint(down[0].x, down[0].y), ui.widgetOf(id)->rect().center());
        EXPECT_EQ(down[0].modifiers, 1);
        EXPECT_EQ(sink.of(EventType::LeftUp, id).size(), 1u);
        EXPECT_EQ(sink.of(EventType::Click, id).size(), 1u);
        // The window under the control gets none of it.
        EXPECT_TRUE(sink.typesOf(kWindow).empty());
    }

    sink.events.clear();
    const QPoint centre = centreOf(kLabel);
    pressAt(centre, Qt::RightButton);
    releaseAt(centre, Qt::RightButton);
    EXPECT_EQ(sink.typesOf(kLabel),
              (std::vector<EventType>{EventType::RightDown, EventType::RightUp}));
    moveTo(centre + QPoint(3, 1));
    ASSERT_FALSE(sink.of(EventType::MouseMove, kLabel).empty());
    EXPECT_EQ(sink.of(EventType::MouseMove, kLabel).back().x,
              ui.widgetOf(kLabel)->rect().center().x() + 3);
}

// A control hidden under the held button, alone or with its window, gets its release then, and
// no click: the X server never sends it the real one.
TEST_F(QtToolkitTest, ControlHiddenWhileHeldGetsItsReleaseWithoutAClick) {
    pressAt(centreOf(kLabel));
    ui.setVisible(kLabel, false);
    EXPECT_EQ(sink.typesOf(kLabel),
              (std::vector<EventType>{EventType::LeftDown, EventType::LeftUp}));
    ui.setVisible(kLabel, true);

    sink.events.clear();
    pressAt(centreOf(kTransparent));
    QWidget* window = ui.widgetOf(kTransparent)->window();
    window->hide();
    window->show();
    EXPECT_EQ(sink.typesOf(kTransparent),
              (std::vector<EventType>{EventType::LeftDown, EventType::LeftUp}));
    ui.setVisible(kLabel, false);
    EXPECT_EQ(sink.of(EventType::LeftUp, kLabel).size(), 0u);
}

TEST_F(QtToolkitTest, DisabledControlLetsTheClickThroughToTheWindow) {
    pressAt(centreOf(kDisabled));
    releaseAt(centreOf(kDisabled));
    EXPECT_TRUE(sink.typesOf(kDisabled).empty());
    const std::vector<Event> down = sink.of(EventType::LeftDown, kWindow);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(QPoint(down[0].x, down[0].y), centreOf(kDisabled));
}

TEST_F(QtToolkitTest, ControlsOfAHiddenShapeBoxTakeNoInput) {
    const QPoint radio = centreOf(kRadioB);
    clickAt(radio);
    EXPECT_TRUE(sink.typesOf(kRadioB).empty());
    EXPECT_EQ(sink.of(EventType::Click, kWindow).size(), 1u);
    ui.setVisible(kShape, true);
    clickAt(radio);
    EXPECT_EQ(sink.of(EventType::Click, kRadioB).size(), 1u);
}

TEST_F(QtToolkitTest, PictureButtonClicksOnAReleaseInsideIt) {
    const QPoint centre = centreOf(kButton);
    clickAt(centre);
    EXPECT_EQ(sink.of(EventType::Click, kButton).size(), 1u);
    pressAt(centre);
    releaseAt(centre + QPoint(40, 0));
    EXPECT_EQ(sink.of(EventType::Click, kButton).size(), 1u);
    EXPECT_EQ(sink.of(EventType::LeftUp, kButton).size(), 2u);
    // Both presses of a double click count, as on a Windows button.
    QTest::mouseDClick(nativeWindow(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(sink.of(EventType::DoubleClick, kButton).size(), 1u);
    EXPECT_EQ(sink.of(EventType::Click, kButton).size(), 3u);
}

// A click of the user checks the radio button and clears the others of its parent before
// the click event runs; radio buttons of another parent keep their state.
TEST_F(QtToolkitTest, RadioClickChecksItAndClearsItsNeighboursBeforeItsEvent) {
    ui.setVisible(kShape, true);
    ui.setChecked(kRadioA, true);
    ui.setChecked(kRadioB, true);
    std::vector<bool> seen;
    sink.onEvent = [&](const Event& event) {
        if (event.type == EventType::Click)
            seen = {ui.isChecked(kRadioA), ui.isChecked(kRadioB), ui.isChecked(kRadioC),
                    ui.isChecked(kLoneRadio)};
    };
    clickAt(centreOf(kRadioC));
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true}));
    clickAt(centreOf(kRadioC)); // a checked radio button stays checked
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(sink.of(EventType::Click, kRadioC).size(), 2u);

    clickAt(centreOf(kCheck));
    EXPECT_EQ(sink.of(EventType::Click, kCheck).size(), 1u);
    EXPECT_TRUE(ui.isChecked(kCheck));
}

QPoint rowCentre(int row) {
    auto* list = static_cast<QListWidget*>(toolkit().widgetOf(kList));
    const QRect rect = list->visualItemRect(list->item(row));
    return list->viewport()->mapTo(toolkit().window(), rect.center());
}

TEST_F(QtToolkitTest, ListRowsChosenByTheUserRaiseTheirEvents) {
    int rowSeenByHandler = -2;
    sink.onEvent = [&](const Event& event) {
        if (event.type == EventType::RowSelected && event.control == kList)
            rowSeenByHandler = ui.getSelectedRow(kList);
    };
    clickAt(rowCentre(1));
    EXPECT_EQ(sink.of(EventType::RowSelected, kList).size(), 1u);
    EXPECT_EQ(rowSeenByHandler, 1); // the handler reads the new row back
    EXPECT_EQ(ui.getSelectedRow(kList), 1);
    QTest::mouseDClick(nativeWindow(), Qt::LeftButton, Qt::NoModifier, rowCentre(2));
    EXPECT_EQ(sink.of(EventType::RowDoubleClicked, kList).size(), 1u);
    EXPECT_EQ(ui.getSelectedRow(kList), 2);

    // The right button acts on the selected row: it selects nothing itself.
    pressAt(rowCentre(3), Qt::RightButton);
    releaseAt(rowCentre(3), Qt::RightButton);
    EXPECT_EQ(sink.of(EventType::RightUp, kList).size(), 1u);
    EXPECT_EQ(ui.getSelectedRow(kList), 2);
}

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int virtualKey;
    int modifierState;
};

TEST_F(QtToolkitTest, KeysReachTheWindowAsVirtualKeyCodes) {
    const KeyCase cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, 27, 0},    {Qt::Key_Space, Qt::ShiftModifier, 32, 1},
        {Qt::Key_PageUp, Qt::NoModifier, 33, 0},    {Qt::Key_PageDown, Qt::NoModifier, 34, 0},
        {Qt::Key_End, Qt::NoModifier, 35, 0},       {Qt::Key_Home, Qt::NoModifier, 36, 0},
        {Qt::Key_Left, Qt::ControlModifier, 37, 2}, {Qt::Key_Up, Qt::NoModifier, 38, 0},
        {Qt::Key_Right, Qt::AltModifier, 39, 4},    {Qt::Key_Down, Qt::NoModifier, 40, 0},
        {Qt::Key_Return, Qt::NoModifier, 13, 0},    {Qt::Key_A, Qt::NoModifier, 65, 0},
        {Qt::Key_Z, Qt::NoModifier, 90, 0},         {Qt::Key_5, Qt::NoModifier, 53, 0},
        {Qt::Key_F1, Qt::NoModifier, 112, 0},       {Qt::Key_F12, Qt::NoModifier, 123, 0},
        {Qt::Key_5, Qt::KeypadModifier, 101, 0},    {Qt::Key_Exclam, Qt::ShiftModifier, 49, 1},
    };
    for (const KeyCase& c : cases) {
        sink.events.clear();
        QTest::keyClick(nativeWindow(), c.key, c.modifiers);
        // A modifier key is pressed first, and is a key of its own as on Windows.
        const std::vector<Event> keys = sink.of(EventType::KeyDown, kWindow);
        const bool modifierKey = c.modifiers != Qt::NoModifier && c.modifiers != Qt::KeypadModifier;
        ASSERT_EQ(keys.size(), modifierKey ? 2u : 1u) << c.key;
        if (modifierKey) {
            EXPECT_EQ(keys.front().keyCode, c.modifierState == 1   ? 16
                                            : c.modifierState == 2 ? 17
                                                                   : 18);
        }
        EXPECT_EQ(keys.back().keyCode, c.virtualKey) << c.key;
        EXPECT_EQ(keys.back().modifiers, c.modifierState) << c.key;
    }
}

// Whatever has the focus, the window's key handler gets the key. The keys that move or press
// inside a control are the window's alone; any other key goes on to the focused control too.
TEST_F(QtToolkitTest, FocusedControlsLeaveTheKeysToTheWindow) {
    const Qt::Key windowOnly[] = {Qt::Key_Down,   Qt::Key_Up,   Qt::Key_PageDown,
                                  Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End,
                                  Qt::Key_Space,  Qt::Key_Left, Qt::Key_Right};
    ui.setVisible(kShape, true);
    for (platform::ControlId focused : {kList, kCombo, kRadioB, kCheck}) {
        ui.setSelectedRow(kList, 1);
        ui.widgetOf(focused)->setFocus();
        sink.events.clear();
        for (Qt::Key key : windowOnly)
            QTest::keyClick(nativeWindow(), key);
        EXPECT_EQ(sink.of(EventType::KeyDown, kWindow).size(), std::size(windowOnly)) << focused;
        EXPECT_EQ(sink.events.size(), std::size(windowOnly)) << focused; // nothing else
        EXPECT_EQ(ui.getSelectedRow(kList), 1);
        EXPECT_EQ(ui.getSelectedRow(kCombo), 2);
        EXPECT_FALSE(ui.isChecked(kRadioB));
        EXPECT_FALSE(ui.isChecked(kCheck));
    }

    // A digit reaches the window and also picks the combo box's row that starts with it.
    ui.widgetOf(kCombo)->setFocus();
    sink.events.clear();
    QTest::keyClick(nativeWindow(), Qt::Key_5);
    EXPECT_EQ(sink.of(EventType::KeyDown, kWindow).size(), 1u);
    EXPECT_EQ(ui.getSelectedRow(kCombo), 4);
    EXPECT_EQ(sink.of(EventType::RowSelected, kCombo).size(), 1u);
}

TEST_F(QtToolkitTest, PlayerInputIsThePlayersOwn) {
    const QPoint centre = centreOf(kPlayer);
    QTest::mouseDClick(nativeWindow(), Qt::LeftButton, Qt::NoModifier, centre);
    pressAt(centre, Qt::RightButton);
    releaseAt(centre, Qt::RightButton);
    QWheelEvent wheel(QPointF(5, 5), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui.widgetOf(kPlayer), &wheel);
    EXPECT_EQ(sink.of(EventType::DoubleClick, kPlayer).size(), 1u);
    EXPECT_EQ(sink.of(EventType::RightDown, kPlayer).size(), 1u);
    ASSERT_EQ(sink.of(EventType::Wheel, kPlayer).size(), 1u);
    EXPECT_EQ(sink.of(EventType::Wheel, kPlayer)[0].wheelDelta, 120);
    EXPECT_TRUE(sink.typesOf(kWindow).empty());

    // Once clicked it has the focus, and keys are its own too.
    clickAt(centre);
    QTest::keyClick(nativeWindow(), Qt::Key_Space);
    EXPECT_EQ(sink.of(EventType::KeyDown, kPlayer).size(), 1u);
}

// A player that draws frames of one colour and counts them.
class OneColourFrames : public platform::VideoFrames {
  public:
    explicit OneColourFrames(std::uint32_t colour) : colour_(colour) {}
    void drawFrame(void* pixels, int width, int height, std::size_t stride) override {
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels) + y * stride);
            std::fill(row, row + width, colour_);
        }
        ++drawn;
        lastSize = {width, height};
    }
    int drawn = 0;
    QSize lastSize;

  private:
    std::uint32_t colour_;
};

// The video is one widget among the others: a transparent label over it shows the video around
// its text, as it shows the background picture elsewhere.
TEST_F(QtToolkitTest, PlayerShowsItsFramesUnderTheControlsInFrontOfIt) {
    OneColourFrames frames(0x002050C0); // bytes blue, green, red: rgb(32, 80, 192)
    ui.setLeft(kPlayer, 0);
    ui.setTop(kPlayer, 60);
    ui.setWidth(kPlayer, 160);
    ui.setHeight(kPlayer, 90);
    ui.setVisible(kPlayer, true);
    ui.setVideoFrames(kPlayer, &frames);
    ui.videoFrameReady(kPlayer);
    EXPECT_EQ(frames.drawn, 1) << "drawn at once: the player waits for it";
    EXPECT_EQ(frames.lastSize, QSize(160, 90));
    processEventsFor(50);
    EXPECT_FALSE(ui.widgetOf(kPlayer)->testAttribute(Qt::WA_NativeWindow));

    constexpr platform::Colour kVideo = 0x00C05020;
    EXPECT_EQ(pixelAt({150, 140}), kVideo);
    QWidget* label = ui.widgetOf(kTransparent);
    const QImage shown = ui.window()->grab().toImage();
    int video = 0;
    int text = 0;
    for (int y = label->y(); y < label->y() + label->height(); ++y)
        for (int x = label->x(); x < label->x() + label->width(); ++x)
            (shown.pixelColor(x, y) == QColor(0x20, 0x50, 0xC0) ? video : text) += 1;
    EXPECT_GT(text, 0);
    EXPECT_GT(video, label->width() * label->height() / 2);

    // Hidden, it still takes every frame, and shows the current one again when shown.
    ui.setVisible(kPlayer, false);
    ui.videoFrameReady(kPlayer);
    EXPECT_EQ(frames.drawn, 2);
    ui.setVisible(kPlayer, true);
    processEventsFor(50);
    EXPECT_EQ(frames.lastSize, QSize(160, 90));
    EXPECT_EQ(pixelAt({150, 140}), kVideo);

    ui.setVideoFrames(kPlayer, nullptr);
    processEventsFor(50);
    EXPECT_EQ(pixelAt({150, 140}), 0u);
}

TEST_F(QtToolkitTest, TasksPostedFromAnotherThreadRunOnTheGuiThread) {
    std::thread::id ranOn;
    std::thread poster([&] { ui.postToGuiThread([&] { ranOn = std::this_thread::get_id(); }); });
    poster.join();
    EXPECT_TRUE(processEventsUntil([&] { return ranOn != std::thread::id(); }));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(QtToolkitTest, ChosenMenuItemIsHandedOnAfterTheMenuHasClosed) {
    QMenu* menu = ui.popupMenu();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[3]->isVisible()); // shown: false in the form
    ui.setMenuItemShown(kMenuExit, true);
    EXPECT_TRUE(actions[3]->isVisible());
    ui.setMenuItemChecked(kMenuList, true);
    EXPECT_TRUE(actions[2]->isChecked());
    ui.setMenuItemChecked(kMenuList, false);
    EXPECT_FALSE(actions[2]->isChecked());

    QTimer::singleShot(100, menu, [menu, item = actions[2]] {
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    ui.showPopupMenu();
    EXPECT_TRUE(sink.of(EventType::MenuItemSelected, kWindow).empty());
    ASSERT_TRUE(
        processEventsUntil([&] { return !sink.of(EventType::MenuItemSelected, kWindow).empty(); }));
    EXPECT_EQ(sink.of(EventType::MenuItemSelected, kWindow)[0].menuItem, kMenuList);
}

void drop(QWidget& window, const QList<QUrl>& urls, bool* accepted) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    *accepted = enter.isAccepted();
    if (!*accepted)
        return;
    QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
}

TEST_F(QtToolkitTest, EachDroppedLocalFileIsOneEventOfTheDropTarget) {
    const QList<QUrl> urls{QUrl::fromLocalFile(QStringLiteral("/tmp/图片 1.jpg")),
                           QUrl(QStringLiteral("https://example.org/a.mp3")),
                           QUrl::fromLocalFile(QStringLiteral("/tmp/歌.mp3"))};
    bool accepted = true;
    drop(*ui.window(), urls, &accepted);
    EXPECT_FALSE(accepted); // not before the program registers the drop target

    ui.registerDropTarget(kDrop, ui.windowHandle());
    drop(*ui.window(), urls, &accepted);
    EXPECT_TRUE(accepted);
    ASSERT_TRUE(
        processEventsUntil([&] { return sink.of(EventType::FileDropped, kDrop).size() == 2; }));
    EXPECT_EQ(sink.of(EventType::FileDropped, kDrop)[0].path, "/tmp/图片 1.jpg");
    EXPECT_EQ(sink.of(EventType::FileDropped, kDrop)[1].path, "/tmp/歌.mp3");
}

// The created handler finishes the window before it shows: the window maps at the place and
// with the texts the handler gave it, and a colour taken from the screen inside it meanwhile is
// the colour the window will show there.
TEST_F(QtToolkitTest, TheWindowShowsOnceItsCreatedHandlerHasFinishedIt) {
    RecordingSink starting;
    bool shownDuringHandler = true;
    platform::Colour sampled = 0;
    starting.onEvent = [&](const Event& event) {
        if (event.type != EventType::Created)
            return;
        shownDuringHandler = ui.window()->isVisible();
        ui.setLeft(kWindow, 300);
        ui.setTop(kWindow, 200);
        ui.setCaption(kLabel, "完成");
        ui.setBackColor(kLabel, 0x000000FF);
        sampled = ui.sampleScreenPixel(300 + 10 + 78, 200 + 40 + 18); // kLabel's far corner
    };
    ui.createWindow(testForm(), starting);
    EXPECT_FALSE(shownDuringHandler);
    EXPECT_EQ(sampled, 0x000000FFu);
    ASSERT_TRUE(processEventsUntil([] { return nativeWindow()->isExposed(); }));
    EXPECT_EQ(ui.window()->geometry().topLeft(), QPoint(300, 200));
    EXPECT_EQ(pixelAt(QPoint(10 + 78, 40 + 18)), 0x000000FFu);
}

TEST_F(QtToolkitTest, DestroyedInItsCreatedHandlerTheWindowEndsTheLoopAtOnce) {
    RecordingSink closing;
    closing.onEvent = [&](const Event& event) {
        if (event.type == EventType::Created)
            ui.destroyWindow();
    };
    ui.createWindow(testForm(), closing);
    QTimer rescue; // ends a loop that would hang
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    rescue.start(3000);
    QElapsedTimer clock;
    clock.start();
    ui.runMessageLoop();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(ui.isVisible(kWindow));
    // Nothing is handed on once the window has gone.
    ui.setTimerPeriod(kTimer, 10);
    processEventsFor(50);
    EXPECT_EQ(closing.events.size(), 1u);
    // And the waits and dialogs of whatever runs next still wait.
    clock.restart();
    ui.waitMilliseconds(100);
    EXPECT_GE(clock.elapsed(), 90);
}

TEST_F(QtToolkitTest, DestroyingTheWindowEndsTheRunningLoop) {
    sink.onEvent = [&](const Event& event) {
        if (event.type == EventType::TimerTick && event.control == kTimer)
            ui.destroyWindow();
    };
    ui.setTimerPeriod(kTimer, 50);
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        QCoreApplication::exit(1);
    });
    rescue.start(3000);
    ui.runMessageLoop();
    EXPECT_FALSE(rescued);
    EXPECT_EQ(sink.of(EventType::TimerTick, kTimer).size(), 1u);
    QElapsedTimer clock;
    clock.start();
    ui.waitMilliseconds(100);
    EXPECT_GE(clock.elapsed(), 90);
}

// The 10 ms and the 20 ms timer wake the GUI thread together every other tick, not each on a
// phase of its own; and each still ticks at its own rate.
TEST_F(QtToolkitTest, TimersDueTogetherTickInOneWakeup) {
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> fast;
    std::vector<qint64> slow;
    sink.onEvent = [&](const Event& event) {
        if (event.type == EventType::TimerTick)
            (event.control == kTimer ? fast : slow).push_back(clock.nsecsElapsed());
    };
    ui.setTimerPeriod(kRunningTimer, 20);
    processEventsFor(7); // out of step with the grid the other starts on
    ui.setTimerPeriod(kTimer, 10);
    processEventsFor(400);
    ui.setTimerPeriod(kTimer, 0);
    ui.setTimerPeriod(kRunningTimer, 0);

    ASSERT_GE(slow.size(), 10u);
    EXPECT_GE(fast.size(), slow.size() * 3 / 2);
    std::size_t shared = 0;
    for (qint64 tick : slow) {
        shared += std::any_of(fast.begin(), fast.end(),
                              [tick](qint64 other) { return std::abs(other - tick) < 300'000; });
    }
    // The first ticks, before the fast timer ran, have no partner; a busy machine may make the
    // thread miss a tick now and then.
    EXPECT_GE(shared, slow.size() * 3 / 4) << "of " << slow.size();
}

// A lone timer keeps its rate while its wakeups repeat: no tick is doubled or lost when the
// clock leaves the armed Qt timer running, and none when the other timer comes and goes.
TEST_F(QtToolkitTest, ALoneTimerKeepsItsRate) {
    std::size_t ticks = 0;
    sink.onEvent = [&](const Event& event) {
        ticks += event.type == EventType::TimerTick && event.control == kTimer;
    };
    ui.setTimerPeriod(kRunningTimer, 0);
    ui.setTimerPeriod(kTimer, 10);
    processEventsFor(150);
    ui.setTimerPeriod(kRunningTimer, 20);
    processEventsFor(50);
    ui.setTimerPeriod(kRunningTimer, 0);
    processEventsFor(100);
    ui.setTimerPeriod(kTimer, 0);
    // 30 ticks in 300 ms; a busy machine may make the thread miss a few.
    EXPECT_LE(ticks, 30u);
    EXPECT_GE(ticks, 20u);
}

// A task that may wait for a tick runs in the wakeup of the next one; with no short timer
// running it runs at once.
TEST_F(QtToolkitTest, TasksThatMayWaitRunWithTheNextTick) {
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> ticks;
    sink.onEvent = [&](const Event& event) {
        if (event.type == EventType::TimerTick && event.control == kTimer)
            ticks.push_back(clock.nsecsElapsed());
    };
    const auto postFromAnotherThread = [&](qint64& ranAt) {
        std::thread poster(
            [&] { ui.postToGuiThreadWithTimers([&] { ranAt = clock.nsecsElapsed(); }); });
        poster.join();
        return processEventsUntil([&] { return ranAt >= 0; });
    };

    ui.setTimerPeriod(kRunningTimer, 0);
    ui.setTimerPeriod(kTimer, 10);
    ASSERT_TRUE(processEventsUntil([&] { return ticks.size() >= 2; }));
    qint64 withTick = -1;
    ASSERT_TRUE(postFromAnotherThread(withTick));
    ASSERT_TRUE(processEventsUntil([&] { return !ticks.empty() && ticks.back() >= withTick; }));
    EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(), [&](qint64 tick) {
        return tick >= withTick && tick - withTick < 300'000;
    }));

    ui.setTimerPeriod(kTimer, 0);
    qint64 alone = -1;
    const qint64 posted = clock.nsecsElapsed();
    ASSERT_TRUE(postFromAnotherThread(alone));
    EXPECT_LT(alone - posted, 5'000'000);
}

// A resting timer leaves out its ticks until the rest is over, and tasks that may wait for a tick
// do not wait for it. An event raised, a report of the player, a resize of the window from
// outside and the end of a handler that waited (its ticks rested meanwhile) each end the rest.
TEST_F(QtToolkitTest, ARestingTimerTicksAgainAfterItsRestOrOnceSomethingHappens) {
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> ticks; // ms
    int restOnTick = 0;
    sink.onEvent = [&](const Event& event) {
        if (event.type == EventType::Click && event.control == kButton) {
            restOnTick = 3000;
            ui.waitMilliseconds(100);
            return;
        }
        if (event.type != EventType::TimerTick || event.control != kTimer)
            return;
        ticks.push_back(clock.elapsed());
        if (restOnTick > 0)
            ui.restTimer(kTimer, std::exchange(restOnTick, 0));
    };
    ui.setTimerPeriod(kRunningTimer, 0);
    ui.setTimerPeriod(kTimer, 10);
    ASSERT_TRUE(processEventsUntil([&] { return ticks.size() >= 2; }));

    const auto gapAfterRest = [&](int milliseconds, const std::function<void()>& happen) {
        restOnTick = milliseconds;
        EXPECT_TRUE(processEventsUntil([&] { return restOnTick == 0; }));
        const std::size_t resting = ticks.size();
        const qint64 restedAt = ticks.back();
        happen();
        EXPECT_TRUE(processEventsUntil([&] { return ticks.size() > resting; }));
        return ticks.back() - restedAt;
    };

    const qint64 whole = gapAfterRest(300, [] {});
    EXPECT_GE(whole, 299);
    EXPECT_LT(whole, 600);

    EXPECT_LT(gapAfterRest(3000, [&] { ui.playerReported(); }), 1000);
    EXPECT_LT(gapAfterRest(3000, [&] { moveTo(centreOf(kLabel)); }), 1000);
    EXPECT_LT(gapAfterRest(3000,
                           [&] {
                               ui.window()->setFixedSize(ui.window()->size() + QSize(0, 8));
                               processEventsFor(1);
                           }),
              1000);

    clickAt(centreOf(kButton));
    const qint64 handled = clock.elapsed();
    ASSERT_EQ(restOnTick, 0);
    const std::size_t ticked = ticks.size();
    EXPECT_TRUE(processEventsUntil([&] { return ticks.size() > ticked; }));
    EXPECT_LT(ticks.back() - handled, 1000);

    restOnTick = 3000;
    ASSERT_TRUE(processEventsUntil([&] { return restOnTick == 0; }));
    qint64 ranAt = -1;
    const qint64 posted = clock.elapsed();
    std::thread poster([&] { ui.postToGuiThreadWithTimers([&] { ranAt = clock.elapsed(); }); });
    poster.join();
    ASSERT_TRUE(processEventsUntil([&] { return ranAt >= 0; }));
    EXPECT_LT(ranAt - posted, 1000);
    ui.setTimerPeriod(kTimer, 0);
}

} // namespace
} // namespace qt_test
