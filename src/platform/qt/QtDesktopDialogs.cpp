#include "platform/qt/QtDesktop.h"

#include "platform/qt/QtText.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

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

// A dialog that tests can drive with the keyboard and the mouse of the X server.
void prepareOpenDialog(QFileDialog& dialog, QFileDialog::FileMode mode,
                       std::string_view initialPath) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    startAt(dialog, initialPath);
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
