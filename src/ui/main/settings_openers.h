#pragma once
// The buttons of the application and error-log pages that open a settings dialog: which
// button opens which dialog, and each opening as one undoable step.

#include "model/project_model.h"
#include "model/prompts.h"

#include <QObject>

class QWidget;

namespace mirelle {

class UndoHistory;
enum class SettingsDialog;

class SettingsOpeners : public QObject {
    Q_OBJECT
public:
    // The dialogs open over `window`.
    SettingsOpeners(Project& project, Prompts& prompts, UndoHistory& history, QWidget* window);

    // Wires the page's buttons, as the page is built.
    void connectButtons(QWidget* page);

    // Runs the dialog modal.
    void open(SettingsDialog which);

signals:
    // A dialog of the application settings closed: its statistics may have changed.
    void appSettingsEdited();

private:
    Project& project_;
    Prompts& prompts_;
    UndoHistory& history_;
    QWidget* window_;
};

} // namespace mirelle
