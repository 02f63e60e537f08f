#pragma once
// The main window's File, Edit, Tools and Help menus.

class QAction;
class QMainWindow;
class QMenu;
class QUndoStack;

namespace mirelle {

struct MainMenu {
    QAction* newProject;
    QAction* open;
    QAction* save;
    QAction* saveAs;
    QAction* addFromFiles; // while the Image, Music or SFX page is shown
    QAction* genData;
    QAction* genDataAs;
    QAction* exit;
    QMenu* recent; // after the File menu's own items
    QAction* undo;
    QAction* redo;
    QAction* selectAll; // the commands over the shown list's selection, once a project exists
    QAction* duplicate;
    QAction* cut;
    QAction* copy;
    QAction* paste;
    QAction* whereUsed;     // Edit > Where Used, once a project exists
    QAction* findInProject; // Edit > Find in Project, once a project exists
    QAction* checkProject;  // Tools > Check Project, once a project exists
    QAction* runGame;       // Tools > Run Game (F5), once a project exists
    QAction* commands;      // Tools > Commands...
    QAction* onlineHelp;
    QAction* about;
};

// Builds the menus with their captions, access keys and shortcuts; Save and the two
// Generate items start disabled, as does Save As. Undo and Redo follow the history's steps.
MainMenu buildMainMenu(QMainWindow* window, QUndoStack* history);

} // namespace mirelle
