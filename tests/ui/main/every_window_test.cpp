// Every window as a screen reader and a keyboard user meet it: each control that takes the
// focus has a name of its own (a picker its caption, never its value), and Tab in each editor
// and dialog visits the controls in the order the eye reads the laid-out window.
#include "platform/dialog_frame.h"
#include "platform/project_name_dialog.h"
#include "platform/scripted_desktop.h"
#include "ui/editors/animation_editor.h"
#include "ui/kit/control_names.h"
#include "ui/main/about_window.h"
#include "ui/main/commands_dialog.h"
#include "ui/main/help_key.h"
#include "ui/main/main_window.h"
#include "ui/main/online_help.h"
#include "ui/settings/settings_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QTabBar>

using namespace mirelle;
using namespace mirelle::test;

namespace {

bool takesFocus(const QWidget* w, const QWidget* window) {
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisibleTo(window))
        return false;
    // The text box of a picker is read and reached with its picker.
    return !qobject_cast<const QComboBox*>(w->parentWidget()) || !qobject_cast<const QLineEdit*>(w);
}

// A project where every picker has candidates and some hold a value, every settings dialog
// has its dependent parts enabled and a sprite has an animation.
struct Scene {
    Scene() {
        p = newProjectForTest();
        p.AppSettings.Splash = 1;
        p.AppSettings.Log = 1;
        p.AppSettings.ScreenType = 2;
        boundImage(p, "backdrop");
        for (Category c : {Category::Cursors, Category::Texts, Category::Fonts, Category::SFX,
                           Category::Music, Category::Sprites, Category::Scenes})
            openedObject(p, c, "one");
        const int button = openedObject(p, Category::Buttons, "start");
        p.Buttons[button].Template = "backdrop";
        sprite = p.list(Category::Sprites).front().slot;
        p.Sprites[sprite].Animations[0].InUse = true;
        p.Sprites[sprite].Animations[0].IsNew = true;
    }

    // Each editor and dialog, shown.
    std::vector<std::unique_ptr<QDialog>> dialogs() {
        std::vector<std::unique_ptr<QDialog>> all;
        for (Category c : AllCategories)
            all.push_back(openEditor(p, c, p.list(c).front().slot));
        p.EditIndex = static_cast<Int16>(sprite);
        p.EditAnimIndex = 0;
        all.push_back(std::make_unique<AnimationEditor>(p, prompts, nullptr));
        for (SettingsDialog d :
             {SettingsDialog::WindowProps, SettingsDialog::SoundProps, SettingsDialog::SplashProps,
              SettingsDialog::LogProps, SettingsDialog::LogTypes, SettingsDialog::LogFiles,
              SettingsDialog::LogCustom})
            all.push_back(openSettings(d, p));
        all.push_back(std::make_unique<AboutWindow>(desktop, prompts, nullptr));
        all.push_back(std::make_unique<CommandsDialog>(std::vector{exampleCommand()}));
        for (auto& d : all)
            d->show();
        return all;
    }

    Project p;
    int sprite = 0;
    ScriptedPrompts prompts;
    ScriptedDesktop desktop;
};

void expectNamesOfTheirOwn(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    QMap<QString, QString> owner; // spoken name -> the control's object name
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!takesFocus(w, window))
            continue;
        const QString name = spokenName(w);
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString() << " has no name";
        if (owner.contains(name))
            ADD_FAILURE() << w->objectName().toStdString() << " and " << owner[name].toStdString()
                          << " are both read as \"" << name.toStdString() << "\"";
        owner[name] = w->objectName();
        if (auto* picker = qobject_cast<QComboBox*>(w)) {
            if (!picker->currentText().isEmpty()) {
                EXPECT_NE(name, picker->currentText()) << w->objectName().toStdString();
            }
            if (picker->lineEdit()) {
                EXPECT_EQ(spokenName(picker->lineEdit()), name) << w->objectName().toStdString();
            }
        }
    }
}

TEST(EveryWindow, EachControlHasANameOfItsOwn) {
    Scene scene;
    for (auto& dialog : scene.dialogs())
        expectNamesOfTheirOwn(dialog.get());

    ScriptedPrompts prompts;
    prompts.names.push_back("Game");
    MainWindow main(prompts);
    main.show();
    main.newProject();
    for (int tab = 1; tab <= 11; ++tab) {
        main.selectTab(tab);
        expectNamesOfTheirOwn(&main);
    }
    main.checkProject();
    expectNamesOfTheirOwn(main.findChild<QDialog*>("frmCheck"));
}

TEST(EveryWindow, APickerIsReadByItsCaptionNotItsValue) {
    Scene scene;
    auto dialogs = scene.dialogs();
    auto* button = dialogs[static_cast<int>(Category::Buttons) - 2].get();
    auto* text = dialogs[static_cast<int>(Category::Texts) - 2].get();
    for (auto [window, name, spoken] :
         {std::tuple{button, "cmbButtonTemplate", "Button Template"},
          std::tuple{text, "cmbTextFontID", "Text Font ID"},
          std::tuple{text, "txtTextContent", "Text Content"},
          std::tuple{text, "txtTextColorsForeR", "Foreground Red"},
          std::tuple{text, "txtTextColorsBackB", "Background Blue"},
          std::tuple{text, "optTextType(0)", "Text Type: Normal"},
          std::tuple{text, "chkTextStylesNormal", "Text Styles: Normal"}})
        EXPECT_EQ(spokenName(control<QWidget>(window, name)).toStdString(), spoken) << name;
    EXPECT_EQ(control<QComboBox>(button, "cmbButtonTemplate")->currentText(), "backdrop");
}

// Every editor and dialog opens wide enough to show its caption whole in its title bar.
TEST(EveryWindow, OpensWideEnoughForItsWholeCaption) {
    Scene scene;
    auto dialogs = scene.dialogs();
    ScriptedPrompts prompts;
    prompts.names.push_back("Game");
    MainWindow main(prompts);
    main.show();
    main.newProject();
    main.checkProject();
    std::vector<QDialog*> all{main.findChild<QDialog*>("frmCheck")};
    ProjectNameDialog name("Game");
    name.show();
    all.push_back(&name);
    for (auto& d : dialogs)
        all.push_back(d.get());
    QApplication::processEvents();
    for (QDialog* window : all) {
        ASSERT_NE(window, nullptr);
        EXPECT_GE(window->width(), titleBarWidth(*window)) << window->objectName().toStdString();
    }
}

// Where a control lies in its window.
QRect placeOf(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The part of the window (a frame, a list, a preview) that holds the control.
const QWidget* partOf(const QWidget* w, const QWidget* window) {
    while (w->parentWidget() != window)
        w = w->parentWidget();
    return w;
}

// The order the eye reads the window's parts in: row by row (parts that start at the same
// height from left to right); a part as tall as the whole window beside the others is read
// last.
std::pair<int, std::pair<int, int>> readingKey(const QWidget* part, const QWidget* window) {
    const QRect r = placeOf(part, window);
    bool beside = true;
    int others = 0;
    for (const QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!other->isVisible() || other == part)
            continue;
        ++others;
        const QRect o = placeOf(other, window);
        if (o.top() < r.top() || o.bottom() > r.bottom() || o.left() > r.left())
            beside = false;
    }
    return {beside && others > 0 ? 1 : 0, {r.top(), r.left()}};
}

// b comes after a in reading order within one part: below it, or beside it to the right.
bool readsAfter(const QRect& a, const QRect& b) {
    const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
    return sameRow ? b.left() >= a.left() : b.top() >= a.top();
}

void expectTabInReadingOrder(QDialog* window) {
    const std::string name = window->objectName().toStdString();
    SCOPED_TRACE(name);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    std::vector<QWidget*> chain;
    for (QWidget* w = first; w && chain.size() < 200;) {
        chain.push_back(w);
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (w == first)
            break;
    }
    ASSERT_EQ(QApplication::focusWidget(), first) << "Tab does not come back";
    // The round is read from the control the eye meets first.
    const auto firstRead =
        std::min_element(chain.begin(), chain.end(), [&](QWidget* a, QWidget* b) {
            const QRect ra = placeOf(a, window);
            const QRect rb = placeOf(b, window);
            return std::pair(readingKey(partOf(a, window), window),
                             std::pair(ra.top(), ra.left())) <
                   std::pair(readingKey(partOf(b, window), window), std::pair(rb.top(), rb.left()));
        });
    std::rotate(chain.begin(), firstRead, chain.end());

    std::vector<QWidget*> reachable;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (takesFocus(w, window) && w->isEnabled() && w->isVisible())
            reachable.push_back(w);
    }
    EXPECT_EQ(chain.size(), reachable.size()) << "Tab visits some controls twice or not at all";

    std::vector<const QWidget*> parts;
    for (QWidget* w : chain) {
        if (std::find(parts.begin(), parts.end(), partOf(w, window)) == parts.end())
            parts.push_back(partOf(w, window));
    }
    // Tab never comes back to a part it has left; the parts follow in reading order, and so
    // do the controls of each.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const QWidget* a = chain[i - 1];
        const QWidget* b = chain[i];
        const std::string step =
            a->objectName().toStdString() + " -> " + b->objectName().toStdString();
        if (partOf(a, window) == partOf(b, window)) {
            EXPECT_TRUE(readsAfter(placeOf(a, window), placeOf(b, window))) << step;
            continue;
        }
        EXPECT_LT(readingKey(partOf(a, window), window), readingKey(partOf(b, window), window))
            << step;
    }
    EXPECT_EQ(parts.size(), [&] {
        std::size_t changes = 1;
        for (std::size_t i = 1; i < chain.size(); ++i)
            changes += partOf(chain[i - 1], window) != partOf(chain[i], window) ? 1 : 0;
        return changes;
    }()) << "Tab leaves a part and comes back to it";
}

TEST(EveryWindow, TabFollowsTheReadingOrderOfTheLaidOutWindow) {
    Scene scene;
    for (auto& dialog : scene.dialogs()) {
        expectTabInReadingOrder(dialog.get());
        dialog->hide();
    }
}

// F1 in an editor or dialog opens its own page of the manual; the main window's F1 stays the
// Help menu's table of contents.
TEST(EveryWindow, F1OpensTheWindowsPageOfTheManual) {
    Scene scene;
    ScriptedDesktop desktop;
    ScriptedPrompts prompts;
    const HelpKey key(desktop, prompts, nullptr);
    auto dialogs = scene.dialogs();
    QDialog check; // the check window's page, without a main window under it
    check.setObjectName("frmCheck");
    for (QDialog* window : [&] {
             std::vector<QDialog*> all;
             for (auto& d : dialogs)
                 all.push_back(d.get());
             all.push_back(&check);
             return all;
         }()) {
        const std::string name = window->objectName().toStdString();
        const QString page = manualPageOf(window->objectName());
        ASSERT_FALSE(page.isEmpty()) << name << " has no page of the manual";
        EXPECT_TRUE(
            QFileInfo::exists(QStringLiteral(MIRELLE_FIXTURES_DIR "/../../docs/") + page + ".md"))
            << page.toStdString();
        desktop.files.insert(helpPageAddress(page).toLocalFile()); // the manual is installed
        const auto before = desktop.opened.size();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key_F1);
        ASSERT_EQ(desktop.opened.size(), before + 1) << name;
        EXPECT_TRUE(desktop.opened.back().toString().endsWith("docs/" + page + ".htm"))
            << desktop.opened.back().toString().toStdString();
    }
    EXPECT_TRUE(manualPageOf("frmMain").isEmpty()); // Online Help's own F1
}

} // namespace
