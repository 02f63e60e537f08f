#include "recovery_offer.h"

#include "platform/text_conversion.h"
#include "recovery_keeper.h"

#include <QDateTime>
#include <QLocale>

namespace mirelle {

void offerRecovery(RecoveryKeeper& keeper, Prompts& prompts, const OpenRecovered& open) {
    for (RecoveryStore& copy : keeper.takeOrphans()) {
        const RecoveryInfo& info = copy.info();
        const QString when = info.savedAt > 0
                                 ? QLocale().toString(QDateTime::fromSecsSinceEpoch(info.savedAt),
                                                      QLocale::ShortFormat)
                                 : QStringLiteral("an unknown time");
        const QString which =
            info.projectPath.empty()
                ? QStringLiteral("the project \"%1\", which was never saved")
                      .arg(toDisplay(info.projectName))
                : QStringLiteral("the project \"%1\" (%2)")
                      .arg(toDisplay(info.projectName), toDisplay(info.projectPath));
        const QString question =
            QStringLiteral("Mirelle did not end cleanly. A recovery copy of %1 from %2 holds "
                           "changes that were not saved.\n\nRecover them now? No keeps the copy "
                           "for the next start.")
                .arg(which, when);
        if (!prompts.askYesNo(fromDisplay(question).value_or(question.toStdString()),
                              "Recover Unsaved Work", MessageIcon::Question))
            continue; // the copy stays for the next start
        if (!open(copy.dvbPath(), info.projectPath)) {
            // Damaged: reported as any damaged project file; it goes only when the user says.
            if (prompts.askYesNo("Remove the damaged recovery copy?", "Recover Unsaved Work",
                                 MessageIcon::Question))
                copy.remove();
            continue;
        }
        // Later copies go on in the same place.
        keeper.adopt(std::move(copy));
        return; // one project at a time: any other copy waits for the next start
    }
}

} // namespace mirelle
