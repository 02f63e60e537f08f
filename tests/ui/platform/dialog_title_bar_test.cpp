// The program's modal dialogs offer only the close box: a minimised one would leave the
// window beneath blocked with nothing visible to answer.
#include "platform/project_name_dialog.h"
#include "platform/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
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

} // namespace
