// File dialogs and the folder chooser open where the user's work is: in the folder the
// command names (the project's), else where the last choice was made, else the home folder;
// never wherever the editor was started.
#include "platform/qt_prompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

// What a file dialog or the folder chooser showed.
struct Shown {
    QString folder;
    QString title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool dirsOnly = false;
};

// Answers the next file dialog: notes its folder, then picks the file or cancels.
void answerNextDialog(QString& folderShown, const QString& pick, Shown* shown = nullptr) {
    QTimer::singleShot(0, [&folderShown, pick, shown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        folderShown = dialog->directory().absolutePath();
        if (shown)
            *shown = {folderShown, dialog->windowTitle(), dialog->fileMode(),
                      dialog->testOption(QFileDialog::ShowDirsOnly)};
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
    const FileChoice project{"Data Files(*.dvb)|*.dvb", "My Project.dvb", {}};

    QString shown;
    answerNextDialog(shown, folder + "/My Project.dvb");
    const auto saved = prompts.chooseSaveFile(project);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (folder + "/My Project.dvb").toStdString());

    answerNextDialog(shown, {});
    EXPECT_FALSE(prompts.chooseFolder({"Choose the Folder for the Game Data Files", ""}));
    EXPECT_EQ(shown, folder);

    // A cancelled dialog changes nothing: the next one opens in the same folder.
    answerNextDialog(shown, {});
    EXPECT_FALSE(prompts.chooseOpenFile(project));
    EXPECT_EQ(shown, folder);
}

TEST(FileDialogFolder, ADialogOpensInTheFolderItIsGivenElseAtHome) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = QDir(dir.path()).absolutePath();
    QtPrompts prompts(nullptr);

    QString shown;
    answerNextDialog(shown, {});
    prompts.chooseOpenFile({"Data Files(*.dvb)|*.dvb", "", {}});
    EXPECT_EQ(shown, QDir::homePath()); // nothing chosen yet

    answerNextDialog(shown, {});
    prompts.chooseSaveFile({"Data Files(*.dvb)|*.dvb", "x.dvb", (project + "/").toStdString()});
    EXPECT_EQ(shown, project);

    // A folder that is gone is passed over.
    answerNextDialog(shown, {});
    prompts.chooseOpenFile({"Data Files(*.dvb)|*.dvb", "", (project + "/gone/").toStdString()});
    EXPECT_EQ(shown, QDir::homePath());
}

// The file dialog is kept from one command to the next: each use starts as its command asks,
// with nothing left of the last one.
TEST(FileDialogFolder, ADialogUsedAgainKeepsNothingOfItsLastUse) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = QDir(dir.path()).absolutePath();
    QFile existing(folder + "/game.dvb");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QtPrompts prompts(nullptr);
    const std::string start = (folder + "/").toStdString();

    struct Seen {
        QFileDialog::AcceptMode accept = QFileDialog::AcceptSave;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        std::string name; // what the name box offered
    };
    const auto answer = [](Seen& seen, const QString& typed) {
        QTimer::singleShot(0, [&seen, typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            seen = {dialog->acceptMode(), dialog->fileMode(), name->text().toStdString()};
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            name->setText(typed); // as the user types it
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };

    Seen seen;
    answer(seen, {});
    EXPECT_FALSE(prompts.chooseSaveFile({"Data Files(*.dvb)|*.dvb", "My Project.dvb", start}));
    EXPECT_EQ(seen.accept, QFileDialog::AcceptSave);
    EXPECT_EQ(seen.name, "My Project.dvb");

    answer(seen, folder + "/game.dvb");
    EXPECT_EQ(prompts.chooseOpenFile({"Data Files(*.dvb)|*.dvb", "", start}),
              (folder + "/game.dvb").toStdString());
    EXPECT_EQ(seen.accept, QFileDialog::AcceptOpen);
    EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
    EXPECT_EQ(seen.name, ""); // not the name the Save As offered

    answer(seen, {});
    EXPECT_TRUE(prompts.chooseOpenFiles({"Data Files(*.dvb)|*.dvb", "", start}).empty());
    EXPECT_EQ(seen.mode, QFileDialog::ExistingFiles);
    EXPECT_EQ(seen.name, ""); // not the file chosen last
}

TEST(FolderChooser, ShowsOnlyFoldersUnderItsTitleAndReturnsTheChosenOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("game/data"));
    const QString game = QDir(dir.path()).absoluteFilePath("game");
    QtPrompts prompts(nullptr);

    QString folder;
    Shown shown;
    answerNextDialog(folder, game + "/data", &shown);
    const auto chosen =
        prompts.chooseFolder({"Choose the Folder for the Game Data Files", game.toStdString()});
    EXPECT_EQ(shown.folder, game);
    EXPECT_EQ(shown.title, "Choose the Folder for the Game Data Files");
    EXPECT_EQ(shown.mode, QFileDialog::Directory);
    EXPECT_TRUE(shown.dirsOnly);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (game + "/data").toStdString());

    answerNextDialog(folder, {});
    EXPECT_EQ(prompts.chooseFolder({"Choose the Folder for the Game Data Files", ""}),
              std::nullopt);
    EXPECT_EQ(folder, game + "/data"); // where the last choice was made
}

} // namespace
