/*
 * Checks where LayoutWindow puts the controls, what it leaves alone and how it colours the bars.
 * kFigures has one column for each window size in kSizes; layOutAt() sets a size and runs the
 * layout, and expectFigures() compares one column through read(). LayoutTest calls start() first,
 * which already lays the window out once, so its tests begin with placed controls. The colour
 * tests replace ui.screenPixel to choose the sampled colours or record the sampled points.
 */
#include "support/AppFixture.h"

#include "shell/Colours.h"
#include "shell/Layout.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace form;
using platform::Colour;
using testing_support::AppFixture;

// Selects the measure that a row of kFigures checks. The numeric value appears in failure
// messages: Left is 0, Top 1, Width 2 and Height 3.
enum class Prop { Left, Top, Width, Height };
using enum Prop;

// The window sizes of the columns below.
constexpr std::array<std::pair<int, int>, 4> kSizes = {
    {{722, 385}, {722, 405}, {1920, 1080}, {684, 385}}};
constexpr std::nullopt_t no = std::nullopt; // not checked at this size

// One row of expected values. Some follow an edge: 关闭 has Left 722 - 24 = 698 and 1920 - 24 =
// 1896. Others are a share of the window: 下 is eight tenths of the width, so 722 gives 577.6,
// rounded down to 577. Values are not held at zero: 上一首 is 20 left of 音乐控制, which gives 16 - 20 =
// -4 at width 684.
struct Figure {
    Ctl control;
    Prop prop;
    std::array<std::optional<int>, 4> at; // one per window size, in the order of kSizes
};

// The expected places and sizes, in the order the layout sets them.
const std::vector<Figure> kFigures = {
    {列表框1, Height, {220, 231, 617, no}},
    {列表框1, Width, {240, 240, 640, no}},
    {列表框2, Height, {220, 231, 617, no}},
    {列表框2, Width, {240, 240, 640, no}},
    {列表框1, Left, {116, 116, 315, no}},
    {列表框1, Top, {82, 87, 231, no}},
    {列表框2, Top, {82, 87, 231, no}},
    {列表框2, Left, {366, 366, 965, no}},
    {清空1, Left, {116, 116, no, no}},
    {清空1, Top, {302, 318, 848, no}},
    {清空2, Left, {366, 366, no, no}},
    {清空2, Top, {302, 318, 848, no}},
    {添加符号, Left, {393, 393, 992, no}},
    {添加符号, Top, {302, 318, 848, no}},
    {下, Width, {577, 577, 1536, 547}},
    {下, Left, {72, 72, 192, 68}},
    {下, Top, {360, 379, 1021, no}},
    {上, Left, {72, 72, no, no}},
    {上, Height, {6, 6, no, no}},
    {上, Top, {360, 379, no, no}},
    {时间标签, Left, {72, 72, no, no}},
    {歌曲长度标签, Left, {649, 649, 1728, no}},
    {歌曲长度标签, Top, {367, 386, 1028, no}},
    {时间标签, Top, {343, 362, 1004, no}},
    {音乐控制, Left, {20, 20, 140, 16}},
    {音乐控制, Top, {347, 366, 1008, no}},
    {上一首, Top, {353, 372, 1014, no}},
    {下一首, Top, {353, 372, 1014, no}},
    {上一首, Left, {0, 0, 120, -4}},
    {下一首, Left, {52, 52, 172, no}},
    {窗口栏, Width, {722, 722, no, no}},
    {关闭, Left, {698, 698, 1896, no}},
    {关闭, Top, {5, 5, 5, 5}},
    {最大化, Left, {673, 673, 1871, no}},
    {最大化, Top, {5, 5, 5, 5}},
    {最小化, Left, {646, 646, 1844, no}},
    {皮肤, Left, {621, 621, 1819, no}},
    {帮助, Left, {596, 596, 1794, no}},
    {列表, Height, {29, 31, 83, no}},
    {列表, Top, {148, 155, 414, no}},
    {列表, Width, {90, 90, 240, no}},
    {轮播, Width, {90, 90, 240, no}},
    {轮播, Height, {29, 31, 83, no}},
    {设置, Width, {90, 90, 240, no}},
    {设置, Height, {29, 31, 83, no}},
    {轮播, Top, {178, 187, 498, no}},
    {设置, Top, {208, 219, 582, no}},
    {控制反馈标签, Top, {275, 295, 970, no}},
    {控制反馈标签, Left, {5, 5, 5, 5}},
    {帮助背景, Left, {217, 217, 816, no}},
    {帮助文字, Left, {233, 233, 832, no}},
    {我知道了, Left, {442, 442, 1041, no}},
    {帮助背景, Top, {128, 138, 476, no}},
    {帮助文字, Top, {136, 146, 484, no}},
    {我知道了, Top, {231, 241, 579, no}},
    {更多标签, Top, {231, 241, 579, no}},
    {更多标签, Height, {16, 16, 16, 16}},
    {更多标签, Left, {395, 395, 994, no}},
    {轮播外形框, Left, {100, 100, 250, no}},
    {轮播外形框, Top, {178, 187, 498, no}},
    {设置外形框, Top, {208, 219, 582, no}},
    {设置外形框, Left, {100, 100, 250, no}},
    {图片分数, Top, {369, 389, 1064, no}},
    {图片分数, Left, {690, 690, 1888, no}},
    // Left as the form has them.
    {最小化, Top, {5, 5, 5, 5}},
    {皮肤, Top, {-2, -2, -2, -2}},
    {帮助, Top, {0, 0, 0, 0}},
    {图标啊, Left, {0, 0, 0, 0}},
    {图标啊, Top, {0, 0, 0, 0}},
};

// The same numbers as the Left row of 列表框1, checked against app.state.listLeft. A change to one
// needs the same change in the other.
const std::array<std::optional<int>, 4> kListLeft = {116, 116, 315, no};

class LayoutTest : public AppFixture {
  protected:
    void SetUp() override { start(); }

    int read(Ctl control, Prop prop) const {
        switch (prop) {
        case Left:
            return ui.getLeft(control);
        case Top:
            return ui.getTop(control);
        case Width:
            return ui.getWidth(control);
        case Height:
            return ui.getHeight(control);
        }
        // Reached only if prop holds none of the four enumerators; it keeps the function from
        // ending without a return value.
        return 0;
    }
    void expectFigures(std::size_t column) {
        for (const Figure& f : kFigures) {
            // Empty cells are skipped. The checks do not stop at the first failure, so one run
            // reports every wrong figure of the column.
            if (f.at[column]) {
                EXPECT_EQ(read(f.control, f.prop), *f.at[column])
                    << ui.control(f.control).spec.name << " prop " << static_cast<int>(f.prop)
                    << " at " << kSizes[column].first << " x " << kSizes[column].second;
            }
        }
    }
    void layOutAt(std::pair<int, int> size) {
        // The size has to be set before the layout runs, because the places are worked out from
        // it.
        ui.setWidth(MainWindow, size.first);
        ui.setHeight(MainWindow, size.second);
        LayoutWindow(app);
    }
    // Takes all ids below ControlCount, so comparing two snapshots also finds a moved control that
    // has no row in kFigures.
    std::vector<std::array<int, 4>> allPlaces() const {
        std::vector<std::array<int, 4>> places;
        for (int id = 0; id < ControlCount; ++id) {
            const Ctl c = static_cast<Ctl>(id);
            places.push_back({ui.getLeft(c), ui.getTop(c), ui.getWidth(c), ui.getHeight(c)});
        }
        return places;
    }
};

TEST_F(LayoutTest, PlacesEveryControlAsTheFiguresGiveForEachWindowSize) {
    // All sizes run in the same application, each over the places left by the one before. Going
    // from 1920 x 1080 down to 684 x 385 shows that the checked figures depend on the size and not
    // on earlier places.
    for (std::size_t column = 0; column < kSizes.size(); ++column) {
        layOutAt(kSizes[column]);
        expectFigures(column);
        if (kListLeft[column]) {
            EXPECT_EQ(app.state.listLeft, *kListLeft[column]);
        }
    }
}

TEST_F(LayoutTest, FirstStartLaysOutTheBuiltInPictureWindow) {
    // start() ran the layout at the end of start-up: 722 x 405 centred on 1920 x 1080.
    expectFigures(1);
    for (Ctl button : {清空1, 清空2, 添加符号})
        EXPECT_FALSE(ui.isVisible(button));
}

TEST_F(LayoutTest, LeavesThePlayedPartsWidthTheTitleBarsTopAndThePlayerAlone) {
    ui.setWidth(上, 123);
    // With a height of 24 this puts the bar wholly above the window's top edge, and a layout must
    // not bring it back into view.
    ui.setTop(窗口栏, -24);
    ui.setLeft(播放器1, 7);
    ui.setWidth(播放器1, 640);
    layOutAt({1920, 1080});
    EXPECT_EQ(ui.getWidth(上), 123);
    EXPECT_EQ(ui.getTop(窗口栏), -24);
    EXPECT_EQ(ui.getHeight(窗口栏), 24);
    EXPECT_EQ(ui.getLeft(播放器1), 7);
    EXPECT_EQ(ui.getWidth(播放器1), 640);
    EXPECT_EQ(ui.getWidth(MainWindow), 1920);
}

// Guards against steps that build on their own earlier result: an offset added to a control's
// current place would move it again on the second run.
TEST_F(LayoutTest, RunningTwiceGivesTheSamePlacesAsOnce) {
    layOutAt({1000, 600});
    const auto once = allPlaces();
    LayoutWindow(app);
    EXPECT_EQ(allPlaces(), once);
}

TEST_F(LayoutTest, ListButtonsFollowTheirLists) {
    struct Case {
        bool list1, list2;
    };
    // The mixed case tells the lists apart: 清空1 goes with the first list, 清空2 and 添加符号 with the
    // second.
    for (Case c : {Case{false, false}, Case{true, true}, Case{true, false}}) {
        ui.setVisible(列表框1, c.list1);
        ui.setVisible(列表框2, c.list2);
        // The buttons start opposite to the first list. Where both lists agree, all three have to
        // change; in the mixed case 清空1 has to appear while the other two start hidden and must
        // stay so.
        for (Ctl button : {清空1, 清空2, 添加符号})
            ui.setVisible(button, !c.list1);
        LayoutWindow(app);
        EXPECT_EQ(ui.isVisible(清空1), c.list1);
        EXPECT_EQ(ui.isVisible(清空2), c.list2);
        EXPECT_EQ(ui.isVisible(添加符号), c.list2);
    }
}

void expectBarColours(testing_support::FakeToolkit& ui, Colour back, Colour text) {
    for (Ctl bar : {列表, 窗口栏, 轮播, 设置}) {
        EXPECT_EQ(ui.getBackColor(bar), back) << ui.control(bar).spec.name;
        EXPECT_EQ(ui.getTextColor(bar), text) << ui.control(bar).spec.name;
    }
}

// Has no SetUp of its own, so the test can install its screenPixel before start() runs the first
// layout.
class LayoutAtStartTest : public AppFixture {};

TEST_F(LayoutAtStartTest, StartUpSamplesTheBarColoursJustBelowTheTitleBar) {
    std::vector<std::pair<int, int>> points;
    ui.screenPixel = [&](int x, int y) {
        points.emplace_back(x, y);
        return Colour{0x00204080};
    };
    start(); // 722 x 405 centred on 1920 x 1080: at 599, 337
    // The sample point is 30 right and 30 down from the window's corner: 599 + 30 = 629 and 337 +
    // 30 = 367. The window stays put, so all three samples read the same point.
    EXPECT_EQ(points, (std::vector<std::pair<int, int>>(3, {629, 367})));
    // The text colour is the inverse of the sample: FF - 20 = DF, FF - 40 = BF and FF - 80 = 7F.
    expectBarColours(ui, 0x00204080, 0x00DFBF7F);
}

TEST_F(LayoutTest, EachOfTheThreeSamplesReadsTheWindowsPlaceAfresh) {
    // The window moves and the screen changes between the samples.
    const std::vector<Colour> colours = {0x00000011, 0x00000022, 0x00000033};
    std::vector<std::pair<int, int>> points;
    ui.setLeft(MainWindow, 100);
    ui.setTop(MainWindow, 200);
    ui.screenPixel = [&](int x, int y) {
        points.emplace_back(x, y);
        // Moves the window one pixel after every sample, so a position remembered from the first
        // one would give 130 three times instead of 130, 131, 132.
        ui.setLeft(MainWindow, ui.getLeft(MainWindow) + 1);
        // The new point is already in the list, so size - 1 is 0 for the first sample.
        return colours[points.size() - 1];
    };
    LayoutWindow(app);
    EXPECT_EQ(points, (std::vector<std::pair<int, int>>{{130, 230}, {131, 230}, {132, 230}}));
    // The first sample colours the backgrounds of the three side tabs and the second that of 窗口栏.
    // The third, inverted from 0x33 to 0xCC in its lowest byte, becomes the text colour of all
    // four.
    EXPECT_EQ(ui.getBackColor(列表), 0x00000011u);
    EXPECT_EQ(ui.getBackColor(窗口栏), 0x00000022u);
    EXPECT_EQ(ui.getBackColor(轮播), 0x00000011u);
    EXPECT_EQ(ui.getBackColor(设置), 0x00000011u);
    for (Ctl bar : {列表, 窗口栏, 轮播, 设置})
        EXPECT_EQ(ui.getTextColor(bar), 0x00FFFFCCu);
}

TEST_F(LayoutTest, SamplePointOffTheScreenWritesTheInvalidColourAndItsInverse) {
    // The sample would be at x = -500 + 30 = -470, left of the screen. The failed read's value
    // 0xFFFFFFFF is used like a colour: inverting clears the three lower bytes and keeps the high
    // one, giving 0xFF000000.
    ui.setLeft(MainWindow, -500);
    ui.setTop(MainWindow, 10);
    LayoutWindow(app);
    expectBarColours(ui, 0xFFFFFFFF, 0xFF000000);
}

TEST(InvertColorTest, ReplacesRedGreenAndBlueByTheirComplementAndKeepsTheHighByte) {
    // In the last case each of the three lower bytes is subtracted from FF: 34 becomes CB, 56
    // becomes A9 and 78 becomes 87, while the high byte 12 stays.
    const std::vector<std::pair<Colour, Colour>> cases = {
        {0x00000000, 0x00FFFFFF},
        {0x00FFFF00, 0x000000FF},
        {0xFFFFFFFF, 0xFF000000},
        {0x12345678, 0x12CBA987},
    };
    for (auto [colour, inverse] : cases) {
        EXPECT_EQ(InvertColor(colour), inverse) << std::hex << colour;
        // Inverting twice has to give the original colour back, so each pair is checked in both
        // directions.
        EXPECT_EQ(InvertColor(inverse), colour) << std::hex << inverse;
    }
}

} // namespace
