// The toolkit's contract, run on the test double and on the Qt toolkit alike: handler tests on the
// double mean something only while the two answer the same.

#include "QtToolkitTestSupport.h"

#include "support/FakeToolkit.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qt_test {
namespace {

using platform::ControlId;
using platform::kWindow;
using platform::Toolkit;

// A fresh window from testForm() on each toolkit.
struct FakeWindow {
    Toolkit& toolkit() { return ui; }
    void open(platform::EventSink& sink) { ui.createWindow(testForm(), sink); }
    // Nothing is released here. A test that closes and opens again gets its fresh form from
    // createWindow() alone, called once more on the same toolkit.
    void close() {}
    testing_support::FakeToolkit ui;
};

// Keeps no toolkit of its own: the tests share the program's one Qt toolkit, so each window is
// closed before the next one is opened.
struct QtWindow {
    Toolkit& toolkit() { return qt_test::toolkit(); }
    void open(platform::EventSink& sink) {
        qt_test::toolkit().createWindow(testForm(), sink);
        // ASSERT_TRUE returns from open() alone, but when SetUp() made the call, the fatal failure
        // also keeps the test body from running.
        ASSERT_TRUE(processEventsUntil([] { return nativeWindow()->isExposed(); }));
    }
    void close() { qt_test::toolkit().destroyWindow(); }
};

// Window is FakeWindow or QtWindow; both offer toolkit(), open() and close(), which is all a case
// needs to run unchanged on either.
template <class Window> class ToolkitContract : public testing::Test {
  protected:
    void SetUp() override { window.open(sink); }
    void TearDown() override { window.close(); }

    // Declared before window and so destroyed after it: a toolkit held inside window does not
    // outlive the sink it was given.
    RecordingSink sink;
    Window window;
    // Must follow window, whose toolkit() initialises it. The reference stays good when a test
    // closes and reopens, because both structs keep using the same toolkit object.
    Toolkit& ui = window.toolkit();
};

using Toolkits = testing::Types<FakeWindow, QtWindow>;
// Each TYPED_TEST below is built and run once for each type in the list. The fixture is a
// dependent base there, so its members need this->.
TYPED_TEST_SUITE(ToolkitContract, Toolkits);

// Joins the rows with commas, as in "行0,行1"; a list without rows gives an empty string. One
// comparison thus checks count, order and texts together.
std::string rowsOf(const Toolkit& ui, ControlId list) {
    std::string rows;
    for (int row = 0; row < ui.listItemCount(list); ++row)
        rows += (row > 0 ? "," : "") + ui.listItemText(list, row);
    return rows;
}

// Each case writes (or not) and reads back, in this order on one window.
TYPED_TEST(ToolkitContract, ReadsBackWhatWasWritten) {
    // long long takes the different kinds of answer in one table: flags become 0 or 1, -1 stays -1
    // for no selection, and the colour 0xFFFFFFFF stays 4294967295, distinct from -1.
    struct Case {
        const char* what;
        std::function<void(Toolkit&)> write;
        std::function<long long(const Toolkit&)> read;
        long long expected;
    };
    // Order matters where cases build on each other: the row added to kList makes five, and the
    // last case expects five still after a write to row 9. A window height of 40,000,000 reads
    // back as 32767, while a list width of -12 is kept. isVisible() answers for the control's own
    // flag, so kRadioA counts as visible inside the hidden kShape. Checking kRadioC leaves kRadioA
    // checked: setChecked() does not clear the others of a group. A label ignores a timer period,
    // a check, a bar position or a row, and reads back 0.
    const std::vector<Case> cases = {
        {"window left", [](Toolkit& t) { t.setLeft(kWindow, 599); },
         [](const Toolkit& t) { return t.getLeft(kWindow); }, 599},
        {"window height", [](Toolkit& t) { t.setHeight(kWindow, 405); },
         [](const Toolkit& t) { return t.getHeight(kWindow); }, 405},
        {"window height beyond the longest side",
         [](Toolkit& t) { t.setHeight(kWindow, 40'000'000); },
         [](const Toolkit& t) { return t.getHeight(kWindow); }, 32767},
        {"window height back to a screen's", [](Toolkit& t) { t.setHeight(kWindow, 405); },
         [](const Toolkit& t) { return t.getHeight(kWindow); }, 405},
        {"window width as built", [](Toolkit&) {},
         [](const Toolkit& t) { return t.getWidth(kWindow); }, 400},
        {"negative left of a button", [](Toolkit& t) { t.setLeft(kButton, -7); },
         [](const Toolkit& t) { return t.getLeft(kButton); }, -7},
        {"negative width of a list", [](Toolkit& t) { t.setWidth(kList, -12); },
         [](const Toolkit& t) { return t.getWidth(kList); }, -12},
        {"top of a timer", [](Toolkit& t) { t.setTop(kTimer, 33); },
         [](const Toolkit& t) { return t.getTop(kTimer); }, 33},
        {"hidden shape box as built", [](Toolkit&) {},
         [](const Toolkit& t) { return t.isVisible(kShape); }, 0},
        {"radio button inside the hidden shape box", [](Toolkit&) {},
         [](const Toolkit& t) { return t.isVisible(kRadioA); }, 1},
        {"hidden drop target", [](Toolkit& t) { t.setVisible(kDrop, false); },
         [](const Toolkit& t) { return t.isVisible(kDrop); }, 0},
        {"label colours as built", [](Toolkit&) {},
         [](const Toolkit& t) { return t.getBackColor(kLabel); }, 0x00808000},
        {"default back colour", [](Toolkit&) {},
         [](const Toolkit& t) { return t.getBackColor(kList); }, 0x00FFFFFF},
        {"default text colour", [](Toolkit&) {},
         [](const Toolkit& t) { return t.getTextColor(kCheck); }, 0},
        {"colour off every screen", [](Toolkit& t) { t.setBackColor(kTransparent, 0xFFFFFFFF); },
         [](const Toolkit& t) { return t.getBackColor(kTransparent); }, 0xFFFFFFFF},
        {"text colour", [](Toolkit& t) { t.setTextColor(kRadioB, 0x00979090); },
         [](const Toolkit& t) { return t.getTextColor(kRadioB); }, 0x00979090},
        {"period of a running timer as built", [](Toolkit&) {},
         [](const Toolkit& t) { return t.getTimerPeriod(kRunningTimer); }, 1000},
        {"timer period", [](Toolkit& t) { t.setTimerPeriod(kTimer, 250); },
         [](const Toolkit& t) { return t.getTimerPeriod(kTimer); }, 250},
        {"negative period stops the timer", [](Toolkit& t) { t.setTimerPeriod(kTimer, -5); },
         [](const Toolkit& t) { return t.getTimerPeriod(kTimer); }, 0},
        {"period of a label", [](Toolkit& t) { t.setTimerPeriod(kLabel, 250); },
         [](const Toolkit& t) { return t.getTimerPeriod(kLabel); }, 0},
        {"check box", [](Toolkit& t) { t.setChecked(kCheck, true); },
         [](const Toolkit& t) { return t.isChecked(kCheck); }, 1},
        {"second radio button of a panel", [](Toolkit& t) { t.setChecked(kRadioC, true); },
         [](const Toolkit& t) { return t.isChecked(kRadioA); }, 1},
        {"checked label", [](Toolkit& t) { t.setChecked(kLabel, true); },
         [](const Toolkit& t) { return t.isChecked(kLabel); }, 0},
        {"bar above its range", [](Toolkit& t) { t.setBarPosition(kBar, 300); },
         [](const Toolkit& t) { return t.getBarPosition(kBar); }, 255},
        {"bar below its range", [](Toolkit& t) { t.setBarPosition(kBar, -3); },
         [](const Toolkit& t) { return t.getBarPosition(kBar); }, 0},
        {"bar of a label", [](Toolkit& t) { t.setBarPosition(kLabel, 5); },
         [](const Toolkit& t) { return t.getBarPosition(kLabel); }, 0},
        {"list selection as built", [](Toolkit&) {},
         [](const Toolkit& t) { return t.getSelectedRow(kList); }, -1},
        {"combo selection as built", [](Toolkit&) {},
         [](const Toolkit& t) { return t.getSelectedRow(kCombo); }, 2},
        {"list row", [](Toolkit& t) { t.setSelectedRow(kList, 2); },
         [](const Toolkit& t) { return t.getSelectedRow(kList); }, 2},
        {"list row past the end", [](Toolkit& t) { t.setSelectedRow(kList, 9); },
         [](const Toolkit& t) { return t.getSelectedRow(kList); }, -1},
        {"last combo row", [](Toolkit& t) { t.setSelectedRow(kCombo, 9); },
         [](const Toolkit& t) { return t.getSelectedRow(kCombo); }, 9},
        {"row added to a list", [](Toolkit& t) { t.listAddItem(kList, "行4"); },
         [](const Toolkit& t) { return t.listItemCount(kList); }, 5},
        {"row added to a label", [](Toolkit& t) { t.listAddItem(kLabel, "x"); },
         [](const Toolkit& t) { return t.listItemCount(kLabel); }, 0},
        {"text set past the end", [](Toolkit& t) { t.listSetItemText(kList, 9, "x"); },
         [](const Toolkit& t) { return t.listItemCount(kList); }, 5},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one failed case can make a later one on
    // the same control fail as well.
    for (const Case& c : cases) {
        c.write(this->ui);
        EXPECT_EQ(c.read(this->ui), c.expected) << c.what;
    }

    // Text answers, read on the window that the cases above have changed: 行4 in the expected rows
    // was added there. Reading a row past the end or before the first gives an empty string and no
    // exception.
    const struct {
        const char* what;
        std::function<void(Toolkit&)> write;
        std::function<std::string(const Toolkit&)> read;
        std::string expected;
    } texts[] = {
        {"window caption as built", [](Toolkit&) {},
         [](const Toolkit& t) { return t.getCaption(kWindow); }, "测试窗口"},
        {"window caption", [](Toolkit& t) { t.setCaption(kWindow, "悦听"); },
         [](const Toolkit& t) { return t.getCaption(kWindow); }, "悦听"},
        {"two-line caption", [](Toolkit& t) { t.setCaption(kTransparent, "\r\n初始化完成"); },
         [](const Toolkit& t) { return t.getCaption(kTransparent); }, "\r\n初始化完成"},
        {"row text", [](Toolkit& t) { t.listSetItemText(kList, 1, "新"); },
         [](const Toolkit& t) { return rowsOf(t, kList); }, "行0,新,行2,行3,行4"},
        {"row past the end", [](Toolkit&) {},
         [](const Toolkit& t) { return t.listItemText(kList, 9); }, ""},
        {"row before the first", [](Toolkit&) {},
         [](const Toolkit& t) { return t.listItemText(kList, -1); }, ""},
        {"dialog file name", [](Toolkit& t) { t.setDialogFileName(kDialog, "/音乐/a.mp3"); },
         [](const Toolkit& t) { return t.getDialogFileName(kDialog); }, "/音乐/a.mp3"},
    };
    for (const auto& c : texts) {
        c.write(this->ui);
        EXPECT_EQ(c.read(this->ui), c.expected) << c.what;
    }
}

// Deleting a row moves the rows below up, with their selection; the selected row itself leaves
// no selection behind.
TYPED_TEST(ToolkitContract, DeletingARowKeepsTheSelectionOnItsRow) {
    // kList starts as 行0 to 行3. With row 2 selected, deleting row 0 leaves 行1,行2,行3 and selection
    // 1, which is still 行2. Deleting below the selection leaves its number alone, -1 stays -1, and
    // deleting row 9, which does not exist, changes nothing. The combo follows the same rule: its
    // row 2 is "3", which becomes row 1 once row 0 is gone.
    const struct {
        ControlId list;
        int selected;
        int deleted;
        const char* rows;
        int selectedAfter;
    } cases[] = {
        {kList, 2, 0, "行1,行2,行3", 1},         {kList, 2, 2, "行0,行1,行3", -1},
        {kList, 1, 3, "行0,行1,行2", 1},         {kList, 3, 3, "行0,行1,行2", -1},
        {kList, -1, 1, "行0,行2,行3", -1},       {kList, 2, 9, "行0,行1,行2,行3", 2},
        {kCombo, 2, 0, "2,3,4,5,6,7,8,9,10", 1}, {kCombo, 2, 2, "1,2,4,5,6,7,8,9,10", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.list) + ": row " + std::to_string(c.deleted) +
                     " deleted, row " + std::to_string(c.selected) + " selected");
        // Reopening gives each case the full rows of testForm() again. The window from SetUp() is
        // closed first, and the last one opened is left for TearDown().
        this->window.close();
        this->window.open(this->sink);
        this->ui.setSelectedRow(c.list, c.selected);
        this->ui.listDeleteItem(c.list, c.deleted);
        EXPECT_EQ(rowsOf(this->ui, c.list), c.rows);
        EXPECT_EQ(this->ui.getSelectedRow(c.list), c.selectedAfter);
    }
    // The last case changed only kCombo on its fresh window, so kList still has its four rows as
    // built.
    this->ui.listClear(kList);
    EXPECT_EQ(this->ui.listItemCount(kList), 0);
    EXPECT_EQ(this->ui.getSelectedRow(kList), -1);
}

// The window has a place, a size, a visibility and a caption; asking it for anything else, or
// asking for a control that the form does not have, is a fault of the program.
TYPED_TEST(ToolkitContract, TheWindowHasNoPropertiesOfAControl) {
    Toolkit& t = this->ui;
    // The first ten calls ask the window for something only a control has; the last two use a
    // property the window does have, but with the id 999, which is not in the form. This differs
    // from a label asked for its timer period, which answers 0 and does not throw.
    // std::function<void()> drops the results, so getters and setters fit in one array.
    const std::function<void()> calls[] = {
        [&] { t.getTextColor(kWindow); },     [&] { t.setBackColor(kWindow, 0); },
        [&] { t.getTimerPeriod(kWindow); },   [&] { t.setTimerPeriod(kWindow, 10); },
        [&] { t.isChecked(kWindow); },        [&] { t.getSelectedRow(kWindow); },
        [&] { t.getBarPosition(kWindow); },   [&] { t.listItemCount(kWindow); },
        [&] { t.listAddItem(kWindow, "x"); }, [&] { t.getDialogFileName(kWindow); },
        [&] { t.getCaption(999); },           [&] { t.setLeft(999, 1); },
    };
    // The index counts the calls in the order written, from 0, so "call 10" is getCaption(999).
    for (std::size_t i = 0; i < std::size(calls); ++i)
        EXPECT_THROW(calls[i](), std::out_of_range) << "call " << i;
}

} // namespace
} // namespace qt_test
