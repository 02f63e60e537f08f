/*
 * Assembles the main window and keeps what it shows in step with the project. Menu actions,
 * buttons and shortcuts go to helper objects that share the one project and the undo history.
 * Their results come back along two paths: commands on files send a WindowUpdate or
 * GenerateOutcome to apply and applyGenerate, while steps of the history reach mirrorStep. Both
 * refresh lists, pages and tab through the same helpers. Tab numbers run one ahead of the strip's
 * indexes, and shownTab_ changes only in onTabChanged.
 */
#include "main_window.h"

#include "about_window.h"
#include "app_page.h"
#include "asset_drop.h"
#include "check_window.h"
#include "file_commands.h"
#include "find_command.h"
#include "generate/gen_data.h"
#include "help_key.h"
#include "model/program_info.h"
#include "object_commands.h"
#include "object_page.h"
#include "object_pages.h"
#include "online_help.h"
#include "platform/qt_desktop.h"
#include "platform/text_conversion.h"
#include "platform/window_places.h"
#include "recovery_keeper.h"
#include "recovery_offer.h"
#include "root_folder_editing.h"
#include "run_game.h"
#include "selection_commands.h"
#include "settings_openers.h"
#include "status_report.h"
#include "undo_history.h"
#include "where_used.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace mirelle {

// The desktop_ reference binds to the object ownDesktop_ holds, so ownDesktop_ must stay declared
// before desktop_ in the class: members are initialized in the order of declaration.
MainWindow::MainWindow(Prompts& prompts, QWidget* parent)
    : QMainWindow(parent)
    , prompts_(prompts)
    , ownDesktop_(std::make_unique<QtDesktop>())
    , desktop_(*ownDesktop_) {
    build();
}

MainWindow::MainWindow(Prompts& prompts, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent)
    , prompts_(prompts)
    , desktop_(desktop) {
    build();
}

// The order counts. The menus need the history's stack, FileCommands needs the Recent submenu, and
// buildShell uses settings_ and creates pages_ and objects_, which are dereferenced for the
// helpers made after it.
void MainWindow::build() {
    setObjectName("frmMain");
    setWindowTitle(QString::fromUtf8(ProgramTitle.data(), ProgramTitle.size()));
    // The callback reaches pages_ and objects_, still null at this point, so no step may be pushed
    // before buildShell has run.
    history_ = new UndoHistory(
        project_, [this](const ChangeScope& scope) { mirrorStep(scope); }, this);
    keeper_ = new RecoveryKeeper(project_, prompts_, RecoveryKeeper::defaultFolder(), this);
    connect(history_, &UndoHistory::modifiedChanged, this, [this](bool modified) {
        project_.UnsavedChanges = modified;
        showCaption();
        if (modified)
            keeper_->changed();
        else
            keeper_->clean();
    });
    // Further steps on an already modified project leave the flag as it is, so the keeper also
    // listens to the stack's index.
    connect(history_->stack(), &QUndoStack::indexChanged, keeper_, &RecoveryKeeper::changed);
    menu_ = buildMainMenu(this, history_->stack());
    files_ = new FileCommands(project_, prompts_, *history_, menu_.recent, this);
    connect(files_, &FileCommands::updated, this, &MainWindow::apply);
    connect(files_, &FileCommands::generated, this, &MainWindow::applyGenerate);
    status_ = new StatusReport(project_, statusBar());
    new HelpKey(desktop_, prompts_, this);
    // Slots run in the order they were connected, so the window has applied an update before the
    // status bar reports on it.
    connect(files_, &FileCommands::updated, status_, &StatusReport::reportUpdate);
    connect(files_, &FileCommands::generated, status_, &StatusReport::reportGenerate);
    settings_ = new SettingsOpeners(project_, prompts_, *history_, this);
    connect(settings_, &SettingsOpeners::appSettingsEdited, this, &MainWindow::updateAppStats);
    buildShell();
    new AssetDrop(
        project_, prompts_, *history_, *pages_, *objects_, [this] { return shownTab_; }, tabs_,
        menu_.addFromFiles, this);
    new WhereUsed(
        project_, prompts_, *pages_, menu_.whereUsed, [this] { return shownTab_; },
        [this](int tab, int entry) { showPlace(tab, entry); }, this);
    // The braces are filled by position: copy stands before cut here, unlike in the Edit menu.
    selection_ = new SelectionCommands(
        project_, prompts_, *history_, *pages_,
        {menu_.selectAll, menu_.duplicate, menu_.copy, menu_.cut, menu_.paste},
        [this] { return shownTab_; }, [this] { objects_->removeObject(); }, this);
    connect(selection_, &SelectionCommands::listChanged, this,
            [this] { objects_->enableRemove(true); });
    // An opened project's objects can be edited at once.
    connect(files_, &FileCommands::opened, objects_, &ObjectCommands::enableEdit);
    // Room for the object buttons and a few more list entries than the pages need.
    QSize size = sizeHint() + QSize(0, fontMetrics().height() * 8);
    // On a small screen the window shrinks to the space the desktop leaves free; with no screen
    // known, the wished size stands.
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size());
    resize(size);

    connect(menu_.checkProject, &QAction::triggered, this, &MainWindow::checkProject);
    new FindCommand(
        project_, menu_.findInProject, history_->stack(),
        [this](int tab, int entry) { showPlace(tab, entry); }, this);
    connect(menu_.newProject, &QAction::triggered, this, &MainWindow::newProject);
    connect(menu_.open, &QAction::triggered, files_, &FileCommands::openProject);
    connect(menu_.save, &QAction::triggered, this, &MainWindow::save);
    connect(menu_.saveAs, &QAction::triggered, this, &MainWindow::saveAs);
    connect(menu_.genData, &QAction::triggered, files_, &FileCommands::generateData);
    connect(menu_.genDataAs, &QAction::triggered, this, &MainWindow::generateDataAs);
    connect(menu_.exit, &QAction::triggered, this, &QWidget::close); // asks as the close box does
    connect(menu_.onlineHelp, &QAction::triggered, this, &MainWindow::onlineHelp);
    connect(menu_.about, &QAction::triggered, this, &MainWindow::about);

    run_ = RunGame::docked(
        *this, prompts_, [this] { return files_->generateData(); },
        [this] {
            // Tabs without an object list pass a null list, so the placeholders are worked out
            // from the project and the tab number alone.
            const ObjectPage* page = isObjectTab(shownTab_) ? pages_->page(shownTab_) : nullptr;
            return placeholderValuesOf(project_, shownTab_, page ? page->list() : nullptr);
        });
    connect(menu_.runGame, &QAction::triggered, run_, &RunGame::runGame);
    connect(menu_.commands, &QAction::triggered, run_, &RunGame::editCommands);
}

// The members are gone before the base class deletes the child objects, so a child's destructor
// must not reach for project_ or the window's own desktop.
MainWindow::~MainWindow() = default;

// The window as it opens: the tab strip over the "[ NO DATA LOADED]" page, the application
// page and the object buttons. The other pages are built when a project first needs them.
void MainWindow::buildShell() {
    auto* central = new QWidget(this);
    central->setObjectName("frmMainClient");

    tabs_ = new QTabBar(central);
    tabs_->setObjectName("DataTabStrip");
    // The window opens wide enough for every caption; narrower, the strip scrolls.
    tabs_->setUsesScrollButtons(true);
    tabs_->setExpanding(false);
    tabs_->addTab("Application Data");
    // The order of adding fixes the tab numbers: index 0 is tab 1, the categories follow, and the
    // error log comes last. Tab 0 is the empty page and has no caption in the strip.
    for (const CategoryPage& categoryPage : categoryPages())
        tabs_->addTab(QString::fromUtf8(categoryPage.tabCaption));
    tabs_->addTab("Error Log Data");

    panels_ = new QStackedWidget(central);
    panels_->setObjectName("fraTabs");

    noData_ = new QWidget(panels_);
    noData_->setObjectName("fraTab(0)");
    auto* noDataLabel = new QLabel("[ NO DATA LOADED]", noData_);
    noDataLabel->setObjectName("lblNoData");
    noDataLabel->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(noData_))->addWidget(noDataLabel);
    panels_->addWidget(noData_);
    // The application page is the first a project shows, and the tallest: the window opens
    // at the size it will keep.
    appPage_ = new AppPage(panels_);
    panels_->addWidget(appPage_);
    new RootFolderEditing(*appPage_, project_, prompts_, *history_, this);
    settings_->connectButtons(appPage_);

    pages_ = new ObjectPages(project_, panels_, this);
    // Connected before anything can call ensure(), or the lists built there would never reach the
    // object buttons.
    connect(pages_, &ObjectPages::built, this, &MainWindow::wirePages);
    objects_ = new ObjectCommands(
        project_, prompts_, *history_, *pages_, [this] { return shownTab_; }, central);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(tabs_);
    layout->addWidget(panels_, 1);
    layout->addWidget(objects_->buttons());
    setCentralWidget(central);

    // Adding the first tab already makes it current and emits currentChanged, so the connection
    // waits until the strip is filled and the pages and buttons exist.
    connect(tabs_, &QTabBar::currentChanged, this, &MainWindow::onTabChanged);

    // Keyboard access to the tab strip from anywhere in the window.
    const auto stepTab = [this](int delta) {
        // Wraps round at both ends; adding count() keeps the left side of the remainder from going
        // negative. With 11 tabs, forward from 11 gives (10 + 1 + 11) % 11 + 1 = 1, and back from
        // 1 gives (0 - 1 + 11) % 11 + 1 = 11.
        selectTab((shownTab_ - 1 + delta + tabs_->count()) % tabs_->count() + 1);
    };
    connect(new QShortcut(QKeySequence("Ctrl+PgDown"), this), &QShortcut::activated, this,
            [stepTab] { stepTab(1); });
    connect(new QShortcut(QKeySequence("Ctrl+PgUp"), this), &QShortcut::activated, this,
            [stepTab] { stepTab(-1); });
}

// The pages just built: their lists reach the object buttons, the log page's buttons its
// dialogs.
void MainWindow::wirePages() {
    for (int tab = FirstObjectTab; tab <= LastObjectTab; ++tab)
        objects_->attachList(tab, pages_->list(tab));
    settings_->connectButtons(pages_->frame(LogTab));
    objects_->orderTabs();
}

// Translates a tab number into its widget in the stack. For tabs past 1 the pages must be built,
// which is why onTabChanged and apply call ensure() first.
QWidget* MainWindow::frame(int tab) {
    if (tab == 0)
        return noData_;
    if (tab == 1)
        return appPage_;
    return pages_->frame(tab);
}

// ---- tabs, lists and statistics ----

void MainWindow::selectTab(int tab) {
    // A number outside the strip is ignored. The page itself changes in onTabChanged, through the
    // strip's signal; choosing the tab already current emits none, so nothing is refreshed.
    if (tab >= 1 && tab <= LogTab)
        tabs_->setCurrentIndex(tab - 1);
}

void MainWindow::checkProject() {
    // The window is made once and reused. The connection belongs inside this branch, as each
    // further check would otherwise add another one.
    if (!check_) {
        check_ = new CheckWindow(
            project_, [this](int tab, int entry) { showPlace(tab, entry); }, this);
        connect(history_->stack(), &QUndoStack::indexChanged, check_, &CheckWindow::projectChanged);
    }
    check_->runCheck();
    check_->show();
    check_->raise();
    check_->activateWindow();
}

void MainWindow::showPlace(int tab, int entry) {
    selectTab(tab);
    // An entry of -1 shows just the tab. The upper bound matters because a result may be older
    // than the list: entry 5 of a list cut down to 3 selects nothing.
    if (isObjectTab(tab) && entry >= 0 && entry < pages_->list(tab)->count())
        pages_->selectEntry(tab, entry);
}

// The strip has already moved when this runs; here the page, the object buttons and shownTab_
// follow it, or the strip is moved back.
void MainWindow::onTabChanged(int index) {
    const int t = index + 1;
    if (!project_.ProjectOpen) {
        // Nothing to show yet: the strip stays where it was.
        QSignalBlocker block(tabs_);
        // The blocked signal keeps this correction from calling onTabChanged again.
        tabs_->setCurrentIndex(shownTab_ - 1);
        return;
    }
    if (t == shownTab_)
        return;
    // The widget for tab t may not exist until the pages are built, so this comes before frame(t).
    pages_->ensure();
    panels_->setCurrentWidget(frame(t));
    shownTab_ = t;

    if (!isObjectTab(t)) {
        objects_->buttons()->hide();
    } else {
        objects_->buttons()->show();
        objects_->enableRemove(pages_->list(t)->count() > 0);
    }
    // Statistics are worked out anew on each arrival, since mirrorStep skips them while another
    // tab is shown.
    if (t == 1)
        updateAppStats();
    else if (isObjectTab(t))
        pages_->selectFirstSeen(t);
}

void MainWindow::updateAppStats() {
    appPage_->showStats(appStats(project_.AppSettings));
}

// ---- what the commands changed ----

void MainWindow::apply(const WindowUpdate& u) {
    // The flags only ever enable menu items; nothing here disables one again.
    if (u.enableSave)
        menu_.save->setEnabled(true);
    if (u.enableSaveAs)
        menu_.saveAs->setEnabled(true);
    // This one flag stands for the existence of a project and so unlocks the checking, running,
    // searching and selection commands as well. Generate Data is not among them: it waits for
    // applyGenerate.
    if (u.enableGenDataAs) {
        menu_.genDataAs->setEnabled(true);
        menu_.checkProject->setEnabled(true);
        menu_.runGame->setEnabled(true);
        menu_.whereUsed->setEnabled(true);
        menu_.findInProject->setEnabled(true);
        selection_->enable();
    }
    // Replaces the empty page directly. The strip already stands on tab 1 at the start, so
    // selectTab(1) would emit no change and the empty page would stay.
    if (u.showProjectPages && panels_->currentWidget() == noData_) {
        pages_->ensure();
        panels_->setCurrentWidget(frame(shownTab_));
    }
    if (u.captionChanged)
        showCaption();
    if (u.rootFolderChanged)
        appPage_->rootFolderBox()->setText(toDisplay(project_.AppSettings.RootFolder));
    if (u.listsChanged) {
        const bool fresh = u.selectFirstTab; // a new or opened project
        // A new or opened project rebuilds its lists with false, as rows of the former project
        // mean nothing in it; other changes pass true, like mirrorStep.
        for (int tab = FirstObjectTab; tab <= LastObjectTab; ++tab)
            pages_->rebuildList(tab, !fresh);
        if (isObjectTab(shownTab_)) {
            objects_->enableRemove(pages_->list(shownTab_)->count() > 0);
            if (pages_->list(shownTab_)->currentRow() >= 0)
                pages_->showSelected(shownTab_);
        }
    }
    // Comes after the lists are rebuilt, so the tab change works on the new project's entries.
    if (u.selectFirstTab)
        selectTab(1);
    // Needed besides selectTab(1), which refreshes nothing when tab 1 is already shown.
    if (u.updateAppStats)
        updateAppStats();
}

void MainWindow::applyGenerate(const GenerateOutcome& outcome) {
    if (outcome.enableGenData)
        menu_.genData->setEnabled(true);
    // Borrows apply's handling of changed lists by sending an update with just that flag set, so
    // the shown page and the Remove button are refreshed too.
    if (outcome.listsChanged) {
        WindowUpdate update;
        update.listsChanged = true;
        apply(update);
    }
}

// Brings the window in line with a step of the history: first the touched lists and settings, then
// the tab and entry where the step happened, last the buttons and page of the tab shown.
void MainWindow::mirrorStep(const ChangeScope& scope) {
    for (Category c : scope.lists)
        pages_->rebuildList(tabOf(c), true);
    if (scope.app) {
        // Setting the text emits textChanged; blocked, a step being mirrored cannot pass for
        // typing in the box.
        QSignalBlocker block(appPage_->rootFolderBox());
        appPage_->rootFolderBox()->setText(toDisplay(project_.AppSettings.RootFolder));
        if (shownTab_ == 1)
            updateAppStats();
    }
    // Show where the step was: the tab of its object, the object selected.
    // (An edit that renamed references holds those records too: its object comes first.)
    if (scope.records.size() == 1 || (!scope.records.empty() && scope.lists.size() == 1)) {
        // One record, or several with only one list changed, leads to the first record. Three
        // records over two lists fit neither case, and the application or log flag decides
        // instead.
        const auto [c, slot] = scope.records.front();
        selectTab(tabOf(c));
        const ObjectList& entries = project_.list(c);
        // A record is known by its slot, the list by its row, and the two can differ: with slots 4
        // and 7 in the list, slot 7 is row 1. A slot no longer listed, as after a removal, selects
        // nothing.
        for (int row = 0; row < static_cast<int>(entries.size()); ++row)
            if (entries[row].slot == slot)
                pages_->selectEntry(tabOf(c), row);
    } else if (scope.app) {
        selectTab(1);
    } else if (scope.log) {
        selectTab(LogTab);
    }
    // Runs even when the tab did not change, because the step may have altered the object on show.
    // With no row selected, the cover replaces fields that would belong to no entry.
    if (isObjectTab(shownTab_)) {
        QListWidget* l = pages_->list(shownTab_);
        objects_->enableRemove(l->count() > 0);
        if (l->currentRow() >= 0)
            pages_->showSelected(shownTab_);
        else
            pages_->page(shownTab_)->showCover();
    }
}

void MainWindow::showCaption() {
    // The mark of unsaved changes is spelled out rather than left to Qt's "[*]", so that
    // the caption reads the same to every reader of the window's title.
    const bool marked = project_.ProjectOpen && project_.UnsavedChanges;
    setWindowTitle(toDisplay(windowCaption(project_)) + (marked ? QStringLiteral("*") : QString()));
}

// ---- File menu ----

void MainWindow::newProject() {
    // The window changes nothing itself here; what the command did comes back through the updated
    // signal to apply.
    files_->newProject();
}

void MainWindow::openProjectFile(const std::string& path) {
    files_->openProjectFile(path);
}

void MainWindow::openFromDesktop(const std::string& path) {
    if (isMinimized())
        showNormal();
    // The window comes to the front before the question is asked, so that the user sees what it
    // refers to. A refusal leaves the open project in place.
    raise();
    activateWindow();
    if (mayLeaveProject(Leaving::Replace))
        openProjectFile(path);
}

bool MainWindow::mayLeaveProject(Leaving why) {
    return files_->mayLeaveProject(why);
}

void MainWindow::save() {
    files_->save();
}

void MainWindow::saveAs() {
    files_->saveAs();
}

void MainWindow::generateDataAs() {
    files_->generateDataAs();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The question comes first, as it may run a save or be refused; ignoring the event keeps the
    // window open with its recovery copy untouched.
    if (!mayLeaveProject(Leaving::Exit)) {
        event->ignore();
        return;
    }
    // A clean end: what was unsaved is saved or given up, so its recovery copy goes.
    keeper_->clean();
    keeper_->settle();
    keepPlace(*this); // main() puts the window back there at the next start
    event->accept();
}

void MainWindow::offerRecovery() {
    // The namespace is spelled out because this method hides the free function of the same name;
    // without it the call would not compile.
    mirelle::offerRecovery(*keeper_, prompts_,
                           [this](const std::string& copyPath, const std::string& projectPath) {
                               return files_->openRecovered(copyPath, projectPath);
                           });
}

void MainWindow::preparePages() {
    // Uses the same ensure() as the first tab change and the first project, so the pages are ready
    // whichever of them comes first.
    pages_->ensure();
}

// ---- Help menu ----

void MainWindow::onlineHelp() {
    openOnlineHelp(desktop_, prompts_, helpAddress());
}

void MainWindow::about() {
    AboutWindow window(desktop_, prompts_, this);
    // Runs its own event loop until the dialog closes, which lets the dialog live on the stack.
    window.exec();
}

// ---- object buttons ----

void MainWindow::editObject() {
    objects_->editObject();
}

void MainWindow::removeObject() {
    objects_->removeObject();
}

} // namespace mirelle
