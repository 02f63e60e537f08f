#pragma once
// Prompts that answer from a script and record what was asked, for tests and for headless
// callers that must never block on a person.

#include "prompts.h"

#include <deque>
#include <string>
#include <vector>

namespace mirelle {

class ScriptedPrompts final : public Prompts {
public:
    struct Asked {
        // "question" (Yes/No), "choice" (Yes/No/Cancel), "message", "open", "save", "folder",
        // "colour", "name"
        std::string kind;
        std::string text;  // a file dialog's proposed name
        std::string title; // a file dialog's filter, the folder or colour chooser's title
        MessageIcon icon = MessageIcon::None;
        std::string startFolder; // where a file dialog or the folder chooser opens
        RgbColour colour{};      // what the colour dialog opened with
        AnswerCaptions answers;  // a choice's own buttons; empty for Yes/No/Cancel
    };

    // Snapshot of the progress window after each change, for checking the bar's steps.
    struct ProgressEvent {
        std::string caption;
        std::string label;
        int maximum = 0;
        int value = 0;
    };

    // Scripted answers, consumed in order. An empty script answers No / Cancel / cancel.
    std::deque<bool> yesNo;
    std::deque<Answer> yesNoCancel;
    std::deque<std::optional<std::string>> files;
    std::deque<std::optional<std::string>> folders;
    std::deque<std::optional<std::string>> names;
    std::deque<std::optional<RgbColour>> colours;

    std::vector<Asked> asked;
    std::vector<ProgressEvent> progress;
    int openProgressWindows = 0;

    bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override {
        asked.push_back({"question", text, title, icon, {}, {}, {}});
        if (yesNo.empty())
            return false;
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }

    Answer askYesNoCancel(const std::string& text, const std::string& title,
                          MessageIcon icon) override {
        return askChoice(text, title, icon, {});
    }

    // Answered from yesNoCancel as well.
    Answer askChoice(const std::string& text, const std::string& title, MessageIcon icon,
                     const AnswerCaptions& captions) override {
        asked.push_back({"choice", text, title, icon, {}, {}, captions});
        if (yesNoCancel.empty())
            return Answer::Cancel;
        const Answer answer = yesNoCancel.front();
        yesNoCancel.pop_front();
        return answer;
    }

    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        asked.push_back({"message", text, title, icon, {}, {}, {}});
    }

    std::optional<std::string> chooseOpenFile(const FileChoice& c) override {
        asked.push_back(
            {"open", c.proposedName, c.filter, MessageIcon::None, c.startFolder, {}, {}});
        return take(files);
    }

    std::optional<std::string> chooseSaveFile(const FileChoice& c) override {
        asked.push_back(
            {"save", c.proposedName, c.filter, MessageIcon::None, c.startFolder, {}, {}});
        return take(files);
    }

    std::optional<std::string> chooseFolder(const FolderChoice& c) override {
        asked.push_back({"folder", {}, c.title, MessageIcon::None, c.startFolder, {}, {}});
        return take(folders);
    }

    std::optional<RgbColour> chooseColour(const ColourChoice& c) override {
        asked.push_back({"colour", {}, c.title, MessageIcon::None, {}, c.current, {}});
        return take(colours);
    }

    std::optional<std::string> askProjectName(const std::string& proposed) override {
        asked.push_back({"name", proposed, "Data Project Name", MessageIcon::None, {}, {}, {}});
        return take(names);
    }

    std::unique_ptr<Progress> openProgress(const std::string& caption) override {
        return std::make_unique<Recorder>(*this, caption);
    }

private:
    template <class T> static std::optional<T> take(std::deque<std::optional<T>>& q) {
        if (q.empty())
            return std::nullopt;
        auto v = q.front();
        q.pop_front();
        return v;
    }

    class Recorder final : public Progress {
    public:
        Recorder(ScriptedPrompts& owner, const std::string& caption)
            : owner_(owner) {
            state_.caption = caption;
            ++owner_.openProgressWindows;
            record();
        }
        ~Recorder() override { --owner_.openProgressWindows; }
        void setCaption(const std::string& c) override { state_.caption = c, record(); }
        void setLabel(const std::string& l) override { state_.label = l, record(); }
        void setMaximum(int m) override { state_.maximum = m, record(); }
        void setValue(int v) override { state_.value = v, record(); }
        int value() const override { return state_.value; }
        int maximum() const override { return state_.maximum; }

    private:
        void record() { owner_.progress.push_back(state_); }
        ScriptedPrompts& owner_;
        ProgressEvent state_;
    };
};

} // namespace mirelle
