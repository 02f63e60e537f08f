#include "main_window.h"

#include "about_window.h"
#include "app_page.h"
#include "check_window.h"
#include "generate/gen_data.h"
#include "model/object_lists.h"
#include "model/program_info.h"
#include "object_page.h"
#include "online_help.h"
#include "platform/entry_list.h"
#include "platform/qt_desktop.h"
#include "platform/text_conversion.h"
#include "projectfile/project_commands.h"
#include "projectfile/project_format.h"
#include "recent_menu.h"
#include "recovery_keeper.h"
#include "ui/editors/editor_registry.h"
#include "ui/settings/settings_dialogs.h"
#include "undo_history.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace mirelle {

namespace {

constexpr int FirstObjectTab = 2;
constexpr int LastObjectTab = 10;

bool isObjectTab(int tab) {
    return tab >= FirstObjectTab && tab <= LastObjectTab;
}

Category categoryOf(int tab) {
    return static_cast<Category>(tab);
}

} // namespace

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

void MainWindow::build() {
    setObjectName("frmMain");
    setWindowTitle(QString::fromUtf8(ProgramTitle.data(), ProgramTitle.size()));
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
    connect(history_->stack(), &QUndoStack::indexChanged, keeper_, &RecoveryKeeper::changed);
    menu_ = buildMainMenu(this, history_->stack());
    recent_ = new RecentMenu(menu_.recent, this);
    connect(recent_, &RecentMenu::chosen, this, &MainWindow::openRecent);
    buildShell();
    // Room for the object buttons and a few more list entries than the pages need.
    QSize size = sizeHint() + QSize(0, fontMetrics().height() * 8);
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size());
    resize(size);

    connect(menu_.checkProject, &QAction::triggered, this, &MainWindow::checkProject);
    connect(menu_.newProject, &QAction::triggered, this, &MainWindow::newProject);
    connect(menu_.open, &QAction::triggered, this, &MainWindow::openProject);
    connect(menu_.save, &QAction::triggered, this, &MainWindow::save);
    connect(menu_.saveAs, &QAction::triggered, this, &MainWindow::saveAs);
    connect(menu_.genData, &QAction::triggered, this, &MainWindow::generateData);
    connect(menu_.genDataAs, &QAction::triggered, this, &MainWindow::generateDataAs);
    connect(menu_.exit, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(menu_.onlineHelp, &QAction::triggered, this, &MainWindow::onlineHelp);
    connect(menu_.about, &QAction::triggered, this, &MainWindow::about);
}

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
    for (const CategoryPage& categoryPage : categoryPages())
        tabs_->addTab(QString::fromUtf8(categoryPage.tabCaption));
    tabs_->addTab("Error Log Data");

    panels_ = new QStackedWidget(central);
    panels_->setObjectName("fraTabs");

    auto* noData = new QWidget(panels_);
    noData->setObjectName("fraTab(0)");
    auto* noDataLabel = new QLabel("[ NO DATA LOADED]", noData);
    noDataLabel->setObjectName("lblNoData");
    noDataLabel->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(noData))->addWidget(noDataLabel);
    frames_[0] = noData;
    panels_->addWidget(noData);
    // The application page is the first a project shows, and the tallest: the window opens
    // at the size it will keep.
    appPage_ = new AppPage(panels_);
    frames_[1] = appPage_;
    panels_->addWidget(appPage_);
    connect(appPage_->rootFolderBox(), &QLineEdit::textChanged, this, [this](const QString& text) {
        // The validator lets only storable text through. Typing in one go is one step.
        if (const auto bytes = fromDisplay(text))
            history_->runMerging(rootFolderTyping_, "Edit Root Application Folder",
                                 ChangeScope::appSettings(),
                                 [&](Project& p) { p.AppSettings.RootFolder = *bytes; });
    });
    connect(appPage_->rootFolderBox(), &QLineEdit::editingFinished, this,
            [this] { ++rootFolderTyping_; });
    connectSettingsButtons(appPage_);

    buttons_ = new QWidget(central);
    buttons_->setObjectName("fraButtons");
    add_ = new QPushButton("Add Object", buttons_);
    add_->setObjectName("cmdObjAdd");
    edit_ = new QPushButton("Edit Properties", buttons_);
    edit_->setObjectName("cmdObjEdit");
    remove_ = new QPushButton("Remove Object", buttons_);
    remove_->setObjectName("cmdObjRemove");
    auto* buttonRow = new QHBoxLayout(buttons_);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(add_);
    buttonRow->addWidget(edit_);
    buttonRow->addWidget(remove_);
    buttonRow->addStretch(1);
    edit_->setEnabled(false);
    remove_->setEnabled(false);
    buttons_->hide();
    connect(add_, &QPushButton::clicked, this, &MainWindow::addObject);
    connect(edit_, &QPushButton::clicked, this, &MainWindow::editObject);
    connect(remove_, &QPushButton::clicked, this, &MainWindow::removeObject);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(tabs_);
    layout->addWidget(panels_, 1);
    layout->addWidget(buttons_);
    setCentralWidget(central);

    connect(tabs_, &QTabBar::currentChanged, this, &MainWindow::onTabChanged);

    // Keyboard access to the tab strip from anywhere in the window.
    const auto stepTab = [this](int delta) {
        selectTab((shownTab_ - 1 + delta + tabs_->count()) % tabs_->count() + 1);
    };
    connect(new QShortcut(QKeySequence("Ctrl+PgDown"), this), &QShortcut::activated, this,
            [stepTab] { stepTab(1); });
    connect(new QShortcut(QKeySequence("Ctrl+PgUp"), this), &QShortcut::activated, this,
            [stepTab] { stepTab(-1); });
}

// The pages of lists, statistics and settings buttons are most of what the window would
// build at start-up, and nothing shows them before there is a project.
void MainWindow::ensurePages() {
    if (frames_[11])
        return;
    for (const CategoryPage& categoryPage : categoryPages()) {
        auto* objectPage = new ObjectPage(categoryPage, panels_);
        const int tab = tabOf(categoryPage.category);
        frames_[tab] = objectPage;
        QListWidget* l = objectPage->list();
        connect(l, &QListWidget::currentRowChanged, this, [this, tab] { onListClick(tab); });
        connect(l, &QListWidget::itemClicked, this, [this, tab] { onListClick(tab); });
        keepCurrentSelected(l);
        connect(l, &QListWidget::itemDoubleClicked, this, [this, tab] {
            onListClick(tab);
            editObject();
        });
        // Keyboard access from a list: Insert adds, Delete removes, Enter edits.
        pressButtonsByKeys(l, {{Qt::Key_Insert, add_},
                               {Qt::Key_Delete, remove_},
                               {Qt::Key_Return, edit_},
                               {Qt::Key_Enter, edit_}});
    }
    frames_[11] = makeLogPage(panels_);
    for (int tab = 2; tab <= 11; ++tab)
        panels_->addWidget(frames_[tab]);

    connectSettingsButtons(frames_[11]);
    // Tab goes from the strip through the shown page to the object buttons below it, as
    // the window reads; the pages came last into the focus chain, so the buttons move to its
    // end.
    QWidget* last = remove_;
    for (QWidget* w = remove_->nextInFocusChain(); w != this && w != add_;
         w = w->nextInFocusChain())
        last = w;
    setTabOrder(last, add_);
    setTabOrder(add_, edit_);
    setTabOrder(edit_, remove_);
}

// The buttons of a page that open a settings dialog, wired as the page is built.
void MainWindow::connectSettingsButtons(QWidget* page) {
    struct Opener {
        const char* button;
        SettingsDialog dialog;
    };
    static constexpr Opener openers[] = {
        {"cmdAppWindowProps", SettingsDialog::WindowProps},
        {"cmdAppSoundProps", SettingsDialog::SoundProps},
        {"cmdAppSplashProps", SettingsDialog::SplashProps},
        {"cmdAppLogProps", SettingsDialog::LogProps},
        {"cmdLogEditType", SettingsDialog::LogTypes},
        {"cmdLogEditFile", SettingsDialog::LogFiles},
        {"cmdLogEditCustom", SettingsDialog::LogCustom},
    };
    for (const Opener& o : openers) {
        if (auto* button = page->findChild<QPushButton*>(o.button))
            connect(button, &QPushButton::clicked, this,
                    [this, dialog = o.dialog] { openSettings(dialog); });
    }
}

ObjectPage* MainWindow::page(int tab) {
    ensurePages();
    return isObjectTab(tab) ? static_cast<ObjectPage*>(frames_[tab]) : nullptr;
}

QListWidget* MainWindow::list(int tab) {
    return page(tab)->list();
}

// ---- tabs, lists and statistics ----

void MainWindow::selectTab(int tab) {
    if (tab >= 1 && tab <= 11)
        tabs_->setCurrentIndex(tab - 1);
}

void MainWindow::checkProject() {
    if (!check_)
        check_ = new CheckWindow(
            project_, [this](int tab, int entry) { showPlace(tab, entry); }, this);
    check_->runCheck();
    check_->show();
    check_->raise();
    check_->activateWindow();
}

void MainWindow::showPlace(int tab, int entry) {
    selectTab(tab);
    if (isObjectTab(tab) && entry >= 0 && entry < list(tab)->count())
        selectEntry(tab, entry);
}

void MainWindow::onTabChanged(int index) {
    const int t = index + 1;
    if (!project_.ProjectOpen) {
        // Nothing to show yet: the strip stays where it was.
        QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(shownTab_ - 1);
        return;
    }
    if (t == shownTab_)
        return;
    ensurePages();
    panels_->setCurrentWidget(frames_[t]);
    shownTab_ = t;

    if (!isObjectTab(t)) {
        buttons_->hide();
    } else {
        buttons_->show();
        remove_->setEnabled(list(t)->count() > 0);
    }
    if (t == 1)
        updateAppStats();
    else if (isObjectTab(t) && list(t)->count() > 0)
        selectEntry(t, 0);
}

void MainWindow::onListClick(int tab) {
    const int row = list(tab)->currentRow();
    const ObjectList& entries = project_.list(categoryOf(tab));
    if (row < 0 || row >= static_cast<int>(entries.size()))
        return;
    updateStats(categoryOf(tab), entries[row].slot);
}

void MainWindow::selectEntry(int tab, int row) {
    selectRowQuietly(list(tab), row);
    onListClick(tab);
}

void MainWindow::updateStats(Category c, int slot) {
    ObjectPage* p = page(tabOf(c));
    if (headerOf(project_, c, slot).IsNew) {
        p->showCover();
        return;
    }
    p->showStats(objectStats(project_, c, slot));
}

void MainWindow::updateAppStats() {
    appPage_->showStats(appStats(project_.AppSettings));
}

void MainWindow::rebuildList(int tab, bool keepSelection) {
    QListWidget* l = list(tab);
    const int previous = l->currentRow();
    const ObjectList& entries = project_.list(categoryOf(tab));
    showEntries(l, entries);
    if (entries.empty() || !keepSelection) {
        // A list refilled or emptied has no object to show.
        page(tab)->showCover();
        return;
    }
    if (previous >= 0)
        selectRowQuietly(l, std::min(previous, static_cast<int>(entries.size()) - 1));
}

// ---- project commands ----

void MainWindow::apply(const WindowUpdate& u) {
    if (u.enableSave)
        menu_.save->setEnabled(true);
    if (u.enableSaveAs)
        menu_.saveAs->setEnabled(true);
    if (u.enableGenDataAs) {
        menu_.genDataAs->setEnabled(true);
        menu_.checkProject->setEnabled(true);
    }
    if (u.showProjectPages && panels_->currentWidget() == frames_[0]) {
        ensurePages();
        panels_->setCurrentWidget(frames_[shownTab_]);
    }
    if (u.captionChanged)
        showCaption();
    if (u.rootFolderChanged)
        appPage_->rootFolderBox()->setText(toDisplay(project_.AppSettings.RootFolder));
    if (u.listsChanged) {
        const bool fresh = u.selectFirstTab; // a new or opened project
        for (int tab = FirstObjectTab; tab <= LastObjectTab; ++tab)
            rebuildList(tab, !fresh);
        if (isObjectTab(shownTab_)) {
            remove_->setEnabled(list(shownTab_)->count() > 0);
            if (list(shownTab_)->currentRow() >= 0)
                onListClick(shownTab_);
        }
    }
    if (u.selectFirstTab)
        selectTab(1);
    if (u.updateAppStats)
        updateAppStats();
    // A new or opened project starts a history of its own; a written file is the point
    // where nothing is unsaved.
    if (u.replaced)
        history_->clear();
    else if (u.written)
        history_->markSaved();
    if ((u.replaced || u.written) && !project_.ProjectPath.empty())
        recent_->add(QFile::decodeName(QByteArray::fromStdString(project_.ProjectPath)));
}

template <class Command> auto MainWindow::keepingDroppedObjects(Command command) {
    // Save and generation drop the objects never opened: a Yes given by mistake can be
    // undone. Generate Data As also chooses the output folder the project file keeps.
    ChangeScope scope = ChangeScope::unopened(project_);
    scope.output = true;
    const ProjectState before = captureState(project_, scope);
    auto result = command();
    ProjectChange change(before, captureState(project_, scope));
    const bool dropped = change.changedObjects();
    history_->keep(dropped ? "Remove Unopened Objects" : "Choose Output Folder", std::move(change));
    return result;
}

void MainWindow::mirrorStep(const ChangeScope& scope) {
    for (Category c : scope.lists)
        rebuildList(tabOf(c), true);
    if (scope.app) {
        QSignalBlocker block(appPage_->rootFolderBox());
        appPage_->rootFolderBox()->setText(toDisplay(project_.AppSettings.RootFolder));
        if (shownTab_ == 1)
            updateAppStats();
    }
    // Show where the step was: the tab of its object, the object selected.
    if (scope.records.size() == 1) {
        const auto [c, slot] = scope.records.front();
        selectTab(tabOf(c));
        const ObjectList& entries = project_.list(c);
        for (int row = 0; row < static_cast<int>(entries.size()); ++row)
            if (entries[row].slot == slot)
                selectEntry(tabOf(c), row);
    } else if (scope.app) {
        selectTab(1);
    } else if (scope.log) {
        selectTab(11);
    }
    if (isObjectTab(shownTab_)) {
        QListWidget* l = list(shownTab_);
        remove_->setEnabled(l->count() > 0);
        if (l->currentRow() >= 0)
            onListClick(shownTab_);
        else
            page(shownTab_)->showCover();
    }
}

void MainWindow::showCaption() {
    // The mark of unsaved changes is spelled out rather than left to Qt's "[*]", so that
    // the caption reads the same to every reader of the window's title.
    const bool marked = project_.ProjectOpen && project_.UnsavedChanges;
    setWindowTitle(toDisplay(windowCaption(project_)) + (marked ? QStringLiteral("*") : QString()));
}

void MainWindow::newProject() {
    apply(mirelle::newProject(project_, prompts_));
}

void MainWindow::applyOpen(const WindowUpdate& update) {
    apply(update);
    if (update.captionChanged)
        edit_->setEnabled(true); // an opened project's objects can be edited at once
}

void MainWindow::openProject() {
    applyOpen(mirelle::openProject(project_, prompts_));
}

void MainWindow::openProjectFile(const std::string& path) {
    applyOpen(mirelle::openProjectFile(project_, prompts_, path));
}

void MainWindow::openFromDesktop(const std::string& path) {
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (mayLeaveProject(Leaving::Replace))
        openProjectFile(path);
}

bool MainWindow::mayLeaveProject(Leaving why) {
    WindowUpdate update;
    const bool leave = mirelle::mayLeaveProject(project_, prompts_, why, update);
    apply(update);
    return leave;
}

void MainWindow::save() {
    apply(keepingDroppedObjects([this] { return saveCommand(project_, prompts_); }));
}

void MainWindow::saveAs() {
    apply(keepingDroppedObjects([this] { return saveProjectAs(project_, prompts_); }));
}

void MainWindow::applyGenerate(const GenerateOutcome& outcome) {
    if (outcome.enableGenData)
        menu_.genData->setEnabled(true);
    if (outcome.listsChanged) {
        WindowUpdate update;
        update.listsChanged = true;
        apply(update);
    }
}

void MainWindow::generateData() {
    applyGenerate(
        keepingDroppedObjects([this] { return mirelle::generateData(project_, prompts_); }));
}

void MainWindow::generateDataAs() {
    applyGenerate(
        keepingDroppedObjects([this] { return mirelle::generateDataAs(project_, prompts_); }));
}

void MainWindow::exitProgram() {
    close(); // asks as the close box does
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!mayLeaveProject(Leaving::Exit)) {
        event->ignore();
        return;
    }
    // A clean end: what was unsaved is saved or given up, so its recovery copy goes.
    keeper_->clean();
    keeper_->settle();
    event->accept();
}

void MainWindow::openRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        const std::string bytes = QFile::encodeName(path).toStdString();
        prompts_.showMessage("The project file " + bytes +
                                 " is no longer there. It has been taken off the list of recent "
                                 "projects.",
                             "Recent Projects", MessageIcon::Exclamation);
        recent_->remove(path);
        return;
    }
    if (mayLeaveProject(Leaving::Replace))
        openProjectFile(QFile::encodeName(path).toStdString());
}

void MainWindow::offerRecovery() {
    for (RecoveryStore& copy : keeper_->takeOrphans()) {
        const RecoveryInfo& info = copy.info();
        const QString when = info.savedAt > 0
                                 ? QLocale().toString(QDateTime::fromSecsSinceEpoch(info.savedAt),
                                                      QLocale::ShortFormat)
                                 : QStringLiteral("an unknown time");
        const QString which =
            info.projectPath.empty()
                ? QStringLiteral("the project \"%1\", which was never saved")
                      .arg(toDisplay(info.projectName))
                : QStringLiteral("the project \"%1\" (%2)")
                      .arg(toDisplay(info.projectName), toDisplay(info.projectPath));
        const QString question =
            QStringLiteral("Mirelle did not end cleanly. A recovery copy of %1 from %2 holds "
                           "changes that were not saved.\n\nRecover them now? No keeps the copy "
                           "for the next start.")
                .arg(which, when);
        if (!prompts_.askYesNo(fromDisplay(question).value_or(question.toStdString()),
                               "Recover Unsaved Work", MessageIcon::Question))
            continue; // the copy stays for the next start
        const WindowUpdate update =
            openProjectFileAs(project_, prompts_, copy.dvbPath(), info.projectPath);
        if (!update.replaced) {
            // Damaged: reported as any damaged project file; it goes only when the user says.
            if (prompts_.askYesNo("Remove the damaged recovery copy?", "Recover Unsaved Work",
                                  MessageIcon::Question))
                copy.remove();
            continue;
        }
        applyOpen(update);
        // The recovered work is not in any file yet; later copies go on in the same place.
        history_->markUnsaved();
        keeper_->adopt(std::move(copy));
        return; // one project at a time: any other copy waits for the next start
    }
}

// ---- Help menu ----

void MainWindow::onlineHelp() {
    openOnlineHelp(desktop_, prompts_, helpAddress());
}

void MainWindow::about() {
    AboutWindow window(desktop_, prompts_, this);
    window.exec();
}

// ---- object buttons ----

void MainWindow::addObject() {
    const int t = shownTab_;
    if (!isObjectTab(t))
        return;
    const Category c = categoryOf(t);
    std::optional<int> row;
    if (const auto slot = freeSlot(project_, c))
        history_->run(QStringLiteral("Add Object 'New_Object%1'").arg(project_.NewObjectCounter),
                      ChangeScope::newObject(c, *slot),
                      [&](Project& p) { row = addNewObject(p, c); });
    if (!row) { // the list is at its capacity
        prompts_.showMessage(std::string(overloadMessage(c)), "Object Overload",
                             MessageIcon::Critical);
        return;
    }
    insertEntry(list(t), *row, project_.list(c)[*row]);
    selectEntry(t, *row);
    remove_->setEnabled(true);
    edit_->setEnabled(true);
}

std::optional<MainWindow::Selection> MainWindow::selection() {
    const int t = shownTab_;
    if (!isObjectTab(t))
        return std::nullopt;
    const Category c = categoryOf(t);
    QListWidget* l = list(t);
    const int row = l->currentRow();
    if (row < 0 || row >= static_cast<int>(project_.list(c).size()))
        return std::nullopt;
    return Selection{t, c, l, row};
}

void MainWindow::editObject() {
    const auto sel = selection();
    if (!sel)
        return;
    const auto [t, c, l, row] = *sel;
    const int slot = project_.list(c)[row].slot;
    project_.EditIndex = static_cast<Int16>(slot);
    // Everything one opening of the editor changes is one step.
    ProjectChange change = recordChange(project_, ChangeScope::object(c, slot), [&](Project& p) {
        std::unique_ptr<QDialog> editor = createEditor(c, p, prompts_, this);
        if (!editor) {
            // Say so rather than leave the user guessing why nothing opened.
            prompts_.showMessage(
                "This version of Mirelle has no editor for this kind of object yet.",
                "Edit Properties", MessageIcon::Information);
            return;
        }
        editor->setWindowModality(Qt::ApplicationModal);
        editor->exec();
        editor.reset();
        // The closing step: the entry shows the object's ID, keeps its place and slot.
        renameEntry(p, c, row, headerOf(p, c, slot).ID);
    });
    history_->keep(QStringLiteral("Edit %1 '%2'")
                       .arg(QString::fromUtf8(sectionWord(c).data(), sectionWord(c).size()),
                            toDisplay(headerOf(project_, c, slot).ID)),
                   std::move(change));
    // Selected again so that the statistics show the edited values.
    updateEntry(l, row, project_.list(c)[row]);
    selectEntry(t, row);
}

void MainWindow::openSettings(SettingsDialog which) {
    const bool app = editsAppSettings(which);
    // Everything one opening of a dialog changes is one step.
    QString caption;
    ProjectChange change = recordChange(
        project_, app ? ChangeScope::appSettings() : ChangeScope::logSettings(), [&](Project& p) {
            std::unique_ptr<QDialog> dialog = createSettingsDialog(which, p, prompts_, this);
            caption = dialog->windowTitle();
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->exec();
        });
    history_->keep("Edit " + caption, std::move(change));
    // Every change is stored already; the statistics show them.
    if (app)
        updateAppStats();
}

void MainWindow::removeObject() {
    const auto sel = selection();
    if (!sel)
        return;
    const auto [t, c, l, row] = *sel;
    const int slot = project_.list(c)[row].slot;
    std::optional<int> next;
    history_->run(QStringLiteral("Remove Object '%1'").arg(toDisplay(project_.list(c)[row].text)),
                  ChangeScope::object(c, slot), [&](Project& p) { next = removeEntry(p, c, row); });
    {
        QSignalBlocker block(l);
        delete l->takeItem(row);
    }
    if (next) {
        selectEntry(t, *next);
        return;
    }
    remove_->setEnabled(false);
    edit_->setEnabled(true);
    page(t)->showCover();
}

} // namespace mirelle
