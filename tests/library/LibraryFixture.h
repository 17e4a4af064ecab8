#pragma once

#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace testing_support {

// The program on the test doubles, with the few gestures the library tests repeat and a view
// of the library file as it stands on disk.
class LibraryFixture : public AppFixture {
  protected:
    using Rows = std::vector<std::string>;

    // Starts the program on a library file with these lines below [music].
    void startWithLibrary(const std::string& musicSection) {
        writeFile("config/data.ini", "[music]\n" + musicSection);
        start();
    }

    Rows rows(platform::ControlId list) { return ui.control(list).items; }
    // The song rows of a list box, without its header row.
    Rows songRows(platform::ControlId list) {
        const Rows all = rows(list);
        return all.empty() ? all : Rows(all.begin() + 1, all.end());
    }

    // A key of section music as the file on disk holds it; "<missing>" when it has none.
    std::string libraryKey(const std::string& key) {
        platform::IniService fresh;
        return fresh.readIniText(app.libraryFile(), "music", key, "<missing>");
    }
    std::string settingsKey(const std::string& section, const std::string& key) {
        platform::IniService fresh;
        return fresh.readIniText(app.settingsFile(), section, key, "<missing>");
    }

    void addSongs(std::vector<std::string> paths) {
        ui.filesDialogAnswers.push_back(std::move(paths));
        ui.fire(platform::EventType::Click, form::添加符号);
    }
    void select(platform::ControlId list, int row) {
        ui.setSelectedRow(list, row);
        ui.fire(platform::EventType::RowSelected, list);
    }
    // A double-click selects the row first, as the toolkit reports it.
    void addToPlaylist(int localRow) {
        select(form::列表框2, localRow);
        ui.fire(platform::EventType::RowDoubleClicked, form::列表框2);
    }
    void releaseRightButtonOver(platform::ControlId list) {
        ui.fire(platform::EventType::RightUp, list);
    }
    void answerNextQuestion(platform::MessageAnswer answer) { ui.messageAnswers.push_back(answer); }

    const std::string& lastFeedback() const { return app.state.feedbackLog.back(); }
};

} // namespace testing_support
