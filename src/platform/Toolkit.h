#pragma once

#include "platform/Event.h"
#include "platform/FormDescription.h"
#include "platform/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No, Other };

enum WindowPlacement : int {
    PlacementNormal = 0,
    PlacementShown = 1,
    PlacementMinimised = 2,
    PlacementMaximised = 3
};

// The Win32 LASTINPUTINFO block: size of the record, then the tick count of the last input.
struct LastInputInfo {
    std::uint32_t cbSize = 0;
    std::uint32_t dwTime = 0;
};

// The longest side that a window can have: X11 holds a window's size in 16 bits and cuts a
// longer side, and then the window's place no longer fits the size that the program believes
// in (a picture 1 x 65535 pixels would put the centred window off every screen).
inline constexpr int kLongestWindowSide = 32767;

// The window toolkit and the desktop around it, in the operations that the handlers use.
// Controls are named by the ids of the form the window was built from; kWindow is the window.
// A property written by the program raises no event. Every call comes from the GUI thread.
class Toolkit {
  public:
    virtual ~Toolkit() = default;

    // Builds the window from its form, shows it and raises its Created event on the sink.
    virtual void createWindow(const FormDescription& form, EventSink& sink) = 0;
    // Runs until the window has been destroyed.
    virtual void runMessageLoop() = 0;

    // Places and sizes in pixels: the window's in screen coordinates, a control's inside its
    // parent (window or shape box). The window's sides read back as set up to
    // kLongestWindowSide, and longer ones as that length.
    virtual int getLeft(ControlId id) const = 0;
    virtual void setLeft(ControlId id, int value) = 0;
    virtual int getTop(ControlId id) const = 0;
    virtual void setTop(ControlId id, int value) = 0;
    virtual int getWidth(ControlId id) const = 0;
    virtual void setWidth(ControlId id, int value) = 0;
    virtual int getHeight(ControlId id) const = 0;
    virtual void setHeight(ControlId id, int value) = 0;

    virtual bool isVisible(ControlId id) const = 0;
    virtual void setVisible(ControlId id, bool shown) = 0;

    // "\r\n" starts a new line.
    virtual std::string getCaption(ControlId id) const = 0;
    virtual void setCaption(ControlId id, std::string_view text) = 0;

    virtual Colour getTextColor(ControlId id) const = 0;
    virtual void setTextColor(ControlId id, Colour colour) = 0;
    virtual Colour getBackColor(ControlId id) const = 0;
    virtual void setBackColor(ControlId id, Colour colour) = 0;

    // The bytes of a picture file, shown stretched over the whole window. The toolkit keeps
    // what it needs of them: the caller's buffer may go once the call returns.
    virtual void setBackgroundPicture(Bytes picture) = 0;
    // PNG bytes, taken as the background's are; the hot picture shows while the mouse is over
    // the button.
    virtual void setNormalPicture(ControlId id, Bytes png) = 0;
    virtual void setHotPicture(ControlId id, Bytes png) = 0;

    virtual int getWindowPlacement() const = 0;
    virtual void setWindowPlacement(int placement) = 0;
    virtual void setShownInTaskbar(bool shown) = 0;

    // 0 stops a timer. Setting the period a running timer already has leaves its countdown alone.
    virtual int getTimerPeriod(ControlId id) const = 0;
    virtual void setTimerPeriod(ControlId id, int milliseconds) = 0;
    // The timer's ticks within the next `milliseconds` would change nothing unless something
    // happens first: the toolkit may leave them out and spare the thread their wakeups. Any
    // event raised, a change of the window's size from outside, a report of the player
    // (VideoHost::playerReported) and a new period end the rest. The ticks that follow keep the
    // timer's phase.
    virtual void restTimer(ControlId id, int milliseconds) = 0;

    virtual bool isChecked(ControlId id) const = 0;
    virtual void setChecked(ControlId id, bool checked) = 0;

    // Rows count from 0; -1 is no selection.
    virtual int getSelectedRow(ControlId id) const = 0;
    virtual void setSelectedRow(ControlId id, int row) = 0;

    virtual int getBarPosition(ControlId id) const = 0;
    virtual void setBarPosition(ControlId id, int position) = 0; // held within the bar's range

    // A missing row reads as "".
    virtual int listItemCount(ControlId id) const = 0;
    virtual std::string listItemText(ControlId id, int row) const = 0;
    virtual void listSetItemText(ControlId id, int row, std::string_view text) = 0;
    virtual void listAddItem(ControlId id, std::string_view text) = 0;
    virtual void listDeleteItem(ControlId id, int row) = 0;
    virtual void listClear(ControlId id) = 0;
    virtual void listRevealRow(ControlId id, int row) = 0; // scrolls to the row, selects nothing

    virtual void setMenuItemChecked(MenuItemId item, bool checked) = 0;
    virtual void setMenuItemShown(MenuItemId item, bool shown) = 0;
    virtual void showPopupMenu() = 0; // at the mouse
    virtual void showTrayMenu() = 0;  // at the tray icon

    // Its events come as the window's TrayEvent.
    virtual void setTrayIcon(Bytes icon, std::string_view tip) = 0;

    // Waits for the user. With no title the toolkit's default caption is shown.
    virtual MessageAnswer messageBox(std::string_view text, MessageButtons buttons,
                                     std::optional<std::string_view> title = std::nullopt) = 0;

    // The single-file dialog of a common-dialog control: true when a file was chosen; its
    // file name property holds the initial and then the chosen path.
    virtual bool openFileDialog(ControlId dialog) = 0;
    virtual std::string getDialogFileName(ControlId dialog) const = 0;
    virtual void setDialogFileName(ControlId dialog, std::string_view path) = 0;
    // Several files, no filter; empty when cancelled.
    virtual std::vector<std::string> openFilesDialog(std::string_view title,
                                                     std::string_view initialFolder) = 0;

    virtual int getScreenWidth() const = 0;
    virtual int getScreenHeight() const = 0;
    virtual int getMouseX() const = 0; // screen coordinates
    virtual int getMouseY() const = 0;

    virtual WindowHandle windowHandle() const = 0;
    virtual void destroyWindow() = 0;                                // ends the message loop
    virtual void setWindowAlpha(WindowHandle window, int alpha) = 0; // 0 invisible, 255 opaque
    // From now on one FileDropped event per dropped file.
    virtual void registerDropTarget(ControlId target, WindowHandle window) = 0;

    // Opens a document with the desktop's program for it.
    virtual void shellOpen(std::string_view path) = 0;
    // Starts a program with an argument list; no shell is involved.
    virtual void startProgram(std::string_view executable,
                              const std::vector<std::string>& arguments) = 0;

    // Keeps the window painted and its timers ticking; user input waits until it is over.
    virtual void waitMilliseconds(int milliseconds) = 0;

    // The screen pixel at screen coordinates as COLORREF; 0xFFFFFFFF off every screen.
    virtual Colour sampleScreenPixel(int x, int y) = 0;
    // The tick count of the user's last input anywhere on the desktop.
    virtual bool getLastInputInfo(LastInputInfo& info) = 0;
    virtual std::uint32_t getTickCount() const = 0;
};

} // namespace platform
