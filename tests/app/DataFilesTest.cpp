#include "app/DataFiles.h"

#include "support/AppFixture.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing_support::AppFixture;

class DataFilesTest : public AppFixture {};

TEST_F(DataFilesTest, FirstStartCreatesTheFolderAndTwoEmptyFiles) {
    EXPECT_EQ(EnsureDataFiles(app), 1);
    EXPECT_TRUE(fs::is_directory(dir.file("backpic")));
    EXPECT_EQ(fs::file_size(dir.file("config/data.ini")), 0u);
    EXPECT_EQ(fs::file_size(dir.file("config/set.ini")), 0u);
}

TEST_F(DataFilesTest, RecreatesMissingFilesAndKeepsExistingOnes) {
    writeFile("config/set.ini", "[set]\nsound=70\n");
    fs::create_directories(dir.file("backpic"));
    // The library file was deleted by clearing the library; the config folder remains.
    EXPECT_EQ(EnsureDataFiles(app), 1);
    EXPECT_EQ(fs::file_size(dir.file("config/data.ini")), 0u);
    EXPECT_EQ(readFile("config/set.ini"), "[set]\nsound=70\n");
}

TEST_F(DataFilesTest, AFileNamedLikeThePictureFolderCountsAsThere) {
    writeFile("backpic", "not a folder");
    EXPECT_EQ(EnsureDataFiles(app), 1);
    EXPECT_TRUE(fs::is_regular_file(dir.file("backpic")));
}

TEST(DataFilesFailure, AFolderWhereNothingCanBeCreatedGivesZero) {
    testing_support::TempDir dir;
    dir.write("plain-file", "x");
    testing_support::FakeToolkit ui;
    testing_support::FakePlayer player;
    // Nothing can be created below a path that runs through a plain file, not even as root.
    App app(ui, player, dir.file("plain-file"), "yueting");
    EXPECT_EQ(EnsureDataFiles(app), 0);
}

} // namespace
