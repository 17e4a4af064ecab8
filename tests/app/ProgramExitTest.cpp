/*
 * Fires the exit and restart items of the menu in a started program and checks what the fake
 * toolkit recorded: the window's end and the programs started. The data files are compared by
 * their text before and after the exit.
 */
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

class ProgramExitTest : public AppFixture {
  protected:
    void SetUp() override { start(); }

    // A menu selection is identified by menuItem; control is left at its default.
    void fireMenuItem(menu::Item item) {
        platform::Event event;
        event.type = EventType::MenuItemSelected;
        event.menuItem = item;
        ui.fire(event);
    }
};

TEST_F(ProgramExitTest, ExitEndsTheProgramAndWritesNothing) {
    const std::string settings = readFile("config/set.ini");
    const std::string library = readFile("config/data.ini");

    fireMenuItem(menu::退出);

    EXPECT_TRUE(ui.destroyed);
    EXPECT_TRUE(ui.programsStarted.empty());
    EXPECT_EQ(readFile("config/set.ini"), settings);
    EXPECT_EQ(readFile("config/data.ini"), library);
}

// The fixture's run directory holds no file of the executable's name, so the start fails; the
// program ends all the same.
TEST_F(ProgramExitTest, RestartStartsTheOwnExecutableWithoutArgumentsThenEnds) {
    fireMenuItem(menu::重启);

    // An inner list is one command line; its single element is the program's path, so no arguments
    // were passed.
    const std::vector<std::vector<std::string>> expected = {{dir.path() + "/yueting"}};
    EXPECT_EQ(ui.programsStarted, expected);
    EXPECT_TRUE(ui.destroyed);
    EXPECT_TRUE(ui.messages.empty()) << "a failed start shows nothing";
}

} // namespace
