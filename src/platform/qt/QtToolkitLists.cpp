// Rows of the list boxes and combo boxes. Writes from the program raise no event.

#include "platform/qt/QtToolkit.h"

#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace platform::qt {

namespace {

// Null for every other kind, so callers try the list, then the combo box, and a control that is
// neither falls through to a neutral answer or to no action.
QListWidget* listOf(const QtControl& c) {
    return c.kind == ControlKind::ListBox ? static_cast<QListWidget*>(c.widget) : nullptr;
}

QComboBox* comboOf(const QtControl& c) {
    return c.kind == ControlKind::ComboBox ? static_cast<QComboBox*>(c.widget) : nullptr;
}

bool inRange(int row, int count) {
    return row >= 0 && row < count;
}

// As a Windows list box: the rows below a deleted one move up with their selection, and the
// selected row itself leaves no selection behind.
int selectionAfterDeleting(int row, int selected) {
    // With row 5 selected, deleting row 2 gives 4, deleting row 5 gives -1 and deleting row 7
    // leaves 5. No selection (-1) stays -1, as it is below every valid row.
    return selected == row ? -1 : selected > row ? selected - 1 : selected;
}

// Qt keeps the current row apart from the selection, so a row can be current without being
// selected. Only a row that is both counts here.
int selectedRowOf(const QListWidget& list) {
    const int row = list.currentRow();
    return row >= 0 && list.item(row)->isSelected() ? row : -1;
}

void selectRow(QListWidget& list, int row) {
    if (inRange(row, list.count())) {
        list.setCurrentRow(row);
    } else {
        // clearSelection leaves the current row in place, so that is dropped separately. Any row
        // outside the list, not just -1, ends up here.
        list.clearSelection();
        list.setCurrentRow(-1);
    }
}

} // namespace

// -1 stands for no selection, which is also what QComboBox reports, and for controls without rows.
int QtToolkit::getSelectedRow(ControlId id) const {
    const QtControl& c = control(id);
    if (const QListWidget* list = listOf(c))
        return selectedRowOf(*list);
    if (const QComboBox* combo = comboOf(c))
        return combo->currentIndex();
    return -1;
}

void QtToolkit::setSelectedRow(ControlId id, int row) {
    const QtControl& c = control(id);
    if (QListWidget* list = listOf(c)) {
        if (selectedRowOf(*list) == row)
            return;
        // Only the list's own signals are held back. Its model still notifies the view, so the new
        // selection is painted.
        const QSignalBlocker quiet(list);
        selectRow(*list, row);
    } else if (QComboBox* combo = comboOf(c)) {
        const QSignalBlocker quiet(combo);
        // A row outside the box clears the choice, as it does for a list.
        combo->setCurrentIndex(inRange(row, combo->count()) ? row : -1);
    }
}

int QtToolkit::listItemCount(ControlId id) const {
    const QtControl& c = control(id);
    if (const QListWidget* list = listOf(c))
        return list->count();
    if (const QComboBox* combo = comboOf(c))
        return combo->count();
    return 0;
}

// The range is checked first because item() returns null for a row that does not exist. Such a row
// reads as empty text, just like a row whose text is empty.
std::string QtToolkit::listItemText(ControlId id, int row) const {
    const QtControl& c = control(id);
    if (const QListWidget* list = listOf(c))
        return inRange(row, list->count()) ? list->item(row)->text().toStdString() : std::string();
    if (const QComboBox* combo = comboOf(c))
        return inRange(row, combo->count()) ? combo->itemText(row).toStdString() : std::string();
    return {};
}

void QtToolkit::listSetItemText(ControlId id, int row, std::string_view text) {
    const QtControl& c = control(id);
    const QString shown = toQString(text);
    if (QListWidget* list = listOf(c)) {
        if (inRange(row, list->count()) && list->item(row)->text() != shown) {
            const QSignalBlocker quiet(list);
            list->item(row)->setText(shown);
        }
    } else if (QComboBox* combo = comboOf(c)) {
        if (inRange(row, combo->count()) && combo->itemText(row) != shown) {
            const QSignalBlocker quiet(combo);
            combo->setItemText(row, shown);
        }
    }
}

void QtToolkit::listAddItem(ControlId id, std::string_view text) {
    const QtControl& c = control(id);
    if (QListWidget* list = listOf(c)) {
        const QSignalBlocker quiet(list);
        list->addItem(toQString(text));
    } else if (QComboBox* combo = comboOf(c)) {
        // Without placeholder text, QComboBox makes the first item added to an empty box current.
        // The blocker silences the signal for that, not the change itself.
        const QSignalBlocker quiet(combo);
        combo->addItem(toQString(text));
    }
}

void QtToolkit::listDeleteItem(ControlId id, int row) {
    const QtControl& c = control(id);
    if (QListWidget* list = listOf(c)) {
        if (!inRange(row, list->count()))
            return;
        const QSignalBlocker quiet(list);
        // Read before the row is taken out, since Qt may move the current row during the removal.
        const int selected = selectedRowOf(*list);
        // takeItem removes the row and passes its ownership to the caller, so the item has to be
        // deleted here.
        delete list->takeItem(row);
        // The index now refers to the shortened list: with row 3 of four selected, deleting row 1
        // selects row 2, the same item as before.
        selectRow(*list, selectionAfterDeleting(row, selected));
    } else if (QComboBox* combo = comboOf(c)) {
        if (!inRange(row, combo->count()))
            return;
        const QSignalBlocker quiet(combo);
        // Qt would move the choice to a neighbour of a deleted current row.
        const int selected = combo->currentIndex();
        combo->removeItem(row);
        // Set after the removal, so this overrides whatever choice Qt made; deleting the chosen
        // row leaves the box with none.
        combo->setCurrentIndex(selectionAfterDeleting(row, selected));
    }
}

void QtToolkit::listClear(ControlId id) {
    const QtControl& c = control(id);
    if (QListWidget* list = listOf(c)) {
        const QSignalBlocker quiet(list);
        // This deletes the items as well, so no pointer to one may be kept across the call.
        list->clear();
    } else if (QComboBox* combo = comboOf(c)) {
        const QSignalBlocker quiet(combo);
        combo->clear();
    }
}

void QtToolkit::listRevealRow(ControlId id, int row) {
    // Scrolls without changing the selection. Combo boxes and rows out of range are ignored.
    if (QListWidget* list = listOf(control(id)); list && inRange(row, list->count()))
        list->scrollToItem(list->item(row));
}

} // namespace platform::qt
