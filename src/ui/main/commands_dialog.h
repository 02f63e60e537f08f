#pragma once
// frmCommands, Tools > Commands...: the list of commands Run Game may start, each a program
// with its arguments (one a line, so that blanks and quotes need no quoting), its working
// folder and whether Generate Data runs first. Run Game starts the first command of the list.

#include "model/run_commands.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace mirelle {

class CommandsDialog : public QDialog {
    Q_OBJECT
public:
    CommandsDialog(std::vector<RunCommand> commands, QWidget* parent = nullptr);

    // The list as the user left it, commands without a program dropped.
    std::vector<RunCommand> commands() const;

    void accept() override; // keeps what the boxes show

private:
    void showCommand(int row);
    void keepShown();
    void addCommand(const RunCommand& command);
    void removeCommand();
    void moveCommand(int by);

    std::vector<RunCommand> commands_;
    int shown_ = -1;
    QListWidget* list_;
    QLineEdit* name_;
    QLineEdit* program_;
    QPlainTextEdit* arguments_;
    QLineEdit* folder_;
    QCheckBox* generateFirst_;
    QPushButton* remove_;
    QPushButton* up_;
    QPushButton* down_;
};

} // namespace mirelle
