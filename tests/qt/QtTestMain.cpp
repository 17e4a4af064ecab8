// One Qt application for every test of the Qt toolkit and the desktop, made through the
// program's own entry to the toolkit. Without a display an Xvfb of its own is started.

#include "QtToolkitTestSupport.h"

#include "platform/qt/QtPlatform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An X server for the tests alone; it goes when the tests end.
class OwnXvfb {
  public:
    OwnXvfb() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeEnds[0]);
            const std::string fd = std::to_string(pipeEnds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        char number[16] = {};
        const ssize_t length = read(pipeEnds[0], number, sizeof number - 1);
        close(pipeEnds[0]);
        if (length > 0) {
            const std::string display = ":" + std::string(number, static_cast<size_t>(length));
            setenv("DISPLAY", display.substr(0, display.find('\n')).c_str(), 1);
        }
    }
    ~OwnXvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    OwnXvfb(const OwnXvfb&) = delete;
    OwnXvfb& operator=(const OwnXvfb&) = delete;

  private:
    pid_t pid_ = -1;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest does at build time) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const char* display = std::getenv("DISPLAY");
    std::unique_ptr<OwnXvfb> xvfb;
    if (display == nullptr || *display == '\0')
        xvfb = std::make_unique<OwnXvfb>();
    // Qt's own file dialog, which the tests drive, also on a desktop that has a dialog of its own.
    setenv("QT_QPA_PLATFORMTHEME", "generic", 1);
    std::unique_ptr<platform::Toolkit> toolkit = platform::qt::createQtToolkit();
    qt_test::setToolkit(static_cast<platform::qt::QtToolkit*>(toolkit.get()));
    const int result = RUN_ALL_TESTS();
    qt_test::setToolkit(nullptr);
    toolkit.reset();
    return result;
}
