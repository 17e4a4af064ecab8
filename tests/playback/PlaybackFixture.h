#pragma once

#include "shell/Pictures.h"
#include "support/AppFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

// The program on the test doubles with a playlist, and the gestures of the playback tests.
class PlaybackFixture : public AppFixture {
  protected:
    // Starts on a library whose songs are all in the playlist, in the order given.
    void startWithPlaylist(const std::vector<std::string>& paths) {
        std::string music = "[music]\nnum=" + std::to_string(paths.size()) + "\n";
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            music += "music" + n + "=" + paths[i] + "\nmusicxz" + n + "=真\nmusicsx" + n + "=" + n +
                     "\n";
        }
        music += "顺序=" + std::to_string(paths.size()) + "\n";
        writeFile("config/data.ini", music);
        start();
    }

    // A double-click selects the row first, as the toolkit reports it.
    void doubleClickPlaylistRow(int row) {
        ui.setSelectedRow(form::列表框1, row);
        ui.fire(platform::EventType::RowSelected, form::列表框1);
        ui.fire(platform::EventType::RowDoubleClicked, form::列表框1);
    }
    void clickPlayPause() { ui.fire(platform::EventType::Click, form::音乐控制); }
    void tick() { ui.fire(platform::EventType::TimerTick, form::进度条时钟); }

    // Only that radio button of the play order checked; any other id leaves all three unchecked.
    void choosePlayOrder(platform::ControlId radio) {
        for (platform::ControlId r : {form::播放顺序, form::播放循环, form::播放随机})
            ui.setChecked(r, r == radio);
    }
    // Plays the loaded track to its end: one tick draws the bar full, the next one follows the
    // play order.
    void playToEnd() {
        player.advance(1e9);
        tick();
        tick();
    }

    void moveMouseOver(platform::ControlId bar, int x) {
        platform::Event move;
        move.type = platform::EventType::MouseMove;
        move.control = bar;
        move.x = x;
        ui.fire(move);
    }

    bool showsButtonPictures(platform::Bytes normal, platform::Bytes hot) {
        return std::ranges::equal(ui.control(form::音乐控制).normalPicture, normal) &&
               std::ranges::equal(ui.control(form::音乐控制).hotPicture, hot);
    }
    bool showsPlayingPictures() {
        return showsButtonPictures(pictures::PlayingButtonPicture(),
                                   pictures::PlayingButtonHotPicture());
    }
    bool showsPausedPictures() {
        return showsButtonPictures(pictures::PausedButtonPicture(),
                                   pictures::PausedButtonHotPicture());
    }

    const std::string& lastFeedback() const { return app.state.feedbackLog.back(); }
    // The messages pushed since the log had `from` entries.
    std::vector<std::string> messagesSince(std::size_t from) const {
        const std::vector<std::string>& log = app.state.feedbackLog;
        return {log.begin() + static_cast<std::ptrdiff_t>(from), log.end()};
    }
    // The stored volume; "none" while it has never been stored.
    std::string sound() { return app.ini.readIniText(app.settingsFile(), "set", "sound", "none"); }
};

} // namespace testing_support
