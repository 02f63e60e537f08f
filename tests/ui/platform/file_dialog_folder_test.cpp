// File dialogs open in the folder of the last file chosen, so that Save As, Open and Generate
// Data As start where the user's project is instead of wherever the editor was started.
#include "platform/qt_prompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

// Answers the next file dialog: notes its folder, then picks the file or cancels.
void answerNextDialog(QString& folderShown, const QString& pick) {
    QTimer::singleShot(0, [&folderShown, pick] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        folderShown = dialog->directory().absolutePath();
        if (pick.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(pick);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST(FileDialogFolder, TheNextDialogOpensWhereTheLastFileWasChosen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("game"));
    const QString folder = QDir(dir.path()).absoluteFilePath("game");
    QtPrompts prompts(nullptr);
    const FileChoice project{"Data Files(*.dvb)|*.dvb", "My Project.dvb"};

    QString shown;
    answerNextDialog(shown, folder + "/My Project.dvb");
    const auto saved = prompts.chooseSaveFile(project);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (folder + "/My Project.dvb").toStdString());

    answerNextDialog(shown, {});
    EXPECT_FALSE(prompts.chooseSaveFile({"Game Data Files(*.dat)|*.dat", "[no filename needed]"}));
    EXPECT_EQ(shown, folder);

    // A cancelled dialog changes nothing: the next one opens in the same folder.
    answerNextDialog(shown, {});
    EXPECT_FALSE(prompts.chooseOpenFile(project));
    EXPECT_EQ(shown, folder);
}

} // namespace
