#include "platform/qt/QtPlatform.h"

#include "platform/qt/ControlLook.h"
#include "platform/qt/QtToolkit.h"
#include "platform/qt/Translations.h"

#include <QApplication>

namespace platform::qt {

std::unique_ptr<Toolkit> createQtToolkit(int& argc, char** argv) {
    // The player opens its own GL context: Qt need not load Mesa for its xcb windows.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    auto application = std::make_unique<QApplication>(argc, argv);
    // The window hides to the tray: closing a message box meanwhile must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(defaultFont());
    useChineseForQtTexts(*application);
    return std::make_unique<QtToolkit>(std::move(application));
}

VideoHost& videoHostOf(Toolkit& toolkit) {
    return dynamic_cast<QtToolkit&>(toolkit);
}

} // namespace platform::qt
