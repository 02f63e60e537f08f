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
    bool written = false;           // the project file now holds the project
    bool replaced = false;          // a new or opened project took the open one's place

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

// Why the open project would be left: the program ends, or another project takes its place.
enum class Leaving { Exit, Replace };

// The one step before the open project is left (closing the window, Exit, New, Open, a file
// handed over by the desktop). With a project open that has unsaved changes it asks whether
// to save, with Yes, No and Cancel; Yes runs Save, or Save As for a project without a file.
// True when the project may be left: nothing unsaved was open, No, or Yes and the project
// was written. Cancel, a cancelled or declined save and a failed one keep it.
bool mayLeaveProject(Project& p, Prompts& prompts, Leaving why, WindowUpdate& update);

// New: may the open project be left; then asks for the name and starts an empty project.
WindowUpdate newProject(Project& p, Prompts& prompts);

// Open: may the open project be left; then asks for an existing .dvb file and loads it.
WindowUpdate openProject(Project& p, Prompts& prompts);

// Loads path as Open does after its dialog. The file is read aside first: an empty, unreadable
// or damaged file is reported under "Load Error" and leaves the open project exactly as it was,
// so no later Save can write partly read data over anything.
WindowUpdate openProjectFile(Project& p, Prompts& prompts, const std::string& path);

// The same for a copy of a project (a recovery copy): read from path, saved to projectPath
// (empty for a project that has no file yet).
WindowUpdate openProjectFileAs(Project& p, Prompts& prompts, const std::string& path,
                               const std::string& projectPath);

} // namespace mirelle
