#include "platform/qt/QtToolkit.h"

#include "platform/qt/Colours.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/KeyInput.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/MouseInput.h"
#include "platform/qt/QtBytes.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TimerClock.h"
#include "platform/qt/VideoSurface.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

namespace platform::qt {

namespace {

// Ends a local event loop once the window has been exposed (and so painted) for the first time.
class FirstExposure : public QObject {
  public:
    FirstExposure(QWindow& window, QEventLoop& loop) : window_(window), loop_(loop) {
        window_.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The window paints itself while this event goes on; the loop ends after that.
        if (event->type() == QEvent::Expose && window_.isExposed())
            loop_.quit();
        return false;
    }

  private:
    QWindow& window_;
    QEventLoop& loop_;
};

constexpr int kFirstPaintWaitMilliseconds = 100;

} // namespace

QtToolkit::QtToolkit(std::unique_ptr<QApplication> application)
    : application_(std::move(application)), desktop_(std::make_unique<QtDesktop>()) {}

// The sink may be gone before the toolkit: the widgets that go with it raise nothing more.
QtToolkit::~QtToolkit() {
    sink_ = nullptr;
}

void QtToolkit::createWindow(const FormDescription& form, EventSink& sink) {
    closeWindow();
    sink_ = &sink;
    window_ = std::make_unique<MainWindow>();
    window_->setWindowTitle(toQString(form.caption));
    window_->setPlace(QRect(form.left, form.top, form.width, form.height));
    window_->setMouseTracking(true);
    window_->setBackgroundPicture(copyBytes(form.backgroundPicture));
    window_->onCloseRequest([this] { destroyWindow(); });
    desktop_->setWindow(window_.get());

    const RaiseEvent raiseEvent = [this](const Event& event) { raise(event); };
    timers_ = std::make_unique<TimerClock>(
        [this](ControlId id) {
            Event tick;
            tick.type = EventType::TimerTick;
            tick.control = id;
            raise(tick);
        },
        tickTasks_);
    // The window manager can resize the window, and what the ticks lay out depends on its size.
    window_->onResize([this] { timers_->endRests(); });
    mouse_ = std::make_unique<MouseInput>(raiseEvent);
    mouse_->watch(window_.get(), kWindow, window_.get(), MouseOptions{});
    controls_ = buildControls(form, *window_, *mouse_, raiseEvent);
    for (const auto& c : controls_) {
        if (c && c->kind == ControlKind::Timer)
            timers_->start(c->id, c->timerPeriod);
    }
    buildMenu(form);

    keys_ = std::make_unique<KeyInput>(
        window_.get(),
        [this](QWidget* focus) {
            for (const auto& c : controls_) {
                if (c && c->widget == focus && c->kind == ControlKind::MediaPlayer)
                    return c->id;
            }
            return kWindow;
        },
        raiseEvent);

    // The created handler places the window and gives it its picture and texts before it shows:
    // nobody sees the form's design state, and the window maps at its final place and size.
    created_ = true;
    Event created;
    created.type = EventType::Created;
    raise(created);
    if (destroyed_)
        return;
    window_->show();
    windowShown_ = true;
    showFirstPaint();
}

// The window is on the screen, painted, before the message loop handles the first input.
void QtToolkit::showFirstPaint() {
    QWindow* native = window_->windowHandle();
    if (native == nullptr || native->isExposed())
        return;
    QEventLoop loop;
    const FirstExposure exposure(*native, loop);
    QTimer::singleShot(kFirstPaintWaitMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Forgets a window made earlier: a test makes one window after another on the same toolkit.
void QtToolkit::closeWindow() {
    keys_.reset();
    controls_.clear();
    menuItems_.clear();
    menu_.reset();
    window_.reset();
    mouse_.reset();
    created_ = false;
    windowShown_ = false;
    destroyed_ = false;
    coversScreen_ = false;
    normalGeometry_ = QRect();
    dropTarget_ = kWindow;
}

void QtToolkit::runMessageLoop() {
    if (destroyed_ || !window_)
        return;
    looping_ = true;
    QApplication::exec();
    looping_ = false;
}

void QtToolkit::destroyWindow() {
    if (destroyed_ || !window_)
        return;
    destroyed_ = true;
    timers_->stopAll();
    if (menu_)
        menu_->close();
    window_->hide();
    // Ends the program's loop and any dialog or wait running inside it. Outside the loop an exit
    // would make every later local loop (a message box, a wait) return at once; there the
    // loop is simply never entered.
    if (looping_)
        QCoreApplication::exit(0);
}

void QtToolkit::raise(const Event& event) {
    // Nothing is handed on before the created event, nor after the window has gone.
    if (!created_ || destroyed_ || sink_ == nullptr)
        return;
    // A handler may change what a resting timer's ticks would show.
    timers_->endRests();
    const unsigned raisedBefore = ++eventsRaised_;
    sink_->handleEvent(event);
    // A handler that waited or asked the user handled other events meanwhile, ticks among them
    // that may have rested: what it changed after them is not in what they drew.
    if (eventsRaised_ != raisedBefore)
        timers_->endRests();
}

QtControl& QtToolkit::control(ControlId id) {
    return const_cast<QtControl&>(std::as_const(*this).control(id));
}

const QtControl& QtToolkit::control(ControlId id) const {
    const auto index = static_cast<std::size_t>(id);
    if (id <= kWindow || index >= controls_.size() || !controls_[index])
        throw std::out_of_range("no control " + std::to_string(id));
    return *controls_[index];
}

QWidget& QtToolkit::widget(ControlId id) const {
    QWidget* found = control(id).widget;
    if (found == nullptr)
        throw std::logic_error("control " + std::to_string(id) + " has no widget");
    return *found;
}

QWidget* QtToolkit::window() const {
    return window_.get();
}

QWidget* QtToolkit::widgetOf(ControlId id) const {
    return id == kWindow ? window_.get() : control(id).widget;
}

// --- VideoHost ---

// The player may outlive the window: with the window gone its frames go nowhere.
VideoSurface* QtToolkit::videoSurface(ControlId id) const {
    if (!window_)
        return nullptr;
    const QtControl& player = control(id);
    if (player.kind != ControlKind::MediaPlayer)
        throw std::logic_error("control " + std::to_string(id) + " shows no video");
    return static_cast<VideoSurface*>(player.widget);
}

void QtToolkit::setVideoFrames(ControlId id, VideoFrames* frames) {
    if (VideoSurface* surface = videoSurface(id))
        surface->setFrames(frames);
}

void QtToolkit::videoFrameReady(ControlId id) {
    if (VideoSurface* surface = videoSurface(id))
        surface->frameReady();
}

void QtToolkit::postToGuiThread(std::function<void()> task) {
    QMetaObject::invokeMethod(application_.get(), std::move(task), Qt::QueuedConnection);
}

void QtToolkit::postToGuiThreadWithTimers(std::function<void()> task) {
    if (!tickTasks_.take(task))
        postToGuiThread(std::move(task));
}

void QtToolkit::playerReported() {
    if (timers_)
        timers_->endRests();
}

// --- the desktop around the window ---

void QtToolkit::setTrayIcon(Bytes icon, std::string_view tip) {
    desktop_->setTrayIcon(icon, tip, [this](int type) {
        Event tray;
        tray.type = EventType::TrayEvent;
        tray.trayType = type;
        raise(tray);
    });
}

MessageAnswer QtToolkit::messageBox(std::string_view text, MessageButtons buttons,
                                    std::optional<std::string_view> title) {
    return desktop_->messageBox(text, buttons, title);
}

bool QtToolkit::openFileDialog(ControlId dialog) {
    QtControl& common = control(dialog);
    const std::optional<std::string> chosen = desktop_->openFileDialog(common.dialogFileName);
    if (!chosen)
        return false;
    common.dialogFileName = *chosen;
    return true;
}

std::string QtToolkit::getDialogFileName(ControlId dialog) const {
    return control(dialog).dialogFileName;
}

void QtToolkit::setDialogFileName(ControlId dialog, std::string_view path) {
    control(dialog).dialogFileName = std::string(path);
}

std::vector<std::string> QtToolkit::openFilesDialog(std::string_view title,
                                                    std::string_view initialFolder) {
    return desktop_->openFilesDialog(title, initialFolder);
}

int QtToolkit::getScreenWidth() const {
    return desktop_->screenWidth();
}
int QtToolkit::getScreenHeight() const {
    return desktop_->screenHeight();
}
int QtToolkit::getMouseX() const {
    return desktop_->mouseX();
}
int QtToolkit::getMouseY() const {
    return desktop_->mouseY();
}

void QtToolkit::shellOpen(std::string_view path) {
    desktop_->shellOpen(path);
}

void QtToolkit::startProgram(std::string_view executable,
                             const std::vector<std::string>& arguments) {
    desktop_->startProgram(executable, arguments);
}

void QtToolkit::waitMilliseconds(int milliseconds) {
    desktop_->waitMilliseconds(milliseconds);
}

Colour QtToolkit::sampleScreenPixel(int x, int y) {
    if (!window_)
        return desktop_->sampleScreenPixel(x, y);
    // Before the window first shows, a point inside it has the colour the window will show there.
    const QPoint inWindow = QPoint(x, y) - placeOf(kWindow).topLeft();
    if (!windowShown_ && window_->rect().contains(inWindow))
        return toColour(window_->grab(QRect(inWindow, QSize(1, 1))).toImage().pixelColor(0, 0));
    // The screen shows what the program has just set, as the handlers expect when they take
    // colours from under the window right after a new picture or size.
    window_->paintPendingNow();
    return desktop_->sampleScreenPixel(x, y);
}

bool QtToolkit::getLastInputInfo(LastInputInfo& info) {
    return desktop_->getLastInputInfo(info);
}

std::uint32_t QtToolkit::getTickCount() const {
    return desktop_->getTickCount();
}

} // namespace platform::qt
