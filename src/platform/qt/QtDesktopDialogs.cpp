#include "platform/qt/QtDesktop.h"

#include "platform/qt/QtText.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTreeView>

namespace platform::qt {

namespace {

// Starts the dialog in the folder of an initial path; a path that names a file is selected.
void startAt(QFileDialog& dialog, std::string_view initialPath) {
    if (initialPath.empty())
        return;
    const QFileInfo info(toQString(initialPath));
    if (info.isDir()) {
        dialog.setDirectory(info.absoluteFilePath());
    } else if (info.absoluteDir().exists()) {
        dialog.setDirectory(info.absolutePath());
        if (info.exists())
            dialog.selectFile(info.fileName());
    }
}

// A message box sizes itself to its text alone, and the window manager cuts a title wider than
// the box to "...". The box gets the width of its title and room for the frame's icon and
// buttons beside it, as the boxes of other desktops do.
void makeRoomForTitle(QMessageBox& box) {
    constexpr int kFrameButtonsWidth = 120;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kFrameButtonsWidth;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Qt's own dialog opens small, with its columns cut to a few characters: it gets room for long
// file names, and its other columns the width of what they show.
void giveRoomToColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr)
        return; // the desktop's own dialog sizes itself
    QSize size(880, 540);
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableSize() * 0.9);
    dialog.resize(size);
    const QFontMetrics metrics(view->font());
    const QString widest[] = {
        QString(),                                   // the name: the rest of the room
        QLocale::system().formattedDataSize(999999), // the size
        QStringLiteral("MP3 音频文件"),              // the type
        QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
    };
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4 && column < header->count(); ++column)
        header->resizeSection(column,
                              metrics.horizontalAdvance(widest[column]) + 2 * metrics.height());
}

// The desktop's own file dialog where it has one, else Qt's, in Chinese like the program.
void prepareOpenDialog(QFileDialog& dialog, QFileDialog::FileMode mode,
                       std::string_view initialPath) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    startAt(dialog, initialPath);
    giveRoomToColumns(dialog);
}

} // namespace

MessageAnswer QtDesktop::messageBox(std::string_view text, MessageButtons buttons,
                                    std::optional<std::string_view> title) {
    QMessageBox box(window_);
    box.setWindowTitle(title ? toQString(*title) : window_ ? window_->windowTitle() : QString());
    // File names end up in these texts: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    QAbstractButton* ok = nullptr;
    if (buttons == MessageButtons::YesNo) {
        yes = box.addButton(QMessageBox::Yes);
        no = box.addButton(QMessageBox::No);
        box.setDefaultButton(static_cast<QPushButton*>(yes));
    } else {
        ok = box.addButton(QMessageBox::Ok);
    }
    makeRoomForTitle(box);
    box.exec();
    const QAbstractButton* answer = box.clickedButton();
    if (answer && answer == yes)
        return MessageAnswer::Yes;
    if (answer && answer == no)
        return MessageAnswer::No;
    if (answer && answer == ok)
        return MessageAnswer::Ok;
    return MessageAnswer::Other;
}

std::optional<std::string> QtDesktop::openFileDialog(const std::string& initialPath) {
    QFileDialog dialog(window_);
    prepareOpenDialog(dialog, QFileDialog::ExistingFile, initialPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::vector<std::string> QtDesktop::openFilesDialog(std::string_view title,
                                                    std::string_view initialFolder) {
    QFileDialog dialog(window_, toQString(title));
    prepareOpenDialog(dialog, QFileDialog::ExistingFiles, initialFolder);
    std::vector<std::string> paths;
    if (dialog.exec() != QDialog::Accepted)
        return paths;
    for (const QString& path : dialog.selectedFiles())
        paths.push_back(path.toStdString());
    return paths;
}

} // namespace platform::qt
