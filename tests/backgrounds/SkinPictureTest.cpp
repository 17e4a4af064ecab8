/*
 * Drives the choice of a window background from the button's click to its effects: window height,
 * shown bytes, stored settings, feedback lines and idle timer. Answers are queued before the
 * click, since one click may open several dialogs in a row: a refused picture opens another, and
 * so does Yes to the offer of a different one. The pictures are bare PNG headers, enough for the
 * size reading and different for each size, so the shown bytes tell which picture was taken.
 */
#include "support/AppFixture.h"

#include "backgrounds/PictureFiles.h"
#include "shell/Pictures.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using platform::MessageAnswer;
using testing_support::AppFixture;
using testing_support::PngHeader;

class SkinPictureTest : public AppFixture {
  protected:
    void SetUp() override {
        start();
        // Lines and boxes from start-up go, since the tests compare the whole log and the exact
        // number of boxes.
        app.state.feedbackLog.clear();
        ui.messages.clear();
    }
    // A picture file of this size below the run directory; its full path.
    std::string picture(int width, int height) {
        // The name follows from the size, so a second call with the same size writes the same
        // bytes and returns the same path; the expectations below rely on that.
        const std::string name = std::to_string(width) + "x" + std::to_string(height) + ".png";
        writeFile(name, PngHeader(width, height));
        return dir.file(name);
    }
    std::string setting(const char* key) {
        // The fallback lets a test see that a key was never written.
        return app.ini.readIniText(app.settingsFile(), "path", key, "(none)");
    }
    std::string background() const {
        return std::string(ui.backgroundPicture.begin(), ui.backgroundPicture.end());
    }
    void clickSkinButton() { ui.fire(platform::EventType::Click, 皮肤); }
};

TEST_F(SkinPictureTest, AcceptedPictureSetsTheHeightFromItsProportionsAtTheWindowWidth) {
    // The new height is 722 * height / width, cut to a whole number: 722 * 512 / 640 = 577.6 gives
    // 577. 101x500 and 499x100 lie just inside the limit of 5, one in each direction.
    const struct {
        int width, height, windowHeight;
    } cases[] = {
        {800, 450, 406}, {640, 512, 577}, {400, 400, 722}, {101, 500, 3574}, {499, 100, 144}};
    for (const auto& c : cases) {
        ui.setWidth(MainWindow, 722);
        // Any value but 1000 would do; the 1000 read at the end then shows that the click set the
        // timer.
        ui.setTimerPeriod(空闲时钟, 250);
        ui.fileDialogAnswers = {picture(c.width, c.height)};
        clickSkinButton();
        EXPECT_EQ(ui.getHeight(MainWindow), c.windowHeight) << c.width << "x" << c.height;
        EXPECT_EQ(ui.getWidth(MainWindow), 722);
        EXPECT_EQ(setting("skin"), picture(c.width, c.height));
        EXPECT_EQ(background(), PngHeader(c.width, c.height));
        EXPECT_EQ(app.state.feedbackLog.back(), "换肤成功");
        EXPECT_EQ(ui.getTimerPeriod(空闲时钟), 1000);
    }
}

TEST_F(SkinPictureTest, ExtremeProportionsAreRefusedAndTheDialogOpensAgain) {
    // Exactly 5 to 1 is already refused, in both directions, and a side of 0 ends in the same box.
    for (const auto& size : {std::pair{500, 100}, {100, 500}, {0, 300}, {300, 0}}) {
        ui.setHeight(MainWindow, 405);
        app.state.feedbackLog.clear();
        ui.messages.clear();
        const std::string refused = picture(size.first, size.second);
        ui.fileDialogAnswers = {refused, ""}; // refused, then cancelled
        clickSkinButton();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "长宽比大于5！");
        EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::Ok);
        EXPECT_FALSE(ui.messages[0].title.has_value());
        // The refusal is logged before the second dialog opens, so choice and failure alternate
        // instead of nesting.
        EXPECT_EQ(app.state.feedbackLog,
                  (std::vector<std::string>{"选择皮肤", "换肤失败", "选择皮肤", "换肤失败"}));
        EXPECT_EQ(ui.getHeight(MainWindow), 405);
        EXPECT_EQ(setting("skin"), "(none)");
        EXPECT_EQ(setting("skinyn"), "(none)");
        if (size.second != 0) { // a size of 0 either way reads as an unknown size
            EXPECT_EQ(app.state.pictureWidth, size.first); // written before the test
        }
        // The second dialog starts where the first did: no skin is stored, so the run folder.
        EXPECT_EQ(ui.getDialogFileName(通用对话框1), app.runDirectory());
    }
}

TEST_F(SkinPictureTest, FitWithTheScreenDecidesTheOfferAndSkinyn) {
    // On the 16:9 screen of 1920 x 1080: 16:10 fits, 4:3 brings the offer.
    const std::string sixteenTen = picture(1600, 1000);
    // The screen's proportion is 1920 / 1080 = 1.78. 1600 / 1000 = 1.6 is near enough to pass
    // without a box, 1024 / 768 = 1.33 is not.
    const std::string fourThree = picture(1024, 768);
    // After Yes the inner choice runs to its end inside the outer one, which then logs its own
    // success last. The inner result stands: a fitting picture leaves skinyn at "no", a cancelled
    // dialog leaves the "yes" that belongs to the picture stored before it.
    const struct {
        std::vector<std::string> dialogs;
        std::vector<MessageAnswer> answers;
        size_t offers;
        std::string skin, skinyn;
        std::vector<std::string> log;
    } cases[] = {
        {{sixteenTen}, {}, 0, sixteenTen, "no", {"选择皮肤", "换肤成功"}},
        {{fourThree}, {MessageAnswer::No}, 1, fourThree, "no", {"选择皮肤", "换肤成功"}},
        // Yes: the whole choice again, preset to the picture just stored; cancelled there.
        {{fourThree, ""},
         {MessageAnswer::Yes},
         1,
         fourThree,
         "yes",
         {"选择皮肤", "选择皮肤", "换肤失败", "换肤成功"}},
        // Yes, then a picture that fits.
        {{fourThree, sixteenTen},
         {MessageAnswer::Yes},
         1,
         sixteenTen,
         "no",
         {"选择皮肤", "选择皮肤", "换肤成功", "换肤成功"}},
    };
    for (const auto& c : cases) {
        app.state.feedbackLog.clear();
        ui.messages.clear();
        ui.fileDialogAnswers = {c.dialogs.begin(), c.dialogs.end()};
        ui.messageAnswers = {c.answers.begin(), c.answers.end()};
        clickSkinButton();
        // A wrong number ends the test here, because messages[0] below must not be read from an
        // empty list.
        ASSERT_EQ(ui.messages.size(), c.offers) << c.dialogs.size();
        if (c.offers == 1) {
            EXPECT_EQ(ui.messages[0].text, "检测到图片分辨率与屏幕分辨率不十分协调");
            EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::YesNo);
            EXPECT_EQ(ui.messages[0].title, "是否更换图片？");
        }
        EXPECT_EQ(setting("skin"), c.skin);
        EXPECT_EQ(setting("skinyn"), c.skinyn);
        EXPECT_EQ(app.state.feedbackLog, c.log);
        if (c.dialogs.size() == 2 && c.dialogs[1].empty()) {
            // The inner dialog was preset to the picture stored first.
            EXPECT_EQ(ui.getDialogFileName(通用对话框1), fourThree);
        }
    }
}

TEST_F(SkinPictureTest, CancelledDialogChangesNothingButRestartsTheIdleTimer) {
    const std::string stored = picture(800, 450);
    app.ini.writeIniText(app.settingsFile(), "path", "skin", stored);
    ui.setTimerPeriod(空闲时钟, 300);
    const std::vector<std::uint8_t> shown = ui.backgroundPicture;
    clickSkinButton();
    EXPECT_EQ(ui.getDialogFileName(通用对话框1), stored); // preset to the stored skin
    EXPECT_EQ(app.state.feedbackLog, (std::vector<std::string>{"选择皮肤", "换肤失败"}));
    EXPECT_EQ(ui.backgroundPicture, shown);
    EXPECT_EQ(ui.getHeight(MainWindow), 405);
    EXPECT_EQ(setting("skinyn"), "(none)");
    EXPECT_EQ(ui.getTimerPeriod(空闲时钟), 1000);
}

TEST_F(SkinPictureTest, TheSlideshowGoesOnAfterASkinIsChosen) {
    ui.setTimerPeriod(背景时钟, 3000);
    // This picture has the proportions of the screen, so no offer comes up in between.
    ui.fileDialogAnswers = {picture(1920, 1080)};
    clickSkinButton();
    EXPECT_EQ(ui.getTimerPeriod(背景时钟), 3000);
}

} // namespace
