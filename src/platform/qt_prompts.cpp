#include "qt_prompts.h"

#include "dialog_frame.h"
#include "file_filter.h"
#include "progress_window.h"
#include "project_name_dialog.h"
#include "text_conversion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace mirelle {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

int runMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                  MessageIcon icon, QMessageBox::StandardButtons buttons,
                  const AnswerCaptions& captions = {}) {
    QMessageBox box(qtIcon(icon), toDisplay(title), toDisplay(text), buttons, parent);
    box.setObjectName("msgBox");
    useDialogTitleBar(box);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    // Buttons that say what they do keep the roles, and so the keys, of Yes, No and Cancel.
    const std::pair<QMessageBox::StandardButton, const std::string*> own[] = {
        {QMessageBox::Yes, &captions.yes},
        {QMessageBox::No, &captions.no},
        {QMessageBox::Cancel, &captions.cancel}};
    for (const auto& [which, caption] : own) {
        if (QAbstractButton* button = box.button(which); button && !caption->empty())
            button->setText(toDisplay(*caption));
    }
    // A message box takes its final size only once shown, after Qt has placed it for the size
    // it had before: it is put back over the middle of its window then.
    if (parent) {
        QTimer::singleShot(0, &box, [&box, parent] {
            QRect placed = box.frameGeometry();
            placed.moveCenter(parent->window()->frameGeometry().center());
            box.move(placed.topLeft());
        });
    }
    return box.exec();
}

// Undoes the encodeName that the dialog functions apply to their results. toDisplay would read the
// bytes in the model's character set and could change a path.
QString fromFileSystem(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Where a dialog opens: the folder the command asks for (the project's), else the last folder
// chosen, else the home folder; never the folder the program happened to start in.
QString startFolder(const std::string& wanted, const QString& lastFolder) {
    // isDir is false for a file and for a folder that has since been removed, so either falls
    // through to the next candidate.
    const QString folder = fromFileSystem(wanted);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    return QDir::homePath();
}

// File names are kept in the file system's own bytes, so that they open again as chosen.
enum class FileMode { Open, OpenSeveral, Save };

// The dialog a command runs, kept for the next one: closing Qt's own file dialog writes its
// settings file with two disk syncs and ends its folder watcher, tens of milliseconds between
// the user's choice and the command. It is made on first use and follows the window that asks.
QFileDialog& keptDialog(QPointer<QFileDialog>& kept, QWidget* parent) {
    if (!kept)
        kept = new QFileDialog(parent);
    else if (kept->parentWidget() != parent && parent != kept && !kept->isAncestorOf(parent))
        kept->setParent(parent, kept->windowFlags());
    return *kept;
}

// A kept dialog's name box still holds the last choice; a command offers its own name or none.
void clearNameBox(QFileDialog& dialog) {
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit"))
        name->clear();
}

std::vector<std::string> runFileDialog(QFileDialog& dialog, const FileChoice& choice, FileMode mode,
                                       QString& lastFolder) {
    const QtFileFilter filter = toQtFileFilter(choice.filter);
    dialog.setObjectName("cdcFile");
    dialog.setNameFilter(filter.filters);
    dialog.setDefaultSuffix(filter.defaultSuffix);
    if (mode == FileMode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(mode == FileMode::OpenSeveral ? QFileDialog::ExistingFiles
                                                         : QFileDialog::ExistingFile);
    }
    dialog.setDirectory(startFolder(choice.startFolder, lastFolder));
    clearNameBox(dialog);
    if (!choice.proposedName.empty())
        dialog.selectFile(fromFileSystem(choice.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    lastFolder = QFileInfo(dialog.selectedFiles().constFirst()).absolutePath();
    std::vector<std::string> chosen;
    for (const QString& file : dialog.selectedFiles())
        chosen.push_back(QFile::encodeName(file).toStdString());
    return chosen;
}

std::optional<std::string> firstOf(std::vector<std::string> chosen) {
    if (chosen.empty())
        return std::nullopt;
    return std::move(chosen.front());
}

// The desktop's folder chooser: only folders are shown and chosen.
std::optional<std::string> runFolderDialog(QFileDialog& dialog, const FolderChoice& choice,
                                           QString& lastFolder) {
    dialog.setWindowTitle(toDisplay(choice.title));
    dialog.setObjectName("cdcFolder");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setDirectory(startFolder(choice.startFolder, lastFolder));
    clearNameBox(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = QDir(dialog.selectedFiles().constFirst()).absolutePath();
    lastFolder = chosen;
    return QFile::encodeName(chosen).toStdString();
}

} // namespace

QtPrompts::QtPrompts(QWidget* parent)
    : parent_(parent) {}

QtPrompts::~QtPrompts() {
    delete fileDialog_;
    delete folderDialog_;
}

QWidget* QtPrompts::parent() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (parent_)
        return parent_.data();
    // A kept file dialog, closed, may still count as the active window.
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

// Whatever is not Yes counts as no, including Escape.
bool QtPrompts::askYesNo(const std::string& text, const std::string& title, MessageIcon icon) {
    return runMessageBox(parent(), text, title, icon, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

Answer QtPrompts::askYesNoCancel(const std::string& text, const std::string& title,
                                 MessageIcon icon) {
    return askChoice(text, title, icon, {});
}

Answer QtPrompts::askChoice(const std::string& text, const std::string& title, MessageIcon icon,
                            const AnswerCaptions& captions) {
    switch (runMessageBox(parent(), text, title, icon,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, captions)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default: // Cancel, Escape or the close box
        return Answer::Cancel;
    }
}

void QtPrompts::showMessage(const std::string& text, const std::string& title, MessageIcon icon) {
    runMessageBox(parent(), text, title, icon, QMessageBox::Ok);
}

std::optional<std::string> QtPrompts::chooseOpenFile(const FileChoice& choice) {
    return firstOf(
        runFileDialog(keptDialog(fileDialog_, parent()), choice, FileMode::Open, lastFolder_));
}

std::vector<std::string> QtPrompts::chooseOpenFiles(const FileChoice& choice) {
    return runFileDialog(keptDialog(fileDialog_, parent()), choice, FileMode::OpenSeveral,
                         lastFolder_);
}

std::optional<std::string> QtPrompts::chooseSaveFile(const FileChoice& choice) {
    return firstOf(
        runFileDialog(keptDialog(fileDialog_, parent()), choice, FileMode::Save, lastFolder_));
}

std::optional<std::string> QtPrompts::chooseFolder(const FolderChoice& choice) {
    return runFolderDialog(keptDialog(folderDialog_, parent()), choice, lastFolder_);
}

std::optional<RgbColour> QtPrompts::chooseColour(const ColourChoice& choice) {
    const RgbColour& c = choice.current;
    const QColor chosen =
        QColorDialog::getColor(QColor(c.red, c.green, c.blue), parent(), toDisplay(choice.title));
    if (!chosen.isValid())
        return std::nullopt;
    return RgbColour{chosen.red(), chosen.green(), chosen.blue()};
}

// The result of exec() is not needed here, since acceptedName() reads the result the dialog keeps.
// The dialog must therefore outlive that call.
std::optional<std::string> QtPrompts::askProjectName(const std::string& proposed) {
    ProjectNameDialog dialog(proposed, parent());
    dialog.exec();
    return dialog.acceptedName();
}

// The caller owns the window and ends it by dropping the pointer, as saveProject does before it
// shows a message.
std::unique_ptr<Progress> QtPrompts::openProgress(const std::string& caption) {
    return std::make_unique<ProgressWindow>(toDisplay(caption), parent());
}

} // namespace mirelle
