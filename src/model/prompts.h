#pragma once
// How the core talks to the user. The editor implements these with Qt dialogs; tests pass
// scripted fakes that answer and record.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirelle {

// The progress window of a long command. Created at the start of the command (value 0) and
// destroyed at its end.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setLabel(const std::string& label) = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setValue(int value) = 0;
    virtual int value() const = 0;
    virtual int maximum() const = 0;
    void step() { setValue(value() + 1); }
};

enum class MessageIcon { None, Question, Exclamation, Critical, Information };

// The answer to a question with Yes, No and Cancel.
enum class Answer { Yes, No, Cancel };

// The buttons of a question whose three answers each say what they do ("&Recover",
// "&Discard", "&Later"), standing for Yes, No and Cancel; "&" marks the key of each.
struct AnswerCaptions {
    std::string yes;
    std::string no;
    std::string cancel;

    bool operator==(const AnswerCaptions&) const = default;
};

struct FileChoice {
    std::string filter;       // e.g. "Data Files(*.dvb)|*.dvb"
    std::string proposedName; // file name proposed in the dialog, may be empty
    std::string startFolder;  // where the dialog opens (the project's folder); may be empty
};

struct FolderChoice {
    std::string title;       // says what the folder is chosen for
    std::string startFolder; // where the chooser opens; may be empty
};

// A colour as three boxes hold it, each part 0 to 255.
struct RgbColour {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const RgbColour&) const = default;
};

struct ColourChoice {
    std::string title; // says what the colour is chosen for
    RgbColour current; // what the dialog opens with
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Yes/No question; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    // Yes/No/Cancel question; closing the box without a choice is Cancel.
    virtual Answer askYesNoCancel(const std::string& text, const std::string& title,
                                  MessageIcon icon) = 0;
    // The same with buttons that say what each answer does; closing the box is Cancel.
    virtual Answer askChoice(const std::string& text, const std::string& title, MessageIcon icon,
                             const AnswerCaptions& captions) = 0;
    // A message with an OK button.
    virtual void showMessage(const std::string& text, const std::string& title,
                             MessageIcon icon) = 0;
    // Full path of an existing file, or nullopt when cancelled.
    virtual std::optional<std::string> chooseOpenFile(const FileChoice& choice) = 0;
    // Full paths of existing files in the order chosen, none when cancelled; a chooser that
    // takes one file at a time gives that one.
    virtual std::vector<std::string> chooseOpenFiles(const FileChoice& choice) {
        if (auto file = chooseOpenFile(choice))
            return {*file};
        return {};
    }
    // Full path to save to (overwrite already confirmed), or nullopt when cancelled.
    virtual std::optional<std::string> chooseSaveFile(const FileChoice& choice) = 0;
    // Full path of an existing folder, or nullopt when cancelled.
    virtual std::optional<std::string> chooseFolder(const FolderChoice& choice) = 0;
    // The desktop's colour dialog; nullopt when cancelled. Prompts without one cancel.
    virtual std::optional<RgbColour> chooseColour(const ColourChoice& choice) {
        (void)choice;
        return std::nullopt;
    }
    // The project-name dialog; nullopt when cancelled.
    virtual std::optional<std::string> askProjectName(const std::string& proposed) = 0;
    // Creates and shows the progress window with its caption; destroying it hides it.
    virtual std::unique_ptr<Progress> openProgress(const std::string& caption) = 0;
};

// A progress display that shows nothing, for headless callers.
class SilentProgress final : public Progress {
public:
    void setCaption(const std::string&) override {}
    void setLabel(const std::string&) override {}
    void setMaximum(int m) override { max_ = m; }
    void setValue(int v) override { value_ = v; }
    int value() const override { return value_; }
    int maximum() const override { return max_; }

private:
    int max_ = 0;
    int value_ = 0;
};

} // namespace mirelle
