#pragma once
// The application property and log filter dialogs, as the main window's application and
// error-log pages open them. Each is modal and writes every change at once.

#include "model/project_model.h"
#include "model/prompts.h"

#include <QDialog>
#include <memory>

namespace mirelle {

enum class SettingsDialog {
    WindowProps,
    SoundProps,
    SplashProps,
    LogProps,
    LogTypes,
    LogFiles,
    LogCustom,
};

// The dialog, ready to be run. The custom filter dialog tells a full list through the prompts.
std::unique_ptr<QDialog> createSettingsDialog(SettingsDialog which, Project& p, Prompts& prompts,
                                              QWidget* parent);

// Whether the dialog edits application settings, whose statistics the main window shows.
bool editsAppSettings(SettingsDialog which);

} // namespace mirelle
