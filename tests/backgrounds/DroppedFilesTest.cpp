/*
 * Checks what happens to a file dropped on the window, from the splitting of its path to the
 * result. A picture becomes the background and ends the slideshow, a song is given to the player,
 * and other files change nothing. The drops are fired as toolkit events on the drop control of a
 * started program, so they take the same way as a real drop.
 */
#include "support/AppFixture.h"

#include "backgrounds/DroppedFiles.h"

#include <string>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

// The extension runs from the last dot of the file name and includes the dot. A dot in a folder
// name does not count, so "/dir.jpg/readme" has none, while ".hidden" is all extension and leaves
// an empty title. A path that ends in a separator gives three empty texts.
TEST(FilePartsTest, TitleAndExtensionOfTheFileName) {
    const struct {
        const char* path;
        const char* title;
        const char* titleWithoutExtension;
        const char* extension;
    } cases[] = {
        {"/photos/Beach.JPG", "Beach.JPG", "Beach", ".JPG"},
        {"/music/album.2024.mp4", "album.2024.mp4", "album.2024", ".mp4"},
        {"/dir.jpg/readme", "readme", "readme", ""},
        {"noext", "noext", "noext", ""},
        {"/dir/", "", "", ""},
        {"/dir/.hidden", ".hidden", "", ".hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileTitle(c.path, true), c.title) << c.path;
        EXPECT_EQ(FileTitle(c.path, false), c.titleWithoutExtension) << c.path;
        EXPECT_EQ(FileExtension(c.path), c.extension) << c.path;
    }
}

class DroppedFilesTest : public AppFixture {
  protected:
    void SetUp() override { start(); }
    void drop(const std::string& path) {
        ui.fire(
            platform::Event{.type = EventType::FileDropped, .control = 拖放对象1, .path = path});
    }
    std::string background() const {
        return std::string(ui.backgroundPicture.begin(), ui.backgroundPicture.end());
    }
};

TEST_F(DroppedFilesTest, APictureBecomesTheBackgroundAndSwitchesTheSlideshowOff) {
    writeFile("Photos/Beach.JPG", "beach");
    // The slideshow is switched on directly at the controls, so that the drop has something to
    // switch off.
    ui.setChecked(轮播开关, true);
    ui.setTimerPeriod(背景时钟, 3000);
    const int height = ui.getHeight(MainWindow);
    drop(dir.file("Photos/Beach.JPG"));
    EXPECT_EQ(background(), "beach");
    EXPECT_EQ(ui.getTimerPeriod(背景时钟), 0);
    EXPECT_FALSE(ui.isChecked(轮播开关));
    EXPECT_EQ(app.ini.readIniText(app.settingsFile(), "set", "lbyn", ""), "no");
    EXPECT_EQ(app.state.feedbackLog.back(), "轮播关");
    // A dropped picture replaces only the background: the window keeps its height, and the skin
    // stored in the settings is not touched, so the drop is not remembered there.
    EXPECT_EQ(ui.getHeight(MainWindow), height);
    EXPECT_EQ(app.ini.readIniText(app.settingsFile(), "path", "skin", "(none)"), "(none)");
    // Already off: the same again.
    app.state.feedbackLog.clear();
    drop(dir.file("Photos/Beach.JPG"));
    EXPECT_EQ(app.state.feedbackLog, std::vector<std::string>{"轮播关"});
}

// The last extension decides, in any case of letters: "song.Mp3" plays and "song.mp3.txt" does
// not. The test creates none of these files, so a name alone is enough to reach the player. The
// list also shows that .jpeg and .png are not taken as backgrounds here.
TEST_F(DroppedFilesTest, SongsPlayAndOtherFilesAreIgnored) {
    const struct {
        const char* path;
        bool plays;
    } cases[] = {{"/m/song.Mp3", true}, {"/m/album.2024.mp4", true}, {"/m/clip.mkv", false},
                 {"/m/a.avi", false},   {"/m/b.jpeg", false},        {"/m/c.png", false},
                 {"/m/noext", false},   {"/dir.jpg/readme", false},  {"/m/song.mp3.txt", false}};
    for (const auto& c : cases) {
        // The address and the timer are reset for each case; otherwise an ignored file could show
        // the values left by the song before it.
        player.url.clear();
        const std::vector<std::uint8_t> shown = ui.backgroundPicture;
        ui.setTimerPeriod(进度条时钟, 0);
        drop(c.path);
        EXPECT_EQ(player.url == c.path, c.plays) << c.path;
        // A song that starts also sets the progress bar's timer to 10 ms; an ignored file leaves
        // it at 0.
        EXPECT_EQ(ui.getTimerPeriod(进度条时钟), c.plays ? 10 : 0) << c.path;
        EXPECT_EQ(ui.backgroundPicture, shown) << c.path;
    }
    EXPECT_EQ(app.state.playState, 0); // the play button is left alone
}

} // namespace
