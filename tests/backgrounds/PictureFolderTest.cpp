/*
 * Checks what adding pictures to the backpic folder does to the files on disk, the message boxes,
 * the stored dialog path and the picture list. A test puts files in backpic, queues the answer of
 * the file dialog and presses the button; the results are read as soon as that call returns. The
 * stored path is shared with the song dialog, so a choice made here moves its starting place too.
 */
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

class PictureFolderTest : public AppFixture {
  protected:
    void SetUp() override {
        start();
        // Drops the boxes shown during start-up, so that messageTexts() holds those of the test
        // alone.
        ui.messages.clear();
    }
    // A file outside backpic that the dialog can return; its full path.
    std::string chosen(const std::string& name, const std::string& content) {
        writeFile("chosen/" + name, content);
        return dir.file("chosen/" + name);
    }
    void addPictures(std::vector<std::string> answer) {
        // The answer has to be queued before the press, because the dialog is opened and answered
        // inside fire().
        ui.filesDialogAnswers.push_back(std::move(answer));
        ui.fire(EventType::LeftDown, 添加图片);
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : ui.messages)
            texts.push_back(message.text);
        return texts;
    }
};

TEST_F(PictureFolderTest, DuplicatesAreReportedAndTheRestCopied) {
    // Both files arrive after start(), so the total of 3 below (a, b and the copied c) needs a
    // later read of the folder.
    writeFile("backpic/a.jpg", "old a");
    writeFile("backpic/b.jpg", "old b");
    ui.setVisible(轮播外形框, true);
    const std::string b = chosen("b.jpg", "new b");
    const std::string c = chosen("c.jpg", "new c");
    // b.jpg is refused by its name although the content differs, the empty name is passed over
    // without a box or a count, and c.jpg is copied: 1 added, 3 in all.
    addPictures({b, "", c});
    EXPECT_FALSE(ui.isVisible(轮播外形框));
    ASSERT_EQ(ui.filesDialogsShown.size(), 1u);
    EXPECT_EQ(ui.filesDialogsShown[0].first, "请选择图片");
    EXPECT_EQ(ui.filesDialogsShown[0].second, app.runDirectory());
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"backpic文件夹中已存在\r\nb.jpg",
                                                        "添加1张图片！\r\n共有3张图片！"}));
    for (const auto& message : ui.messages) {
        EXPECT_EQ(message.buttons, platform::MessageButtons::Ok);
        EXPECT_FALSE(message.title.has_value());
    }
    EXPECT_EQ(readFile("backpic/b.jpg"), "old b");
    EXPECT_EQ(readFile("backpic/c.jpg"), "new c");
    EXPECT_EQ(app.ini.readIniText(app.settingsFile(), "path", "path", ""), c);
    EXPECT_EQ(app.state.pictureList, (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
}

TEST_F(PictureFolderTest, ADuplicateAloneCopiesNothingButStillMovesTheStartingPlace) {
    writeFile("backpic/x.jpg", "x");
    const std::string x = chosen("x.jpg", "another x");
    addPictures({x});
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"backpic文件夹中已存在\r\nx.jpg",
                                                        "添加0张图片！\r\n共有1张图片！"}));
    EXPECT_EQ(app.ini.readIniText(app.settingsFile(), "path", "path", ""), x);
    // The next dialog, and the song dialog, start from it.
    addPictures({});
    EXPECT_EQ(ui.filesDialogsShown.back().second, x);
    ui.fire(EventType::Click, 添加符号);
    EXPECT_EQ(ui.filesDialogsShown.back().second, x);
}

TEST_F(PictureFolderTest, NonJpgIsCopiedAndCountedButNotShownAndAnExistingFileIsKept) {
    const std::string png = chosen("a.png", "png");
    addPictures({png});
    // The box counts a.png as added, but its total takes in listed .jpg files only, hence 1 and 0.
    EXPECT_EQ(messageTexts().back(), "添加1张图片！\r\n共有0张图片！");
    EXPECT_EQ(readFile("backpic/a.png"), "png");
    // Chosen again it is no duplicate (not listed): counted again, the file there is kept.
    writeFile("chosen/a.png", "changed");
    addPictures({png});
    EXPECT_EQ(messageTexts().back(), "添加1张图片！\r\n共有0张图片！");
    EXPECT_EQ(readFile("backpic/a.png"), "png");
}

TEST_F(PictureFolderTest, CancelledDialogStillGivesTheClosingBox) {
    writeFile("backpic/a.jpg", "a");
    // A cancelled dialog has no last file, so this value must survive it; overwriting it would
    // lose the starting place.
    app.ini.writeIniText(app.settingsFile(), "path", "path", "/somewhere/song.mp3");
    addPictures({});
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"添加0张图片！\r\n共有1张图片！"}));
    EXPECT_EQ(ui.filesDialogsShown.back().second, "/somewhere/song.mp3");
    EXPECT_EQ(app.ini.readIniText(app.settingsFile(), "path", "path", ""), "/somewhere/song.mp3");
}

} // namespace
