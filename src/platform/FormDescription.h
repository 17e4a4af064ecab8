#pragma once

#include "platform/Types.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

enum class ControlKind {
    Label,            // fills its rectangle with its background colour
    TransparentLabel, // draws only its text
    PictureButton,
    PictureBox,
    ListBox,
    ComboBox,
    CheckBox,
    RadioButton,
    ProgressBar,
    ShapeBox, // a filled, edged rectangle that holds other controls
    Timer,
    DropTarget,
    CommonDialog,
    MediaPlayer,
};

struct FontSpec {
    int height = 0; // character height in pixels; 0 is the toolkit's default font
    bool underline = false;
};

struct ControlSpec {
    ControlId id = kWindow;
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    ControlId parent = kWindow;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text;               // caption; "\r\n" starts a new line
    std::vector<std::string_view> items; // list and combo boxes
    std::optional<Colour> textColor;     // none: the toolkit's default
    std::optional<Colour> backColor;     // none: the toolkit's default (or transparent)
    std::optional<Colour> edgeColor;     // shape boxes
    FontSpec font;
    bool visible = true;
    bool enabled = true;
    bool tabStop = false;
    bool checked = false;
    int selectedRow = -1; // -1: no row selected
    int barMinimum = 0;
    int barMaximum = 100;
    int barPosition = 0;
    int timerPeriod = 0; // ms; 0 is stopped
    Bytes normalPicture;
    Bytes hotPicture;
    // Labels: a caption line longer than the label wraps. Without wrapping each line stays one
    // line, cut at the right edge, and when not all lines fit the last ones are shown.
    bool wrapsLines = true;
};

struct MenuItemSpec {
    MenuItemId id = 0;
    std::string_view caption; // "-" is a separator
    bool shown = true;
};

// What the media player control is created with.
struct PlayerSettingsSpec {
    bool autoStart = true;
    std::string_view uiMode = "none";
    int volume = 50;
    bool mute = false;
    bool stretchToFit = true;
    bool windowlessVideo = true;
    bool enabled = false;
    bool enableContextMenu = false;
    bool fullScreen = false;
    bool enableErrorDialogs = false;
    double rate = 1.0;
    int balance = 0;
    int playCount = 1;
    double currentPosition = 0;
    bool invokeUrls = true;
    int currentMarker = 0;
};

// A whole window: its own settings, its controls from front to back, its pop-up menu.
struct FormDescription {
    std::string_view caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Bytes backgroundPicture;
    std::vector<ControlSpec> controls; // front to back: earlier ones are drawn over later ones
    std::string_view menuCaption;      // the hidden top entry that only holds the items
    std::vector<MenuItemSpec> menu;
    PlayerSettingsSpec playerSettings;
};

} // namespace platform
