// Tools > Check Project: the findings of the core's check in a list, and each one leading to
// its tab and object in the main window without opening anything.
#include "model/scripted_prompts.h"
#include "support/check_fixtures.h"
#include "ui/main/check_window.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

class CheckWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        testsupport::writeBytes(dir.file("planted.dvb"), testsupport::checkFixture("planted", dir));
    }

    template <class T = QWidget> T* find(const QString& name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QListWidget* objects(int tab) {
        return find<QListWidget>(QStringLiteral("lstObjects(%1)").arg(tab));
    }

    // Opens the planted project and checks it; the findings' list.
    QListWidget* checkPlanted() {
        window.openProjectFile(dir.file("planted.dvb"));
        find<QAction>("mnuCheckProject")->trigger();
        auto* check = find<QDialog>("frmCheck");
        EXPECT_TRUE(check->isVisible());
        return check->findChild<QListWidget*>("lstCheckFindings");
    }

    // The row of the finding that reads line.
    static int rowOf(QListWidget* findings, const QString& line) {
        const auto items = findings->findItems(line, Qt::MatchExactly);
        EXPECT_EQ(items.size(), 1) << line.toStdString();
        return items.isEmpty() ? -1 : findings->row(items.front());
    }

    testsupport::TempFolder dir;
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(CheckWindowTest, ListsTheCoresFindingsOnceAProjectIsOpen) {
    auto* item = find<QAction>("mnuCheckProject");
    EXPECT_EQ(item->text(), "&Check Project");
    EXPECT_FALSE(item->isEnabled()); // nothing to check before New or Open

    QListWidget* findings = checkPlanted();
    ASSERT_NE(findings, nullptr);
    EXPECT_TRUE(item->isEnabled());
    // The core's findings, each told by the window, frame and label the user sees.
    std::string shown;
    for (int i = 0; i < findings->count(); ++i)
        shown += findings->item(i)->text().toStdString() + "\n";
    EXPECT_EQ(shown, testsupport::fixtureBytes("check/planted_window.txt"));
    EXPECT_EQ(findings->accessibleName(), "Findings");
    EXPECT_EQ(find<QLabel>("lblCheckSummary")->text(), "27 findings.");
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(CheckWindowTest, AFindingSelectsItsTabAndObjectAndOpensNothingElse) {
    QListWidget* findings = checkPlanted();
    ASSERT_NE(findings, nullptr);
    const auto windowsBefore = QApplication::topLevelWidgets().size();

    // Enter on the second sound effect's finding.
    findings->setFocus();
    findings->setCurrentRow(
        rowOf(findings, "SFX Data \"click\" > SFX ID: entry 1 of the list has the same ID"));
    QTest::keyClick(findings, Qt::Key_Return);
    EXPECT_EQ(window.shownTab(), tabOf(Category::SFX));
    EXPECT_EQ(objects(tabOf(Category::SFX))->currentRow(), 1);

    // A double click on a scene layer's finding selects the scene.
    const int layer = rowOf(findings, "Scene Data \"title\" > Scene Layers > entry 2: no sprite "
                                      "has the ID \"villain\"");
    QListWidgetItem* item = findings->item(layer);
    findings->scrollToItem(item);
    const QPoint at = findings->visualItemRect(item).center();
    // The first click of a double click selects the finding, the second goes to it.
    QTest::mouseClick(findings->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(findings->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(window.shownTab(), tabOf(Category::Scenes));
    EXPECT_EQ(objects(tabOf(Category::Scenes))->currentRow(), 0);

    // The settings' findings show their tab.
    findings->setCurrentRow(rowOf(findings, "File Filters: is 1, but 2 file filters are ticked"));
    QTest::keyClick(findings, Qt::Key_Return);
    EXPECT_EQ(window.shownTab(), 11);

    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(CheckWindowTest, CheckAgainSeesTheProjectAsItIsNow) {
    QListWidget* findings = checkPlanted();
    ASSERT_NE(findings, nullptr);
    window.project().LogSettings.FileFilterCount = 2;
    find<QPushButton>("cmdCheckAgain")->click();
    EXPECT_EQ(findings->count(), 26);
    EXPECT_TRUE(findings->findItems("File Filters:", Qt::MatchStartsWith).isEmpty());
}

// A layer or a custom filter is told by its entry in the list the user sees, which counts
// only the slots in use.
TEST_F(CheckWindowTest, AnEntrysFindingNamesItsPlaceInTheList) {
    QListWidget* findings = checkPlanted();
    ASSERT_NE(findings, nullptr);
    Project& p = window.project();
    SceneRec* title = nullptr;
    for (SceneRec& scene : p.Scenes) {
        if (scene.ID == "title")
            title = &scene;
    }
    ASSERT_NE(title, nullptr);
    title->Layers[0].InUse = false;
    title->Layers[3].InUse = false;
    p.LogSettings.CustomFilter[3] = p.LogSettings.CustomFilter[0];
    p.LogSettings.CustomFilter[0].Name = "Plain";
    p.LogSettings.CustomFilter[0].InUse = false;
    find<QPushButton>("cmdCheckAgain")->click();
    QStringList shown;
    for (int i = 0; i < findings->count(); ++i) {
        const QString line = findings->item(i)->text();
        if (line.startsWith("Scene Data") || line.startsWith("Custom Filters"))
            shown << line.section(':', 0, 0);
    }
    EXPECT_EQ(shown.join('\n').toStdString(),
              "Scene Data \"title\" > Scene Layers > entry 1\n"
              "Scene Data \"title\" > Scene Layers > entry 4 > Type\n"
              "Custom Filters > entry 2");
}

TEST_F(CheckWindowTest, FollowsEditsByItselfAndKeepsTheSelectedFinding) {
    QListWidget* findings = checkPlanted();
    ASSERT_NE(findings, nullptr);
    const QString kept = "Image Data \"spaced\" > Image Path: \"gfx/my image.png\" holds a blank, "
                         "which ends it in the engine's files";
    findings->setCurrentRow(rowOf(findings, kept));

    // Removing the second sound effect of one ID is a change like any other: the window checks
    // again once the changes pause, and the finding selected before is still selected.
    window.showPlace(tabOf(Category::SFX), 1);
    window.removeObject();
    EXPECT_EQ(findings->count(), 27); // not at once
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return findings->count() == 26; }, CheckWindow::RefreshDelayMs * 10));
    ASSERT_NE(findings->currentItem(), nullptr);
    EXPECT_EQ(findings->currentItem()->text(), kept);

    // A mended finding gives its row to the one after it.
    const int row = findings->currentRow();
    for (ImageRec& image : window.project().Images) {
        if (image.ID == "spaced")
            image.Path = "gfx/ok.png";
    }
    find<QPushButton>("cmdCheckAgain")->click();
    EXPECT_EQ(findings->currentRow(), row);
}

} // namespace
