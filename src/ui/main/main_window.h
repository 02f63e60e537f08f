#pragma once
// The main window frmMain: the tab strip over the application, object and error-log pages,
// the object buttons and the menus. It owns the one project being edited, asks the user
// everything through the prompts it is given, and reaches the system (programs, addresses)
// through its desktop. It builds the window and routes: the File menu's commands are
// FileCommands', the object buttons ObjectCommands', the settings buttons SettingsOpeners';
// the window shows what they changed.

#include "main_menu.h"
#include "model/project_model.h"
#include "model/prompts.h"
#include "platform/desktop.h"
#include "projectfile/project_commands.h"

#include <QMainWindow>
#include <memory>
#include <string>

class QStackedWidget;
class QTabBar;

namespace mirelle {

class AppPage;
class CheckWindow;
class FileCommands;
class ObjectCommands;
class ObjectPages;
class RunGame;
class RecoveryKeeper;
class SelectionCommands;
class StatusReport;
class SettingsOpeners;
class UndoHistory;
struct ChangeScope;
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
    void openProjectFile(const std::string& path); // as Open does after its dialog
    // A file handed over by the desktop: the window comes to the front and opens it as Open
    // does, with the question about the open project first.
    void openFromDesktop(const std::string& path);
    void save();
    void saveAs();
    void generateDataAs();

    // The question before the open project is left, with the save it may run; true when it
    // may be left. Every way out of a project goes through it.
    bool mayLeaveProject(Leaving why);

    RecoveryKeeper& recoveryKeeper() { return *keeper_; }

    // At start-up: offers the recovery copies left by editors that did not end cleanly.
    void offerRecovery();
    // Once the window is up and idle: builds the object pages, which would otherwise be
    // built between the choice of the first project and its caption.
    void preparePages();

    // The Help menu's commands.
    void onlineHelp();
    void about();

    // The object buttons under the category pages, and the double click.
    void editObject();
    void removeObject();

    // Selects a tab of the strip by its number (1 to 11), as a click on it would.
    void selectTab(int tab);

    // Tools > Check Project: the check's window, with the project checked as it is now.
    void checkProject();
    // Shows the tab and, on an object tab, selects the list entry, as a finding leads there.
    void showPlace(int tab, int entry);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void buildShell();
    void wirePages();
    void onTabChanged(int index);
    void updateAppStats();
    void apply(const WindowUpdate& update);
    void applyGenerate(const GenerateOutcome& outcome);
    void mirrorStep(const ChangeScope& scope);
    void showCaption();
    QWidget* frame(int tab);

    Prompts& prompts_;
    std::unique_ptr<Desktop> ownDesktop_; // when none was given
    Desktop& desktop_;
    Project project_;
    UndoHistory* history_ = nullptr;
    RecoveryKeeper* keeper_ = nullptr;
    StatusReport* status_ = nullptr; // the status bar's word on the last command
    FileCommands* files_ = nullptr;
    ObjectPages* pages_ = nullptr;
    ObjectCommands* objects_ = nullptr;
    SelectionCommands* selection_ = nullptr;
    SettingsOpeners* settings_ = nullptr;
    CheckWindow* check_ = nullptr; // made at the first check, then shown again
    RunGame* run_ = nullptr;
    int shownTab_ = 1;

    MainMenu menu_{};
    QTabBar* tabs_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    QWidget* noData_ = nullptr;
    AppPage* appPage_ = nullptr;
};

} // namespace mirelle
