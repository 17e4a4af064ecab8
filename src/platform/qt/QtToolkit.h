#pragma once

// The window toolkit on Qt Widgets: one borderless window built from a form, its controls, the
// pop-up menu and the timers. The desktop around the window (dialogs, screen, tray, waits) is
// QtDesktop's; this class hands those operations on to it.

#include "platform/Toolkit.h"
#include "platform/VideoHost.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/TickTasks.h"

#include <QPointer>
#include <QRect>

#include <map>
#include <memory>

class QAction;
class QApplication;
class QMenu;
class QTimer;
class QWidget;

namespace platform::qt {

class KeyInput;
class MainWindow;
class MouseInput;
class QtDesktop;
class TimerClock;
class VideoSurface;

class QtToolkit : public Toolkit, public VideoHost {
  public:
    // Takes over the application, which lives as long as the toolkit.
    explicit QtToolkit(std::unique_ptr<QApplication> application);
    ~QtToolkit() override;
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    // --- Toolkit ---
    void createWindow(const FormDescription& form, EventSink& sink) override;
    void runMessageLoop() override;

    int getLeft(ControlId id) const override;
    void setLeft(ControlId id, int value) override;
    int getTop(ControlId id) const override;
    void setTop(ControlId id, int value) override;
    int getWidth(ControlId id) const override;
    void setWidth(ControlId id, int value) override;
    int getHeight(ControlId id) const override;
    void setHeight(ControlId id, int value) override;

    bool isVisible(ControlId id) const override;
    void setVisible(ControlId id, bool shown) override;

    std::string getCaption(ControlId id) const override;
    void setCaption(ControlId id, std::string_view text) override;

    Colour getTextColor(ControlId id) const override;
    void setTextColor(ControlId id, Colour colour) override;
    Colour getBackColor(ControlId id) const override;
    void setBackColor(ControlId id, Colour colour) override;

    void setBackgroundPicture(Bytes picture) override;
    void setNormalPicture(ControlId id, Bytes png) override;
    void setHotPicture(ControlId id, Bytes png) override;

    int getWindowPlacement() const override;
    void setWindowPlacement(int placement) override;
    void setShownInTaskbar(bool shown) override;

    int getTimerPeriod(ControlId id) const override;
    void setTimerPeriod(ControlId id, int milliseconds) override;
    void restTimer(ControlId id, int milliseconds) override;

    bool isChecked(ControlId id) const override;
    void setChecked(ControlId id, bool checked) override;

    int getSelectedRow(ControlId id) const override;
    void setSelectedRow(ControlId id, int row) override;

    int getBarPosition(ControlId id) const override;
    void setBarPosition(ControlId id, int position) override;

    int listItemCount(ControlId id) const override;
    std::string listItemText(ControlId id, int row) const override;
    void listSetItemText(ControlId id, int row, std::string_view text) override;
    void listAddItem(ControlId id, std::string_view text) override;
    void listDeleteItem(ControlId id, int row) override;
    void listClear(ControlId id) override;
    void listRevealRow(ControlId id, int row) override;

    void setMenuItemChecked(MenuItemId item, bool checked) override;
    void setMenuItemShown(MenuItemId item, bool shown) override;
    void showPopupMenu() override;
    void showTrayMenu() override;

    void setTrayIcon(Bytes icon, std::string_view tip) override;

    MessageAnswer messageBox(std::string_view text, MessageButtons buttons,
                             std::optional<std::string_view> title) override;

    bool openFileDialog(ControlId dialog) override;
    std::string getDialogFileName(ControlId dialog) const override;
    void setDialogFileName(ControlId dialog, std::string_view path) override;
    std::vector<std::string> openFilesDialog(std::string_view title,
                                             std::string_view initialFolder) override;

    int getScreenWidth() const override;
    int getScreenHeight() const override;
    int getMouseX() const override;
    int getMouseY() const override;

    WindowHandle windowHandle() const override;
    void destroyWindow() override;
    void setWindowAlpha(WindowHandle window, int alpha) override;
    void registerDropTarget(ControlId target, WindowHandle window) override;

    void shellOpen(std::string_view path) override;
    void startProgram(std::string_view executable,
                      const std::vector<std::string>& arguments) override;

    void waitMilliseconds(int milliseconds) override;

    Colour sampleScreenPixel(int x, int y) override;
    bool getLastInputInfo(LastInputInfo& info) override;
    std::uint32_t getTickCount() const override;

    // --- VideoHost ---
    void setVideoFrames(ControlId id, VideoFrames* frames) override;
    void videoFrameReady(ControlId id) override;
    void postToGuiThread(std::function<void()> task) override;
    void postToGuiThreadWithTimers(std::function<void()> task) override;
    void playerReported() override;

    // For tests and the desktop: the window and the widget of a control (none for timers).
    QWidget* window() const;
    QWidget* widgetOf(ControlId id) const;
    QMenu* popupMenu() const { return menu_.get(); }

  private:
    void raise(const Event& event);
    QtControl& control(ControlId id);
    const QtControl& control(ControlId id) const;
    VideoSurface* videoSurface(ControlId id) const;
    // The control's widget; throws for a control that has none.
    QWidget& widget(ControlId id) const;
    QRect placeOf(ControlId id) const;
    void place(ControlId id, const QRect& rect);
    void closeWindow();
    void buildMenu(const FormDescription& form);
    void showFirstPaint();
    void maximise();
    void restore();
    // Waits, painting and ticking but leaving user input queued, until the window manager has
    // answered a request for a new state by a new geometry (at most a second).
    void waitForNewGeometry(const QRect& before);
    // While the window is hidden to the tray, minimises it should the notification area go
    // away, which would leave no way back to it.
    void watchNotificationArea();

    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QtDesktop> desktop_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<MouseInput> mouse_;
    std::unique_ptr<KeyInput> keys_;
    TickTasks tickTasks_; // outlives every window's clock
    std::unique_ptr<TimerClock> timers_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QTimer> trayWatch_;
    std::map<MenuItemId, QAction*> menuItems_;
    ControlTable controls_;
    EventSink* sink_ = nullptr;
    bool created_ = false;     // the created event has been raised
    bool windowShown_ = false; // shown once the created handler has run
    bool destroyed_ = false;
    unsigned eventsRaised_ = 0; // events handed to the sink so far
    bool looping_ = false;      // runMessageLoop is running
    bool coversScreen_ = false; // maximised by the toolkit itself, not the window manager
    QRect normalGeometry_;      // the window's place before it was maximised
    ControlId dropTarget_ = kWindow;
};

} // namespace platform::qt
