#include "playback/PlaybackFixture.h"

#include "playback/PlaySettings.h"

#include <string>

namespace {

using namespace form;
using platform::EventType;
using testing_support::PlaybackFixture;

class PlaySettingsTest : public PlaybackFixture {
  protected:
    void SetUp() override {
        ui.onWait = [this](int) {
            panelShownDuringWait = ui.isVisible(设置外形框);
            settingsDuringWait = settings();
        };
    }
    void startWithPanelOpen() {
        start();
        ui.setVisible(设置外形框, true);
    }
    // The keys that start-up found missing are appended in the order they are written.
    std::string settings() const { return readFile("config/set.ini"); }
    bool panelShownDuringWait = false;
    std::string settingsDuringWait; // the choice is on disk before the second's wait
};

TEST_F(PlaySettingsTest, EachRadioStoresItsKeyThenClearsTheOtherTwo) {
    startWithPanelOpen();
    const struct {
        Ctl radio;
        std::string written;
    } cases[] = {
        {播放顺序, "bfsx=yes\nbfxh=no\nbfsj=no\n"},
        {播放随机, "bfsj=yes\nbfxh=no\nbfsx=no\n"},
        {播放循环, "bfxh=yes\nbfsx=no\nbfsj=no\n"},
    };
    for (const auto& c : cases) {
        writeFile("config/set.ini", "[set]\n");
        ui.setVisible(设置外形框, true);
        ui.waitedMilliseconds = 0;
        const std::size_t messages = app.state.feedbackLog.size();
        ui.fire(EventType::Click, c.radio);
        EXPECT_EQ(settingsDuringWait, "[set]\n" + c.written) << c.radio;
        EXPECT_EQ(settings(), settingsDuringWait);
        EXPECT_EQ(app.state.feedbackLog.size(), messages);
        EXPECT_TRUE(panelShownDuringWait);
        EXPECT_EQ(ui.waitedMilliseconds, 1000);
        EXPECT_FALSE(ui.isVisible(设置外形框));
    }
}

// A radio that is not checked (unchecked from code) stores only its own "no".
TEST_F(PlaySettingsTest, AnUncheckedRadioStoresOnlyItsOwnKey) {
    startWithPanelOpen();
    writeFile("config/set.ini", "[set]\nbfxh=yes\n");
    ui.setChecked(播放循环, false);
    SavePlayMode(app, 播放循环);
    EXPECT_EQ(settings(), "[set]\nbfxh=no\n");
    EXPECT_FALSE(ui.isVisible(设置外形框));
}

TEST_F(PlaySettingsTest, VideoSwitchStoresItsState) {
    startWithPanelOpen();
    ui.fire(EventType::Click, 视频开关);
    EXPECT_NE(settingsDuringWait.find("mvyn=yes"), std::string::npos);
    EXPECT_EQ(app.ini.readIniText(app.settingsFile(), "set", "mvyn"), "yes");
    EXPECT_TRUE(panelShownDuringWait);
    EXPECT_FALSE(ui.isVisible(设置外形框));
    ui.fire(EventType::Click, 视频开关);
    EXPECT_EQ(app.ini.readIniText(app.settingsFile(), "set", "mvyn"), "no");
    EXPECT_EQ(ui.waitedMilliseconds, 2000);
}

// A new play order applies at the next end of a track and leaves the current song alone; the
// stored choice comes back at the next start-up.
TEST_F(PlaySettingsTest, ANewOrderWaitsForTheEndOfTheTrackAndComesBack) {
    startWithPlaylist({"/m/a.mp3", "/m/b.mp3"});
    doubleClickPlaylistRow(1);
    ui.fire(EventType::Click, 播放顺序);
    EXPECT_EQ(player.urlsPlayed.size(), 1u);
    playToEnd();
    EXPECT_EQ(player.url, "/m/b.mp3");

    testing_support::FakeToolkit again;
    App restarted(again, player, dir.path(), "yueting");
    EventDispatcher restartedEvents(restarted);
    again.createWindow(MainWindowForm(), restartedEvents);
    EXPECT_TRUE(again.isChecked(播放顺序));
    EXPECT_FALSE(again.isChecked(播放循环));
}

} // namespace
