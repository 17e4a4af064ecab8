#include "TestMedia.h"
#include "TestVideoHost.h"
#include "X11Windows.h"

#include "platform/Text.h"
#include "platform/mpv/MpvPlatform.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace std::chrono_literals;
using platform::Player;
using platform::PlayerRef;

const PlayerRef kControls{PlayerRef::Kind::Controls, 0};

// A native child window, as the control's widget is, that counts the input reaching it.
class InputRecorder : public QWidget {
  public:
    explicit InputRecorder(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    int moves = 0;
    int leftPresses = 0;
    int rightPresses = 0;
    int wheels = 0;
    int keys = 0;
    int doubleClicks = 0;

  protected:
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    void mousePressEvent(QMouseEvent* event) override {
        leftPresses += event->button() == Qt::LeftButton;
        rightPresses += event->button() == Qt::RightButton;
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { ++doubleClicks; }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

class MpvVideoTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (std::getenv("DISPLAY") == nullptr)
            return;
        static int argc = 1;
        static char name[] = "yt_mpv_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        media_ = new testing_support::TempDir;
        ASSERT_TRUE(mpv_test::makeVideoClip(media_->file("clip.mp4"), 3));
    }
    static void TearDownTestSuite() {
        delete media_;
        delete app_;
    }

    void SetUp() override {
        if (app_ == nullptr)
            GTEST_SKIP() << "needs an X display";
        host.idle = [] { QCoreApplication::processEvents(); };
        window = std::make_unique<QWidget>();
        window->setGeometry(0, 0, 400, 300);
        recorder = new InputRecorder(window.get());
        recorder->setGeometry(40, 30, 320, 240);
        window->show();
        ASSERT_TRUE(host.runUntil(
            [&] { return recorder->windowHandle() && recorder->windowHandle()->isExposed(); }));
        host.windowId = recorder->winId();
    }

    // Starts the clip and waits until mpv shows it in a window of its own inside the control.
    void playClip() {
        player->playerSetUrl(media_->file("clip.mp4"));
        ASSERT_TRUE(host.runUntil([&] {
            return player->playerGetPosition(kControls) > 0.3 &&
                   !mpv_test::childWindowsOf(host.windowId).empty();
        }));
    }

    static inline QApplication* app_ = nullptr;
    static inline testing_support::TempDir* media_ = nullptr;
    mpv_test::TestVideoHost host;
    std::unique_ptr<QWidget> window;
    InputRecorder* recorder = nullptr;
    std::unique_ptr<Player> player =
        platform::mpv::createMpvPlayer(host, 56, platform::PlayerSettingsSpec{});
};

TEST_F(MpvVideoTest, VideoShowsInsideTheControlAndReportsItsFile) {
    playClip();
    const PlayerRef media = player->playerGetCurrentMedia();
    EXPECT_EQ(player->playerItemInfo(media, "FileType"), "mp4");
    EXPECT_NEAR(platform::toNumber(player->playerItemInfo(media, "Duration")), 3, 0.1);
}

// The control's mouse and key events go to the window's handlers, so mpv's video window must
// leave them to the control's own window.
TEST_F(MpvVideoTest, InputOverTheVideoReachesTheControl) {
    playClip();
    for (const mpv_test::ChildWindow& child : mpv_test::childWindowsOf(host.windowId)) {
        EXPECT_EQ(child.selectedEvents & mpv_test::pointerAndKeyEvents(), 0) << child.id;
        EXPECT_EQ(child.unpropagated, 0) << child.id;
    }

    recorder->activateWindow();
    recorder->setFocus();
    const QPoint centre = recorder->mapToGlobal(recorder->rect().center());
    const QString x = QString::number(centre.x());
    const QString y = QString::number(centre.y());
    ASSERT_TRUE(xdotool({"mousemove", x, y}));
    ASSERT_TRUE(xdotool({"mousemove_relative", "5", "5"}));
    ASSERT_TRUE(xdotool({"click", "1"}));
    ASSERT_TRUE(xdotool({"click", "3"}));
    ASSERT_TRUE(xdotool({"click", "4"}));
    ASSERT_TRUE(xdotool({"key", "a"}));
    host.runFor(300ms); // keeps the double click apart from the clicks above
    ASSERT_TRUE(xdotool({"click", "--repeat", "2", "--delay", "50", "1"}));
    EXPECT_TRUE(host.runUntil(
        [&] {
            return recorder->moves > 0 && recorder->leftPresses > 0 && recorder->rightPresses > 0 &&
                   recorder->wheels > 0 && recorder->keys > 0 && recorder->doubleClicks > 0;
        },
        3s))
        << "moves " << recorder->moves << ", left " << recorder->leftPresses << ", right "
        << recorder->rightPresses << ", wheels " << recorder->wheels << ", keys " << recorder->keys
        << ", double clicks " << recorder->doubleClicks;
}

// At the end of the program the window goes before the player, which still answers for its
// media and is then destroyed as usual.
TEST_F(MpvVideoTest, TheWindowMayGoFirst) {
    playClip();
    delete recorder;
    host.runFor(300ms);
    const PlayerRef media = player->playerGetCurrentMedia();
    EXPECT_EQ(player->playerItemInfo(media, "FileType"), "mp4");
    EXPECT_GT(player->playerGetPosition(kControls), 0.3);
    player.reset();
    host.runFor(50ms);
    EXPECT_EQ(host.pendingTasks(), 0u);
}

} // namespace
