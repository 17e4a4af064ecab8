#include "support/AppFixture.h"

#include "shell/Pictures.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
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

// A skin without a usable size falls back to the built-in picture: a missing file, a crafted
// header that claims 1 x 2147483647 (whose window height would overflow), one whose window
// would be taller than any window can be (and then off the screen), and a FIFO, whose open
// would block the start-up for ever.
class UnusableSkinTest : public AppFixture, public testing::WithParamInterface<std::string> {};

TEST_P(UnusableSkinTest, FallsBackToTheBuiltInPicture) {
    const std::string skin = dir.file("skin.png");
    if (GetParam() == "crafted header")
        writeFile("skin.png",
                  std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\x7f\xff\xff\xff", 24) +
                      std::string("\x08\x02\0\0\0", 5));
    if (GetParam() == "too tall a window") // 1 x 65535: a window 47 million pixels high
        writeFile("skin.png",
                  std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\xff\xff", 24) +
                      std::string("\x08\x02\0\0\0", 5));
    if (GetParam() == "FIFO") {
        ASSERT_EQ(::mkfifo(skin.c_str(), 0644), 0);
    }
    writeFile("config/set.ini", "[path]\nskin=" + skin + "\nskinyn=no\n");
    start();
    EXPECT_EQ(ui.getHeight(MainWindow), 405);
    EXPECT_EQ(ui.getTop(MainWindow), 337);
    EXPECT_EQ(app.state.pictureWidth, 0);
    EXPECT_TRUE(std::ranges::equal(ui.backgroundPicture, pictures::DefaultBackgroundPicture()));
}

INSTANTIATE_TEST_SUITE_P(Skins, UnusableSkinTest,
                         testing::Values("missing", "crafted header", "too tall a window", "FIFO"),
                         [](const auto& param) {
                             std::string name = param.param;
                             std::erase(name, ' ');
                             return name;
                         });

// FIFOs as the data files read as missing: the start-up completes and leaves them as they are.
TEST_F(StartupTest, FifosAsTheDataFilesDoNotBlockTheStartUp) {
    std::filesystem::create_directory(dir.file("config"));
    for (const std::string& file : {app.libraryFile(), app.settingsFile()})
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    start();
    EXPECT_FALSE(ui.destroyed);
    EXPECT_EQ(app.state.feedbackLog.back(), "初始化完成");
    EXPECT_EQ(ui.control(列表框2).items, std::vector<std::string>{"本地列表----0"});
    EXPECT_EQ(ui.getBarPosition(音量进度条), 50);
    struct stat info {};
    ASSERT_EQ(::stat(app.libraryFile().c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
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
