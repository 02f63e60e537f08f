#pragma once
// Which editor window each category opens. The main window sets EditIndex, creates the
// category's editor here and runs it modal; after it closes the main window writes the
// record's ID into the list entry, keeps its position and slot, reselects it and refreshes
// the statistics. An editor only edits its record.

#include "model/project_model.h"

#include <QDialog>
#include <memory>

namespace mirelle {

// The category's editor on p.EditIndex, or nullptr while the category has no editor yet.
std::unique_ptr<QDialog> createEditor(Category c, Project& p, QWidget* parent);

} // namespace mirelle
