#pragma once

#include "platform/Toolkit.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// A stateful stand-in for the window toolkit: it keeps every property of every control of the
// form it was built from, the timers, the menu, the tray icon, and answers dialogs from scripts.
// Tests drive it with fire() and the setters of the desktop (mouse, screen, idle time) and check
// the state it holds. It follows the Qt toolkit's rules (tests/qt/ToolkitContractTest.cpp runs
// the same cases on both): the window has only a place, a size, a visibility and a caption, and a
// property that a control's kind lacks reads as its default and ignores writes.
class FakeToolkit : public platform::Toolkit {
  public:
    struct Control {
        platform::ControlSpec spec; // as created
        int left = 0, top = 0, width = 0, height = 0;
        bool visible = true;
        std::string caption;
        platform::Colour textColor = 0, backColor = 0;
        bool checked = false;
        int selectedRow = -1;
        int barPosition = 0;
        std::vector<std::string> items;
        int timerPeriod = 0;
        int timerRest = 0; // the rest last asked for; ended by any event and by a new period
        std::vector<std::uint8_t> normalPicture, hotPicture; // copies, as the interface promises
        std::string dialogFileName;
        int revealedRow = -1;
    };
    struct MenuItem {
        std::string caption;
        bool shown = true;
        bool checked = false;
    };
    struct ShownMessage {
        std::string text;
        platform::MessageButtons buttons;
        std::optional<std::string> title;
    };

    FakeToolkit();

    // --- platform::Toolkit ---
    void createWindow(const platform::FormDescription& form, platform::EventSink& sink) override;
    void runMessageLoop() override {}

    int getLeft(platform::ControlId id) const override { return at(id).left; }
    void setLeft(platform::ControlId id, int value) override { at(id).left = value; }
    int getTop(platform::ControlId id) const override { return at(id).top; }
    void setTop(platform::ControlId id, int value) override { at(id).top = value; }
    int getWidth(platform::ControlId id) const override { return at(id).width; }
    void setWidth(platform::ControlId id, int value) override { at(id).width = side(id, value); }
    int getHeight(platform::ControlId id) const override { return at(id).height; }
    void setHeight(platform::ControlId id, int value) override { at(id).height = side(id, value); }
    bool isVisible(platform::ControlId id) const override { return at(id).visible; }
    void setVisible(platform::ControlId id, bool shown) override { at(id).visible = shown; }
    std::string getCaption(platform::ControlId id) const override { return at(id).caption; }
    void setCaption(platform::ControlId id, std::string_view text) override {
        at(id).caption = std::string(text);
    }
    platform::Colour getTextColor(platform::ControlId id) const override {
        return inside(id).textColor;
    }
    void setTextColor(platform::ControlId id, platform::Colour c) override {
        inside(id).textColor = c;
    }
    platform::Colour getBackColor(platform::ControlId id) const override {
        return inside(id).backColor;
    }
    void setBackColor(platform::ControlId id, platform::Colour c) override {
        inside(id).backColor = c;
    }
    void setBackgroundPicture(platform::Bytes picture) override;
    void setNormalPicture(platform::ControlId id, platform::Bytes png) override {
        inside(id).normalPicture.assign(png.begin(), png.end());
    }
    void setHotPicture(platform::ControlId id, platform::Bytes png) override {
        inside(id).hotPicture.assign(png.begin(), png.end());
    }
    int getWindowPlacement() const override { return placement; }
    void setWindowPlacement(int value) override { placement = value; }
    void setShownInTaskbar(bool shown) override { shownInTaskbar = shown; }
    int getTimerPeriod(platform::ControlId id) const override { return inside(id).timerPeriod; }
    void setTimerPeriod(platform::ControlId id, int ms) override;
    void restTimer(platform::ControlId id, int ms) override;
    bool isChecked(platform::ControlId id) const override { return inside(id).checked; }
    void setChecked(platform::ControlId id, bool value) override;
    int getSelectedRow(platform::ControlId id) const override { return inside(id).selectedRow; }
    void setSelectedRow(platform::ControlId id, int row) override;
    int getBarPosition(platform::ControlId id) const override { return inside(id).barPosition; }
    void setBarPosition(platform::ControlId id, int position) override;
    int listItemCount(platform::ControlId id) const override {
        return static_cast<int>(inside(id).items.size());
    }
    std::string listItemText(platform::ControlId id, int row) const override;
    void listSetItemText(platform::ControlId id, int row, std::string_view text) override;
    void listAddItem(platform::ControlId id, std::string_view text) override;
    void listDeleteItem(platform::ControlId id, int row) override;
    void listClear(platform::ControlId id) override;
    void listRevealRow(platform::ControlId id, int row) override { inside(id).revealedRow = row; }
    void setMenuItemChecked(platform::MenuItemId item, bool value) override {
        menuItem(item).checked = value;
    }
    void setMenuItemShown(platform::MenuItemId item, bool value) override {
        menuItem(item).shown = value;
    }
    void showPopupMenu() override { ++popupMenuShown; }
    void showTrayMenu() override { ++trayMenuShown; }
    void setTrayIcon(platform::Bytes icon, std::string_view tip) override {
        trayIcon.assign(icon.begin(), icon.end());
        trayTip = std::string(tip);
    }
    platform::MessageAnswer messageBox(std::string_view text, platform::MessageButtons buttons,
                                       std::optional<std::string_view> title) override;
    bool openFileDialog(platform::ControlId dialog) override;
    std::string getDialogFileName(platform::ControlId dialog) const override {
        return inside(dialog).dialogFileName;
    }
    void setDialogFileName(platform::ControlId dialog, std::string_view path) override {
        inside(dialog).dialogFileName = std::string(path);
    }
    std::vector<std::string> openFilesDialog(std::string_view title,
                                             std::string_view initialFolder) override;
    int getScreenWidth() const override { return screenWidth; }
    int getScreenHeight() const override { return screenHeight; }
    int getMouseX() const override { return mouseX; }
    int getMouseY() const override { return mouseY; }
    platform::WindowHandle windowHandle() const override { return 0x1234; }
    void destroyWindow() override { destroyed = true; }
    void setWindowAlpha(platform::WindowHandle, int alpha) override { windowAlpha = alpha; }
    void registerDropTarget(platform::ControlId target, platform::WindowHandle) override {
        dropTarget = target;
    }
    void shellOpen(std::string_view path) override { shellOpened.emplace_back(path); }
    void startProgram(std::string_view executable,
                      const std::vector<std::string>& arguments) override;
    void waitMilliseconds(int ms) override;
    platform::Colour sampleScreenPixel(int x, int y) override;
    bool getLastInputInfo(platform::LastInputInfo& info) override;
    std::uint32_t getTickCount() const override { return tickCount; }

    // --- driving the double ---
    // Delivers an event to the sink the window was created with; a Click first changes a check
    // box or radio button as a user's click does.
    void fire(const platform::Event& event);
    void fire(platform::EventType type, platform::ControlId control);

    Control& control(platform::ControlId id) { return at(id); }
    MenuItem& menuItem(platform::MenuItemId id);
    const platform::FormDescription* form() const { return form_; }

    // Window state that is not a control property.
    int placement = 0;
    bool shownInTaskbar = true;
    bool destroyed = false;
    int windowAlpha = 255;
    // A copy, as a real window keeps it: the caller's bytes (a file read) may be gone soon after.
    std::vector<std::uint8_t> backgroundPicture;
    std::vector<std::uint8_t> trayIcon;
    std::string trayTip;
    platform::ControlId dropTarget = -1;
    int popupMenuShown = 0;
    int trayMenuShown = 0;
    std::vector<std::string> shellOpened;
    std::vector<std::vector<std::string>> programsStarted; // executable, then arguments

    // The desktop around the window.
    int screenWidth = 1920;
    int screenHeight = 1080;
    int mouseX = -1000;
    int mouseY = -1000;
    // The screen's colour at a point; by default a fixed colour on the screen, 0xFFFFFFFF off it.
    std::function<platform::Colour(int x, int y)> screenPixel;
    platform::Colour screenColour = 0x00336699;
    bool lastInputAvailable = true;
    std::uint32_t lastInputTick = 0;
    std::uint32_t tickCount = 0;

    // Waits: their total, and what happens during one (e.g. ticks that a real wait would run).
    int waitedMilliseconds = 0;
    std::function<void(int ms)> onWait;

    // Scripted answers; when a script runs out, message boxes answer defaultAnswer and dialogs
    // are cancelled.
    std::deque<platform::MessageAnswer> messageAnswers;
    platform::MessageAnswer defaultAnswer = platform::MessageAnswer::No;
    std::vector<ShownMessage> messages;
    // Runs while a message box waits for its answer, as the user would look on meanwhile.
    std::function<void(const ShownMessage& message)> onMessage;
    std::deque<std::vector<std::string>> filesDialogAnswers;
    std::vector<std::pair<std::string, std::string>> filesDialogsShown; // title, initial folder
    std::deque<std::string> fileDialogAnswers;                          // "" is a cancel

  private:
    void clickChoiceButton(platform::ControlId id);
    void endRests();
    Control& at(platform::ControlId id);
    const Control& at(platform::ControlId id) const;
    // A side as the control takes it: the window's is cut at the longest a window can have.
    static int side(platform::ControlId id, int value) {
        return id == platform::kWindow ? std::min(value, platform::kLongestWindowSide) : value;
    }
    // A control inside the window: the window itself throws, as in the Qt toolkit.
    Control& inside(platform::ControlId id);
    const Control& inside(platform::ControlId id) const;
    bool is(platform::ControlId id, platform::ControlKind kind) const {
        return inside(id).spec.kind == kind;
    }

    const platform::FormDescription* form_ = nullptr;
    platform::EventSink* sink_ = nullptr;
    unsigned eventsFired_ = 0;
    std::map<platform::ControlId, Control> controls_;
    std::map<platform::MenuItemId, MenuItem> menu_;
};

} // namespace testing_support
