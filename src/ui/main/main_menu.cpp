/*
 * Builds the four menus of the main window's menu bar and hands back their actions, without
 * connecting any of them to a command. Items that work without a project start enabled; the others
 * start disabled until the window turns them on. Undo and Redo come from the history's stack,
 * which keeps their state itself. Menus, items and separators carry object names, by which they
 * can be looked up.
 */
#include "main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace mirelle {

namespace {

// The menu owns the new action, so callers keep only a plain pointer. An empty key sequence leaves
// the item without a shortcut, and a disabled item ignores its shortcut too: Ctrl+S does nothing
// until Save is enabled.
QAction* addItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& keys,
                 bool enabled) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setEnabled(enabled);
    return action;
}

void addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(name);
}

} // namespace

MainMenu buildMainMenu(QMainWindow* window, QUndoStack* history) {
    QMenu* file = window->menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    // A menu and its entry in the menu bar are two objects, so each gets a name of its own.
    file->menuAction()->setObjectName("mnuFileAction");
    MainMenu m{};
    m.newProject = addItem(file, "mnuNew", "&New", QKeySequence("Ctrl+N"), true);
    m.open = addItem(file, "mnuOpen", "&Open...", QKeySequence("Ctrl+O"), true);
    m.save = addItem(file, "mnuSave", "&Save", QKeySequence("Ctrl+S"), false);
    m.saveAs = addItem(file, "mnuSaveAs", "Save &As...", QKeySequence("Ctrl+A"), false);
    m.addFromFiles = addItem(file, "mnuAddFromFiles", "Add From &Files...", {}, false);
    addSeparator(file, "mnuSep");
    m.genData = addItem(file, "mnuGenData", "&Generate Data", QKeySequence("Ctrl+G"), false);
    m.genDataAs =
        addItem(file, "mnuGenDataAs", "Generate Data As...", QKeySequence("Ctrl+D"), false);
    addSeparator(file, "mnuSep2");
    m.exit = addItem(file, "mnuExit", "E&xit", QKeySequence("Ctrl+X"), true);
    addSeparator(file, "mnuSep3");
    // The submenu is left empty here; the main window passes it on to FileCommands.
    m.recent = file->addMenu("&Recent Projects");
    m.recent->setObjectName("mnuRecent");

    // Undo and Redo name the step they take back or again ("Undo Remove Object 'Start'").
    QMenu* edit = window->menuBar()->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    edit->menuAction()->setObjectName("mnuEditAction");
    // The stack enables this action and rewrites its text as steps come and go, so it must not be
    // enabled or disabled by hand like the items from addItem.
    m.undo = history->createUndoAction(edit, "&Undo");
    m.undo->setObjectName("mnuUndo");
    m.undo->setShortcut(QKeySequence::Undo);
    m.redo = history->createRedoAction(edit, "&Redo");
    m.redo->setObjectName("mnuRedo");
    // Both key pairs trigger the same action; setShortcut would keep only one.
    m.redo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    edit->addAction(m.undo);
    edit->addAction(m.redo);
    addSeparator(edit, "mnuEditSep");
    // Keys none of the File menu's own take: Ctrl+A, Ctrl+D and Ctrl+X stay Save As, Generate
    // Data As and Exit.
    m.cut = addItem(edit, "mnuCut", "Cu&t", QKeySequence("Shift+Del"), false);
    m.copy = addItem(edit, "mnuCopy", "&Copy", QKeySequence("Ctrl+C"), false);
    m.paste = addItem(edit, "mnuPaste", "&Paste", QKeySequence("Ctrl+V"), false);
    m.duplicate = addItem(edit, "mnuDuplicate", "&Duplicate", QKeySequence("Ctrl+Shift+D"), false);
    m.selectAll = addItem(edit, "mnuSelectAll", "Select &All", QKeySequence("Ctrl+Shift+A"), false);
    addSeparator(edit, "mnuEditSep2");
    m.whereUsed = addItem(edit, "mnuWhereUsed", "Where &Used", QKeySequence("Ctrl+U"), false);
    m.findInProject = addItem(edit, "mnuFindInProject", "&Find in Project...",
                              QKeySequence("Ctrl+Shift+F"), false);

    QMenu* tools = window->menuBar()->addMenu("&Tools");
    tools->setObjectName("mnuTools");
    tools->menuAction()->setObjectName("mnuToolsAction");
    m.checkProject = addItem(tools, "mnuCheckProject", "&Check Project", QKeySequence(), false);
    addSeparator(tools, "mnuToolsSep");
    m.runGame = addItem(tools, "mnuRunGame", "&Run Game", QKeySequence("F5"), false);
    m.commands = addItem(tools, "mnuCommands", "Co&mmands...", QKeySequence(), true);

    QMenu* help = window->menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    help->menuAction()->setObjectName("mnuHelpAction");
    // HelpKey sees F1 before this shortcut's window does, but its table has no entry for the main
    // window, so the key still gets here.
    m.onlineHelp = addItem(help, "mnuOnlineHelp", "&Online Help", QKeySequence("F1"), true);
    m.about = addItem(help, "mnuAbout", "&About", QKeySequence(), true);
    return m;
}

} // namespace mirelle
