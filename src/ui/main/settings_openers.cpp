/*
 * Connects the buttons of a page to settings dialogs and turns each run of a dialog into one
 * history step. A click passes its dialog kind to open, which runs the dialog inside recordChange
 * and hands the resulting change to the history. The caption of the step comes from the dialog's
 * own title.
 */
#include "settings_openers.h"

#include "ui/settings/settings_dialogs.h"
#include "undo_history.h"

#include <QDialog>
#include <QPushButton>

namespace mirelle {

SettingsOpeners::SettingsOpeners(Project& project, Prompts& prompts, UndoHistory& history,
                                 QWidget* window)
    : QObject(window)
    , project_(project)
    , prompts_(prompts)
    , history_(history)
    , window_(window) {}

void SettingsOpeners::connectButtons(QWidget* page) {
    struct Opener {
        const char* button;
        SettingsDialog dialog;
    };
    static constexpr Opener openers[] = {
        {"cmdAppWindowProps", SettingsDialog::WindowProps},
        {"cmdAppSoundProps", SettingsDialog::SoundProps},
        {"cmdAppSplashProps", SettingsDialog::SplashProps},
        {"cmdAppLogProps", SettingsDialog::LogProps},
        {"cmdLogEditType", SettingsDialog::LogTypes},
        {"cmdLogEditFile", SettingsDialog::LogFiles},
        {"cmdLogEditCustom", SettingsDialog::LogCustom},
    };
    // A page holds only some of these buttons, or none; names not found on it are skipped, so the
    // same table serves each page. The dialog kind is copied into the lambda, which outlives this
    // loop.
    for (const Opener& o : openers) {
        if (auto* button = page->findChild<QPushButton*>(o.button))
            connect(button, &QPushButton::clicked, this,
                    [this, dialog = o.dialog] { open(dialog); });
    }
}

void SettingsOpeners::open(SettingsDialog which) {
    const bool app = editsAppSettings(which);
    // Everything one opening of a dialog changes is one step.
    QString caption;
    // The dialog edits the project it is given while the recording runs, and exec blocks until it
    // closes. The title must be copied out here because the dialog is destroyed when the lambda
    // ends, before the caption is used.
    ProjectChange change = recordChange(
        project_, app ? ChangeScope::appSettings() : ChangeScope::logSettings(), [&](Project& p) {
            std::unique_ptr<QDialog> dialog = createSettingsDialog(which, p, prompts_, window_);
            caption = dialog->windowTitle();
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->exec();
        });
    // A dialog closed without a change adds no step, as keep drops an empty change; the signal
    // below is still sent.
    history_.keep("Edit " + caption, std::move(change));
    // Every change is stored already; the statistics show them.
    if (app)
        emit appSettingsEdited();
}

} // namespace mirelle
