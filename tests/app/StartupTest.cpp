#include "support/AppFixture.h"

#include "shell/Pictures.h"

#include <algorithm>
#include <string>

namespace {

using namespace form;
using testing_support::AppFixture;

class StartupTest : public AppFixture {};

TEST_F(StartupTest, FirstStartCentresTheBuiltInPictureWindowAndReportsReady) {
    start();
    EXPECT_FALSE(ui.destroyed);
    EXPECT_EQ(ui.getWidth(MainWindow), 722);
    EXPECT_EQ(ui.getHeight(MainWindow), 405); // 722 / 1.78
    EXPECT_EQ(ui.getLeft(MainWindow), 599);   // centred on 1920 x 1080
    EXPECT_EQ(ui.getTop(MainWindow), 337);
    EXPECT_TRUE(std::ranges::equal(ui.backgroundPicture, pictures::DefaultBackgroundPicture()));
    EXPECT_EQ(ui.trayTip, "悦听小筑在这里啦");
    EXPECT_EQ(ui.dropTarget, 拖放对象1);
    EXPECT_EQ(ui.getWidth(上), 0);
    ASSERT_FALSE(app.state.feedbackLog.empty());
    EXPECT_EQ(app.state.feedbackLog.back(), "初始化完成");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartupTest, StoredSkinPictureSetsTheHeightFromItsProportions) {
    // A 1920 x 1080 PNG header is all the size reading needs; the bytes go to the window as
    // they are.
    const std::string png =
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x07\x80\0\0\x04\x38", 24) +
        std::string("\x08\x02\0\0\0", 5);
    writeFile("skin.png", png);
    writeFile("config/set.ini", "[path]\nskin=" + dir.file("skin.png") + "\nskinyn=no\n");
    start();
    EXPECT_EQ(app.state.pictureWidth, 1920);
    EXPECT_EQ(app.state.pictureHeight, 1080);
    EXPECT_EQ(ui.getHeight(MainWindow), 406); // trunc(722 * 1080 / 1920)
    // The window keeps the picture after the start-up has let go of the file's bytes.
    EXPECT_EQ(std::string(ui.backgroundPicture.begin(), ui.backgroundPicture.end()), png);
}

TEST_F(StartupTest, MissingSkinFileFallsBackToTheBuiltInPicture) {
    writeFile("config/set.ini", "[path]\nskin=" + dir.file("gone.jpg") + "\n");
    start();
    EXPECT_EQ(ui.getHeight(MainWindow), 405);
    EXPECT_EQ(app.state.pictureWidth, 0);
}

class StartupFailureTest : public AppFixture {
  protected:
    StartupFailureTest() : AppFixture(RunDirectory::Uncreatable) {}
};

TEST_F(StartupFailureTest, DataFilesThatCannotBeMadeShowTheBoxAndEndTheWindow) {
    start();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "读取数据失败！程序将退出");
    EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::Ok);
    EXPECT_FALSE(ui.messages[0].title.has_value());
    EXPECT_TRUE(ui.destroyed);
    EXPECT_TRUE(ui.trayTip.empty());
    EXPECT_TRUE(app.state.feedbackLog.empty());
}

} // namespace
