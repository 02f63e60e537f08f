/*
 * Edits a copy of the run commands, one at a time, in boxes below a list of them. commands_ holds
 * the data, list_ shows a caption for each in the same order, and shown_ is the index of the
 * command in the boxes, or -1 for none. A change of the current row runs showCommand(), which
 * stores the boxes through keepShown() before filling them from the new row. Adding, removing and
 * moving therefore set shown_ to -1 before the current row changes, or the old text would land in
 * the wrong command.
 */
#include "commands_dialog.h"

#include "platform/dialog_frame.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelle {

namespace {

QString commandText(const std::string& s) {
    return QString::fromStdString(s);
}

QString commandCaption(const RunCommand& c) {
    return c.name.empty() ? commandText(c.program) : commandText(c.name);
}

QPushButton* listButton(const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption));
    b->setObjectName(name);
    return b;
}

} // namespace

CommandsDialog::CommandsDialog(std::vector<RunCommand> commands, QWidget* parent)
    : QDialog(parent)
    , commands_(std::move(commands)) {
    setObjectName("frmCommands");
    setWindowTitle("Commands");
    useDialogTitleBar(*this);

    auto* listFrame = new QGroupBox("&List of commands (Run Game starts the first)");
    list_ = new QListWidget;
    list_->setObjectName("lstCommands");
    list_->setAccessibleName("List of commands");
    auto* add = listButton("btnAddCommand", "&Add");
    remove_ = listButton("btnRemoveCommand", "&Remove");
    up_ = listButton("btnCommandUp", "Move U&p");
    down_ = listButton("btnCommandDown", "Move Do&wn");
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {add, remove_, up_, down_})
        listButtons->addWidget(b);
    auto* listLayout = new QVBoxLayout(listFrame);
    listLayout->addWidget(list_);
    listLayout->addLayout(listButtons);

    name_ = new QLineEdit;
    name_->setObjectName("txtCommandName");
    program_ = new QLineEdit;
    program_->setObjectName("txtCommandProgram");
    arguments_ = new QPlainTextEdit;
    arguments_->setObjectName("txtCommandArguments");
    // Tab goes on to the next box instead of becoming part of an argument.
    arguments_->setTabChangesFocus(true);
    arguments_->setAccessibleName("Arguments, one a line");
    folder_ = new QLineEdit;
    folder_->setObjectName("txtCommandFolder");
    generateFirst_ = new QCheckBox("&Generate Data first");
    generateFirst_->setObjectName("chkGenerateFirst");
    auto* form = new QFormLayout;
    form->addRow("&Name:", name_);
    form->addRow("Pr&ogram:", program_);
    form->addRow("Argu&ments (one a line):", arguments_);
    form->addRow("Working &folder:", folder_);
    form->addRow(generateFirst_);
    QStringList names;
    // The names are string views, so each is converted by its length, not up to a terminating
    // null.
    for (std::string_view n : PlaceholderNames)
        names << QString::fromUtf8(n.data(), static_cast<int>(n.size()));
    auto* hint = new QLabel("Placeholders: " + names.join(", ") +
                            "; $$ for a $. An empty working folder is the project's folder.");
    hint->setObjectName("lblPlaceholders");
    hint->setWordWrap(true);
    form->addRow(hint);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("btnsCommands");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listFrame);
    layout->addLayout(form);
    layout->addWidget(buttons);

    for (const RunCommand& c : commands_)
        list_->addItem(commandCaption(c));
    connect(list_, &QListWidget::currentRowChanged, this, &CommandsDialog::showCommand);
    connect(add, &QPushButton::clicked, this, [this] { addCommand({.name = "New Command"}); });
    connect(remove_, &QPushButton::clicked, this, &CommandsDialog::removeCommand);
    connect(up_, &QPushButton::clicked, this, [this] { moveCommand(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveCommand(1); });
    // textEdited comes from typing alone, not from the setText() in showCommand(), so filling the
    // boxes leaves the captions as they are. An emptied name falls back to the program, as in
    // commandCaption().
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (shown_ >= 0)
            list_->item(shown_)->setText(t.isEmpty() ? program_->text() : t);
    });
    // Selecting row 0 reaches showCommand() through the connection made above. An empty list has
    // no row to change to, so the call is made directly to disable the boxes.
    if (!commands_.empty())
        list_->setCurrentRow(0);
    else
        showCommand(-1);
}

// Typed text reaches commands_ through keepShown() alone, so the command still in the boxes is
// stored before the dialog closes.
void CommandsDialog::accept() {
    keepShown();
    QDialog::accept();
}

// Reads commands_, not the boxes. Edits are stored there as the rows change, so even after Cancel
// the result may differ from the list passed in.
std::vector<RunCommand> CommandsDialog::commands() const {
    std::vector<RunCommand> kept;
    for (const RunCommand& c : commands_)
        if (!c.program.empty())
            kept.push_back(c);
    return kept;
}

// Does nothing when no command is shown, or when shown_ lies past the end, as it can for a moment
// while a row is being removed.
void CommandsDialog::keepShown() {
    if (shown_ < 0 || shown_ >= static_cast<int>(commands_.size()))
        return;
    RunCommand& c = commands_[static_cast<size_t>(shown_)];
    c.name = name_->text().toStdString();
    c.program = program_->text().trimmed().toStdString();
    c.arguments.clear();
    const QString all = arguments_->toPlainText();
    // Splitting an empty text would give one empty argument, so it is left out. A blank line
    // inside the text does count: "-a", a blank line and "-b" give three arguments, the middle one
    // empty.
    if (!all.isEmpty())
        for (const QString& line : all.split('\n'))
            c.arguments.push_back(line.toStdString());
    c.workingFolder = folder_->text().toStdString();
    c.generateFirst = generateFirst_->isChecked();
}

void CommandsDialog::showCommand(int row) {
    keepShown();
    shown_ = row;
    const bool any = row >= 0 && row < static_cast<int>(commands_.size());
    for (QWidget* w : std::initializer_list<QWidget*>{name_, program_, arguments_, folder_,
                                                      generateFirst_, remove_})
        w->setEnabled(any);
    up_->setEnabled(any && row > 0);
    down_->setEnabled(any && row + 1 < static_cast<int>(commands_.size()));
    const RunCommand c = any ? commands_[static_cast<size_t>(row)] : RunCommand{};
    name_->setText(commandText(c.name));
    program_->setText(commandText(c.program));
    QStringList arguments;
    for (const std::string& a : c.arguments)
        arguments << commandText(a);
    arguments_->setPlainText(arguments.join('\n'));
    folder_->setText(commandText(c.workingFolder));
    generateFirst_->setChecked(c.generateFirst);
}

void CommandsDialog::addCommand(const RunCommand& command) {
    keepShown();
    commands_.push_back(command);
    list_->addItem(commandCaption(command));
    shown_ = -1; // the new row is shown as it stands, not overwritten by the old boxes
    list_->setCurrentRow(static_cast<int>(commands_.size()) - 1);
    name_->setFocus();
    name_->selectAll();
}

// Drops the shown command without storing its boxes. Taking the item can itself move the current
// row while the list and commands_ are out of step, so the closing showCommand() fills the boxes
// again for the row that is current in the end.
void CommandsDialog::removeCommand() {
    const int row = shown_;
    if (row < 0)
        return;
    shown_ = -1;
    commands_.erase(commands_.begin() + row);
    delete list_->takeItem(row);
    showCommand(list_->currentRow());
}

// Swaps the shown command with a neighbour, after storing the boxes so that the latest text moves
// too. Moving row 2 by -1 swaps commands 2 and 1; if shown_ were still 2, selecting row 1 would
// write the moved command's boxes over the other one.
void CommandsDialog::moveCommand(int by) {
    keepShown();
    const int row = shown_;
    const int to = row + by;
    if (row < 0 || to < 0 || to >= static_cast<int>(commands_.size()))
        return;
    std::swap(commands_[static_cast<size_t>(row)], commands_[static_cast<size_t>(to)]);
    list_->item(row)->setText(commandCaption(commands_[static_cast<size_t>(row)]));
    list_->item(to)->setText(commandCaption(commands_[static_cast<size_t>(to)]));
    shown_ = -1;
    list_->setCurrentRow(to);
}

} // namespace mirelle
