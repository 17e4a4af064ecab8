/*
 * Computes the place and size of the controls from the window's width and height, which
 * LayoutWindow reads once and hands to a helper for each group. Within a group one control is
 * placed from the window and the others from that control, so the statements depend on their
 * order. The groups depend on each other too: the slideshow and settings boxes are placed beside
 * side tabs that must already be laid out. ColourBars runs last and touches colours alone.
 */
#include "shell/Layout.h"

#include "shell/Colours.h"
#include "shell/Form.h"
#include "shell/Panels.h"
#include "state/App.h"

using namespace form;
using platform::truncateToInt;

// Each step reads back what the earlier ones wrote, and every quotient is taken in reals and
// truncated once at the end, so the places come out the same pixel for pixel on every size.
namespace {

void LayOutLists(App& app, double W, double H) {
    platform::Toolkit& ui = app.ui;
    ui.setHeight(列表框1, truncateToInt(H * 4 / 7));
    ui.setWidth(列表框1, truncateToInt(W / 3));
    ui.setHeight(列表框2, ui.getHeight(列表框1));
    ui.setWidth(列表框2, ui.getWidth(列表框1));
    // Centres both lists with a 10-pixel gap. At W = 888 each list is 296 wide, so the left one
    // starts at (888 - 592 - 10) / 2 = 143 and the right one at 143 + 296 + 10 = 449, leaving 143
    // on the right as well.
    app.state.listLeft = truncateToInt((W - 2.0 * ui.getWidth(列表框1) - 10) / 2);
    ui.setLeft(列表框1, app.state.listLeft);
    ui.setTop(列表框1, truncateToInt((H - ui.getHeight(列表框1)) / 2));
    ui.setTop(列表框2, truncateToInt((H - ui.getHeight(列表框1)) / 2));
    ui.setLeft(列表框2, ui.getLeft(列表框1) + ui.getWidth(列表框1) + 10);

    // This changes visibility, not position; the buttons are placed below whether or not they are
    // shown.
    SyncListButtons(app);
    ui.setLeft(清空1, ui.getLeft(列表框1));
    ui.setTop(清空1, ui.getTop(列表框1) + ui.getHeight(列表框1));
    ui.setLeft(清空2, ui.getLeft(列表框2));
    ui.setTop(清空2, ui.getTop(清空1));
    ui.setLeft(添加符号, ui.getLeft(清空2) + ui.getWidth(清空2) + 3);
    ui.setTop(添加符号, ui.getTop(清空1));
}

void LayOutTransport(App& app, double W, double H) {
    platform::Toolkit& ui = app.ui;
    ui.setWidth(下, truncateToInt(W * 4 / 5));
    // A tenth of the width on the left centres a bar four fifths wide. At W = 888 the bar is 710
    // wide and starts at 88.
    ui.setLeft(下, truncateToInt(W * 4 / 40));
    ui.setTop(下, truncateToInt(H * 19 / 20 - 5));
    // 上 keeps its width: the progress code sets it from the position.
    ui.setLeft(上, ui.getLeft(下));
    ui.setHeight(上, ui.getHeight(下));
    ui.setTop(上, ui.getTop(下));
    ui.setLeft(时间标签, ui.getLeft(上));
    ui.setLeft(歌曲长度标签, ui.getLeft(下) + ui.getWidth(下));
    ui.setTop(歌曲长度标签, ui.getTop(下) + ui.getHeight(下) + 1);
    ui.setTop(时间标签, ui.getTop(下) - ui.getHeight(时间标签) - 1);
    ui.setLeft(音乐控制, ui.getLeft(下) - ui.getWidth(音乐控制) - 20);
    // Dividing by 2.0 keeps the half pixel of an odd height until the final truncation, so
    // controls of different heights are centred on the same line.
    const double barMiddle = ui.getTop(下) + ui.getHeight(下) / 2.0;
    ui.setTop(音乐控制, truncateToInt(barMiddle - ui.getHeight(音乐控制) / 2.0));
    ui.setTop(上一首, truncateToInt(barMiddle - ui.getHeight(上一首) / 2.0));
    ui.setTop(下一首, truncateToInt(barMiddle - ui.getHeight(上一首) / 2.0));
    ui.setLeft(上一首, ui.getLeft(音乐控制) - ui.getWidth(上一首));
    ui.setLeft(下一首, ui.getLeft(音乐控制) + ui.getWidth(音乐控制));
}

// The tops of 最小化, 皮肤 and 帮助 stay as the form has them.
void LayOutTitleBar(App& app, int W) {
    platform::Toolkit& ui = app.ui;
    ui.setWidth(窗口栏, W);
    // The buttons chain leftwards from the right edge, each needing the one before it in place. At
    // W = 888 the lefts are 864, 839, 812, 787 and 762.
    ui.setLeft(关闭, W - 24);
    ui.setTop(关闭, 5);
    ui.setLeft(最大化, ui.getLeft(关闭) - 25);
    ui.setTop(最大化, 5);
    ui.setLeft(最小化, ui.getLeft(最大化) - 27);
    ui.setLeft(皮肤, ui.getLeft(最小化) - 25);
    ui.setLeft(帮助, ui.getLeft(皮肤) - 25);
}

void LayOutSideTabs(App& app, double W, double H) {
    platform::Toolkit& ui = app.ui;
    ui.setHeight(列表, truncateToInt(H / 13));
    // Centres the stack of three equal tabs with a one-pixel gap between neighbours, hence the 2.
    // At H = 520 a tab is 40 high and the tops are 199, 240 and 281.
    ui.setTop(列表, truncateToInt((H - 3.0 * ui.getHeight(列表) - 2) / 2));
    ui.setWidth(列表, truncateToInt(W / 8));
    for (Ctl tab : {轮播, 设置}) {
        ui.setWidth(tab, ui.getWidth(列表));
        ui.setHeight(tab, ui.getHeight(列表));
    }
    ui.setTop(轮播, ui.getTop(列表) + ui.getHeight(列表) + 1);
    ui.setTop(设置, ui.getTop(轮播) + ui.getHeight(轮播) + 1);
}

void LayOutHelpOverlay(App& app, double W, double H) {
    platform::Toolkit& ui = app.ui;
    // The background is placed first on each axis, because the text and both labels take their
    // positions from it.
    ui.setLeft(帮助背景, truncateToInt((W - ui.getWidth(帮助背景)) / 2));
    ui.setLeft(帮助文字, truncateToInt(ui.getLeft(帮助背景) +
                                       (ui.getWidth(帮助背景) - ui.getWidth(帮助文字)) / 2.0));
    ui.setLeft(我知道了, ui.getLeft(帮助背景) + ui.getWidth(帮助背景) - ui.getWidth(我知道了) - 15);
    ui.setTop(帮助背景, truncateToInt((H - ui.getHeight(帮助背景)) / 2));
    ui.setTop(帮助文字, truncateToInt(ui.getTop(帮助背景) +
                                      (ui.getHeight(帮助背景) - ui.getHeight(帮助文字)) / 2.0));
    ui.setTop(我知道了, ui.getTop(帮助背景) + ui.getHeight(帮助背景) - 25);
    ui.setTop(更多标签, ui.getTop(我知道了));
    ui.setHeight(更多标签, ui.getHeight(我知道了));
    ui.setLeft(更多标签, ui.getLeft(我知道了) - ui.getWidth(更多标签) - 15);
}

// Three separate samples, as the colours may change under the window between them.
void ColourBars(App& app) {
    platform::Toolkit& ui = app.ui;
    ui.setBackColor(列表, SampleBelowTitleBar(app));
    ui.setBackColor(窗口栏, SampleBelowTitleBar(app));
    // The text colour inverts a third sample, not the backgrounds just written, so it is the exact
    // inverse of them just when the samples agree.
    ui.setTextColor(列表, InvertColor(SampleBelowTitleBar(app)));
    ui.setTextColor(窗口栏, ui.getTextColor(列表));
    ui.setBackColor(轮播, ui.getBackColor(列表));
    ui.setBackColor(设置, ui.getBackColor(列表));
    ui.setTextColor(轮播, ui.getTextColor(列表));
    ui.setTextColor(设置, ui.getTextColor(列表));
}

} // namespace

void LayoutWindow(App& app) {
    platform::Toolkit& ui = app.ui;
    const int width = ui.getWidth(MainWindow);
    const int height = ui.getHeight(MainWindow);
    // Held as double so that the helpers' divisions keep their fractions; with int, H / 13 would
    // already be cut before truncateToInt.
    const double W = width;
    const double H = height;

    LayOutLists(app, W, H);
    LayOutTransport(app, W, H);
    LayOutTitleBar(app, width);
    LayOutSideTabs(app, W, H);

    ui.setTop(控制反馈标签, height - (ui.getHeight(控制反馈标签) + 50));
    ui.setLeft(控制反馈标签, 5);

    LayOutHelpOverlay(app, W, H);

    // Each box opens 10 pixels right of the tabs, level with the top of its own tab.
    ui.setLeft(轮播外形框, ui.getWidth(列表) + 10);
    ui.setTop(轮播外形框, ui.getTop(轮播));
    ui.setTop(设置外形框, ui.getTop(设置));
    ui.setLeft(设置外形框, ui.getWidth(设置) + 10);

    ui.setTop(图片分数, height - ui.getHeight(图片分数));
    ui.setLeft(图片分数, width - ui.getWidth(图片分数));

    ColourBars(app);
}
