#pragma once

// The desktop around the main window: message boxes, file dialogs, the screen, the mouse, idle
// time, starting programs, the wait, and the notification-area icon. QtToolkit owns one and
// hands these operations on to it. Every call comes from the GUI thread.
//
// For QtToolkit:
// - setVisible(kWindow, false) must check hasNotificationArea() first: on a desktop with no
//   notification area a window hidden to the tray could never be brought back, so there it is
//   minimised instead.
// - Tray events arrive through the callback given to setTrayIcon with the type already mapped
//   (trayEventType below); raise them as the window's TrayEvent. The menu is not attached to the
//   icon: on type 3 the program pops it up itself through showTrayMenu.
// - The idle fallback watches the application's input events itself; nothing to call.
// - QtText.h has toQString for the UTF-8 texts of the program.

#include "platform/Toolkit.h"
#include "platform/Types.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMenu;

namespace platform::qt {

class X11Screen;
class InputWatcher;

// The tray event types the program knows: 1 a click, 2 a double click, 3 the context-menu
// request; the middle button gives 4 and anything else 0, which the program only logs.
int trayEventType(QSystemTrayIcon::ActivationReason reason);

class QtDesktop {
  public:
    // The window is the parent of dialogs and gives message boxes their default title.
    explicit QtDesktop(QWidget* window = nullptr);
    ~QtDesktop();
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    void setWindow(QWidget* window);

    // Waits for the answer. With no title the window's title is shown ("悦听小窗").
    // "\r\n" in the text starts a new line. Only the Yes button answers Yes: Esc or closing
    // the box answers No, or Ok in a box with the OK button only.
    MessageAnswer messageBox(std::string_view text, MessageButtons buttons,
                             std::optional<std::string_view> title);

    // One file, no filter. The initial path may name a file (then its folder is shown with it
    // selected) or a folder; nothing when cancelled.
    std::optional<std::string> openFileDialog(const std::string& initialPath);
    // Several files, no filter, full paths; empty when cancelled. The initial folder may also
    // name a file.
    std::vector<std::string> openFilesDialog(std::string_view title,
                                             std::string_view initialFolder);

    int screenWidth() const;
    int screenHeight() const;
    int mouseX() const; // screen coordinates
    int mouseY() const;

    // The pixel on the screen at screen coordinates as COLORREF 0x00BBGGRR, 0xFFFFFFFF where
    // no screen is. Cheap enough for several reads every 20 ms.
    Colour sampleScreenPixel(int x, int y);

    // The Win32 contract: fails unless cbSize is 8. dwTime is the tick count of the last input
    // anywhere on the desktop (the X screen saver extension), or of the last input to this
    // program where that extension is missing.
    bool getLastInputInfo(LastInputInfo& info);
    // Milliseconds since a fixed start, wrapping at 2^32.
    std::uint32_t getTickCount() const;

    void shellOpen(std::string_view path);
    // No shell: every argument reaches the program exactly as given.
    void startProgram(std::string_view executable, const std::vector<std::string>& arguments);

    // Keeps painting and timers going; mouse and keyboard input stays queued until the end.
    void waitMilliseconds(int milliseconds);

    // PNG bytes and the tip; the callback gets each activation as its tray event type.
    void setTrayIcon(Bytes icon, std::string_view tip, std::function<void(int type)> onTrayEvent);
    // Pops the menu up at the tray icon (at the mouse when the icon's place is unknown) and
    // returns when it has closed.
    void showTrayMenu(QMenu* menu);
    bool hasNotificationArea() const;
    // Where the icon is on the screen; empty while no icon is shown or its place is unknown.
    QRect trayIconGeometry() const;

  private:
    QPoint mousePosition() const;

    QPointer<QWidget> window_;
    std::unique_ptr<X11Screen> screen_;
    std::unique_ptr<InputWatcher> inputWatcher_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::function<void(int)> onTrayEvent_;
    mutable QPoint mouse_;              // the pointer as last read
    mutable QElapsedTimer mouseReadAt_; // and when
};

} // namespace platform::qt
