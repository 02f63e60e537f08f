#include "project_commands.h"

#include "model/object_lists.h"
#include "model/text_codec.h"
#include "project_reader.h"
#include "project_writer.h"

#include <new>
#include <utility>

namespace mirelle {

namespace {

// The name of the file, escaped for a message.
std::string fileNameOf(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    return escapedForMessage(cut == std::string::npos ? path : path.substr(cut + 1));
}

void reportLoadError(Prompts& prompts, const std::string& text) {
    prompts.showMessage(text, "Load Error", MessageIcon::Exclamation);
}

// Once a project is open: its pages, Save As and Generate Data As.
void enableProjectCommands(WindowUpdate& update) {
    update.enableSaveAs = true;
    update.enableGenDataAs = true;
    update.showProjectPages = true;
}

// Another project took the open one's place: everything shown of it is rebuilt.
void showOtherProject(WindowUpdate& update) {
    update.captionChanged = true;
    update.listsChanged = true;
    update.selectFirstTab = true;
    update.updateAppStats = true;
    update.replaced = true;
}

} // namespace

WindowUpdate& WindowUpdate::operator|=(const WindowUpdate& o) {
    enableSave |= o.enableSave;
    enableSaveAs |= o.enableSaveAs;
    enableGenDataAs |= o.enableGenDataAs;
    showProjectPages |= o.showProjectPages;
    captionChanged |= o.captionChanged;
    listsChanged |= o.listsChanged;
    selectFirstTab |= o.selectFirstTab;
    updateAppStats |= o.updateAppStats;
    rootFolderChanged |= o.rootFolderChanged;
    saveFailed |= o.saveFailed;
    written |= o.written;
    replaced |= o.replaced;
    return *this;
}

std::string windowCaption(const Project& p) {
    return p.ProjectOpen ? "Mirelle - " + p.ProjectName : "Mirelle";
}

SaveOutcome saveProject(Project& p, Prompts& prompts, WindowUpdate& update) {
    if (!confirmDroppingUnopened(p, prompts))
        return SaveOutcome::Declined;

    std::optional<FileError> error;
    {
        auto progress = prompts.openProgress("Saving Data...");
        progress->setLabel("Removing New Objects...");
        // The lists are shown again only when this leaves them changed.
        update.listsChanged = hasUnopenedObjects(p);
        dropUnopenedObjects(p);
        error = writeProjectFile(p, p.ProjectPath, progress.get());
        if (!error)
            progress->setValue(progress->maximum());
    } // the progress window closes before any message appears

    if (error) {
        update.saveFailed = true;
        prompts.showMessage("Could not save the project to " + error->message() +
                                "\nThe file on disk was not changed.",
                            "Save Error", MessageIcon::Critical);
        return SaveOutcome::Failed;
    }
    update.written = true;
    return SaveOutcome::Written;
}

namespace {

// Save As with its outcome; a cancelled dialog is Declined.
SaveOutcome saveAs(Project& p, Prompts& prompts, WindowUpdate& update) {
    const auto path =
        prompts.chooseSaveFile({ProjectFileFilter, p.ProjectName + ".dvb", projectFolder(p)});
    if (!path)
        return SaveOutcome::Declined;
    std::string previous = std::exchange(p.ProjectPath, *path);
    const SaveOutcome outcome = saveProject(p, prompts, update);
    if (outcome == SaveOutcome::Failed) {
        // The project is not tied to a file it could not write.
        p.ProjectPath = std::move(previous);
        return outcome;
    }
    update.enableSave = true;
    return outcome;
}

} // namespace

WindowUpdate saveProjectAs(Project& p, Prompts& prompts) {
    WindowUpdate update;
    saveAs(p, prompts, update);
    return update;
}

WindowUpdate saveCommand(Project& p, Prompts& prompts) {
    WindowUpdate update;
    if (p.ProjectPath.empty())
        saveAs(p, prompts, update);
    else
        saveProject(p, prompts, update);
    return update;
}

bool mayLeaveProject(Project& p, Prompts& prompts, Leaving why, WindowUpdate& update) {
    if (!p.ProjectOpen || !p.UnsavedChanges)
        return true;
    const bool savedBefore = !p.ProjectPath.empty();
    const char* question = why == Leaving::Exit && savedBefore
                               ? "Would you like to save your project before exiting?"
                               : "Save your data? Any unsaved data will be lost!";
    switch (prompts.askYesNoCancel(question, "Save Data", MessageIcon::Question)) {
    case Answer::No:
        return true;
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        break;
    }
    const SaveOutcome outcome =
        savedBefore ? saveProject(p, prompts, update) : saveAs(p, prompts, update);
    // Only work that is on disk may be left behind.
    return outcome == SaveOutcome::Written;
}

WindowUpdate newProject(Project& p, Prompts& prompts) {
    WindowUpdate update;
    if (!mayLeaveProject(p, prompts, Leaving::Replace, update))
        return update;

    const auto name = prompts.askProjectName("My Project");
    if (!name || name->empty())
        return update;

    p.ProjectName = *name;
    p.ProjectPath.clear();
    p.ProjectOpen = true;
    p.NewObjectCounter = 0;
    resetAppSettingsForNew(p.AppSettings);
    InitData(p);
    clearLists(p);

    // Save runs Save As while there is no file, so it is there from the start.
    update.enableSave = true;
    enableProjectCommands(update);
    showOtherProject(update);
    return update;
}

WindowUpdate openProject(Project& p, Prompts& prompts) {
    WindowUpdate update;
    if (!mayLeaveProject(p, prompts, Leaving::Replace, update))
        return update;
    const auto path = prompts.chooseOpenFile({ProjectFileFilter, "", projectFolder(p)});
    if (!path)
        return update;
    update |= openProjectFile(p, prompts, *path);
    return update;
}

namespace {

// Empty tables, with what a project file does not hold as the open project has it (the
// counter that names new objects, the data subfolder Generate Data As chose, the editors'
// places) and the settings as InitData leaves them, so that the file read into it gives what
// reading it in place would. Only the free slots differ: they hold a new project's defaults,
// not what the open project left in them.
Project freshProjectLike(const Project& open) {
    Project fresh;
    fresh.DataSubfolder = open.DataSubfolder;
    fresh.UnsavedChanges = open.UnsavedChanges;
    fresh.NewObjectCounter = open.NewObjectCounter;
    fresh.EditIndex = open.EditIndex;
    fresh.EditAnimIndex = open.EditAnimIndex;
    fresh.AppSettings = open.AppSettings;
    fresh.LogSettings = open.LogSettings;
    InitData(fresh); // the log filters; the tables are free already
    return fresh;
}

// Reads path; the project loaded is tied to projectPath (the file Save goes to).
WindowUpdate loadProjectFile(Project& p, Prompts& prompts, const std::string& path,
                             const std::string& projectPath) {
    WindowUpdate update;
    FileReader file = projectFileReader(path);
    if (file.error()) {
        reportLoadError(prompts, "Could not load data - " + file.error()->message());
        return update;
    }
    if (file.size() == 0) {
        reportLoadError(prompts, "Could not load data - file empty!");
        return update;
    }

    // Read into a fresh project, so that a damaged file leaves the open project untouched
    // and nothing of it is copied; it takes the open project's place only once the whole file
    // has been read.
    Project loaded = freshProjectLike(p);
    ReadResult result;
    {
        auto progress = prompts.openProgress("Loading Data...");
        if (p.ProjectOpen)
            progress->setLabel("Preparing to load data...");
        result = readProject(file, loaded, progress.get());
        if (result.status == ReadStatus::Ok && !file.error())
            progress->setValue(progress->maximum());
    }

    if (file.error()) {
        reportLoadError(prompts, "Could not load data - " + file.error()->message() +
                                     (p.ProjectOpen ? "\nThe open project was not changed." : ""));
        return update;
    }

    if (result.status == ReadStatus::Empty) {
        reportLoadError(prompts, "Could not load data - file empty!");
        return update;
    }
    if (result.status == ReadStatus::Damaged) {
        const std::string where =
            result.error ? result.error->message() : std::string("an unreadable field");
        reportLoadError(prompts, "Could not load data - " + fileNameOf(path) +
                                     " is damaged. Reading stopped at " + where + "." +
                                     (p.ProjectOpen ? "\nThe open project was not changed." : ""));
        return update;
    }

    const bool wasOpen = p.ProjectOpen;
    loaded.ProjectOpen = true;
    // Save goes back to the file that was opened, not to wherever the file says it was saved
    // last: a copied project must never overwrite its original, and a path written on another
    // system may not even name a place here.
    loaded.ProjectPath = projectPath;
    p = std::move(loaded);

    if (!wasOpen) {
        update.enableSave = true;
        enableProjectCommands(update);
    }
    showOtherProject(update);
    update.rootFolderChanged = true;
    return update;
}

} // namespace

WindowUpdate openProjectFile(Project& p, Prompts& prompts, const std::string& path) {
    return openProjectFileAs(p, prompts, path, path);
}

WindowUpdate openProjectFileAs(Project& p, Prompts& prompts, const std::string& path,
                               const std::string& projectPath) {
    try {
        return loadProjectFile(p, prompts, path, projectPath);
    } catch (const std::bad_alloc&) {
        // Everything read is dropped on the way out, the progress window with it; the open
        // project is only replaced once reading is complete.
        reportLoadError(prompts, "Could not load data - there is not enough memory to load " +
                                     fileNameOf(path) + "." +
                                     (p.ProjectOpen ? "\nThe open project was not changed." : ""));
        return {};
    }
}

} // namespace mirelle
