/*
 * Compares the texts made for playing time, duration and file type with tables of expected
 * results; each loop adds its input to the failure message, so a failing row names itself.
 */
#include "platform/PlayerTexts.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PlayerTexts, ClockTextIsMinutesBelowAnHourAndHoursFromAnHourOn) {
    // Fractions are cut, so 3599.9 stays 59:59, and hours do not wrap at a day: 90000 / 3600 gives
    // 25.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {-1, "00:00"},     {0, "00:00"},       {5.99, "00:05"},    {187, "03:07"},
        {3599.9, "59:59"}, {3600, "01:00:00"}, {3661, "01:01:01"}, {90000, "25:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
}

TEST(PlayerTexts, DurationIsAShortDecimal) {
    // At most three decimals, rounded, without trailing zeros: 0.0004 becomes 0.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {2.5, "2.5"}, {2.508, "2.508"}, {2.533878, "2.534"}, {180, "180"}, {0, "0"}, {0.0004, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalSecondsText(c.seconds), c.text) << c.seconds;
}

TEST(PlayerTexts, FileTypeIsTheExtensionAsSpelled) {
    // A dot in a folder name does not count, as x.y/noext shows.
    const struct {
        const char* path;
        const char* type;
    } cases[] = {
        {"/music/a.mp3", "mp3"},        {"/music/B.MP4", "MP4"},  {"/music/x.y/noext", ""},
        {"/music/two.dots.mkv", "mkv"}, {"/music/trailing.", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileTypeOf(c.path), c.type) << c.path;
}

} // namespace
} // namespace platform
