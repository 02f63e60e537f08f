#pragma once
// Opening the settings dialogs on a project, as the main window's buttons do.

#include "model/scripted_prompts.h"
#include "projectfile/project_commands.h"
#include "ui/editors/editor_test_support.h"
#include "ui/settings/settings_dialogs.h"

#include <QDialog>
#include <memory>

namespace mirelle::test {

// A project as the New command leaves it.
inline Project newProjectForTest() {
    Project p;
    ScriptedPrompts prompts;
    prompts.names.push_back("Game");
    newProject(p, prompts);
    return p;
}

// The dialog, shown (not modal, so that the test goes on).
inline std::unique_ptr<QDialog> openSettings(SettingsDialog which, Project& p,
                                             Prompts& prompts = unheededPrompts()) {
    auto dialog = createSettingsDialog(which, p, prompts, nullptr);
    EXPECT_NE(dialog, nullptr);
    if (dialog)
        dialog->show();
    return dialog;
}

} // namespace mirelle::test
