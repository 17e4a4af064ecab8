#pragma once

// Helpers for tests of the desktop services on a real X display, beside QtToolkitTestSupport.h.

#include <QApplication>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace desktop_test {

// Real input through the X server's test extension, as a user would give it.
inline bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Acts once on the first modal dialog of type Dialog that appears while the test waits in it.
template <class Dialog> class ModalDriver {
  public:
    explicit ModalDriver(std::function<void(Dialog*)> act) : act_(std::move(act)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                timer_.stop();
                act_(dialog);
            }
        });
        timer_.start();
    }

  private:
    std::function<void(Dialog*)> act_;
    QTimer timer_;
};

} // namespace desktop_test
