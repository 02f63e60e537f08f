#pragma once
// The core's prompts as Qt dialogs: message boxes, the common open and save file dialogs,
// the colour dialog, the project-name dialog and the progress window, all owned by one parent
// window.

#include "model/prompts.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;

namespace mirelle {

class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr);
    ~QtPrompts() override;
    QtPrompts(const QtPrompts&) = delete;
    QtPrompts& operator=(const QtPrompts&) = delete;
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override;
    Answer askYesNoCancel(const std::string& text, const std::string& title,
                          MessageIcon icon) override;
    Answer askChoice(const std::string& text, const std::string& title, MessageIcon icon,
                     const AnswerCaptions& captions) override;
    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    std::optional<std::string> chooseOpenFile(const FileChoice& choice) override;
    std::vector<std::string> chooseOpenFiles(const FileChoice& choice) override;
    std::optional<std::string> chooseSaveFile(const FileChoice& choice) override;
    std::optional<std::string> chooseFolder(const FolderChoice& choice) override;
    std::optional<RgbColour> chooseColour(const ColourChoice& choice) override;
    std::optional<std::string> askProjectName(const std::string& proposed) override;
    std::unique_ptr<Progress> openProgress(const std::string& caption) override;

private:
    QWidget* parent() const;
    QPointer<QWidget> parent_;
    QPointer<QFileDialog> fileDialog_;   // kept for the next file dialog; see keptDialog
    QPointer<QFileDialog> folderDialog_; // the same for the folder chooser
    QString lastFolder_; // where a dialog opens without a folder of its own; empty until a choice
};

} // namespace mirelle
