/*
 * Holds one form's window, controls and menu in maps keyed by id, filled by createWindow, which
 * must run before any event is fired. Events go through fire() to the sink, whose handlers call
 * back into the getters and setters here, so a test reads the outcome from the same maps. Message
 * boxes and dialogs return at once with answers taken from the front of their queues. An id that
 * the form does not have throws std::out_of_range instead of creating an entry.
 */
#include "support/FakeToolkit.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace testing_support {

using platform::ControlId;

FakeToolkit::FakeToolkit() {
    // Size and colour are read at each call, so a test may change them later. At 1920 by 1080 the
    // last point on the screen is (1919, 1079).
    screenPixel = [this](int x, int y) -> platform::Colour {
        if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight)
            return 0xFFFFFFFF;
        return screenColour;
    };
}

// Form and sink are kept as pointers, so both must outlive their use here. A second call rebuilds
// the controls and the menu but keeps the rest, such as recorded messages and scripted answers.
void FakeToolkit::createWindow(const platform::FormDescription& form, platform::EventSink& sink) {
    form_ = &form;
    sink_ = &sink;
    controls_.clear();
    menu_.clear();
    Control& window = controls_[platform::kWindow];
    window.left = form.left;
    window.top = form.top;
    window.width = form.width;
    window.height = form.height;
    window.caption = std::string(form.caption);
    backgroundPicture.assign(form.backgroundPicture.begin(), form.backgroundPicture.end());
    for (const platform::ControlSpec& spec : form.controls) {
        Control& c = controls_[spec.id];
        c.spec = spec;
        c.left = spec.left;
        c.top = spec.top;
        c.width = spec.width;
        c.height = spec.height;
        c.visible = spec.visible;
        c.caption = std::string(spec.text);
        // A control without colours of its own gets black text (0) on white (0x00FFFFFF).
        c.textColor = spec.textColor.value_or(0);
        c.backColor = spec.backColor.value_or(0x00FFFFFF);
        c.checked = spec.checked;
        c.selectedRow = spec.selectedRow;
        c.barPosition = spec.barPosition;
        for (std::string_view item : spec.items)
            c.items.emplace_back(item);
        c.timerPeriod = spec.timerPeriod;
        c.normalPicture.assign(spec.normalPicture.begin(), spec.normalPicture.end());
        c.hotPicture.assign(spec.hotPicture.begin(), spec.hotPicture.end());
    }
    for (const platform::MenuItemSpec& item : form.menu)
        menu_[item.id] = MenuItem{std::string(item.caption), item.shown, false};
    // Fired last, because the handler runs before createWindow returns and may already use any
    // control or menu item.
    fire(platform::EventType::Created, platform::kWindow);
}

void FakeToolkit::setBackgroundPicture(platform::Bytes picture) {
    backgroundPicture.assign(picture.begin(), picture.end());
}

// A negative period counts as 0. Setting 100 on a timer that already has 100 keeps its rest, while
// going from 100 to 200 ends it.
void FakeToolkit::setTimerPeriod(ControlId id, int ms) {
    if (!is(id, platform::ControlKind::Timer))
        return;
    Control& timer = at(id);
    if (timer.timerPeriod != std::max(0, ms))
        timer.timerRest = 0;
    timer.timerPeriod = std::max(0, ms);
}

// A timer whose period is 0 takes no rest, so a rest asked for before the timer is started is
// lost.
void FakeToolkit::restTimer(ControlId id, int ms) {
    if (is(id, platform::ControlKind::Timer) && at(id).timerPeriod > 0)
        at(id).timerRest = std::max(0, ms);
}

void FakeToolkit::setChecked(ControlId id, bool value) {
    if (is(id, platform::ControlKind::CheckBox) || is(id, platform::ControlKind::RadioButton))
        at(id).checked = value;
}

// A row outside the list clears the selection instead of being ignored. A control without items
// has no valid row, so it always ends at -1.
void FakeToolkit::setSelectedRow(ControlId id, int row) {
    Control& c = inside(id);
    c.selectedRow = (row >= 0 && row < static_cast<int>(c.items.size())) ? row : -1;
}

void FakeToolkit::setBarPosition(ControlId id, int position) {
    Control& c = inside(id);
    if (c.spec.kind == platform::ControlKind::ProgressBar)
        c.barPosition = std::clamp(position, c.spec.barMinimum, c.spec.barMaximum);
}

std::string FakeToolkit::listItemText(ControlId id, int row) const {
    const Control& c = inside(id);
    if (row < 0 || row >= static_cast<int>(c.items.size()))
        return {};
    return c.items[static_cast<std::size_t>(row)];
}

void FakeToolkit::listSetItemText(ControlId id, int row, std::string_view text) {
    Control& c = inside(id);
    if (row >= 0 && row < static_cast<int>(c.items.size()))
        c.items[static_cast<std::size_t>(row)] = std::string(text);
}

void FakeToolkit::listAddItem(ControlId id, std::string_view text) {
    if (is(id, platform::ControlKind::ListBox) || is(id, platform::ControlKind::ComboBox))
        at(id).items.emplace_back(text);
}

// The rows below move up with their selection; the selected row itself leaves none behind.
void FakeToolkit::listDeleteItem(ControlId id, int row) {
    Control& c = inside(id);
    if (row < 0 || row >= static_cast<int>(c.items.size()))
        return;
    c.items.erase(c.items.begin() + row);
    // With row 3 selected, deleting row 1 makes the selection 2, so it stays on the same item;
    // deleting row 4 leaves it at 3.
    if (c.selectedRow == row)
        c.selectedRow = -1;
    else if (c.selectedRow > row)
        --c.selectedRow;
}

void FakeToolkit::listClear(ControlId id) {
    Control& c = inside(id);
    c.items.clear();
    c.selectedRow = -1;
}

platform::MessageAnswer FakeToolkit::messageBox(std::string_view text,
                                                platform::MessageButtons buttons,
                                                std::optional<std::string_view> title) {
    // Recorded before the callback and the answer, so onMessage sees this box as the newest entry.
    messages.push_back({std::string(text), buttons,
                        title ? std::optional<std::string>(std::string(*title)) : std::nullopt});
    // The answer is picked only after this returns, so the callback can still queue one for this
    // very box.
    if (onMessage)
        onMessage(messages.back());
    // A box with just an Ok button takes nothing from the queue; a script lists answers only for
    // boxes that offer a choice.
    if (buttons == platform::MessageButtons::Ok)
        return platform::MessageAnswer::Ok;
    if (messageAnswers.empty())
        return defaultAnswer;
    platform::MessageAnswer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

// On a cancel, scripted or because the queue is empty, the dialog keeps the file name it had
// before.
bool FakeToolkit::openFileDialog(ControlId dialog) {
    if (fileDialogAnswers.empty())
        return false;
    std::string answer = fileDialogAnswers.front();
    fileDialogAnswers.pop_front();
    if (answer.empty())
        return false;
    at(dialog).dialogFileName = answer;
    return true;
}

std::vector<std::string> FakeToolkit::openFilesDialog(std::string_view title,
                                                      std::string_view initialFolder) {
    // Noted before the queue is checked, so a cancelled dialog is listed too.
    filesDialogsShown.emplace_back(std::string(title), std::string(initialFolder));
    if (filesDialogAnswers.empty())
        return {};
    std::vector<std::string> answer = std::move(filesDialogAnswers.front());
    filesDialogAnswers.pop_front();
    return answer;
}

void FakeToolkit::startProgram(std::string_view executable,
                               const std::vector<std::string>& arguments) {
    std::vector<std::string> call{std::string(executable)};
    call.insert(call.end(), arguments.begin(), arguments.end());
    programsStarted.push_back(std::move(call));
}

// Returns without sleeping and leaves tickCount alone; onWait is the place to move the clock or to
// fire the events that would arrive during a real wait.
void FakeToolkit::waitMilliseconds(int ms) {
    waitedMilliseconds += ms;
    if (onWait)
        onWait(ms);
}

platform::Colour FakeToolkit::sampleScreenPixel(int x, int y) {
    return screenPixel(x, y);
}

// When no input time is available, info is left untouched.
bool FakeToolkit::getLastInputInfo(platform::LastInputInfo& info) {
    if (!lastInputAvailable)
        return false;
    info.dwTime = lastInputTick;
    return true;
}

// The order matters: a choice button changes first, so the handler reads its new state, and old
// rests end before the handler runs, so a rest that the handler asks for survives it.
void FakeToolkit::fire(const platform::Event& event) {
    if (sink_ == nullptr)
        throw std::logic_error("FakeToolkit::fire before createWindow");
    if (event.type == platform::EventType::Click)
        clickChoiceButton(event.control);
    endRests();
    // Each call remembers its own number. If this event is number 5 and its handler waits while a
    // tick is fired as number 6, the counter no longer matches, and the rests are ended once more,
    // including those set during the handler.
    const unsigned firedBefore = ++eventsFired_;
    sink_->handleEvent(event);
    // As in the Qt toolkit: a handler that handled other events meanwhile (a wait, a message
    // box) may have changed what their ticks drew before they rested.
    if (eventsFired_ != firedBefore)
        endRests();
}

void FakeToolkit::endRests() {
    for (auto& [id, control] : controls_)
        control.timerRest = 0;
}

// A user's click changes a check box or radio button before its event, as the real toolkit
// does: a check box flips, a radio button is checked and the others of its panel unchecked.
void FakeToolkit::clickChoiceButton(ControlId id) {
    Control& clicked = at(id);
    if (clicked.spec.kind == platform::ControlKind::CheckBox) {
        clicked.checked = !clicked.checked;
    } else if (clicked.spec.kind == platform::ControlKind::RadioButton) {
        for (auto& [otherId, other] : controls_)
            if (other.spec.kind == platform::ControlKind::RadioButton &&
                other.spec.parent == clicked.spec.parent)
                other.checked = otherId == id;
    }
}

// Fields of the event other than type and control keep their defaults.
void FakeToolkit::fire(platform::EventType type, ControlId control) {
    platform::Event event;
    event.type = type;
    event.control = control;
    fire(event);
}

FakeToolkit::MenuItem& FakeToolkit::menuItem(platform::MenuItemId id) {
    auto it = menu_.find(id);
    if (it == menu_.end())
        throw std::out_of_range("FakeToolkit: no menu item " + std::to_string(id));
    return it->second;
}

FakeToolkit::Control& FakeToolkit::at(ControlId id) {
    auto it = controls_.find(id);
    if (it == controls_.end())
        throw std::out_of_range("FakeToolkit: no control " + std::to_string(id));
    return it->second;
}

const FakeToolkit::Control& FakeToolkit::at(ControlId id) const {
    auto it = controls_.find(id);
    if (it == controls_.end())
        throw std::out_of_range("FakeToolkit: no control " + std::to_string(id));
    return it->second;
}

// Delegates to the const overload so that the rule about the window stands in one place. The cast
// is sound because this object is not const here.
FakeToolkit::Control& FakeToolkit::inside(ControlId id) {
    return const_cast<Control&>(std::as_const(*this).inside(id));
}

const FakeToolkit::Control& FakeToolkit::inside(ControlId id) const {
    // Checked before the lookup, since the window has an entry in controls_ and at() would return
    // it.
    if (id == platform::kWindow)
        throw std::out_of_range("FakeToolkit: the window has no such property");
    return at(id);
}

} // namespace testing_support
