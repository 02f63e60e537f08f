/*
 * Turns a SettingsDialog value into a window ready to run, and tells which values concern
 * application settings. A new value needs a case in both switches, makeDialog and
 * editsAppSettings.
 */
#include "settings_dialogs.h"

#include "custom_filter_dialog.h"
#include "filter_boxes_dialog.h"
#include "log_props_dialog.h"
#include "sound_props_dialog.h"
#include "splash_props_dialog.h"
#include "window_props_dialog.h"

namespace mirelle {

namespace {

// The two filter-box values share one class and differ only in the argument passed. Without a
// default case, a compiler that checks enum switches can point out a value left unhandled; null is
// the answer for one that matches no case.
std::unique_ptr<EditorWindow> makeDialog(SettingsDialog which, Project& p, Prompts& prompts,
                                         QWidget* parent) {
    switch (which) {
    case SettingsDialog::WindowProps:
        return std::make_unique<WindowPropsDialog>(p, parent);
    case SettingsDialog::SoundProps:
        return std::make_unique<SoundPropsDialog>(p, parent);
    case SettingsDialog::SplashProps:
        return std::make_unique<SplashPropsDialog>(p, parent);
    case SettingsDialog::LogProps:
        return std::make_unique<LogPropsDialog>(p, parent);
    case SettingsDialog::LogTypes:
        return std::make_unique<FilterBoxesDialog>(p, FilterBoxes::Types, parent);
    case SettingsDialog::LogFiles:
        return std::make_unique<FilterBoxesDialog>(p, FilterBoxes::Files, parent);
    case SettingsDialog::LogCustom:
        return std::make_unique<CustomFilterDialog>(p, prompts, parent);
    }
    return nullptr;
}

} // namespace

// The caller owns the result and must let it go before parent is destroyed, because a Qt parent
// deletes the children it still has.
std::unique_ptr<QDialog> createSettingsDialog(SettingsDialog which, Project& p, Prompts& prompts,
                                              QWidget* parent) {
    std::unique_ptr<EditorWindow> dialog = makeDialog(which, p, prompts, parent);
    if (dialog)
        dialog->setPrompts(prompts);
    return dialog;
}

bool editsAppSettings(SettingsDialog which) {
    switch (which) {
    case SettingsDialog::WindowProps:
    case SettingsDialog::SoundProps:
    case SettingsDialog::SplashProps:
    case SettingsDialog::LogProps:
        return true;
    case SettingsDialog::LogTypes:
    case SettingsDialog::LogFiles:
    case SettingsDialog::LogCustom:
        break;
    }
    return false;
}

} // namespace mirelle
