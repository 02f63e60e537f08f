// Every application setting and filter set through the dialogs as a user would, from the
// main window's buttons: the statistics follow, and the project saved, reopened and generated
// gives app.cfg and log.cfg line by line as worked out by hand.
#include "settings_test_support.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace mirelle;
using namespace mirelle::test;
using mirelle::testsupport::readBytes;
using mirelle::testsupport::TempFolder;

namespace {

// Works the settings through a real MainWindow, with ScriptedPrompts answering its questions from
// queues filled beforehand. runDialog is the common path: it clicks a button on the page, acts
// inside the modal dialog that opens, and closes it. The tests then look at what the window does
// afterwards: the statistics labels, the undo steps, and the files written by saving and
// generating. Answers must be queued before the command that asks for them, and the page with the
// wanted button is selected first.
class SettingsThroughTheMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        // New asks for a project name, so the answer has to be waiting.
        prompts.names.push_back("Game");
        window.newProject();
    }

    // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void.
    template <class W = QWidget> W* find(const char* name) {
        auto* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Clicks the page's button and, once its dialog runs modal, lets `use` work in it and
    // closes it by Escape.
    void runDialog(const char* button, const char* expected,
                   const std::function<void(QDialog*)>& use) {
        bool ran = false;
        // Queued before the click because click() does not return until the modal dialog has
        // closed. The dialog's own event loop fires the timer, and the locals captured by
        // reference are still alive then.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves just this lambda, so ran stays false and is reported after
            // the click as well.
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), expected);
            use(dialog);
            ran = true;
            // The callback may have closed the dialog itself, in which case no key is sent.
            if (dialog->isVisible())
                QTest::keyClick(dialog, Qt::Key_Escape);
            if (dialog->isVisible()) // a failed step above must not leave the test blocked
                dialog->reject();
        });
        find<QPushButton>(button)->click();
        EXPECT_TRUE(ran) << button;
    }

    static void click(QDialog* d, const char* name) {
        QTest::mouseClick(control<QAbstractButton>(d, name), Qt::LeftButton);
    }
    static void type(QDialog* d, const char* name, const QString& text) {
        typeInto(control<QLineEdit>(d, name), text);
    }
    QString stat(const char* name) { return find<QLabel>(name)->text(); }

    // Declared before the window, which is constructed with it, so that it is also destroyed after
    // the window.
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(SettingsThroughTheMainWindow, ClosingAPropertyDialogShowsTheNewStatistics) {
    runDialog("cmdAppSoundProps", "frmAppSoundProps",
              [](QDialog* d) { type(d, "txtAppSoundMix", "44100"); });
    EXPECT_EQ(stat("lblAppStatsMixRate"), "Mixrate:  44100");
    runDialog("cmdAppWindowProps", "frmAppWindowProps", [](QDialog* d) {
        type(d, "txtAppWindowPropsCaption", "");
        click(d, "optAppScreentypeWindow");
    });
    // An emptied caption does not stay empty: it shows as the same default a new project has.
    EXPECT_EQ(stat("lblAppStatsCaption"), "Window Caption: CVN Application");
    EXPECT_EQ(stat("lblAppStatsScreenType"), "Screen Type: WINDOWED");
}

TEST_F(SettingsThroughTheMainWindow, EachOpeningOfADialogIsOneUndoableStep) {
    // Two boxes are changed in one opening. They form one step, so a single undo further down sets
    // both back to 0.
    runDialog("cmdAppSoundProps", "frmAppSoundProps", [](QDialog* d) {
        type(d, "txtAppSoundMix", "44100");
        type(d, "txtAppSoundChannels", "16");
    });
    window.selectTab(11);
    runDialog("cmdLogEditCustom", "frmLogCustom", [](QDialog* d) {
        type(d, "txtCustomFilterName", "Loading");
        click(d, "cmdCustomCreateFilter");
    });
    // An opening without a change must add no step, so the custom filters are still next to be
    // undone.
    runDialog("cmdLogEditType", "frmLogType", [](QDialog*) {}); // changes nothing
    auto* undo = find<QAction>("mnuUndo");
    // The ampersand that marks the menu's access key is taken out before comparing.
    EXPECT_EQ(undo->text().remove('&').toStdString(), "Undo Edit Custom Filters");
    undo->trigger();
    EXPECT_FALSE(window.project().LogSettings.CustomFilter[0].InUse);
    // Closing the dialog had counted the new filter; undo takes back the count together with the
    // slot.
    EXPECT_EQ(window.project().LogSettings.CustomFilterCount, 0);
    EXPECT_EQ(undo->text().remove('&').toStdString(), "Undo Edit Sound Properties");
    undo->trigger();
    EXPECT_EQ(window.project().AppSettings.SoundMix, 0);
    EXPECT_EQ(window.project().AppSettings.SoundChannels, 0);
    // Tab 11 was showing. Undoing the sound change brings back tab 1, where its statistics are.
    EXPECT_EQ(window.shownTab(), 1);
    EXPECT_EQ(stat("lblAppStatsMixRate"), "Mixrate:  0");
}

TEST_F(SettingsThroughTheMainWindow, SetSavedReopenedAndGenerated) {
    TempFolder root;
    std::filesystem::create_directories(root.path() / "data");
    // The data folder lies inside this root, which is why app.cfg below begins with the relative
    // data/ and not a full path.
    typeInto(find<QLineEdit>("txtAppRootFolder"), QString::fromStdString(root.path().string()));

    runDialog("cmdAppWindowProps", "frmAppWindowProps", [](QDialog* d) {
        type(d, "txtAppWindowPropsCaption", "My Game");
        // Chosen before the icon is typed, because the icon box is disabled while the screen type
        // is fullscreen.
        click(d, "optAppScreentypeWindow");
        type(d, "txtAppWindowPropsIcon", "game.ico");
        type(d, "txtAppScreenPropsWidth", "640");
        type(d, "txtAppScreenPropsHeight", "480");
        type(d, "txtAppScreenPropsBPP", "16");
        type(d, "txtAppScreenFPS", "60");
    });
    runDialog("cmdAppSoundProps", "frmAppSoundProps", [](QDialog* d) {
        type(d, "txtAppSoundMix", "44100");
        type(d, "txtAppSoundChannels", "16");
    });
    runDialog("cmdAppSplashProps", "frmAppSplashProps", [](QDialog* d) {
        // Ticked first, since the other splash boxes are disabled until then.
        click(d, "chkAppSplash");
        type(d, "txtAppSplashTimer", "3000");
        type(d, "txtAppSplashScreenWidth", "320");
        type(d, "txtAppSplashScreenHeight", "200");
        type(d, "txtAppSplashScreenBPP", "32");
        type(d, "txtAppSplashImagePropsPath", "splash.png");
        type(d, "txtAppSplashImagePropsRed", "255");
        type(d, "txtAppSplashImagePropsGreen", "0");
        // Above the range of a colour value on purpose: 300 comes out as 255 in app.cfg.
        type(d, "txtAppSplashImagePropsBlue", "300");
    });
    runDialog("cmdAppLogProps", "frmAppLogProps", [](QDialog* d) {
        click(d, "chkAppLog");
        type(d, "txtAppLogPath", "errors.txt");
    });
    window.selectTab(11);
    runDialog("cmdLogEditType", "frmLogType", [](QDialog* d) {
        click(d, "chkLogFilter(6)");
        click(d, "chkLogFilter(0)");
    });
    runDialog("cmdLogEditFile", "frmLogFile", [](QDialog* d) {
        click(d, "chkFileFilter(0)");
        click(d, "chkFileFilter(10)");
    });
    runDialog("cmdLogEditCustom", "frmLogCustom", [](QDialog* d) {
        // The three names take slots 0, 1 and 2. Removing row 0 frees slot 0 and Late moves into
        // it, so the order after reopening is Late, Level 2 load, X.
        for (const char* name : {"Loading", "Level 2 load", "X"}) {
            type(d, "txtCustomFilterName", name);
            click(d, "cmdCustomCreateFilter");
        }
        auto* list = control<QListWidget>(d, "lstCustomFilter");
        list->setCurrentRow(0);
        click(d, "cmdCustomRemove");
        type(d, "txtCustomFilterName", "Late");
        click(d, "cmdCustomCreateFilter");
    });

    const std::string file = root.file("game.dvb");
    // Answers the file question of saveAs().
    prompts.files.push_back(file);
    window.saveAs();
    prompts.yesNoCancel.push_back(Answer::No); // saved already
    prompts.names.push_back("Other");
    window.newProject(); // the project's own values are gone from memory
    // Proves that the old values have been replaced, so that what the dialogs show later can only
    // have come from the file.
    ASSERT_EQ(window.project().AppSettings.WindowPropsCaption, "CVN Application");
    window.openProjectFile(file);

    // Reopened, the dialogs show what was set.
    runDialog("cmdAppWindowProps", "frmAppWindowProps", [](QDialog* d) {
        EXPECT_EQ(control<QLineEdit>(d, "txtAppWindowPropsCaption")->text(), "My Game");
        EXPECT_TRUE(control<QAbstractButton>(d, "optAppScreentypeWindow")->isChecked());
        EXPECT_TRUE(control<QLineEdit>(d, "txtAppWindowPropsIcon")->isEnabled());
    });
    window.selectTab(11);
    runDialog("cmdLogEditCustom", "frmLogCustom", [](QDialog* d) {
        auto* list = control<QListWidget>(d, "lstCustomFilter");
        // Ends the callback on a wrong count, because item() returns null for a row that does not
        // exist.
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->text(), "Late");
        EXPECT_EQ(list->item(1)->text(), "Level 2 load");
        EXPECT_EQ(list->item(2)->text(), "X");
    });
    runDialog("cmdLogEditFile", "frmLogFile", [](QDialog* d) {
        EXPECT_TRUE(control<QAbstractButton>(d, "chkFileFilter(10)")->isChecked());
        // The neighbouring box must be clear, which would catch ticks stored or loaded one index
        // off.
        EXPECT_FALSE(control<QAbstractButton>(d, "chkFileFilter(9)")->isChecked());
    });

    // Answers the folder question of generateDataAs().
    prompts.folders.push_back((root.path() / "data").string());
    window.generateDataAs();

    // In the first line, 2 is the windowed screen type, 60 the frame rate and the final 1 the
    // ticked splash. The second line holds the splash values, with the timer 3000 after the image
    // path.
    EXPECT_EQ(readBytes((root.path() / "data" / "app.cfg").string()),
              "data/* My Game* game.ico*  640  480  16  2  60  1\r\n"
              " 320  200  32 splash.png  3000  255  0  255\r\n"
              " 44100  16  0  1 errors.txt*\r\n");
    // Two types are ticked, hence 2. The 5 adds the two file filters, boxes 0 and 10, to the three
    // custom filters, and the names follow in that order.
    EXPECT_EQ(readBytes((root.path() / "data" / "log.cfg").string()), " 2\r\n"
                                                                      "Application: *\r\n"
                                                                      "!DEBUG!: *\r\n"
                                                                      " 5\r\n"
                                                                      "CVNApplication.cpp*\r\n"
                                                                      "CVNVideo.cpp*\r\n"
                                                                      "Late*\r\n"
                                                                      "Level 2 load*\r\n"
                                                                      "X*\r\n");
}

} // namespace
