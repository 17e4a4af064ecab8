// The pop-up menu: built from the form, popped up at the mouse or at the tray icon. A chosen
// item is handed on once the menu has closed, as a Windows menu posts its command.

#include "platform/qt/QtToolkit.h"

#include "platform/qt/MainWindow.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace platform::qt {

void QtToolkit::buildMenu(const FormDescription& form) {
    // The top entry only holds the items: it is the menu's title, which a pop-up never shows.
    menu_ = std::make_unique<QMenu>(toQString(form.menuCaption));
    // Both separators stay, also where the items between them are hidden.
    menu_->setSeparatorsCollapsible(false);
    menuItems_.clear();
    for (const MenuItemSpec& spec : form.menu) {
        QAction* action =
            spec.caption == "-" ? menu_->addSeparator() : menu_->addAction(toQString(spec.caption));
        action->setData(spec.id);
        action->setVisible(spec.shown);
        menuItems_[spec.id] = action;
    }
    QObject::connect(menu_.get(), &QMenu::triggered, [this](QAction* action) {
        Event selected;
        selected.type = EventType::MenuItemSelected;
        selected.menuItem = action->data().toInt();
        QMetaObject::invokeMethod(
            window_.get(), [this, selected] { raise(selected); }, Qt::QueuedConnection);
    });
}

void QtToolkit::setMenuItemChecked(MenuItemId item, bool checked) {
    const auto found = menuItems_.find(item);
    if (found == menuItems_.end())
        return;
    // Only a marked item shows a check box, so the menu has no empty boxes.
    found->second->setCheckable(checked);
    found->second->setChecked(checked);
}

void QtToolkit::setMenuItemShown(MenuItemId item, bool shown) {
    if (const auto found = menuItems_.find(item); found != menuItems_.end())
        found->second->setVisible(shown);
}

void QtToolkit::showPopupMenu() {
    if (menu_)
        menu_->exec(QCursor::pos());
}

void QtToolkit::showTrayMenu() {
    if (menu_)
        desktop_->showTrayMenu(menu_.get());
}

} // namespace platform::qt
