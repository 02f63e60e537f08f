/*
 * Writes the outcome of project commands to the status bar, each with the time. Both public
 * reports choose a text and pass it to report, which remembers it without the time and shows it
 * with the time added.
 */
#include "status_report.h"

#include "generate/gen_data.h"
#include "platform/text_conversion.h"
#include "projectfile/project_commands.h"

#include <QFileInfo>
#include <QStatusBar>

namespace mirelle {

StatusReport::StatusReport(const Project& project, QStatusBar* bar)
    : QObject(bar)
    , project_(project)
    , bar_(bar) {
    bar_->setObjectName("sbrMain");
    bar_->setAccessibleName("Status");
}

void StatusReport::report(const QString& text) {
    last_ = text;
    // Both values go into one arg call, so a file name containing %2 is shown as it is and not
    // replaced by the time.
    bar_->showMessage(QStringLiteral("%1 (%2)").arg(text, clock_().toString("HH:mm")));
}

// The first matching case wins, so a failed save is never reported as saved. With no flag set, the
// earlier message stays.
void StatusReport::reportUpdate(const WindowUpdate& u) {
    const QString file = QFileInfo(toDisplay(project_.ProjectPath)).fileName();
    if (u.saveFailed)
        report("Save failed: " + (file.isEmpty() ? QStringLiteral("the project") : file) +
               " was left as it was");
    else if (u.written)
        report("Saved " + file);
    else if (u.replaced && !project_.ProjectPath.empty())
        report("Opened " + toDisplay(project_.ProjectPath));
    else if (u.replaced)
        report("New project " + toDisplay(project_.ProjectName));
}

void StatusReport::reportGenerate(const GenerateOutcome& outcome) {
    report(outcome.report.empty() ? QStringLiteral("Generate Data: nothing was generated")
                                  : toDisplay(outcome.report));
}

} // namespace mirelle
