#include "recovery_offer.h"

#include "platform/text_conversion.h"
#include "recovery_keeper.h"

#include <QDateTime>
#include <QLocale>

namespace mirelle {

namespace {

constexpr const char* Title = "Recover Unsaved Work";

std::string stored(const QString& text) {
    return fromDisplay(text).value_or(text.toStdString());
}

// "the project "Quest" (/home/me/quest.dvb)", or one never saved.
QString projectOf(const RecoveryInfo& info) {
    return info.projectPath.empty()
               ? QStringLiteral("the project \"%1\", which was never saved")
                     .arg(toDisplay(info.projectName))
               : QStringLiteral("the project \"%1\" (%2)")
                     .arg(toDisplay(info.projectName), toDisplay(info.projectPath));
}

// Recover, Discard or Later. Discard is asked once more, since the work then goes for good;
// a No there goes back to the three answers.
Answer askAbout(const RecoveryInfo& info, Prompts& prompts) {
    const QString when =
        info.savedAt > 0
            ? QLocale().toString(QDateTime::fromSecsSinceEpoch(info.savedAt), QLocale::ShortFormat)
            : QStringLiteral("an unknown time");
    const QString question =
        QStringLiteral("Mirelle did not end cleanly. A recovery copy of %1 from %2 holds "
                       "changes that were not saved.\n\nRecover them now? Later keeps the copy "
                       "for the next start; Discard removes it.")
            .arg(projectOf(info), when);
    const QString sure = QStringLiteral("Discard the unsaved changes of %1? They cannot be "
                                        "recovered afterwards.")
                             .arg(projectOf(info));
    for (;;) {
        const Answer answer = prompts.askChoice(stored(question), Title, MessageIcon::Question,
                                                {"&Recover", "&Discard", "&Later"});
        if (answer != Answer::No || prompts.askYesNo(stored(sure), Title, MessageIcon::Exclamation))
            return answer;
    }
}

} // namespace

void offerRecovery(RecoveryKeeper& keeper, Prompts& prompts, const OpenRecovered& open) {
    for (RecoveryStore& copy : keeper.takeOrphans()) {
        switch (askAbout(copy.info(), prompts)) {
        case Answer::Cancel:
            continue; // Later: the copy stays for the next start
        case Answer::No:
            copy.remove(); // Discard
            continue;
        case Answer::Yes:
            break;
        }
        if (!open(copy.dvbPath(), copy.info().projectPath)) {
            // Damaged: reported as any damaged project file; it goes only when the user says.
            if (prompts.askYesNo("Remove the damaged recovery copy?", Title, MessageIcon::Question))
                copy.remove();
            continue;
        }
        // Later copies go on in the same place.
        keeper.adopt(std::move(copy));
        return; // one project at a time: any other copy waits for the next start
    }
}

} // namespace mirelle
