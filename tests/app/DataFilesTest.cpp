/*
 * Runs EnsureDataFiles on real run directories and checks the disk afterwards: what it creates,
 * what it leaves alone, and whether it returns 1 or 0. A test prepares the directory, makes one
 * call and then looks at the result. A 0 does not mean that nothing was made, as the link case
 * shows.
 */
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
    // file_size throws for a missing file, so these two lines check that the files exist as well
    // as that they are empty.
    EXPECT_EQ(fs::file_size(dir.file("config/data.ini")), 0u);
    EXPECT_EQ(fs::file_size(dir.file("config/set.ini")), 0u);
}

TEST_F(DataFilesTest, RecreatesMissingFilesAndKeepsExistingOnes) {
    writeFile("config/set.ini", "[set]\nsound=70\n");
    fs::create_directories(dir.file("backpic"));
    // The library file was deleted by clearing the library; the config folder remains.
    EXPECT_EQ(EnsureDataFiles(app), 1);
    EXPECT_EQ(fs::file_size(dir.file("config/data.ini")), 0u);
    // The unchanged text shows that an existing file is not truncated when its neighbour has to be
    // made.
    EXPECT_EQ(readFile("config/set.ini"), "[set]\nsound=70\n");
}

TEST_F(DataFilesTest, AFileNamedLikeThePictureFolderCountsAsThere) {
    writeFile("backpic", "not a folder");
    EXPECT_EQ(EnsureDataFiles(app), 1);
    EXPECT_TRUE(fs::is_regular_file(dir.file("backpic")));
}

TEST_F(DataFilesTest, APictureFolderThatCannotBeMadeStillLeavesTheTwoFilesMade) {
    // A link to nowhere: not there, and no folder can be made in its place.
    fs::create_symlink(dir.file("nowhere"), dir.file("backpic"));
    EXPECT_EQ(EnsureDataFiles(app), 0);
    EXPECT_TRUE(fs::is_regular_file(dir.file("config/data.ini")));
    EXPECT_TRUE(fs::is_regular_file(dir.file("config/set.ini")));
}

class UncreatableDataFilesTest : public AppFixture {
  protected:
    UncreatableDataFilesTest() : AppFixture(RunDirectory::Uncreatable) {}
};

TEST_F(UncreatableDataFilesTest, AFolderWhereNothingCanBeCreatedGivesZero) {
    EXPECT_EQ(EnsureDataFiles(app), 0);
}

} // namespace
