#pragma once
// The File menu's project commands: New, Open, Save, Save As, the Save operation and the
// question asked when the window closes. They change the project and ask through Prompts;
// what the window has to show afterwards comes back as a WindowUpdate.

#include "model/project_model.h"
#include "model/prompts.h"

#include <string>

namespace mirelle {

// What a command changed that the main window must mirror. Menu items are only ever
// enabled, never disabled again.
struct WindowUpdate {
    bool enableSave = false;
    bool enableSaveAs = false;
    bool enableGenDataAs = false;
    bool showProjectPages = false; // hide the "[ NO DATA LOADED]" page, show the application page
    bool captionChanged = false;
    bool listsChanged = false;   // some object list lost or gained entries: rebuild the widgets
    bool selectFirstTab = false; // select "Application Data" (and refresh its statistics)
    bool updateAppStats = false;
    bool rootFolderChanged = false; // the root folder box must show the project's RootFolder
    bool saveFailed = false;        // a write was attempted and failed (already reported)

    WindowUpdate& operator|=(const WindowUpdate& o);
};

// "Mirelle" before any project, "Mirelle - " and the name afterwards.
std::string windowCaption(const Project& p);

inline constexpr const char* ProjectFileFilter = "Data Files(*.dvb)|*.dvb";

enum class SaveOutcome { Declined, Written, Failed };

// The Save operation: asks the removal question, drops unopened objects, writes ProjectPath
// with progress. A failed write closes the progress window, then reports the file and the
// reason under "Save Error"; the old file stays as it was.
SaveOutcome saveProject(Project& p, Prompts& prompts, WindowUpdate& update);

// Save As: asks for a file (proposing ProjectName + ".dvb"), then saves there. A failed
// write gives the project back its previous ProjectPath.
WindowUpdate saveProjectAs(Project& p, Prompts& prompts);

// Save: Save As while the project has no file, else the Save operation.
WindowUpdate saveCommand(Project& p, Prompts& prompts);

// New: offers to save an open project, asks for the name, then starts an empty project. When
// the offered save fails, New stops and the project stays open.
WindowUpdate newProject(Project& p, Prompts& prompts);

// Open: asks for an existing .dvb file and loads it.
WindowUpdate openProject(Project& p, Prompts& prompts);

// Loads path as Open does after its dialog. The file is read aside first: an empty, unreadable
// or damaged file is reported under "Load Error" and leaves the open project exactly as it was,
// so no later Save can write partly read data over anything.
WindowUpdate openProjectFile(Project& p, Prompts& prompts, const std::string& path);

// Closing the main window: a project with a file is offered a save first.
WindowUpdate closeProject(Project& p, Prompts& prompts);

} // namespace mirelle
