/*
 * Lets the user choose a background picture, checks its proportions and fits the window to it. The
 * functions call each other in a circle: ChooseSkinPicture runs PickAndApply, which starts the
 * choice again after a refusal, or reaches OfferAnotherSkinPicture when the picture suits the
 * screen badly. The circle ends when the dialog is cancelled, the picture fits, or the user
 * declines another. The key skinyn holds "yes" while the question about proportions is open and
 * "no" once it is settled.
 */
#include "backgrounds/SkinPicture.h"

#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/Layout.h"
#include "state/App.h"

using namespace form;

namespace {

constexpr double kTolerance = 1e-7;

// How the run ends after the picture was accepted and stored.
void SettleProportionQuestion(App& app, double ratio) {
    const double screenRatio = static_cast<double>(app.state.screenWidth) / app.state.screenHeight;
    // On a 1920x1080 screen (1.78) a 1680x1050 picture (1.6) is settled at once, while a 1024x768
    // one (1.33) leads to the question.
    if (RatiosDifferByLessThan(ratio, screenRatio, 0.2)) {
        app.ini.writeIniText(app.settingsFile(), "path", "skinyn", "no");
        return;
    }
    if (app.ini.readIniText(app.settingsFile(), "path", "skinyn", "") != "yes")
        return;
    OfferAnotherSkinPicture(app);
}

// Steps from the dialog to the last message; a refused picture opens the whole choice again.
void PickAndApply(App& app) {
    AppState& state = app.state;
    app.ui.setDialogFileName(
        通用对话框1, app.ini.readIniText(app.settingsFile(), "path", "skin", app.runDirectory()));
    if (!app.ui.openFileDialog(通用对话框1)) {
        PushFeedback(app, "换肤失败");
        return;
    }
    const std::string name = app.ui.getDialogFileName(通用对话框1);
    state.pictureWidth = platform::pictureFileWidth(name);
    state.pictureHeight = platform::pictureFileHeight(name);
    if (!IsAcceptedSkinRatio(state.pictureWidth, state.pictureHeight)) {
        app.ui.messageBox("长宽比大于5！", platform::MessageButtons::Ok);
        PushFeedback(app, "换肤失败");
        // The inner run does its own layout and timer restart; the outer ChooseSkinPicture repeats
        // both after this return, which changes nothing in the timer's period.
        ChooseSkinPicture(app);
        return;
    }
    const double ratio = static_cast<double>(state.pictureWidth) / state.pictureHeight;
    app.ui.setBackgroundPicture(platform::readFileBytes(name));
    // The width stays and the height follows the picture: a window 1000 wide with a 1600x900
    // picture gets 562.5, cut to 562. The cast keeps the product out of int range trouble.
    app.ui.setHeight(MainWindow,
                     platform::truncateToInt(static_cast<double>(app.ui.getWidth(MainWindow)) *
                                             state.pictureHeight / state.pictureWidth));
    // Opens the question before it is asked, so that if the program ends in between,
    // AskAboutSkinProportions still finds "yes" at the next start.
    app.ini.writeIniText(app.settingsFile(), "path", "skinyn", "yes");
    app.ini.writeIniText(app.settingsFile(), "path", "skin", name);
    SettleProportionQuestion(app, ratio);
    PushFeedback(app, "换肤成功");
}

} // namespace

bool RatiosDifferByLessThan(double ratio, double otherRatio, double limit) {
    // Tests that otherRatio lies inside ratio plus or minus limit. For 1.5, 1.78 and 0.2 the upper
    // end 1.7 falls short of 1.78, so the result is false; a difference equal to the limit is
    // false as well.
    return (ratio - limit) - otherRatio < -kTolerance && (ratio + limit) - otherRatio > kTolerance;
}

bool IsAcceptedSkinRatio(int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return false;
    const double ratio = static_cast<double>(pictureWidth) / pictureHeight;
    // The tolerance shuts out the borders themselves: 1000x200 gives exactly 5 and is refused.
    return ratio - 0.2 > kTolerance && ratio - 5 < -kTolerance;
}

void OfferAnotherSkinPicture(App& app) {
    if (app.ui.messageBox("检测到图片分辨率与屏幕分辨率不十分协调", platform::MessageButtons::YesNo,
                          "是否更换图片？") == platform::MessageAnswer::Yes)
        ChooseSkinPicture(app);
    else
        app.ini.writeIniText(app.settingsFile(), "path", "skinyn", "no");
}

void ChooseSkinPicture(App& app) {
    PushFeedback(app, "选择皮肤");
    app.state.screenWidth = app.ui.getScreenWidth();
    app.state.screenHeight = app.ui.getScreenHeight();
    // The idle timer rests while the dialogs are open; every way out of PickAndApply, a cancelled
    // dialog included, returns here to restart it.
    app.ui.setTimerPeriod(空闲时钟, 0);
    PickAndApply(app);
    LayoutWindow(app);
    app.ui.setTimerPeriod(空闲时钟, 1000);
}
