/*
 * Turns a form description into widgets and a table of control records. For each control, create()
 * copies the spec into a QtControl, lets createWidget() make the widget under its parent, and has
 * setUp() add what all widgets share. Events leave by two ways: MouseInput raises those of the
 * mouse, while Qt signals raise row choices and the clicks of check boxes and radio buttons. A
 * parent must be in the table before its children, so the order of creation matters.
 */
#include "platform/qt/FormBuilder.h"

#include "platform/qt/ChoiceButtons.h"
#include "platform/qt/Colours.h"
#include "platform/qt/ControlLook.h"
#include "platform/qt/FilledBox.h"
#include "platform/qt/PictureButton.h"
#include "platform/qt/QtBytes.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TextLabel.h"
#include "platform/qt/VideoSurface.h"

#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>

#include <algorithm>
#include <stdexcept>

namespace platform::qt {

namespace {

// These kinds get a record in the table but no widget, so code that walks the table must expect a
// null one.
bool hasWidget(ControlKind kind) {
    return kind != ControlKind::Timer && kind != ControlKind::DropTarget &&
           kind != ControlKind::CommonDialog;
}

Event eventOf(EventType type, ControlId control) {
    Event event;
    event.type = type;
    event.control = control;
    return event;
}

class Builder {
  public:
    Builder(const FormDescription& form, QWidget& window, MouseInput& mouse,
            const RaiseEvent& raise)
        : form_(form), window_(window), mouse_(mouse), raise_(raise) {}

    ControlTable build() {
        ControlId highest = kWindow;
        for (const ControlSpec& spec : form_.controls)
            highest = std::max(highest, spec.id);
        // Indexed by control id: a highest id of 7 gives 8 entries, and an id that no control uses
        // keeps an empty one.
        table_.resize(static_cast<std::size_t>(highest) + 1);
        // Shape boxes first: the controls inside them need their parent.
        for (const ControlSpec& spec : form_.controls) {
            if (spec.kind == ControlKind::ShapeBox)
                create(spec);
        }
        for (const ControlSpec& spec : form_.controls) {
            if (spec.kind != ControlKind::ShapeBox)
                create(spec);
        }
        // Raising from the back to the front leaves the first listed on top.
        for (auto spec = form_.controls.rbegin(); spec != form_.controls.rend(); ++spec) {
            // raise() moves a widget only among its siblings, so controls inside a shape box are
            // ordered within that box.
            if (QWidget* widget = table_[static_cast<std::size_t>(spec->id)]->widget)
                widget->raise();
        }
        return std::move(table_);
    }

  private:
    QWidget& parentOf(const ControlSpec& spec) {
        if (spec.parent == kWindow)
            return window_;
        const auto index = static_cast<std::size_t>(spec.parent);
        // An entry is empty until create() has stored it, so a shape box inside another must come
        // later in the form than the box around it.
        if (index >= table_.size() || !table_[index] || !table_[index]->widget)
            throw std::invalid_argument("form: the parent of a control must be a shape box");
        return *table_[index]->widget;
    }

    void create(const ControlSpec& spec) {
        auto control = std::make_unique<QtControl>();
        control->id = spec.id;
        control->kind = spec.kind;
        control->caption = std::string(spec.text);
        control->textColor = spec.textColor;
        control->backColor = spec.backColor;
        control->barMinimum = spec.barMinimum;
        // A reversed range collapses to its minimum: 10 to 5 becomes 10 to 10.
        control->barMaximum = std::max(spec.barMinimum, spec.barMaximum);
        control->place = QRect(spec.left, spec.top, spec.width, spec.height);
        if (hasWidget(spec.kind)) {
            control->widget = createWidget(spec, parentOf(spec));
            setUp(*control, spec);
        } else {
            control->shown = spec.visible;
            // The toolkit's clock runs the timers from their periods.
            if (spec.kind == ControlKind::Timer)
                control->timerPeriod = std::max(0, spec.timerPeriod);
        }
        table_[static_cast<std::size_t>(spec.id)] = std::move(control);
    }

    QWidget* createWidget(const ControlSpec& spec, QWidget& parent) {
        switch (spec.kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel:
            return new TextLabel(&parent, spec.wrapsLines);
        case ControlKind::PictureButton: {
            auto* button = new PictureButton(&parent);
            button->setNormalPicture(copyBytes(spec.normalPicture));
            button->setHotPicture(copyBytes(spec.hotPicture));
            return button;
        }
        case ControlKind::PictureBox:
            return new FilledBox(&parent);
        case ControlKind::ShapeBox: {
            auto* box = new FilledBox(&parent);
            if (spec.edgeColor)
                box->setEdge(toQColor(*spec.edgeColor));
            return box;
        }
        case ControlKind::ListBox:
            return createListBox(spec, parent);
        case ControlKind::ComboBox:
            return createComboBox(spec, parent);
        case ControlKind::CheckBox:
            return createChoiceButton(new CheckBox(&parent), spec);
        case ControlKind::RadioButton:
            return createChoiceButton(new RadioButton(&parent), spec);
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(&parent);
            bar->setOrientation(Qt::Horizontal);
            bar->setTextVisible(false);
            // An empty range would make Qt show a busy bar.
            bar->setRange(spec.barMinimum, std::max(spec.barMinimum + 1, spec.barMaximum));
            // The value keeps to the control's own range, not the widened one: for 5 to 5 the bar
            // runs from 5 to 6 and stays at 5, so it shows empty. The inner max also keeps clamp's
            // bounds in order.
            bar->setValue(std::clamp(spec.barPosition, spec.barMinimum,
                                     std::max(spec.barMinimum, spec.barMaximum)));
            return bar;
        }
        case ControlKind::MediaPlayer:
            return new VideoSurface(&parent);
        // Reached by a kind that hasWidget() lets through but that has no case above; a new kind
        // needs both.
        default:
            throw std::invalid_argument("form: a control kind without a widget");
        }
    }

    // Its click comes once the button has changed its checked state.
    QWidget* createChoiceButton(QAbstractButton* button, const ControlSpec& spec) {
        // Qt emits clicked for a user's click but not for setChecked(), so the starting state
        // raises no event.
        button->setChecked(spec.checked);
        QObject::connect(button, &QAbstractButton::clicked,
                         [raise = raise_, id = spec.id] { raise(eventOf(EventType::Click, id)); });
        return button;
    }

    QWidget* createListBox(const ControlSpec& spec, QWidget& parent) {
        auto* list = new QListWidget(&parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        for (std::string_view item : spec.items)
            list->addItem(toQString(item));
        // Selected before the signals are connected, so the starting row raises no event. A row
        // outside the list, such as 3 of 3 items, is not selected.
        if (spec.selectedRow >= 0 && spec.selectedRow < list->count())
            list->setCurrentRow(spec.selectedRow);
        const ControlId id = spec.id;
        // Raised once the row is marked selected, so the handler reads it back as selected;
        // the current row alone also moves when the list merely takes the focus.
        QObject::connect(list, &QListWidget::itemSelectionChanged, [raise = raise_, id, list] {
            // The signal also comes when the selection is cleared, which is no choice of a row.
            if (!list->selectedItems().isEmpty())
                raise(eventOf(EventType::RowSelected, id));
        });
        QObject::connect(list, &QListWidget::itemDoubleClicked,
                         [raise = raise_, id] { raise(eventOf(EventType::RowDoubleClicked, id)); });
        return list;
    }

    QWidget* createComboBox(const ControlSpec& spec, QWidget& parent) {
        auto* combo = new QComboBox(&parent);
        for (std::string_view item : spec.items)
            combo->addItem(toQString(item));
        // A combo box makes its first item current when it is filled, so having no row must be set
        // as -1: row 5 of 3 items ends up there.
        combo->setCurrentIndex(spec.selectedRow < combo->count() ? spec.selectedRow : -1);
        combo->setMaxVisibleItems(std::max(1, combo->count()));
        const ControlId id = spec.id;
        // Unlike currentIndexChanged, activated comes only from the user, and also when the same
        // row is picked again.
        QObject::connect(combo, &QComboBox::activated,
                         [raise = raise_, id] { raise(eventOf(EventType::RowSelected, id)); });
        return combo;
    }

    // What every widget of a control has in common.
    void setUp(QtControl& control, const ControlSpec& spec) {
        QWidget& widget = *control.widget;
        widget.setGeometry(widgetGeometry(control.place));
        widget.setFont(controlFont(spec.font));
        // A control's own input ends at the control; the window under it does not get it too.
        widget.setAttribute(Qt::WA_NoMousePropagation);
        // A tab stop takes the focus by Tab and by click, the player by click only. A click on any
        // other control leaves the focus where it was.
        widget.setFocusPolicy(spec.tabStop                            ? Qt::StrongFocus
                              : spec.kind == ControlKind::MediaPlayer ? Qt::ClickFocus
                                                                      : Qt::NoFocus);
        if (!spec.enabled) {
            // A disabled control takes no input: clicks reach whatever lies behind it.
            widget.setEnabled(false);
            widget.setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        showCaption(control);
        showColours(control);
        watchMouse(control, widget);
        widget.setVisible(spec.visible);
    }

    void watchMouse(QtControl& control, QWidget& widget) {
        MouseOptions options;
        // These two raise Click from their clicked signal, after the state has changed; a click
        // from the mouse watch as well would be a second one.
        options.raisesClick =
            control.kind != ControlKind::CheckBox && control.kind != ControlKind::RadioButton;
        if (control.kind == ControlKind::ListBox) {
            // The right button's events stop at the filter, so a right click does not move the
            // selection.
            options.keepsRightButton = true;
            // The rows lie on the viewport, a child widget that gets the mouse events in place of
            // the list. Both are watched under the same id, with positions measured from the list.
            QWidget* viewport = static_cast<QListWidget&>(widget).viewport();
            // Otherwise an event that the viewport leaves unaccepted would go on to the list,
            // which is watched too, and be raised twice.
            viewport->setAttribute(Qt::WA_NoMousePropagation);
            mouse_.watch(viewport, control.id, &widget, options);
        }
        mouse_.watch(&widget, control.id, &widget, options);
    }

    const FormDescription& form_;
    QWidget& window_;
    MouseInput& mouse_;
    RaiseEvent raise_; // copied into every connection: the builder is gone when they fire
    ControlTable table_;
};

} // namespace

ControlTable buildControls(const FormDescription& form, QWidget& window, MouseInput& mouse,
                           const RaiseEvent& raise) {
    return Builder(form, window, mouse, raise).build();
}

} // namespace platform::qt
