#pragma once
// The main window frmMain: the tab strip over the application, object and error-log pages,
// the object buttons and the File and Help menus. It owns the one project being edited, asks
// the user everything through the prompts it is given, and reaches the system (programs,
// addresses) through its desktop.

#include "main_menu.h"
#include "model/project_model.h"
#include "model/prompts.h"
#include "platform/desktop.h"
#include "projectfile/project_commands.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace mirelle {

class AppPage;
class CheckWindow;
class RecentMenu;
class RecoveryKeeper;
class UndoHistory;
struct ChangeScope;
class ObjectPage;
enum class SettingsDialog;
struct GenerateOutcome;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Prompts& prompts, QWidget* parent = nullptr); // the system's desktop
    MainWindow(Prompts& prompts, Desktop& desktop, QWidget* parent = nullptr);
    ~MainWindow() override;

    Project& project() { return project_; }
    const Project& project() const { return project_; }
    int shownTab() const { return shownTab_; }

    // The File menu's commands.
    void newProject();
    void openProject();
    void openProjectFile(const std::string& path); // as Open does after its dialog
    // A file handed over by the desktop: the window comes to the front and opens it as Open
    // does, with the question about the open project first.
    void openFromDesktop(const std::string& path);
    void save();
    void saveAs();
    void generateData();
    void generateDataAs();
    void exitProgram(); // closes the window, with its question

    // The question before the open project is left, with the save it may run; true when it
    // may be left. Every way out of a project goes through it.
    bool mayLeaveProject(Leaving why);

    // At start-up: offers the recovery copies left by editors that did not end cleanly.
    void offerRecovery();

    // A project chosen from File > Recent Projects: opened as Open does.
    void openRecent(const QString& path);

    // The Help menu's commands.
    void onlineHelp();
    void about();

    // The object buttons under the category pages, and the double click.
    void addObject();
    void editObject();
    void removeObject();

    // The buttons of the application and error-log pages: the settings dialog, run modal.
    void openSettings(SettingsDialog which);

    // Selects a tab of the strip by its number (1 to 11), as a click on it would.
    void selectTab(int tab);

    // Tools > Check Project: the check's window, with the project checked as it is now.
    void checkProject();
    // Shows the tab and, on an object tab, selects the list entry, as a finding leads there.
    void showPlace(int tab, int entry);

    // Shows the statistics of the object in the category's slot, or the cover for a claimed
    // object that was never opened.
    void updateStats(Category c, int slot);
    void updateAppStats();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void buildShell();
    void ensurePages();
    void connectSettingsButtons(QWidget* page);
    void onTabChanged(int index);
    void onListClick(int tab);
    void selectEntry(int tab, int row);
    void apply(const WindowUpdate& update);
    void applyOpen(const WindowUpdate& update);
    void applyGenerate(const GenerateOutcome& outcome);
    void rebuildList(int tab, bool keepSelection);
    void mirrorStep(const ChangeScope& scope);
    void showCaption();
    template <class Command> auto keepingDroppedObjects(Command command);
    ObjectPage* page(int tab);
    QListWidget* list(int tab);

    // The entry the object buttons act on: the selected one of the shown category's list.
    struct Selection {
        int tab;
        Category category;
        QListWidget* list;
        int row;
    };
    std::optional<Selection> selection();

    Prompts& prompts_;
    std::unique_ptr<Desktop> ownDesktop_; // when none was given
    Desktop& desktop_;
    Project project_;
    UndoHistory* history_ = nullptr;
    RecoveryKeeper* keeper_ = nullptr;
    RecentMenu* recent_ = nullptr;
    CheckWindow* check_ = nullptr; // made at the first check, then shown again
    int rootFolderTyping_ = 1;     // merge id of one spell of typing in the root folder box
    int shownTab_ = 1;

    MainMenu menu_{};
    QTabBar* tabs_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    std::array<QWidget*, 12> frames_{};
    AppPage* appPage_ = nullptr;
    QWidget* buttons_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* remove_ = nullptr;
};

} // namespace mirelle
