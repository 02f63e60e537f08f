/*
 * Starts the first stored command as a child process and follows it until it ends. runGame() leads
 * to launch(), which reads the commands, generates if asked, fills in the placeholders and starts
 * the process. A restart is not done on the spot: it is noted in restart_ and carried out after
 * ended() hears that the old program is gone.
 */
#include "run_game.h"

#include "commands_dialog.h"
#include "model/project_model.h"
#include "object_pages.h"
#include "output_window.h"
#include "platform/game_process.h"
#include "run_command_store.h"

#include <QListWidget>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>

namespace mirelle {

// One process object serves each run in turn, so these connections are made only once.
RunGame::RunGame(Prompts& prompts, Generate generate, Values values, OutputWindow* output,
                 QWidget* window)
    : QObject(window)
    , prompts_(prompts)
    , generate_(std::move(generate))
    , values_(std::move(values))
    , output_(output)
    , window_(window)
    , process_(new GameProcess(this)) {
    connect(process_, &GameProcess::output, output_, &OutputWindow::append);
    connect(process_, &GameProcess::ended, this, &RunGame::ended);
    connect(output_, &OutputWindow::stopRequested, this, &RunGame::stop);
}

RunGame* RunGame::docked(QMainWindow& window, Prompts& prompts, Generate generate, Values values) {
    auto* output = new OutputWindow(&window);
    window.addDockWidget(Qt::BottomDockWidgetArea, output);
    output->hide();
    return new RunGame(prompts, std::move(generate), std::move(values), output, &window);
}

// Once the example has been accepted, the run goes on with what was saved. A cancelled dialog or
// an emptied list ends it.
void RunGame::runGame() {
    if (loadRunCommands().empty()) {
        // Nothing to start yet: the example shows what a command looks like.
        if (!editCommandsFrom({exampleCommand()}))
            return;
    }
    if (process_->running()) {
        if (!prompts_.askYesNo("The game is still running. Stop it and start it again?", "Run Game",
                               MessageIcon::Question))
            return;
        // Set before stop(), so that ended() finds it even if the end is reported during that
        // call.
        restart_ = true;
        process_->stop();
        return;
    }
    launch();
}

void RunGame::editCommands() {
    const std::vector<RunCommand> kept = loadRunCommands();
    editCommandsFrom(kept.empty() ? std::vector<RunCommand>{exampleCommand()} : kept);
}

// Tells whether there is a command to run afterwards. Accepting an empty list still saves it, but
// gives false.
bool RunGame::editCommandsFrom(std::vector<RunCommand> commands) {
    CommandsDialog dialog(std::move(commands), window_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    saveRunCommands(dialog.commands());
    return !dialog.commands().empty();
}

void RunGame::stop() {
    // A plain stop also calls off a restart that is waiting for the program to end.
    restart_ = false;
    process_->stop();
}

bool RunGame::running() const {
    return process_->running();
}

void RunGame::launch() {
    // Read afresh, since the commands may have been edited since the run was asked for.
    const std::vector<RunCommand> commands = loadRunCommands();
    if (commands.empty())
        return;
    const RunCommand& command = commands.front();
    if (command.generateFirst && !generate_().written)
        return; // the generation said why, or was cancelled
    // The values are asked for after the generation, so they are those of the moment the program
    // starts.
    const ExpandedCommand e = expandCommand(command, values_());
    QStringList arguments;
    for (const std::string& a : e.arguments)
        arguments << QString::fromStdString(a);
    output_->show();
    output_->raise();
    output_->begin(QString::fromStdString(commandLineText(e)));
    process_->start(QString::fromStdString(e.program), arguments,
                    QString::fromStdString(e.workingFolder));
}

void RunGame::ended(const QString& how) {
    output_->end(how);
    // Cleared before the new launch, or the end of the restarted program would start it yet again.
    if (restart_) {
        restart_ = false;
        // Generation asks and shows its progress: not from within the process's own signal.
        QTimer::singleShot(0, this, &RunGame::launch);
    }
}

PlaceholderValues placeholderValuesOf(const Project& project, int tab, const QListWidget* list) {
    PlaceholderValues v{.projectFile = project.ProjectPath,
                        .projectFolder = projectFolder(project),
                        .outputFolder = project.OutputFolder,
                        .rootFolder = project.AppSettings.RootFolder};
    if (isObjectTab(tab) && list) {
        const Category c = categoryOf(tab);
        const int row = list->currentRow();
        // currentRow() is -1 when there is no current entry, and selectedId is then left alone.
        // The row indexes the project's list directly, so the widget must show the entries in the
        // same order: row 2 reads the third entry.
        if (row >= 0 && row < static_cast<int>(project.list(c).size()))
            v.selectedId = headerOf(project, c, project.list(c)[static_cast<size_t>(row)].slot).ID;
    }
    return v;
}

} // namespace mirelle
