/*
 * Checks that the song library copes with numbers at the edge of int: keys whose number does not
 * fit, and counters that read as INT_MAX. The damaged data.ini is written before start-up; the
 * tests then use the ordinary gestures and compare the lists and the file. The work has to follow
 * the keys present in the file, since counting up to INT_MAX would take very long and one step
 * past it would overflow.
 */
#include "library/LibraryFixture.h"

#include "library/SongLibraryFile.h"

#include <climits>

namespace {

using namespace form;
using platform::MessageAnswer;
using testing_support::LibraryFixture;
using Rows = std::vector<std::string>;
using SongKeys = SongLibraryFile::SongKeys;

class SongNumbersTest : public LibraryFixture {};

// Only keys spelled as the program spells them name a song; a read of song n finds no other.
TEST_F(SongNumbersTest, TakesTheNumbersOfKeysAsTheyAreWritten) {
    // A leading zero, a sign, a blank, a trailing letter or a number above INT_MAX rules a key
    // out. music8 counts although its value is empty, and 6 comes out once although two spellings
    // carry it. The file begins with 3, but the result is ascending.
    writeFile("config/data.ini",
              "[music]\nmusic3=c\nmusic1=a\nmusicxz1=真\nmusic01=x\nmusic+2=x\nmusic 4=x\n"
              "music4x=x\nmusicxz5=真\nMUSIC6=f\nmusic6=g\nmusicsx7=1\nmusic8=\n"
              "music2147483647=z\nmusic2147483648=z\nmusic99999999999=z\nmusic-9=z\n");
    struct Case {
        // The bound is inclusive: with 5, musicxz5 is still found and song 6 is not.
        int highest;
        SongKeys keys;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {6, SongKeys::Path, {1, 3, 6}},
        {6, SongKeys::PathOrMembership, {1, 3, 5, 6}},
        {5, SongKeys::PathOrMembership, {1, 3, 5}},
        {0, SongKeys::PathOrMembership, {}},
        {INT_MAX, SongKeys::Path, {1, 3, 6, 8, INT_MAX}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SongLibraryFile(app).songNumbers(c.highest, c.keys), c.numbers) << c.highest;
}

class DamagedCountersTest : public LibraryFixture {
  protected:
    // Counters a damaged file may hold: far beyond int, they read as INT_MAX.
    void SetUp() override {
        startWithLibrary("num=99999999999\n顺序=99999999999\nmusic1=/s/a.mp3\nmusicxz1=真\n"
                         "musicsx1=1\nmusic2=/s/b.mp3\n");
    }
};

TEST_F(DamagedCountersTest, StartUpShowsTheSongsAndNoNumberIsGivenPastTheLast) {
    EXPECT_EQ(app.state.librarySongCount, INT_MAX);
    // The header counts the songs found, 2, and not the damaged num.
    EXPECT_EQ(rows(列表框2), (Rows{"本地列表----2", "a.mp3", "b.mp3"}));
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----1", "a.mp3"}));

    // Both counters stand at INT_MAX, so neither a new song nor a new playlist place has a next
    // number; the file must stay the same byte for byte.
    const std::string file = readFile("config/data.ini");
    addSongs({"/s/c.mp3"});
    addToPlaylist(2);
    EXPECT_EQ(readFile("config/data.ini"), file);
    EXPECT_EQ(settingsKey("path", "path"), "<missing>");
    EXPECT_EQ(songRows(列表框2), (Rows{"a.mp3", "b.mp3"}));
    EXPECT_EQ(songRows(列表框1), (Rows{"a.mp3"}));
}

TEST_F(DamagedCountersTest, RemovingAndClearingWork) {
    select(列表框1, 1);
    releaseRightButtonOver(列表框1);
    EXPECT_EQ(libraryKey("musicxz1"), "假");
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----0"}));

    select(列表框2, 2);
    releaseRightButtonOver(列表框2);
    EXPECT_EQ(libraryKey("music2"), "<missing>");
    EXPECT_EQ(rows(列表框2), (Rows{"本地列表----1", "a.mp3"}));

    // The file is replaced while the program runs. musicxz2147483647 has no path key beside it and
    // must still be cleared, while the absent musicxz3 must not be created.
    writeFile("config/data.ini",
              "[music]\nnum=99999999999\nmusic1=/s/a.mp3\nmusicxz1=真\n"
              "musicsx1=1\nmusic2=/s/b.mp3\nmusicxz2=真\nmusicsx2=1\nmusicxz2147483647=真\n");
    answerNextQuestion(MessageAnswer::Yes);
    ui.fire(platform::EventType::Click, 清空1);
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----0"}));
    EXPECT_EQ(libraryKey("musicxz1"), "假");
    EXPECT_EQ(libraryKey("musicxz2"), "假");
    EXPECT_EQ(libraryKey("musicxz3"), "<missing>");
    EXPECT_EQ(libraryKey("musicxz2147483647"), "假");
}

} // namespace
