/*
 * Starts the program once for each set.ini text and checks the volume bar and the six switches
 * that start-up sets from it.
 */
#include "support/AppFixture.h"

#include <algorithm>

namespace {

using namespace form;

struct SettingsCase {
    const char* settings;
    int volume;
    std::vector<platform::ControlId> checked;
};

class PlaybackStartupTest : public testing_support::AppFixture,
                            public testing::WithParamInterface<SettingsCase> {};

// Both ways are written: the form's own checked radios are cleared unless set.ini says "yes".
TEST_P(PlaybackStartupTest, SettingsBringBackTheVolumeBarAndTheSwitches) {
    // Must be on disk before start(), which takes the settings from it.
    writeFile("config/set.ini", GetParam().settings);
    start();
    EXPECT_EQ(ui.getBarPosition(音量进度条), GetParam().volume);
    const std::vector<platform::ControlId>& checked = GetParam().checked;
    // Both states are compared, so a switch wrongly left on fails too.
    for (platform::ControlId control : {视频开关, 播放循环, 播放顺序, 播放随机, 顺序轮播, 随机轮播})
        EXPECT_EQ(ui.isChecked(control),
                  std::find(checked.begin(), checked.end(), control) != checked.end())
            << control;
}

// A missing sound gives 50, but abc gives 0, and 70.9 is cut to 70. Only the exact spelling yes
// checks a switch: Yes and YES leave it off. The play order keys are read independently, so bfsx
// and bfsj can both be on.
INSTANTIATE_TEST_SUITE_P(
    SetIni, PlaybackStartupTest,
    testing::Values(
        SettingsCase{"", 50, {}},
        SettingsCase{"[set]\nsound=70.9\nmvyn=yes\nbfxh=yes\nbfsx=no\nbfsj=Yes\nsxlb=yes\nsjlb=\n",
                     70,
                     {视频开关, 播放循环, 顺序轮播}},
        SettingsCase{
            "[set]\nsound=0\nbfsx=yes\nbfsj=yes\nsjlb=yes\n", 0, {播放顺序, 播放随机, 随机轮播}},
        SettingsCase{"[set]\nsound=abc\nmvyn=YES\n", 0, {}}));

} // namespace
