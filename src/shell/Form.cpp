/*
 * Describes the main window as data: its controls with their places, colours, texts, pictures and
 * starting states, and the window's own geometry, caption and menu. `control` fills the common
 * fields, and the other helpers build on it or add to a spec it made. `Controls` collects the
 * specs in one list, `BuildForm` puts that list into the form description, and `MainWindowForm`
 * hands it out. The values are only the starting state: playback and shell code later moves,
 * shows, recaptions and retimes controls by their ids.
 */
#include "shell/Form.h"

#include "shell/Pictures.h"

namespace form {

namespace {

using platform::ControlSpec;
using K = platform::ControlKind;

// Colours hold red in the lowest byte, then green, then blue, the reverse of web notation. So
// 0x0054BD11 splits into 0x11 = 17 red, 0xBD = 189 green and 0x54 = 84 blue, and kCyan is full
// blue and green without red.
constexpr platform::Colour kWhite = 0x00FFFFFF;
constexpr platform::Colour kBlack = 0x00000000;
constexpr platform::Colour kCyan = 0x00FFFF00;
constexpr platform::Colour kTeal = 0x00808000;  // rgb(0, 128, 128)
constexpr platform::Colour kGreen = 0x0054BD11; // rgb(17, 189, 84)
constexpr platform::Colour kGrey = 0x00606060;  // rgb(96, 96, 96)

// The text of the help overlay, line by line.
constexpr std::string_view kHelpText = "\r\n"
                                       "      \r\n"
                                       "信息： \r\n"
                                       "      一款简约风格的音乐播放软件\r\n"
                                       "     \r\n"
                                       "作者：\r\n"
                                       "      青禾小唱   木棉社区\r\n"
                                       "      版本：1.0\r\n"
                                       "  ";

// Fields without a parameter here, such as colours, pictures, items and the timer period, keep
// ControlSpec's defaults until a caller or another helper sets them. Left and top count from the
// parent's corner, so moving a panel takes its children along.
ControlSpec control(Ctl id, std::string_view name, K kind, Ctl parent, int left, int top, int width,
                    int height, bool visible) {
    ControlSpec spec;
    spec.id = id;
    spec.name = name;
    spec.kind = kind;
    spec.parent = parent;
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = height;
    spec.visible = visible;
    return spec;
}

// Changes the spec it is given and returns that same object, so the call can stand inside
// push_back, which copies it. The non-const reference needs a named spec, hence the local `s` in
// `Controls`. Both colours and the font height are overwritten even when left out, so a backColor
// set before the call would be lost.
ControlSpec& text(ControlSpec& spec, std::string_view caption, std::optional<platform::Colour> fore,
                  std::optional<platform::Colour> back = std::nullopt, int fontHeight = 0) {
    spec.text = caption;
    spec.textColor = fore;
    spec.backColor = back;
    spec.font.height = fontHeight;
    return spec;
}

// Leaving out `hot` stores an empty picture, as 图标啊 does.
ControlSpec& pictures(ControlSpec& spec, platform::Bytes normal, platform::Bytes hot = {}) {
    spec.normalPicture = normal;
    spec.hotPicture = hot;
    return spec;
}

// A timer is created hidden, whatever its place and size. A period of 0 leaves it at rest until
// other code sets one, as `PlaySelectedSong` does with 10 for 进度条时钟.
ControlSpec timer(Ctl id, std::string_view name, Ctl parent, int left, int top, int width,
                  int height, int period) {
    ControlSpec spec = control(id, name, K::Timer, parent, left, top, width, height, false);
    spec.timerPeriod = period;
    return spec;
}

// The choice itself starts visible while its panel starts hidden, so opening the panel is enough
// to bring it into view.
ControlSpec choice(Ctl id, std::string_view name, K kind, Ctl parent, int left, int top, int width,
                   int height, std::string_view caption, bool checked) {
    ControlSpec spec = control(id, name, kind, parent, left, top, width, height, true);
    text(spec, caption, kWhite, kTeal);
    spec.tabStop = true;
    spec.checked = checked;
    return spec;
}

// The maximum has to agree with the code that sets the position. For 音量进度条 that is 100, because
// `SetVolumeFromBar` multiplies the pressed share by 100: a press at x = 52 of the 104 pixels
// gives position 50.
ControlSpec bar(Ctl id, std::string_view name, int left, int top, int maximum) {
    ControlSpec spec = control(id, name, K::ProgressBar, 设置外形框, left, top, 104, 16, true);
    spec.barMinimum = 0;
    spec.barMaximum = maximum;
    spec.barPosition = 0;
    return spec;
}

// The slideshow and settings panels: hidden until opened, filled and edged alike.
ControlSpec panel(Ctl id, std::string_view name, int left, int top, int width, int height) {
    ControlSpec spec = control(id, name, K::ShapeBox, MainWindow, left, top, width, height, false);
    spec.backColor = kTeal;
    spec.edgeColor = kCyan;
    return spec;
}

// A parent may come after its children: 控制时钟 is the first entry, while its parent 设置外形框 follows
// much later. Code that walks this list must therefore not expect to have met a control's parent
// already.
std::vector<ControlSpec> Controls() {
    std::vector<ControlSpec> c;
    // This only reserves room; a new id in `Ctl` still needs its own push_back below.
    c.reserve(ControlCount);

    // At rest until `StartVolumeHold` sets 50 or 51, which `VolumeHoldTick` reads back as the
    // direction.
    c.push_back(timer(控制时钟, "控制时钟", 设置外形框, 72, 64, 16, 16, 0));
    {
        ControlSpec s =
            control(音量减, "音量减", K::TransparentLabel, 设置外形框, 104, 32, 16, 16, true);
        c.push_back(text(s, "-", kWhite, std::nullopt, 19));
    }
    {
        ControlSpec s =
            control(静音, "静音", K::TransparentLabel, 设置外形框, 72, 32, 24, 16, true);
        c.push_back(text(s, "×", kWhite, std::nullopt, 14));
    }
    {
        ControlSpec s =
            control(音量加, "音量加", K::TransparentLabel, 设置外形框, 240, 32, 16, 16, true);
        c.push_back(text(s, "+", kWhite, std::nullopt, 19));
    }
    c.push_back(bar(透明度进度条, "透明度进度条", 128, 56, 255));
    {
        ControlSpec s =
            control(音量标签, "音量标签", K::TransparentLabel, 设置外形框, 8, 32, 48, 16, true);
        c.push_back(text(s, "音量", kBlack));
    }
    {
        ControlSpec s =
            control(透明度标签, "透明度标签", K::TransparentLabel, 设置外形框, 8, 56, 48, 16, true);
        c.push_back(text(s, "透明度", kBlack));
    }
    c.push_back(bar(音量进度条, "音量进度条", 128, 32, 100));
    {
        ControlSpec s =
            control(周期标签, "周期标签", K::TransparentLabel, 轮播外形框, 8, 32, 48, 20, true);
        c.push_back(text(s, "周期/秒", kWhite));
    }
    {
        ControlSpec s = control(背景时钟组合框, "背景时钟组合框", K::ComboBox, 轮播外形框, 64, 32,
                                48, 20, true);
        text(s, "", kBlack, kWhite);
        s.items = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        // Rows count from 0, so row 2 starts the box at "3".
        s.selectedRow = 2;
        s.tabStop = true;
        c.push_back(s);
    }
    c.push_back(control(拖放对象1, "拖放对象1", K::DropTarget, MainWindow, 72, 72, 32, 32, false));
    {
        ControlSpec s =
            control(图片分数, "图片分数", K::TransparentLabel, MainWindow, 688, 344, 32, 16, false);
        c.push_back(text(s, "0/0", 0x0000FF00));
    }
    {
        ControlSpec s =
            control(添加图片, "添加图片", K::TransparentLabel, 轮播外形框, 200, 8, 56, 16, true);
        c.push_back(text(s, "添加图片>", kCyan));
    }
    {
        ControlSpec s =
            control(下一首, "下一首", K::TransparentLabel, MainWindow, 80, 344, 20, 20, false);
        c.push_back(text(s, ">", kGreen, std::nullopt, 19));
    }
    {
        ControlSpec s =
            control(上一首, "上一首", K::TransparentLabel, MainWindow, 24, 344, 20, 20, false);
        c.push_back(text(s, "<", kGreen, std::nullopt, 19));
    }
    {
        ControlSpec s =
            control(更多标签, "更多标签", K::Label, MainWindow, 584, 208, 32, 16, false);
        c.push_back(text(s, "更多>", kCyan, kTeal));
    }
    // The three play orders sit in 设置外形框 and the two slideshow orders in 轮播外形框, so each set has a
    // parent of its own. Just one button of each set starts checked; here it is 随机.
    c.push_back(
        choice(播放随机, "播放随机", K::RadioButton, 设置外形框, 88, 8, 48, 16, "随机", true));
    c.push_back(
        choice(播放顺序, "播放顺序", K::RadioButton, 设置外形框, 144, 8, 48, 16, "顺序", false));
    c.push_back(
        choice(播放循环, "播放循环", K::RadioButton, 设置外形框, 208, 8, 48, 16, "循环", false));
    {
        ControlSpec s = control(控制反馈标签, "控制反馈标签", K::TransparentLabel, MainWindow, 5,
                                280, 296, 60, true);
        // This text stands only until the first message, when `RefreshFeedbackLabel` replaces the
        // whole caption.
        text(s, "1\r\n1\r\n1\r\n1\r\n1\r\n2", kWhite);
        s.enabled = false;
        // One line a message, so that the five newest all fit and the newest is never cut off.
        s.wrapsLines = false;
        c.push_back(s);
    }
    c.push_back(panel(设置外形框, "设置外形框", 328, 256, 264, 88));
    c.push_back(
        choice(视频开关, "视频开关", K::CheckBox, 设置外形框, 8, 8, 104, 16, "视频开关", false));
    {
        ControlSpec s = control(设置, "设置", K::Label, MainWindow, 0, 224, 90, 32, false);
        c.push_back(text(s, "设置", kWhite, kCyan));
    }
    c.push_back(
        choice(轮播开关, "轮播开关", K::CheckBox, 轮播外形框, 8, 8, 80, 16, "轮播开关", false));
    c.push_back(
        choice(顺序轮播, "顺序轮播", K::RadioButton, 轮播外形框, 144, 8, 48, 16, "顺序", true));
    c.push_back(
        choice(随机轮播, "随机轮播", K::RadioButton, 轮播外形框, 88, 8, 48, 16, "随机", false));
    {
        ControlSpec s =
            control(歌曲长度标签, "歌曲长度标签", K::Label, MainWindow, 536, 352, 40, 16, false);
        c.push_back(text(s, "", kWhite, 0x00808040));
    }
    {
        // The starting width must differ from that of 下. `ProgressTick` takes equal widths for the
        // end of the track, and it compares them before it draws the bar for the first time.
        ControlSpec s = control(上, "上", K::PictureBox, MainWindow, 88, 344, 200, 6, false);
        s.backColor = 0x00797B13;
        c.push_back(s);
    }
    {
        // Shares left, top and height with 上, so that the two read as one bar. Its width is the
        // scale for drawing and seeking: 60 s of a 240 s track makes 上 125 of these 500 pixels
        // wide.
        ControlSpec s = control(下, "下", K::PictureBox, MainWindow, 88, 344, 500, 6, false);
        s.backColor = 0x00464246;
        c.push_back(s);
    }
    {
        ControlSpec s =
            control(时间标签, "时间标签", K::Label, MainWindow, 296, 320, 40, 16, false);
        c.push_back(text(s, "", kWhite, 0x0080E000));
    }
    c.push_back(timer(进度条时钟, "进度条时钟", MainWindow, 88, 296, 40, 40, 0));
    {
        // Starts with the paused pictures, the play triangle, since no song is playing yet;
        // `ShowPlayingPictures` swaps them.
        ControlSpec s =
            control(音乐控制, "音乐控制", K::PictureButton, MainWindow, 40, 336, 32, 32, false);
        c.push_back(
            pictures(s, pictures::PausedButtonPicture(), pictures::PausedButtonHotPicture()));
    }
    {
        ControlSpec s =
            control(我知道了, "我知道了", K::TransparentLabel, MainWindow, 640, 216, 48, 16, false);
        text(s, "我知道了", kCyan, std::nullopt, 12);
        s.font.underline = true;
        c.push_back(s);
    }
    {
        ControlSpec s = control(帮助文字, "帮助文字", K::TransparentLabel, MainWindow, 432, 64, 256,
                                112, false);
        text(s, kHelpText, kWhite);
        s.enabled = false;
        c.push_back(s);
    }
    {
        // Reaches 16 pixels beyond 帮助文字 on the left, right and top, and both end at 176 (64 + 112
        // and 48 + 128). Moving or resizing one means adjusting the other.
        ControlSpec s =
            control(帮助背景, "帮助背景", K::Label, MainWindow, 416, 48, 288, 128, false);
        s.backColor = kTeal; // the overlay's coloured rectangle; it shows no text
        c.push_back(s);
    }
    c.push_back(panel(轮播外形框, "轮播外形框", 104, 184, 264, 64));
    {
        ControlSpec s = control(轮播, "轮播", K::Label, MainWindow, 0, 184, 90, 32, false);
        c.push_back(text(s, "轮播", kWhite, kCyan));
    }
    c.push_back(timer(背景时钟, "背景时钟", MainWindow, 600, 336, 32, 32, 0));
    {
        ControlSpec s = control(图标啊, "图标啊", K::PictureButton, MainWindow, 0, 0, 24, 24, true);
        c.push_back(pictures(s, pictures::SmileButtonPicture()));
    }
    {
        ControlSpec s = control(帮助, "帮助", K::PictureButton, MainWindow, 456, 0, 24, 24, true);
        c.push_back(pictures(s, pictures::HelpButtonPicture(), pictures::HelpButtonHotPicture()));
    }
    {
        ControlSpec s =
            control(添加符号, "添加符号", K::PictureButton, MainWindow, 400, 336, 24, 24, true);
        c.push_back(pictures(s, pictures::AddButtonPicture(), pictures::AddButtonHotPicture()));
    }
    {
        ControlSpec s =
            control(清空2, "清空2", K::PictureButton, MainWindow, 440, 336, 24, 24, true);
        c.push_back(pictures(s, pictures::BinButtonPicture(), pictures::BinButtonHotPicture()));
    }
    {
        ControlSpec s =
            control(清空1, "清空1", K::PictureButton, MainWindow, 208, 336, 24, 24, true);
        c.push_back(pictures(s, pictures::BinButtonPicture(), pictures::BinButtonHotPicture()));
    }
    // Runs from the start. The 1000 matches kIdleCheckPeriod in the volume code, which
    // `StopVolumeHold` sets again after a hold, so a change to one needs the same change to the
    // other.
    c.push_back(timer(空闲时钟, "空闲时钟", MainWindow, 32, 72, 32, 32, 1000));
    {
        ControlSpec s = control(皮肤, "皮肤", K::PictureButton, MainWindow, 488, -2, 24, 24, true);
        c.push_back(pictures(s, pictures::SkinButtonPicture(), pictures::SkinButtonHotPicture()));
    }
    c.push_back(
        control(通用对话框1, "通用对话框1", K::CommonDialog, MainWindow, 360, 312, 24, 24, false));
    // At rest until `BeginWindowDrag` starts it; `EndWindowDrag` sets it back to 0.
    c.push_back(timer(启动窗口移动时钟, "启动窗口移动时钟", MainWindow, 88, 0, 32, 32, 0));
    {
        ControlSpec s =
            control(最小化, "最小化", K::PictureButton, MainWindow, 520, 5, 24, 24, true);
        c.push_back(
            pictures(s, pictures::MinimiseButtonPicture(), pictures::MinimiseButtonHotPicture()));
    }
    {
        ControlSpec s =
            control(最大化, "最大化", K::PictureButton, MainWindow, 560, 5, 24, 24, true);
        c.push_back(
            pictures(s, pictures::MaximiseButtonPicture(), pictures::MaximiseButtonHotPicture()));
    }
    // Runs from the start with the same period of 20 that `HandleShortcutKey` sets again on each
    // key.
    c.push_back(timer(窗口栏出现消失时钟, "窗口栏出现消失时钟", MainWindow, 56, 0, 32, 24, 20));
    {
        ControlSpec s = control(列表, "列表", K::Label, MainWindow, 0, 144, 90, 32, false);
        c.push_back(text(s, "列表", kWhite, kCyan));
    }
    {
        ControlSpec s = control(关闭, "关闭", K::PictureButton, MainWindow, 592, 5, 24, 24, true);
        c.push_back(pictures(s, pictures::CloseButtonPicture(), pictures::CloseButtonHotPicture()));
    }
    {
        // Has to stay at 0, 0: `BeginWindowDrag` keeps the press point inside this label as the
        // offset from the window's corner, so a label 10 pixels further right would make the
        // window jump by 10 when dragged. Its height of 24 also leaves the point 30 pixels down,
        // which `SampleBelowTitleBar` reads, uncovered.
        ControlSpec s = control(窗口栏, "窗口栏", K::Label, MainWindow, 0, 0, 696, 24, false);
        c.push_back(text(s, "悦听小筑", kWhite, kGrey));
    }
    {
        ControlSpec s =
            control(列表框1, "列表框1", K::ListBox, MainWindow, 128, 64, 248, 256, false);
        text(s, "", kCyan, kGrey, 12);
        // The heading takes row 0, so the songs start at row 1. `StepPlaylistRow` relies on this
        // when it wraps to row 1 and treats playlistCount as the last row.
        s.items = {"播放列表"};
        s.tabStop = true;
        c.push_back(s);
    }
    {
        ControlSpec s =
            control(列表框2, "列表框2", K::ListBox, MainWindow, 344, 40, 248, 256, false);
        text(s, "", kCyan, kGrey);
        s.items = {"本地列表"};
        s.tabStop = true;
        c.push_back(s);
    }
    // Place and size hold only until `ShowVideoView` first shows the video and fits it to the
    // window's height.
    c.push_back(control(播放器1, "播放器1", K::MediaPlayer, MainWindow, 584, 256, 104, 64, false));
    return c;
}

platform::FormDescription BuildForm() {
    platform::FormDescription f;
    f.caption = "悦听小窗";
    f.left = 50;
    f.top = 50;
    f.width = 722;
    f.height = 385;
    f.backgroundPicture = pictures::FormBackgroundPicture();
    f.controls = Controls();
    f.menuCaption = "菜单";
    f.menu = {
        {menu::显示主窗口, "显示主窗口", false},
        {menu::关闭主窗口, "关闭主窗口", false},
        {menu::Separator1, "-", true},
        {menu::列表, "列表", true},
        {menu::轮播, "轮播", true},
        {menu::设置, "设置", true},
        {menu::Separator2, "-", true},
        {menu::隐藏所有, "隐藏所有", true},
        {menu::重启, "重启", true},
        {menu::退出, "退出", true},
    };
    return f;
}

} // namespace

const platform::FormDescription& MainWindowForm() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. As the object is const, changes at run time go through the toolkit and do not
    // show up here.
    static const platform::FormDescription form = BuildForm();
    return form;
}

} // namespace form
