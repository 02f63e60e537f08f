/*
 * Wraps a scripted prompt object by delegation: each call passes on to it with its arguments
 * unchanged, and showMessage alone records a count first. Tests reach the scripted side and the
 * recorded counts directly, as both are public.
 */
#pragma once
// Scripted prompts that also note how many progress windows were open when each message
// appeared: a message must never hide behind a progress window.

#include "model/scripted_prompts.h"

#include <vector>

namespace mirelle::testsupport {

class WatchingPrompts final : public Prompts {
public:
    ScriptedPrompts script;
    // One entry per showMessage call, in call order; 0 means no progress window was open.
    // Questions and choosers add nothing, so an index here counts shown messages only.
    std::vector<int> progressOpenAtMessage;

    bool askYesNo(const std::string& t, const std::string& ti, MessageIcon i) override {
        return script.askYesNo(t, ti, i);
    }
    Answer askYesNoCancel(const std::string& t, const std::string& ti, MessageIcon i) override {
        return script.askYesNoCancel(t, ti, i);
    }
    Answer askChoice(const std::string& t, const std::string& ti, MessageIcon i,
                     const AnswerCaptions& c) override {
        return script.askChoice(t, ti, i, c);
    }
    void showMessage(const std::string& t, const std::string& ti, MessageIcon i) override {
        // Taken before forwarding, so the count is the one in force as the message appears,
        // whatever script does while showing it.
        progressOpenAtMessage.push_back(script.openProgressWindows);
        script.showMessage(t, ti, i);
    }
    std::optional<std::string> chooseOpenFile(const FileChoice& c) override {
        return script.chooseOpenFile(c);
    }
    std::optional<std::string> chooseSaveFile(const FileChoice& c) override {
        return script.chooseSaveFile(c);
    }
    std::optional<std::string> chooseFolder(const FolderChoice& c) override {
        return script.chooseFolder(c);
    }
    std::optional<RgbColour> chooseColour(const ColourChoice& c) override {
        return script.chooseColour(c);
    }
    std::optional<std::string> askProjectName(const std::string& p) override {
        return script.askProjectName(p);
    }
    std::unique_ptr<Progress> openProgress(const std::string& c) override {
        // Has to come from script: showMessage reads script's own window count, which would miss a
        // Progress made here.
        return script.openProgress(c);
    }
};

} // namespace mirelle::testsupport
