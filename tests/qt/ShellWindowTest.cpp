// The main window's panels, layout colours, title bar and player forwarding on the real
// toolkit, with real input through the X server.

#include "QtToolkitTestSupport.h"

#include "app/EventBindings.h"
#include "platform/mpv/MpvPlatform.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/Layout.h"
#include "shell/Tray.h"
#include "shell/WindowStates.h"
#include "state/App.h"
#include "support/FakePlayer.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace form;
using platform::Colour;

// The skin: one colour under the sample point 30 pixels into the window, another elsewhere,
// so that a sample taken anywhere else shows.
const QColor kUnderTitleBar(200, 40, 90);
const QColor kElsewhere(30, 60, 120);
constexpr Colour kUnderTitleBarRef = 0x005A28C8;
constexpr Colour kUnderTitleBarInverse = 0x00A5D737; // rgb(55, 215, 165)

bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Counts the paints of the window and of every widget on it.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& window) : window_(window) {
        QApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr &&
            (widget == &window_ || window_.isAncestorOf(widget)))
            ++paints;
        return false;
    }

  private:
    QWidget& window_;
};

class ShellWindowTest : public testing::Test {
  protected:
    // Starts the program's window as the program does, with the skin stored in its settings.
    void startProgram(platform::Player& player) {
        QImage skin(1920, 1080, QImage::Format_RGB32);
        skin.fill(kElsewhere);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                skin.setPixelColor(x, y, kUnderTitleBar);
        ASSERT_TRUE(skin.save(QString::fromStdString(dir.file("skin.png"))));
        dir.write("config/set.ini", "[path]\nskin=" + dir.file("skin.png") + "\nskinyn=no\n");

        app = std::make_unique<App>(ui, player, dir.path(), "yueting");
        InitAppState(app->state);
        events = std::make_unique<EventDispatcher>(*app);
        ui.createWindow(MainWindowForm(), *events);
        ASSERT_TRUE(
            qt_test::processEventsUntil([] { return qt_test::nativeWindow()->isExposed(); }));
        qt_test::processEventsFor(200);
    }
    void TearDown() override {
        ui.destroyWindow();
        if (app)
            ReleaseAppState(app->state);
    }

    // The bars shown as the title-bar timer shows them when the mouse comes near, with the
    // timer stopped so that only the layout's colours show.
    void showBars() {
        ui.setTimerPeriod(窗口栏出现消失时钟, 0);
        for (Ctl bar : {列表, 轮播, 设置, 窗口栏})
            ui.setVisible(bar, true);
        ui.setTop(窗口栏, 0);
        qt_test::processEventsFor(100);
    }
    void expectBarColours() {
        for (Ctl bar : {列表, 轮播, 设置, 窗口栏}) {
            EXPECT_EQ(ui.getBackColor(bar), kUnderTitleBarRef) << bar;
            EXPECT_EQ(ui.getTextColor(bar), kUnderTitleBarInverse) << bar;
            // A corner of the label, away from its text, as painted.
            QWidget* widget = ui.widgetOf(bar);
            const QPoint corner =
                widget->mapTo(ui.window(), widget->rect().bottomRight() - QPoint(2, 2));
            EXPECT_EQ(qt_test::pixelAt(corner), kUnderTitleBarRef) << bar;
        }
    }
    // A point of the window, and the centre of a control, as xdotool's screen coordinates.
    QStringList onScreen(QPoint windowPoint) {
        return {QString::number(ui.getLeft(MainWindow) + windowPoint.x()),
                QString::number(ui.getTop(MainWindow) + windowPoint.y())};
    }
    QStringList onScreen(Ctl control) { return onScreen(qt_test::centreOf(control)); }

    // Plays ten seconds of an ffmpeg test source ("testsrc", "color=c=red") in a 16:9 video view at
    // the window's top left.
    void playVideo(platform::Player& player, const std::string& source) {
        const std::string clip = dir.file("clip.mp4");
        const std::string options = "duration=10:size=320x180:rate=25";
        const std::string input =
            source + (source.find('=') == std::string::npos ? "=" : ":") + options;
        const std::string command = "ffmpeg -nostdin -loglevel error -y -f lavfi -i '" + input +
                                    "' -pix_fmt yuv420p '" + clip + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        ui.setLeft(播放器1, 0);
        ui.setTop(播放器1, 0);
        ui.setWidth(播放器1, 640);
        ui.setHeight(播放器1, 360);
        ui.setVisible(播放器1, true);
        player.playerSetUrl(clip);
        const platform::PlayerRef controls = player.playerGetControls();
        ASSERT_TRUE(qt_test::processEventsUntil(
            [&] { return player.playerGetPosition(controls) > 0.3; }, 10000));
    }

    platform::qt::QtToolkit& ui = qt_test::toolkit();
    testing_support::TempDir dir;
    std::unique_ptr<App> app;
    std::unique_ptr<EventDispatcher> events;
};

TEST_F(ShellWindowTest, StartUpColoursTheBarsFromTheSkinUnderTheTitleBarAndItsInverse) {
    testing_support::FakePlayer player;
    startProgram(player);
    showBars();
    expectBarColours();
}

TEST_F(ShellWindowTest, LayoutColoursTheBarsFromWhatTheWindowShows) {
    testing_support::FakePlayer player;
    startProgram(player);
    LayoutWindow(*app);
    showBars();
    expectBarColours();
}

TEST_F(ShellWindowTest, WheelOverTheWindowTogglesTheListPanel) {
    testing_support::FakePlayer player;
    startProgram(player);
    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + onScreen(QPoint(680, 200))));
    ASSERT_TRUE(xdotool({"click", "5"}));
    EXPECT_TRUE(qt_test::processEventsUntil([&] { return ui.isVisible(列表框1); }));
    EXPECT_TRUE(ui.isVisible(添加符号));
    ASSERT_TRUE(xdotool({"click", "4"}));
    EXPECT_TRUE(qt_test::processEventsUntil([&] { return !ui.isVisible(列表框1); }));
    EXPECT_FALSE(ui.isVisible(清空1));
    EXPECT_EQ(app->state.feedbackLog.back(), "隐藏列表");
}

TEST_F(ShellWindowTest, HelpButtonOpensTheOverlayAndIKnowClosesIt) {
    testing_support::FakePlayer player;
    startProgram(player);
    // In the top strip the title-bar buttons show.
    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + onScreen(帮助)));
    ASSERT_TRUE(qt_test::processEventsUntil([&] { return ui.isVisible(帮助); }));
    ASSERT_TRUE(xdotool({"click", "1"}));
    EXPECT_TRUE(qt_test::processEventsUntil([&] { return ui.isVisible(帮助背景); }));
    EXPECT_TRUE(ui.isVisible(我知道了));
    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + onScreen(我知道了)));
    ASSERT_TRUE(xdotool({"click", "1"}));
    EXPECT_TRUE(qt_test::processEventsUntil([&] { return !ui.isVisible(帮助背景); }));
    EXPECT_FALSE(ui.isVisible(更多标签));
}

// Maximised, then off the screen: 显示主窗口 restores the window's own size and lays it out for it.
TEST_F(ShellWindowTest, ShowMainWindowLaysARestoredWindowOutForItsOwnSize) {
    testing_support::FakePlayer player;
    startProgram(player);
    const int width = ui.getWidth(MainWindow);
    for (void (*offScreen)(App&) : {HideMainWindow, MinimizeMainWindow}) {
        ToggleMaximized(*app);
        ASSERT_EQ(ui.getWidth(窗口栏), ui.getScreenWidth());
        offScreen(*app);
        ShowMainWindow(*app);
        EXPECT_EQ(ui.getWindowPlacement(), platform::PlacementNormal);
        EXPECT_TRUE(ui.isVisible(MainWindow));
        EXPECT_EQ(ui.getWidth(MainWindow), width);
        EXPECT_EQ(ui.getWidth(窗口栏), width);
        EXPECT_EQ(ui.getLeft(关闭), width - 24);
    }
}

TEST_F(ShellWindowTest, WheelOverAPlayingVideoReachesTheWindowsHandler) {
    std::unique_ptr<platform::Player> player =
        platform::mpv::createMpvPlayer(ui, 播放器1, MainWindowForm().playerSettings);
    startProgram(*player);
    const platform::PlayerRef controls = player->playerGetControls();
    playVideo(*player, "testsrc");

    ASSERT_FALSE(ui.isVisible(列表框1));
    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + onScreen(播放器1)));
    ASSERT_TRUE(xdotool({"click", "5"}));
    EXPECT_TRUE(qt_test::processEventsUntil([&] { return ui.isVisible(列表框1); }));
    EXPECT_EQ(app->state.feedbackLog.back(), "弹出列表");
    EXPECT_GT(player->playerGetPosition(controls), 0.3); // still playing underneath
}

TEST_F(ShellWindowTest, BarsFollowThePointerAndARestingPointerPaintsNothing) {
    testing_support::FakePlayer player;
    startProgram(player);
    const struct {
        const char* where;
        int x, y;
        bool titleBar, sideTabs, transport;
    } rests[] = {{"title bar", 300, 10, true, false, false},
                 {"middle", 300, 200, false, false, false},
                 {"bottom-left corner", 5, ui.getHeight(MainWindow) - 5, false, true, true},
                 {"away", -300, -300, false, false, false}};
    for (const auto& rest : rests) {
        SCOPED_TRACE(rest.where);
        ASSERT_TRUE(xdotool(QStringList{"mousemove"} + onScreen(QPoint(rest.x, rest.y))));
        ASSERT_TRUE(qt_test::processEventsUntil([&] {
            return (ui.isVisible(关闭) && ui.getTop(窗口栏) == 0) == rest.titleBar &&
                   ui.isVisible(列表) == rest.sideTabs && ui.isVisible(音乐控制) == rest.transport;
        }));
        qt_test::processEventsFor(150); // the paints of the change itself
        const PaintCounter counter(*ui.window());
        qt_test::processEventsFor(400); // twenty ticks
        EXPECT_EQ(counter.paints, 0);
    }
}

// The feedback line and the title bar lie over the video; the video shows around their text
// and pictures, as the background picture does without a video.
TEST_F(ShellWindowTest, VideoShowsAroundTheFeedbackLinesText) {
    std::unique_ptr<platform::Player> player =
        platform::mpv::createMpvPlayer(ui, 播放器1, MainWindowForm().playerSettings);
    startProgram(*player);
    showBars();
    // The idle check hides the feedback line once the display has had no input for three
    // seconds, which depends on the tests that ran before this one.
    ui.setTimerPeriod(空闲时钟, 0);
    ui.setVisible(控制反馈标签, true);
    for (const char* message : {"播放 视频一", "播放 视频二", "弹出列表", "隐藏列表"})
        PushFeedback(*app, message);
    playVideo(*player, "color=c=0x3060C0");
    qt_test::processEventsFor(300);

    const QImage shown = ui.window()->grab().toImage();
    if (const char* keep = std::getenv("YT_KEEP_SCREENSHOT"))
        shown.save(QString::fromLocal8Bit(keep));
    const auto isVideo = [](QColor c) {
        return std::abs(c.red() - 0x30) < 12 && std::abs(c.green() - 0x60) < 12 &&
               std::abs(c.blue() - 0xC0) < 12;
    };
    ASSERT_TRUE(isVideo(shown.pixelColor(600, 200)))
        << shown.pixelColor(600, 200).name().toStdString();

    const QRect label = ui.widgetOf(控制反馈标签)->geometry();
    ASSERT_TRUE(QRect(0, 0, 640, 360).contains(label));
    int video = 0;
    int text = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            (isVideo(shown.pixelColor(x, y)) ? video : text) += 1;
    EXPECT_GT(text, 100) << "the messages are drawn";
    EXPECT_GT(video, label.width() * label.height() * 3 / 4)
        << "of " << label.width() * label.height();
}

} // namespace
