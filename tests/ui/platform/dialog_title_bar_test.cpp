// The program's modal dialogs offer only the close box: a minimised one would leave the
// window beneath blocked with nothing visible to answer. Their caption is shown whole.
#include "platform/dialog_frame.h"
#include "platform/project_name_dialog.h"
#include "platform/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

bool onlyCloseBox(Qt::WindowFlags f) {
    return f.testFlag(Qt::CustomizeWindowHint) && f.testFlag(Qt::WindowCloseButtonHint) &&
           !f.testFlag(Qt::WindowMinimizeButtonHint) && !f.testFlag(Qt::WindowMaximizeButtonHint);
}

TEST(DialogTitleBar, TheProjectNameDialogOffersTheCloseBoxOnly) {
    ProjectNameDialog dialog("My Project");
    EXPECT_TRUE(onlyCloseBox(dialog.windowFlags()));
}

TEST(DialogTitleBar, MessageBoxesOfferTheCloseBoxOnly) {
    QtPrompts prompts(nullptr);
    bool seen = false;
    Qt::WindowFlags flags;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            flags = box->windowFlags();
            box->button(QMessageBox::Yes)->click();
        }
    });
    EXPECT_TRUE(prompts.askYesNo("Save your data?", "Save Data", MessageIcon::Question));
    ASSERT_TRUE(seen);
    EXPECT_TRUE(onlyCloseBox(flags));
}

// A dialog whose controls need less room than its caption opens wide enough for the caption,
// and widens when its caption grows; a shorter caption leaves the width the user sees.
TEST(DialogTitleBar, TheDialogIsWideEnoughForItsWholeCaption) {
    QDialog dialog;
    (new QVBoxLayout(&dialog))->addWidget(new QLabel("OK?"));
    dialog.setWindowTitle("Choose the Folder for the Game Data Files");
    useDialogTitleBar(dialog);
    ASSERT_LT(dialog.sizeHint().width(), titleBarWidth(dialog)); // the caption is what matters
    dialog.show();
    EXPECT_GE(dialog.width(), titleBarWidth(dialog));
    EXPECT_EQ(dialog.minimumWidth(), titleBarWidth(dialog));

    dialog.setWindowTitle(dialog.windowTitle() + " and the Sounds Beside Them");
    QApplication::processEvents();
    EXPECT_GE(dialog.width(), titleBarWidth(dialog));
    const int wide = dialog.width();
    dialog.setWindowTitle("Short");
    QApplication::processEvents();
    EXPECT_EQ(dialog.width(), wide);
}

} // namespace
