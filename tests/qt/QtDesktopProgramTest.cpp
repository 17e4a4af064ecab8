#include "platform/qt/QtDesktop.h"

#include "QtDesktopTestSupport.h"
#include "QtToolkitTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::qt::QtDesktop;
using qt_test::processEventsUntil;

namespace {

std::size_t entriesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

} // namespace

TEST(QtDesktopPrograms, StartProgramPassesEachArgumentLiterallyWithoutAShell) {
    testing_support::TempDir dir;
    const std::string path = dir.file("a b;touch c $(echo d) 'e'.txt");
    QtDesktop desktop;
    desktop.startProgram("/usr/bin/touch", {path});
    EXPECT_TRUE(processEventsUntil([&] { return std::filesystem::exists(path); }));
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "the argument was split or run by a shell";
}

TEST(QtDesktopPrograms, ShellOpenStartsAnExecutableFile) {
    testing_support::TempDir dir;
    const std::string program = dir.file("my program");
    dir.write("my program", "#!/bin/sh\ntouch \"$0.ran\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    QtDesktop desktop;
    desktop.shellOpen(program);
    EXPECT_TRUE(processEventsUntil([&] { return std::filesystem::exists(program + ".ran"); }));
}
