/*
 * Checks that the transparency bar, the window's alpha and the stored setting agree, both after a
 * press on the bar and after start-up. The fixture does not start the application by itself,
 * because the start-up test has to write the settings file first.
 */
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using platform::Event;
using platform::EventType;
using testing_support::AppFixture;

class TransparencyTest : public AppFixture {
  protected:
    // The fallback is no number, so a key that was never written cannot pass for a stored alpha.
    std::string storedTmd() {
        return app.ini.readIniText(app.settingsFile(), "set", "tmd", "(none)");
    }
};

struct PressCase {
    int x;
    int alpha;
};

// The bar is 104 pixels wide; a press's share of that width, times 255, truncated.
TEST_F(TransparencyTest, PressOnTheBarSetsStoresAndReportsTheAlpha) {
    start();
    // 52 / 104 * 255 is 127.5 and becomes 127; 103 gives 252.55 and becomes 252. Positions beyond
    // either end are held at 0 or 255.
    const std::vector<PressCase> cases = {{0, 0},     {52, 127},  {103, 252},
                                          {104, 255}, {150, 255}, {-3, 0}};
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.x);
        Event press;
        press.type = EventType::LeftDown;
        press.control = 透明度进度条;
        press.x = c.x;
        press.y = 7;
        ui.fire(press);
        EXPECT_EQ(ui.getBarPosition(透明度进度条), c.alpha);
        EXPECT_EQ(ui.windowAlpha, c.alpha);
        EXPECT_EQ(storedTmd(), std::to_string(c.alpha));
        EXPECT_EQ(app.state.feedbackLog.back(), "设置窗口透明度" + std::to_string(c.alpha));
    }
}

struct StartCase {
    std::string setIni;
    int alpha;
};

// At start-up the stored value goes through the bar, which holds it within 0..255.
TEST_F(TransparencyTest, StartUpAppliesTheStoredAlphaAsTheBarHoldsIt) {
    const std::vector<StartCase> cases = {{"", 255},
                                          {"[set]\ntmd=128\n", 128},
                                          {"[set]\ntmd=0\n", 0},
                                          {"[set]\ntmd=300\n", 255},
                                          {"[set]\ntmd=abc\n", 0}};
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.setIni);
        writeFile("config/set.ini", c.setIni);
        // A value outside the range, so a start that fails to apply the alpha cannot pass on the
        // result of the round before.
        ui.windowAlpha = -1;
        start();
        EXPECT_EQ(ui.getBarPosition(透明度进度条), c.alpha);
        EXPECT_EQ(ui.windowAlpha, c.alpha);
    }
}

} // namespace
