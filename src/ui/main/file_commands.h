#pragma once
// The File menu's project commands: New, Open, Save, Save As, Generate Data, Generate Data As
// and Recent Projects, with the question before the open project is left. Each runs the
// core's command and hands what the window must show to updated(); a new, opened or written
// project then settles the undo history and the list of recent projects.

#include "model/project_model.h"
#include "model/prompts.h"
#include "projectfile/project_commands.h"

#include <QObject>
#include <QString>
#include <string>

class QMenu;

namespace mirelle {

class RecentMenu;
class UndoHistory;
struct GenerateOutcome;

class FileCommands : public QObject {
    Q_OBJECT
public:
    // `recentMenu` is File > Recent Projects.
    FileCommands(Project& project, Prompts& prompts, UndoHistory& history, QMenu* recentMenu,
                 QObject* parent);

    void newProject();
    void openProject();
    void openProjectFile(const std::string& path); // as Open does after its dialog
    // A project chosen from File > Recent Projects: opened as Open does.
    void openRecent(const QString& path);
    // A recovery copy opened as the project file it was made from, whose changes are not in
    // that file yet; false when the copy could not be read (already reported).
    bool openRecovered(const std::string& copyPath, const std::string& projectPath);

    // The question before the open project is left, with the save it may run; true when it
    // may be left. Every way out of a project goes through it.
    bool mayLeaveProject(Leaving why);

    void save();
    void saveAs();
    GenerateOutcome generateData(); // also handed to generated()
    void generateDataAs();

signals:
    // What the window shows after a command.
    void updated(const WindowUpdate& update);
    // A project was opened: its objects can be edited at once.
    void opened();
    void generated(const GenerateOutcome& outcome);

private:
    void show(const WindowUpdate& update);
    void showOpen(const WindowUpdate& update);
    template <class Command> auto keepingDroppedObjects(Command command);

    Project& project_;
    Prompts& prompts_;
    UndoHistory& history_;
    RecentMenu* recent_;
};

} // namespace mirelle
