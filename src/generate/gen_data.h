#pragma once
// Generation of the eleven engine data files, and the two File menu commands over it.

#include "fileio/file_set.h"
#include "model/project_model.h"
#include "model/prompts.h"

#include <optional>
#include <string>

namespace mirelle {

inline constexpr const char* GenDataCaption = "Generating Data...";
inline constexpr const char* GenDataFolderTitle = "Choose the Folder for the Game Data Files";

// Where the engine files go and how app.cfg names that folder relative to the game's root.
struct OutputLocation {
    std::string outputFolder;  // always names a folder and ends with a separator
    std::string dataSubfolder; // "null" when the root folder is empty
    bool outsideRoot = false;  // a root folder is set and does not hold the chosen folder
};

// Generate Data As's folder logic, from the root folder and the chosen path: a folder ending
// with a separator, or a path whose last name (a file name) is not used. "/" and "\" count as
// one separator. When the root folder does not hold the chosen folder, the data subfolder is
// the chosen folder's full path; when the chosen folder is the root folder itself, it is empty.
OutputLocation outputLocationFor(const std::string& rootFolder, const std::string& chosenPath);

// Drops the new objects that were never opened, then writes the eleven files into
// p.OutputFolder with the progress labels and steps (the caller opens the display with
// GenDataCaption). The eleven are one set (file_set.h): each file is printed through one
// reused buffer into its temporary file, one after the other, and only when all are written
// and synced do they replace the old ones. A failure before that (the folder busy with another run,
// a write-protected target, a full disk, running out of memory, a stop request) leaves every old
// file as it was; the error says how many were replaced when a rename failed. options goes to
// the set's writer.
std::optional<SetError> GenData(Project& p, Progress& progress, const WriteOptions& options = {});

// What a failed generation changed, in words to follow its error: "no data file was changed",
// or which were replaced.
std::string changedFiles(const SetError& error);

// What a generation command changed that the main window must mirror. Like every menu item,
// mnuGenData is only ever enabled, never disabled again.
struct GenerateOutcome {
    bool enableGenData = false; // Generate Data As got past its dialog
    bool listsChanged = false;  // unopened new objects left the lists: rebuild the widgets
    bool failed = false;        // a file could not be written (already reported)
    bool written = false;       // the files were written: what reads them may start
    std::string report;         // what the command did, in a line: for the window's status bar
};

// Generate Data: the removal question, then GenData into the OutputFolder chosen earlier.
GenerateOutcome generateData(Project& p, Prompts& prompts);

// Generate Data As: the removal question, the folder chooser, then GenData there. A folder
// outside a set root folder is named so before anything is written: Yes goes on (app.cfg names
// the full path), No chooses again, Cancel ends.
GenerateOutcome generateDataAs(Project& p, Prompts& prompts);

} // namespace mirelle
