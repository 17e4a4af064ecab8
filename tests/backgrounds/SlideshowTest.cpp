/*
 * Tests the slideshow without waiting: ticks are fired by hand, and the background, the counter
 * caption, the timer period and section set of the settings file are read afterwards. Switching on
 * reads backpic into the picture list and starts the timer; a tick then moves slideIndex, which
 * counts from 1, and shows that picture. Pictures therefore have to be in the folder before the
 * switch goes on.
 */
#include "support/AppFixture.h"

#include "backgrounds/Slideshow.h"

#include <set>
#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

class SlideshowTest : public AppFixture {
  protected:
    void SetUp() override { start(); }
    // Pictures in backpic whose bytes are their own names, so the background tells which shows.
    void putPictures(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            writeFile("backpic/" + name, name);
    }
    std::string background() const {
        return std::string(ui.backgroundPicture.begin(), ui.backgroundPicture.end());
    }
    void tick() { ui.fire(EventType::TimerTick, 背景时钟); }
    void switchOn() {
        // Unchecking first makes the helper work from either state: the click ends with the switch
        // checked, and a repeated call reads the folder anew.
        ui.setChecked(轮播开关, false);
        ui.fire(EventType::Click, 轮播开关); // the click checks it, as a user's does
    }
    std::string setting(const char* key) {
        return app.ini.readIniText(app.settingsFile(), "set", key, "(none)");
    }
};

TEST_F(SlideshowTest, SequentialSlidesGoRoundWithTheCounter) {
    // Written out of order, so the sequence a, b, c below must come from the list's own sorting.
    putPictures({"c.jpg", "a.jpg", "b.jpg"});
    switchOn();
    EXPECT_EQ(ui.getTimerPeriod(背景时钟), 3000);
    EXPECT_EQ(setting("lbyn"), "yes");
    EXPECT_EQ(app.state.feedbackLog.back(), "轮播开");
    const char* expected[][2] = {
        {"a.jpg", "1/3"}, {"b.jpg", "2/3"}, {"c.jpg", "3/3"}, {"a.jpg", "1/3"}};
    for (const auto& slide : expected) {
        tick();
        EXPECT_EQ(background(), slide[0]);
        EXPECT_EQ(ui.getCaption(图片分数), slide[1]);
        EXPECT_TRUE(ui.isVisible(图片分数));
    }
}

TEST_F(SlideshowTest, ScanTakesJpgInAnyCaseAndEachNameOnce) {
    putPictures({"a.jpg", "B.JPG", "c.Jpg", "d.jpeg", "e.png", "f.jpg.txt"});
    // This makes a folder whose name ends in .jpg; it must not be listed as a picture.
    writeFile("backpic/folder.jpg/inside.jpg", "x");
    switchOn();
    ui.fire(EventType::Click, 轮播开关); // off
    EXPECT_EQ(ui.getTimerPeriod(背景时钟), 0);
    EXPECT_EQ(setting("lbyn"), "no");
    EXPECT_EQ(app.state.feedbackLog.back(), "轮播关");
    // The second scan has to replace the list, as appending to it would give each name twice.
    switchOn();
    // In alphabetical order whatever the letter case, as NTFS lists a folder.
    EXPECT_EQ(app.state.pictureList, (std::vector<std::string>{"a.jpg", "B.JPG", "c.Jpg"}));
}

TEST_F(SlideshowTest, ASlideIndexBeyondTheListStartsAgain) {
    putPictures({"a.jpg", "b.jpg", "c.jpg"});
    switchOn();
    // With three pictures, 5 is out of range; the tick goes back to 1 instead of reading past the
    // end of the list.
    app.state.slideIndex = 5;
    tick();
    EXPECT_EQ(background(), "a.jpg");
    EXPECT_EQ(ui.getCaption(图片分数), "1/3");
    ui.setChecked(随机轮播, true);
    app.state.slideIndex = 5;
    tick();
    EXPECT_GE(app.state.slideIndex, 1);
    EXPECT_LE(app.state.slideIndex, 3);
}

TEST_F(SlideshowTest, RandomOrderDrawsAnewAtEveryTick) {
    putPictures({"only.jpg"});
    switchOn();
    ui.setChecked(随机轮播, true);
    for (int i = 0; i < 3; ++i) {
        tick();
        EXPECT_EQ(background(), "only.jpg");
        EXPECT_EQ(ui.getCaption(图片分数), "1/1");
    }
    // only.jpg stays in the folder, so the draw is now among six names. For an even draw, at least
    // 4 different ones in 60 ticks is all but certain, while a seed taken from the clock's second
    // at each tick would keep repeating one picture.
    putPictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
    switchOn();
    std::set<std::string> shown;
    for (int i = 0; i < 60; ++i) { // ticks within the same second of the clock
        tick();
        shown.insert(background());
    }
    EXPECT_GE(shown.size(), 4u);
}

TEST_F(SlideshowTest, AnEmptyListChangesNothingAtATick) {
    switchOn();
    ASSERT_EQ(ui.getTimerPeriod(背景时钟), 3000);
    const std::vector<std::uint8_t> shown = ui.backgroundPicture;
    // With no pictures the index stays 0 instead of wrapping to 1, and the timer keeps running.
    tick();
    EXPECT_EQ(ui.backgroundPicture, shown);
    EXPECT_EQ(ui.getCaption(图片分数), "0/0");
    EXPECT_EQ(app.state.slideIndex, 0);
    EXPECT_EQ(ui.getTimerPeriod(背景时钟), 3000);
}

TEST_F(SlideshowTest, PeriodRowSetsTheTimerEvenWithTheSwitchOff) {
    // Row n stands for n + 1 seconds, so row 9 gives 10000 ms. The settings key holds the row, not
    // the milliseconds.
    for (const auto& [row, ms] : {std::pair{0, 1000}, {9, 10000}, {2, 3000}}) {
        ui.setSelectedRow(背景时钟组合框, row);
        ui.fire(EventType::RowSelected, 背景时钟组合框);
        EXPECT_EQ(app.state.slideIntervalMs, ms);
        EXPECT_EQ(ui.getTimerPeriod(背景时钟), ms);
        EXPECT_EQ(setting("bjszzq"), std::to_string(row));
        EXPECT_FALSE(ui.isChecked(轮播开关));
    }
    EXPECT_EQ(setting("lbyn"), "(none)");
}

TEST_F(SlideshowTest, OrderRadiosStoreTheirKeysAndCloseThePanelASecondLater) {
    ui.setVisible(轮播外形框, true);
    ui.fire(EventType::Click, 随机轮播);
    EXPECT_EQ(setting("sjlb"), "yes");
    EXPECT_EQ(setting("sxlb"), "no");
    EXPECT_EQ(ui.waitedMilliseconds, 1000);
    EXPECT_FALSE(ui.isVisible(轮播外形框));
    ui.fire(EventType::Click, 顺序轮播);
    EXPECT_EQ(setting("sxlb"), "yes");
    EXPECT_EQ(setting("sjlb"), "no");
    EXPECT_FALSE(ui.isChecked(随机轮播));
    // Read as not checked (a radio the program cleared), only its own key changes.
    ui.setChecked(随机轮播, false);
    // Called directly, as a fired click would check the radio first. An unchecked radio must not
    // write the opposite value into the other one's key, so sxlb stays "yes".
    SaveSlideshowOrder(app, 随机轮播);
    EXPECT_EQ(setting("sjlb"), "no");
    EXPECT_EQ(setting("sxlb"), "yes");
}

} // namespace
