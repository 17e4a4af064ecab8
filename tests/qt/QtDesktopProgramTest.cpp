/*
 * Checks that QtDesktop starts programs with their arguments intact and hands documents to the
 * desktop. Each test works in its own temporary folder and judges the outcome by the files that
 * the started processes leave there. Those processes run beside the test, so it pumps Qt events
 * until the expected file shows up.
 */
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
    // The name holds a space, a semicolon, a substitution and quotes, so splitting or expanding it
    // would create other files than this one.
    const std::string path = dir.file("a b;touch c $(echo d) 'e'.txt");
    QtDesktop desktop;
    desktop.startProgram("/usr/bin/touch", {path});
    EXPECT_TRUE(processEventsUntil([&] { return std::filesystem::exists(path); }));
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "the argument was split or run by a shell";
}

// A document with an execute bit (as files copied from FAT or NTFS have it) still goes to the
// desktop's program for it: a stand-in for xdg-open records what it was given.
TEST(QtDesktopPrograms, ShellOpenHandsAnExecutableDocumentToTheDesktopInsteadOfRunningIt) {
    testing_support::TempDir dir;
    const std::string document = dir.file("read.txt");
    // Run as a program, this script would create read.txt.ran, since $0 is its own path.
    dir.write("read.txt", "#!/bin/sh\ntouch \"$0.ran\"\n");
    std::filesystem::permissions(document, std::filesystem::perms::owner_all);
    dir.write("bin/xdg-open", "#!/bin/sh\necho \"$1\" > \"" + dir.file("opened") + "\"\n");
    std::filesystem::permissions(dir.file("bin/xdg-open"), std::filesystem::perms::owner_all);
    // The old PATH is put back before the ASSERT, which can leave the test early.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(dir.file("bin")) + ":" + path);

    QtDesktop desktop;
    desktop.shellOpen(document);
    // The shell creates the file before echo fills it, so the wait is for content.
    const bool opened = processEventsUntil([&] { return !dir.read("opened").empty(); });
    qputenv("PATH", path);
    ASSERT_TRUE(opened) << "the document never reached the desktop";
    EXPECT_NE(dir.read("opened").find("read.txt"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(document + ".ran")) << "the document ran as a program";
}
