#pragma once
// The main window's File and Help menus.

class QAction;
class QMainWindow;

namespace mirelle {

struct MainMenu {
    QAction* newProject;
    QAction* open;
    QAction* save;
    QAction* saveAs;
    QAction* genData;
    QAction* genDataAs;
    QAction* exit;
    QAction* onlineHelp;
    QAction* about;
};

// Builds the menus with their captions, access keys and shortcuts; Save and the two
// Generate items start disabled, as does Save As.
MainMenu buildMainMenu(QMainWindow* window);

} // namespace mirelle
