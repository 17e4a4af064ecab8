/*
 * Checks how a start restores the background: the stored skin and the question about it, the
 * fallback to the built-in picture, and the slideshow's period, switch and picture list. A test
 * writes the settings and pictures first, then starts the program and reads the state, the fake
 * toolkit and the settings file. Tests with a table of cases go through restart(), as they start
 * the same fixture's program several times.
 */
#include "support/AppFixture.h"

#include "backgrounds/PictureFiles.h"
#include "shell/Pictures.h"

#include <algorithm>
#include <string>

namespace {

using namespace form;
using platform::MessageAnswer;
using testing_support::AppFixture;
using testing_support::PngHeader;

class StartupBackgroundsTest : public AppFixture {
  protected:
    // The picture is only a PNG header, which carries the width and height that these tests depend
    // on.
    void storeSkin(int width, int height, const std::string& skinyn) {
        writeFile("skin.png", PngHeader(width, height));
        writeFile("config/set.ini",
                  "[path]\nskin=" + dir.file("skin.png") + "\nskinyn=" + skinyn + "\n");
    }
    // A start of its own for each case of a table: the state as before the first start.
    void restart() {
        // The state lives as long as the fixture, so without this the log and picture sizes of the
        // previous case would still be there.
        InitAppState(app.state);
        start();
    }
    std::string skinyn() {
        // The default "(none)" tells a missing key from one stored as an empty text.
        return app.ini.readIniText(app.settingsFile(), "path", "skinyn", "(none)");
    }
};

TEST_F(StartupBackgroundsTest, StoredSkinCloseToTheScreenIsQuestionedWhileSkinynIsYes) {
    const struct {
        int screenWidth, screenHeight;
        std::string skinyn;
        MessageAnswer answer;
        bool asked;
        std::string skinynAfter;
    } cases[] = {
        {1920, 1080, "yes", MessageAnswer::No, true, "no"},
        {1920, 1080, "no", MessageAnswer::No, false, "no"},
        {1280, 1024, "yes", MessageAnswer::No, false, "yes"}, // ratios 1.78 and 1.25
        // Yes runs the skin choice; cancelled there, skinyn stays as it was.
        {1920, 1080, "yes", MessageAnswer::Yes, true, "yes"},
    };
    for (const auto& c : cases) {
        storeSkin(1920, 1080, c.skinyn);
        ui.screenWidth = c.screenWidth;
        ui.screenHeight = c.screenHeight;
        ui.messages.clear();
        // One answer is supplied per case; the cases that ask nothing do not use it.
        ui.messageAnswers = {c.answer};
        restart();
        ASSERT_EQ(ui.messages.size(), c.asked ? 1u : 0u) << c.screenHeight << c.skinyn;
        if (c.asked) {
            EXPECT_EQ(ui.messages[0].text, "检测到图片分辨率与屏幕分辨率不十分协调");
            EXPECT_EQ(ui.messages[0].title, "是否更换图片？");
        }
        EXPECT_EQ(skinyn(), c.skinynAfter);
        EXPECT_EQ(app.state.feedbackLog.back(), "初始化完成");
        // The choice runs in the middle of the start, so its message comes first in the log while
        // the ready message still comes last.
        if (c.answer == MessageAnswer::Yes) {
            EXPECT_EQ(app.state.feedbackLog.front(), "选择皮肤");
        }
    }
}

// Sides in a ratio of 5 to 1 are already refused in both directions, as 500 x 100 and 100 x 500
// show; the start then uses the built-in picture and asks nothing, although skinyn is yes.
TEST_F(StartupBackgroundsTest, StoredSkinOfRefusedProportionsCountsAsNoPicture) {
    // 2 x 20000 would make the window 722 x 7220000, 20000 x 2 would make it 0 high.
    for (const auto& size : {std::pair{2, 20000}, {20000, 2}, {500, 100}, {100, 500}}) {
        storeSkin(size.first, size.second, "yes");
        ui.messages.clear();
        restart();
        EXPECT_EQ(ui.getHeight(MainWindow), 405) << size.first;
        EXPECT_EQ(app.state.pictureWidth, 0);
        EXPECT_TRUE(std::ranges::equal(ui.backgroundPicture, pictures::DefaultBackgroundPicture()));
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(app.ini.readIniText(app.settingsFile(), "path", "skin", ""),
                  dir.file("skin.png")); // kept as stored
    }
    // One pixel narrower than the refused 500 x 100, a ratio of 4.99, and the picture is used.
    storeSkin(499, 100, "no");
    restart();
    EXPECT_EQ(ui.getHeight(MainWindow), 144); // trunc(722 * 100 / 499)
}

TEST_F(StartupBackgroundsTest, SlideshowPeriodAndSwitchAreRestored) {
    // bjszzq is a row counted from 0 and gives (row + 1) * 1000 ms: row 0 is 1000 and row 9 is
    // 10000. Without the key the period is 3000. The period is restored even when the slideshow is
    // off, but the timer gets it only when lbyn is exactly "yes"; "YES" leaves the switch off.
    const struct {
        std::string settings;
        int intervalMs;
        bool switchedOn;
        int timerMs;
    } cases[] = {
        {"", 3000, false, 0},
        {"bjszzq=0\n", 1000, false, 0},
        {"bjszzq=9\n", 10000, false, 0},
        {"bjszzq=9\nlbyn=yes\n", 10000, true, 10000},
        {"bjszzq=12\nlbyn=yes\n", 0, true, 0}, // a row the box does not have
        {"lbyn=YES\n", 3000, false, 0},
    };
    for (const auto& c : cases) {
        writeFile("config/set.ini", "[set]\n" + c.settings);
        restart();
        EXPECT_EQ(app.state.slideIntervalMs, c.intervalMs) << c.settings;
        EXPECT_EQ(ui.isChecked(轮播开关), c.switchedOn) << c.settings;
        EXPECT_EQ(ui.getTimerPeriod(背景时钟), c.timerMs) << c.settings;
    }
}

TEST_F(StartupBackgroundsTest, SlideshowOnWithAnEmptyFolderRunsWithNothingToShow) {
    writeFile("config/set.ini", "[set]\nlbyn=yes\n");
    start();
    EXPECT_TRUE(app.state.pictureList.empty());
    EXPECT_EQ(ui.getTimerPeriod(背景时钟), 3000);
    // A tick with an empty list must pass without picking a picture; the counter then reads 0/0.
    ui.fire(platform::EventType::TimerTick, 背景时钟);
    EXPECT_EQ(ui.getCaption(图片分数), "0/0");
}

TEST_F(StartupBackgroundsTest, SlideshowOnListsTheFolderAndDropsReachTheHandler) {
    writeFile("config/set.ini", "[set]\nlbyn=yes\n");
    writeFile("backpic/b.jpg", "b");
    writeFile("backpic/a.jpg", "a");
    start();
    // The files were written as b, then a; the list comes out in name order.
    EXPECT_EQ(app.state.pictureList, (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_EQ(ui.dropTarget, 拖放对象1);
    ui.fire(platform::Event{.type = platform::EventType::FileDropped,
                            .control = 拖放对象1,
                            .path = dir.file("backpic/b.jpg")});
    EXPECT_EQ(std::string(ui.backgroundPicture.begin(), ui.backgroundPicture.end()), "b");
    // Showing a dropped picture stops the slideshow that the start had set running.
    EXPECT_EQ(ui.getTimerPeriod(背景时钟), 0);
}

} // namespace
