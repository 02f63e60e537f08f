/*
 * Turns each change of the box's text into an edit of the project through the undo history. Edits
 * under the same merge id in typing_ join into one step, and raising the id closes that step.
 */
#include "root_folder_editing.h"

#include "app_page.h"
#include "model/project_model.h"
#include "model/prompts.h"
#include "platform/text_conversion.h"
#include "undo_history.h"

#include <QLineEdit>

namespace mirelle {

RootFolderEditing::RootFolderEditing(AppPage& page, Project& project, Prompts& prompts,
                                     UndoHistory& history, QObject* parent)
    : QObject(parent)
    , page_(page)
    , project_(project)
    , prompts_(prompts) {
    QLineEdit* box = page.rootFolderBox();
    connect(box, &QLineEdit::textChanged, this, [this, &history](const QString& text) {
        // The validator lets only storable text through. Typing in one go is one step.
        if (const auto bytes = fromDisplay(text))
            history.runMerging(typing_, "Edit Root Application Folder", ChangeScope::appSettings(),
                               [&](Project& p) { p.AppSettings.RootFolder = *bytes; });
    });
    // Enter or leaving the box ends the spell, so later typing starts a new step.
    connect(box, &QLineEdit::editingFinished, this, [this] { ++typing_; });
    connect(&page, &AppPage::rootFolderBrowsed, this, &RootFolderEditing::browse);
}

void RootFolderEditing::browse() {
    const auto folder =
        prompts_.chooseFolder({"Root Application Folder", project_.AppSettings.RootFolder});
    if (!folder)
        return;
    ++typing_; // a step of its own
    // Setting a different text emits textChanged, whose handler makes the edit. If typing_ was 4,
    // the edit runs under 5 and later typing under 6.
    page_.rootFolderBox()->setText(toDisplay(*folder));
    ++typing_;
}

} // namespace mirelle
