#pragma once
// Tools > Run Game (F5) and Tools > Commands...: Run Game starts the first of the user's
// commands, after Generate Data when the command asks for it (with that command's questions
// and messages), and only when the generation wrote the files. Its output goes to the output
// window. Without a command yet, it opens the Commands window with an example instead.

#include "generate/gen_data.h"
#include "model/prompts.h"
#include "model/run_commands.h"

#include <QObject>
#include <functional>

class QListWidget;
class QMainWindow;
class QWidget;

namespace mirelle {

struct Project;
class GameProcess;
class OutputWindow;

class RunGame : public QObject {
    Q_OBJECT
public:
    using Generate = std::function<GenerateOutcome()>;
    using Values = std::function<PlaceholderValues()>;

    // `output` is shown when a program starts; `window` parents the Commands window.
    RunGame(Prompts& prompts, Generate generate, Values values, OutputWindow* output,
            QWidget* window);

    // Run Game with its output docked below the window's pages, hidden until a program starts.
    static RunGame* docked(QMainWindow& window, Prompts& prompts, Generate generate, Values values);

    void runGame();
    void editCommands();
    void stop();
    bool running() const;

private:
    bool editCommandsFrom(std::vector<RunCommand> commands);
    void launch();
    void ended(const QString& how);

    Prompts& prompts_;
    Generate generate_;
    Values values_;
    OutputWindow* output_;
    QWidget* window_;
    GameProcess* process_;
    bool restart_ = false; // started again once the stopped program has ended
};

// The placeholders' values now: `tab` is the main window's shown tab and `list` its list,
// whose selected entry names ${SelectedID} (none on the application and log pages).
PlaceholderValues placeholderValuesOf(const Project& project, int tab, const QListWidget* list);

} // namespace mirelle
