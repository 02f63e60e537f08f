#pragma once
// Which editor window each category opens. The main window sets EditIndex, creates the
// category's editor here and runs it modal; after it closes the main window writes the
// record's ID into the list entry, keeps its position and slot, reselects it and refreshes
// the statistics. An editor only edits its record.

#include "model/project_model.h"
#include "model/prompts.h"

#include <QDialog>
#include <memory>

namespace mirelle {

// The category's editor on p.EditIndex, or nullptr while the category has no editor yet.
// Editors that tell the user something (a full sub-list) do it through the prompts.
std::unique_ptr<QDialog> createEditor(Category c, Project& p, Prompts& prompts, QWidget* parent);

} // namespace mirelle
