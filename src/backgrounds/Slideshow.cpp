/*
 * Runs the background slideshow on the timer 背景时钟. The switch and the period start or stop that
 * timer, and each tick shows one picture from pictureList, which is filled by ScanPictureFolder
 * and not read from disk again per tick. Every choice is written to the settings at once, from
 * where the start-up sequence restores it.
 */
#include "backgrounds/Slideshow.h"

#include "backgrounds/PictureFolder.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/Layout.h"
#include "shell/Panels.h"
#include "state/App.h"

using namespace form;

void ApplySlideshowSwitch(App& app) {
    std::string_view message;
    if (app.ui.isChecked(轮播开关)) {
        app.ini.writeIniText(app.settingsFile(), "set", "lbyn", "yes");
        ScanPictureFolder(app);
        app.ui.setTimerPeriod(背景时钟, app.state.slideIntervalMs);
        message = "轮播开";
    } else {
        app.ui.setTimerPeriod(背景时钟, 0);
        app.ini.writeIniText(app.settingsFile(), "set", "lbyn", "no");
        message = "轮播关";
    }
    PushFeedback(app, message);
    app.search.closeFind();
}

void SetSlideshowPeriod(App& app) {
    const int row = app.ui.getSelectedRow(背景时钟组合框);
    // The text of the row is a number of seconds: "5" gives 5000 ms.
    app.state.slideIntervalMs = platform::truncateToInt(
        platform::toNumber(app.ui.listItemText(背景时钟组合框, row)) * 1000);
    app.ui.setTimerPeriod(背景时钟, app.state.slideIntervalMs);
    // The row number is stored, not the seconds, because RestoreSlideshowPeriod selects the row
    // again and reads the period from its text.
    app.ini.writeIniText(app.settingsFile(), "set", "bjszzq", platform::toText(row));
}

void ShowNextSlide(App& app) {
    AppState& state = app.state;
    const int count = static_cast<int>(state.pictureList.size());
    // Reached when the timer runs without any scanned picture, as SetSlideshowPeriod can start it
    // without a scan; the background then stays as it is.
    if (count == 0)
        return;
    app.ui.setVisible(图片分数, true);
    // The generator was seeded once from the system's entropy; seeding it again before every
    // draw, from a clock, would repeat the same draw for every tick within one clock step.
    if (app.ui.isChecked(随机轮播))
        state.slideIndex = app.random.randomInt(1, count);
    else
        state.slideIndex = state.slideIndex < count ? state.slideIndex + 1 : 1;
    // slideIndex counts from 1, as the label shows it, hence the minus 1. In order, three pictures
    // run 1, 2, 3, 1; an index left past the end of a list that has shrunk also goes back to 1.
    const std::string picture = PictureFolderPath(app) + platform::kPathSeparator +
                                state.pictureList[static_cast<std::size_t>(state.slideIndex - 1)];
    app.ui.setBackgroundPicture(platform::readFileBytes(picture));
    LayoutWindow(app);
    app.ui.setCaption(图片分数, platform::toText(state.slideIndex) + "/" + platform::toText(count));
}

void SaveSlideshowOrder(App& app, platform::ControlId radio) {
    const bool random = radio == 随机轮播;
    const char* own = random ? "sjlb" : "sxlb";
    const char* other = random ? "sxlb" : "sjlb";
    // Checking one order clears the stored key of the other, so the two are not both restored as
    // "yes"; unchecking touches only its own key.
    if (app.ui.isChecked(radio)) {
        app.ini.writeIniText(app.settingsFile(), "set", own, "yes");
        app.ini.writeIniText(app.settingsFile(), "set", other, "no");
    } else {
        app.ini.writeIniText(app.settingsFile(), "set", own, "no");
    }
    DelayedHide(app, 1000, 轮播外形框);
}
