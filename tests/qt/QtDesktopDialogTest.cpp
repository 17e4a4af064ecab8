/*
 * Checks the message boxes and file dialogs of QtDesktop on real Qt widgets. Such a call blocks
 * until its dialog is closed, so a ModalDriver with a callback is set up first; the callback looks
 * at the open dialog, acts on it and closes it. What it reads goes into locals captured by
 * reference, which are compared once the call has returned. The file dialog tests look up child
 * widgets by object name and so need Qt's own dialog, not the system's.
 */
#include "platform/qt/QtDesktop.h"

#include "QtDesktopTestSupport.h"
#include "QtToolkitTestSupport.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeView>

#include <gtest/gtest.h>

using desktop_test::ModalDriver;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::qt::QtDesktop;

namespace {

// sendEvent delivers straight to the widget before it returns, so neither keyboard focus nor the
// event loop matters and the event can live on the stack.
void press(QWidget* widget, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void clickButton(QMessageBox* box, QMessageBox::StandardButton which) {
    // button() gives null when the box lacks that button, which has to fail here before the click
    // dereferences it.
    ASSERT_NE(box->button(which), nullptr);
    box->button(which)->click();
}

// What the dialog's Open button does.
void accept(QFileDialog* dialog) {
    // accept is a protected slot of QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
}

// The name is the one Qt gives the edit inside its own dialog; the result is null when there is no
// such child.
QLineEdit* fileNameEdit(QFileDialog* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

} // namespace

// Escape and closing the window count as No. A box with only an OK button has one possible answer,
// so closing it gives Ok too.
TEST(QtDesktopMessageBox, OnlyTheYesButtonAnswersYes) {
    const struct {
        const char* name;
        MessageButtons buttons;
        std::function<void(QMessageBox*)> act;
        MessageAnswer expected;
    } cases[] = {
        {"Yes", MessageButtons::YesNo, [](QMessageBox* b) { clickButton(b, QMessageBox::Yes); },
         MessageAnswer::Yes},
        {"No", MessageButtons::YesNo, [](QMessageBox* b) { clickButton(b, QMessageBox::No); },
         MessageAnswer::No},
        {"Esc", MessageButtons::YesNo, [](QMessageBox* b) { press(b, Qt::Key_Escape); },
         MessageAnswer::No},
        {"closed", MessageButtons::YesNo, [](QMessageBox* b) { b->close(); }, MessageAnswer::No},
        {"OK", MessageButtons::Ok, [](QMessageBox* b) { clickButton(b, QMessageBox::Ok); },
         MessageAnswer::Ok},
        {"OK box closed", MessageButtons::Ok, [](QMessageBox* b) { b->close(); },
         MessageAnswer::Ok},
    };
    QtDesktop desktop;
    for (const auto& c : cases) {
        // The driver has to exist before messageBox blocks, and each case gets a new one with its
        // own action.
        ModalDriver<QMessageBox> driver(c.act);
        EXPECT_EQ(desktop.messageBox("问题", c.buttons, "标题"), c.expected) << c.name;
    }
}

TEST(QtDesktopMessageBox, ShowsPlainTextLinesAndTheWindowTitleWhenGivenNone) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("悦听小窗"));
    QtDesktop desktop(&window);
    QString text, title;
    // Starts at a value other than the expected one, so PlainText can only have come from the box.
    Qt::TextFormat format = Qt::AutoText;
    auto record = [&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        format = box->textFormat();
        box->accept();
    };

    ModalDriver<QMessageBox> untitled(record);
    // With automatic format detection the tags would turn into bold type; as plain text they stay
    // readable. The \r\n arrives as a single \n, and nullopt makes the box take the title of its
    // parent window.
    desktop.messageBox("添加<b>3</b>张图片！\r\n共有5张图片！", MessageButtons::Ok, std::nullopt);
    EXPECT_EQ(text, QStringLiteral("添加<b>3</b>张图片！\n共有5张图片！"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(title, QStringLiteral("悦听小窗"));

    ModalDriver<QMessageBox> titled(record);
    // The parent still has its own title here, so this shows that a given title wins over it.
    desktop.messageBox("x", MessageButtons::YesNo, "是否更换图片？");
    EXPECT_EQ(title, QStringLiteral("是否更换图片？"));
}

// A box of a short text is still as wide as its title, which the window manager would otherwise
// cut to "..." beside its frame buttons.
TEST(QtDesktopMessageBox, IsWideEnoughForItsTitle) {
    QtDesktop desktop;
    int width = 0;
    int titleWidth = 0;
    ModalDriver<QMessageBox> measure([&](QMessageBox* box) {
        // Measured in the callback, while the box is open and laid out.
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->accept();
    });
    // The text is a single letter and the title eight wide characters, so a box sized by its text
    // alone would be too narrow.
    desktop.messageBox("x", MessageButtons::Ok, "悦听小窗悦听小窗");
    EXPECT_GE(width, titleWidth + 100);
}

// Qt's own texts speak Chinese like the program, whatever the user's locale.
TEST(QtDesktopMessageBox, ItsButtonsSpeakChinese) {
    QtDesktop desktop;
    // Collects across both boxes: two texts from the first and one from the second, hence the
    // three expected below.
    QStringList texts;
    ModalDriver<QMessageBox> yesNo([&](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        box->reject();
    });
    desktop.messageBox("问题", MessageButtons::YesNo, "标题");
    ModalDriver<QMessageBox> ok([&](QMessageBox* box) {
        texts << box->buttons().front()->text();
        box->accept();
    });
    desktop.messageBox("消息", MessageButtons::Ok, "标题");
    // Has to stop the test when a text is missing, because the lines below index the list.
    ASSERT_EQ(texts.size(), 3);
    // Only the beginning is compared, since a translated button text may go on with a mnemonic
    // such as (&Y).
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("是"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("否"))) << texts[1].toStdString();
    EXPECT_EQ(texts[2], QStringLiteral("确定"));
}

class QtDesktopFileDialog : public testing::Test {
  protected:
    void SetUp() override {
        // The space and the semicolon are there to break any code that joins or splits file names
        // at these characters.
        for (const char* name : {"a.mp3", "b c.mp3", "d;e.mp3"})
            dir.write(name, "x");
    }
    QString folder() const { return QString::fromStdString(dir.path()); }
    testing_support::TempDir dir;
    QtDesktop desktop;
};

TEST_F(QtDesktopFileDialog, ReturnsTheChosenFilesAsFullPathsInTheirOrder) {
    QString title, startFolder;
    ModalDriver<QFileDialog> driver([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        startFolder = dialog->directory().absolutePath();
        ASSERT_NE(fileNameEdit(dialog), nullptr) << "not Qt's own dialog";
        // Several names are typed in quotes, which keeps the space and the semicolon inside a
        // name. The order differs from the alphabetical one, so a sorted result would fail.
        fileNameEdit(dialog)->setText(QStringLiteral("\"d;e.mp3\" \"a.mp3\" \"b c.mp3\""));
        accept(dialog);
    });
    const auto paths = desktop.openFilesDialog("请选择歌曲", dir.path());
    EXPECT_EQ(title, QStringLiteral("请选择歌曲"));
    EXPECT_EQ(startFolder, folder());
    EXPECT_EQ(paths, (std::vector<std::string>{dir.file("d;e.mp3"), dir.file("a.mp3"),
                                               dir.file("b c.mp3")}));
}

TEST_F(QtDesktopFileDialog, CancelledDialogsChooseNothing) {
    ModalDriver<QFileDialog> several([](QFileDialog* dialog) { press(dialog, Qt::Key_Escape); });
    // No choice is an empty list for several files but nullopt for a single one. Escape and
    // reject() have to lead to the same outcome.
    EXPECT_TRUE(desktop.openFilesDialog("请选择图片", dir.path()).empty());
    ModalDriver<QFileDialog> single([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(desktop.openFileDialog(dir.file("a.mp3")), std::nullopt);
}

TEST_F(QtDesktopFileDialog, AnInitialFileStartsInItsFolderWithItSelected) {
    QString startFolder, preselected;
    ModalDriver<QFileDialog> driver([&](QFileDialog* dialog) {
        startFolder = dialog->directory().absolutePath();
        preselected = fileNameEdit(dialog)->text();
        // Accepted without typing anything, so the path returned can only come from the file
        // selected at the start.
        accept(dialog);
    });
    EXPECT_EQ(desktop.openFileDialog(dir.file("b c.mp3")), dir.file("b c.mp3"));
    EXPECT_EQ(startFolder, folder());
    EXPECT_EQ(preselected, QStringLiteral("b c.mp3"));
}

TEST_F(QtDesktopFileDialog, AnInitialFolderNamingAFileStartsThere) {
    QString startFolder;
    ModalDriver<QFileDialog> driver([&](QFileDialog* dialog) {
        startFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    // The start folder argument names a file here; the dialog has to open in the folder that holds
    // it.
    desktop.openFilesDialog("请选择图片", dir.file("a.mp3"));
    EXPECT_EQ(startFolder, folder());
}

// Qt's dialog in Chinese, with room for a long file name in its name column.
TEST_F(QtDesktopFileDialog, SpeaksChineseAndShowsLongNamesWhole) {
    const QString longName = QStringLiteral("一首很长很长很长的歌的名字 - 歌手的名字也很长.mp3");
    // Written before the dialog opens, so that the long name is among the entries when the columns
    // get their widths.
    dir.write(longName.toStdString(), "x");
    QString fileNameLabel;
    int nameColumn = 0;
    int nameWidth = 0;
    ModalDriver<QFileDialog> driver([&](QFileDialog* dialog) {
        // If a widget is not found, its values stay empty or 0 and the checks below fail (0 is not
        // above 20) instead of a null pointer being used.
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel")))
            fileNameLabel = label->text();
        if (auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            nameColumn = view->header()->sectionSize(0);
            // Uses the view's own font, because a width in another font could not be compared with
            // the column.
            nameWidth = QFontMetrics(view->font()).horizontalAdvance(longName);
        }
        dialog->reject();
    });
    desktop.openFilesDialog("请选择歌曲", dir.path());
    EXPECT_TRUE(fileNameLabel.startsWith(QStringLiteral("文件名"))) << fileNameLabel.toStdString();
    EXPECT_GT(nameColumn, nameWidth + 20); // its icon too
}
