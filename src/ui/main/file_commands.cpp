#include "file_commands.h"

#include "generate/gen_data.h"
#include "model/text_codec.h"
#include "platform/after_paint.h"
#include "platform/freed_memory.h"
#include "recent_menu.h"
#include "undo_history.h"

#include <QFile>
#include <QFileInfo>

namespace mirelle {

FileCommands::FileCommands(Project& project, Prompts& prompts, UndoHistory& history,
                           QMenu* recentMenu, QObject* parent)
    : QObject(parent)
    , project_(project)
    , prompts_(prompts)
    , history_(history)
    , recent_(new RecentMenu(recentMenu, this)) {
    connect(recent_, &RecentMenu::chosen, this, &FileCommands::openRecent);
}

void FileCommands::show(const WindowUpdate& u) {
    emit updated(u);
    // A new or opened project starts a history of its own; a written file is the point
    // where nothing is unsaved.
    if (u.replaced)
        history_.clear();
    else if (u.written)
        history_.markSaved();
    if ((u.replaced || u.written) && !project_.ProjectPath.empty())
        recent_->add(QFile::decodeName(QByteArray::fromStdString(project_.ProjectPath)));
    // The project replaced, or the buffer Save wrote through, is not kept for later. Handed
    // back once the window has shown the result: it takes a few milliseconds.
    if (u.replaced || u.written)
        afterPaint(this, [] { returnFreedMemory(); });
}

void FileCommands::showOpen(const WindowUpdate& update) {
    show(update);
    if (update.captionChanged)
        emit opened();
}

template <class Command> auto FileCommands::keepingDroppedObjects(Command command) {
    // Save and generation drop the objects never opened: a Yes given by mistake can be
    // undone. Generate Data As also chooses the output folder the project file keeps.
    ChangeScope scope = ChangeScope::unopened(project_);
    scope.output = true;
    const ProjectState before = captureState(project_, scope);
    auto result = command();
    ProjectChange change(before, captureState(project_, scope));
    const bool dropped = change.changedObjects();
    history_.keep(dropped ? "Remove Unopened Objects" : "Choose Output Folder", std::move(change));
    return result;
}

void FileCommands::newProject() {
    show(mirelle::newProject(project_, prompts_));
}

void FileCommands::openProject() {
    showOpen(mirelle::openProject(project_, prompts_));
}

void FileCommands::openProjectFile(const std::string& path) {
    showOpen(mirelle::openProjectFile(project_, prompts_, path));
}

void FileCommands::openRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        const std::string bytes = QFile::encodeName(path).toStdString();
        prompts_.showMessage("The project file " + escapedForMessage(bytes) +
                                 " is no longer there. It has been taken off the list of recent "
                                 "projects.",
                             "Recent Projects", MessageIcon::Exclamation);
        recent_->remove(path);
        return;
    }
    if (mayLeaveProject(Leaving::Replace))
        openProjectFile(QFile::encodeName(path).toStdString());
}

bool FileCommands::openRecovered(const std::string& copyPath, const std::string& projectPath) {
    const WindowUpdate update = openProjectFileAs(project_, prompts_, copyPath, projectPath);
    if (!update.replaced)
        return false;
    showOpen(update);
    // The recovered work is not in any file yet.
    history_.markUnsaved();
    return true;
}

bool FileCommands::mayLeaveProject(Leaving why) {
    WindowUpdate update;
    const bool leave = mirelle::mayLeaveProject(project_, prompts_, why, update);
    show(update);
    return leave;
}

void FileCommands::save() {
    show(keepingDroppedObjects([this] { return saveCommand(project_, prompts_); }));
}

void FileCommands::saveAs() {
    show(keepingDroppedObjects([this] { return saveProjectAs(project_, prompts_); }));
}

GenerateOutcome FileCommands::generateData() {
    const GenerateOutcome outcome =
        keepingDroppedObjects([this] { return mirelle::generateData(project_, prompts_); });
    emit generated(outcome);
    return outcome;
}

void FileCommands::generateDataAs() {
    emit generated(
        keepingDroppedObjects([this] { return mirelle::generateDataAs(project_, prompts_); }));
}

} // namespace mirelle
