/*
 * Checks how file patterns become Qt filters, and how the name dialog, the progress window and the
 * QtPrompts calls behave towards the user. The two windows are built directly and inspected
 * through child widgets found by object name. A QtPrompts question blocks in a modal event loop
 * until it is answered, so its answer is queued first with a zero timer, which fires inside that
 * loop, notes what the dialog shows and closes it. The order is therefore to queue the answer,
 * make the call, then compare; a call with no answer queued would wait for ever.
 */
#include "platform/file_filter.h"
#include "platform/progress_window.h"
#include "platform/project_name_dialog.h"
#include "platform/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

TEST(FileFilter, TurnsDescriptionPatternPairsIntoQtFilters) {
    struct Case {
        const char* pairs;
        const char* filters;
        const char* suffix;
    };
    // The input alternates description and pattern. "Images|*.bmp;*.png|All Files|*.*" holds two
    // pairs, joined by ";;", with the semicolon between patterns turned into a space. A
    // description that already ends in its pattern, as "Data Files(*.dvb)" does, does not get it
    // twice. The suffix comes from the first pattern, so here it is "bmp", and a bare "*" gives
    // none.
    const Case cases[] = {
        {"Data Files(*.dvb)|*.dvb", "Data Files(*.dvb)", "dvb"},
        {"Game Data Files(*.dat)|*.dat", "Game Data Files(*.dat)", "dat"},
        {"Images|*.bmp;*.png|All Files|*.*", "Images (*.bmp *.png);;All Files (*.*)", "bmp"},
        {"Anything|*", "Anything (*)", ""},
    };
    for (const Case& c : cases) {
        const QtFileFilter f = toQtFileFilter(c.pairs);
        EXPECT_EQ(f.filters, c.filters) << c.pairs;
        EXPECT_EQ(f.defaultSuffix, c.suffix) << c.pairs;
    }
}

TEST(ProjectNameDialog, OkIsEnabledExactlyWhileTheBoxHoldsText) {
    ProjectNameDialog dialog("My Project");
    dialog.show();
    EXPECT_EQ(dialog.objectName(), "frmDataProjName");
    EXPECT_EQ(dialog.windowTitle(), "Data Project Name");
    auto* box = dialog.findChild<QLineEdit*>("txtDataProjName");
    auto* ok = dialog.findChild<QPushButton*>("cmdDataProjNameOK");
    auto* cancel = dialog.findChild<QPushButton*>("cmdDataProjNameCancel");
    // The widgets are looked up by name and findChild gives null when there is none, so the test
    // stops here rather than use a null pointer.
    ASSERT_TRUE(box && ok && cancel);
    EXPECT_EQ(box->text(), "My Project");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_TRUE(ok->isEnabled());

    box->clear();
    EXPECT_FALSE(ok->isEnabled());
    // Typed as key events, the way a user would, with one character that is kept and one that is
    // refused.
    QTest::keyClicks(box, "G\"");
    EXPECT_EQ(box->text(), "G");        // the quote cannot be stored in the project file
    EXPECT_TRUE(QToolTip::isVisible()); // and the box says so
    EXPECT_NE(QToolTip::text().indexOf("double quote"), -1) << QToolTip::text().toStdString();
    EXPECT_TRUE(ok->isEnabled());

    ok->click();
    EXPECT_EQ(dialog.acceptedName(), std::optional<std::string>("G"));
}

TEST(ProjectNameDialog, GrowsWiderWithItsBoxAndNeverShrinksBelowItsLayout) {
    ProjectNameDialog dialog("My Project");
    dialog.show();
    QApplication::processEvents();
    auto* box = dialog.findChild<QLineEdit*>("txtDataProjName");
    // Read only after the events are processed, when the layout has given the dialog and its box
    // their sizes. This size serves as both the starting point and the expected minimum.
    const QSize laidOut = dialog.size();
    const int boxWidth = box->width();
    dialog.resize(laidOut + QSize(200, 0));
    QApplication::processEvents();
    // The box takes the whole 200 pixels, so no other part of the row grows with the dialog.
    EXPECT_EQ(box->width(), boxWidth + 200);
    dialog.resize(laidOut - QSize(50, 0));
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), laidOut);
}

TEST(ProjectNameDialog, CancelAndEscapeGiveNoName) {
    ProjectNameDialog dialog("My Project");
    dialog.show();
    dialog.findChild<QPushButton*>("cmdDataProjNameCancel")->click();
    EXPECT_EQ(dialog.acceptedName(), std::nullopt);

    ProjectNameDialog escaped("My Project");
    escaped.show();
    // The key goes to the box, which has the focus in real use; a line edit leaves Escape
    // unhandled, and it travels up to the dialog, which rejects.
    QTest::keyClick(escaped.findChild<QLineEdit*>("txtDataProjName"), Qt::Key_Escape);
    EXPECT_EQ(escaped.result(), QDialog::Rejected);
    EXPECT_EQ(escaped.acceptedName(), std::nullopt);
}

TEST(ProgressWindow, ShowsCaptionLabelAndKeepsTheCommandsNumbers) {
    ProgressWindow w("Loading Data...");
    EXPECT_EQ(w.objectName(), "frmProgress");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.windowTitle(), "Loading Data...");
    auto* label = w.findChild<QLabel*>("lblProgress");
    auto* bar = w.findChild<QProgressBar*>("prbProgress");
    ASSERT_TRUE(label && bar);
    EXPECT_EQ(w.value(), 0);

    // The bar and the label are brought up to date by the first change after the window's
    // repaint interval.
    const auto pastTheInterval = [] { QTest::qWait(ProgressWindow::RepaintIntervalMs + 10); };
    w.setMaximum(5);
    w.step();
    pastTheInterval();
    // This call is the change that comes after the interval, so it also brings the bar up to date
    // with the maximum of 5 and the one step made before the wait.
    w.setLabel("Loading Button Data...");
    EXPECT_EQ(label->text(), "Loading Button Data...");
    EXPECT_EQ(bar->maximum(), 5);
    EXPECT_EQ(bar->value(), 1);

    // Beyond the maximum the bar stays full and the number is still what was set.
    w.setValue(7);
    pastTheInterval();
    w.setLabel("Loading Log Data...");
    // The window's own value and the bar's part ways here: 7 was set with a maximum of 5.
    // QProgressBar ignores a value outside its range, so passing 7 straight on would leave the bar
    // at 1 instead of full.
    EXPECT_EQ(w.value(), 7);
    EXPECT_EQ(bar->value(), 5);
}

TEST(ProgressWindow, RepaintsFarLessOftenThanItIsStepped) {
    ProgressWindow w("Saving Data...");
    w.setMaximum(100000);
    const int before = w.repaints();
    for (int i = 0; i < 100000; ++i)
        w.step();
    // Fewer than one repaint for every hundred steps, while the count itself loses none of them.
    EXPECT_LT(w.repaints() - before, 1000);
    EXPECT_EQ(w.value(), 100000);
}

// Counts the paints of a widget.
class Paints final : public QObject {
public:
    // The filter sees the widget's events before the widget does. An object of this class made
    // after the widget in the same scope is destroyed first, and its destruction removes the
    // filter.
    explicit Paints(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        // The base class answers false, so the paint event still reaches the widget and counting
        // does not change what is drawn.
        return QObject::eventFilter(watched, event);
    }
};

// A command sets its label a dozen times in a few milliseconds (Save, Generate Data): each
// change waits for the next repaint like a step does, and the bar is not drawn again for it.
TEST(ProgressWindow, LabelChangesWaitForTheNextRepaintToo) {
    ProgressWindow w("Saving Data...");
    w.setMaximum(11);
    auto* bar = w.findChild<QProgressBar*>("prbProgress");
    ASSERT_NE(bar, nullptr);
    Paints paints(bar);
    // Opening the window may already have caused repaints, so only the difference from here on is
    // judged.
    const int before = w.repaints();
    for (int i = 0; i < 11; ++i) {
        w.setLabel("Saving part " + std::to_string(i) + "...");
        w.step();
    }
    // The loop makes 22 changes, a label and a step in each of 11 rounds. The limit is two rather
    // than zero because the interval may run out during the loop.
    EXPECT_LE(w.repaints() - before, 2);
    EXPECT_LE(paints.count, 2);
    // Checked straight after the loop with no wait: holding back repaints must not lose the last
    // text.
    EXPECT_EQ(w.findChild<QLabel*>("lblProgress")->text(), "Saving part 10...");
}

// Answers the next message box with the given button after checking what it shows.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QStringList captions; // of Yes, No and Cancel, where the box has them
};

// Call this before the call that opens the box. The timer fires after this function has returned,
// so the button is captured by value, while `seen` is a reference and must outlive the box.
void answerNextBox(SeenBox& seen, QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The whole struct is replaced, with empty captions, so nothing stays from an earlier box
        // when the caller uses the same one again.
        seen = {box->windowTitle(),
                box->text(),
                box->icon(),
                static_cast<int>(box->standardButtons()),
                {}};
        // Asked for in a fixed order, so the captions can be compared whatever order the desktop
        // style lays the buttons out in. A button the box lacks comes back null and is skipped.
        for (const auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
            if (const QAbstractButton* b = box->button(which))
                seen.captions << b->text();
        }
        // The click ends the modal loop and lets the blocked prompt return. The box must offer
        // this button, since the pointer is used unchecked.
        box->button(answer)->click();
    });
}

TEST(QtPrompts, MessageBoxesCarryTheTextTitleIconAndButtons) {
    QtPrompts prompts;
    SeenBox seen;
    answerNextBox(seen, QMessageBox::Yes);
    EXPECT_TRUE(prompts.askYesNo("Save your data? Any unsaved data will be lost!", "Save Data",
                                 MessageIcon::Question));
    EXPECT_EQ(seen.title, "Save Data");
    EXPECT_EQ(seen.text, "Save your data? Any unsaved data will be lost!");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);

    answerNextBox(seen, QMessageBox::No);
    // The same call with the other button, which shows that the result follows the click.
    EXPECT_FALSE(prompts.askYesNo("Continue?", "Warning!", MessageIcon::Question));

    const std::pair<QMessageBox::StandardButton, Answer> answers[] = {
        {QMessageBox::Yes, Answer::Yes},
        {QMessageBox::No, Answer::No},
        {QMessageBox::Cancel, Answer::Cancel},
    };
    for (const auto& [button, answer] : answers) {
        answerNextBox(seen, button);
        EXPECT_EQ(prompts.askYesNoCancel("Save your data? Any unsaved data will be lost!",
                                         "Save Data", MessageIcon::Question),
                  answer);
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
    // Buttons that say what they do answer as Yes, No and Cancel.
    for (const auto& [button, answer] : answers) {
        answerNextBox(seen, button);
        EXPECT_EQ(prompts.askChoice("Recover them now?", "Recover Unsaved Work",
                                    MessageIcon::Question, {"&Recover", "&Discard", "&Later"}),
                  answer);
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The captions keep their "&", which marks the shortcut letter, and their order ties the
        // first to Yes, the second to No and the third to Cancel.
        EXPECT_EQ(seen.captions, (QStringList{"&Recover", "&Discard", "&Later"}));
    }
    // Escape (or the close box) is Cancel, never a silent No.
    QTimer::singleShot(0,
                       [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_EQ(prompts.askYesNoCancel("Quit?", "Save Data", MessageIcon::Question), Answer::Cancel);

    // Question is covered by the calls above; these are the other three icons.
    const std::pair<MessageIcon, QMessageBox::Icon> icons[] = {
        {MessageIcon::Exclamation, QMessageBox::Warning},
        {MessageIcon::Critical, QMessageBox::Critical},
        {MessageIcon::None, QMessageBox::NoIcon},
    };
    for (const auto& [ours, qt] : icons) {
        answerNextBox(seen, QMessageBox::Ok);
        prompts.showMessage("Could not load data - file empty!", "Load Error", ours);
        EXPECT_EQ(seen.icon, qt);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok);
        EXPECT_EQ(seen.title, "Load Error");
    }
}

TEST(QtPrompts, TheColourDialogOpensWithTheCurrentColourAndReturnsTheChosenOne) {
    QtPrompts prompts;
    QColor opened;
    QString title;
    const auto answer = [&](std::optional<QColor> chosen) {
        // The chosen colour is copied because the parameter is gone when the timer fires; `opened`
        // and `title` belong to the test and live until its end.
        QTimer::singleShot(0, [&, chosen] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = dialog->currentColor();
            title = dialog->windowTitle();
            if (!chosen) {
                dialog->reject();
                return;
            }
            dialog->setCurrentColor(*chosen);
            dialog->accept();
        });
    };
    answer(QColor(1, 2, 3));
    // The starting colour and the chosen one differ, so returning 250, 128, 0 unchanged would fail
    // here, and so would opening with anything else on the next line.
    EXPECT_EQ(prompts.chooseColour({"Foreground colour", {250, 128, 0}}), (RgbColour{1, 2, 3}));
    EXPECT_EQ(opened, QColor(250, 128, 0));
    EXPECT_EQ(title, "Foreground colour");
    answer(std::nullopt);
    EXPECT_EQ(prompts.chooseColour({"Foreground colour", {4, 5, 6}}), std::nullopt);
    EXPECT_EQ(opened, QColor(4, 5, 6));
}

TEST(QtPrompts, TheNameDialogReturnsTheTypedNameOrNothing) {
    QtPrompts prompts;
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* box = dialog->findChild<QLineEdit*>("txtDataProjName");
        // Replaces the offered "My Project", so the result can only come from the box.
        box->setText("Quest");
        dialog->findChild<QPushButton*>("cmdDataProjNameOK")->click();
    });
    EXPECT_EQ(prompts.askProjectName("My Project"), std::optional<std::string>("Quest"));

    QTimer::singleShot(0, [] {
        QApplication::activeModalWidget()
            ->findChild<QPushButton*>("cmdDataProjNameCancel")
            ->click();
    });
    EXPECT_EQ(prompts.askProjectName("My Project"), std::nullopt);
}

TEST(QtPrompts, TheProgressWindowClosesWhenTheCommandDropsIt) {
    QtPrompts prompts;
    {
        // The returned object owns the window: leaving the inner scope destroys it, and the window
        // must go at that moment, or it would keep blocking input to the rest of the program.
        auto progress = prompts.openProgress("Generating Data...");
        EXPECT_NE(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
