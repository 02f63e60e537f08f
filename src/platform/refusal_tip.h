#pragma once
// A short note at a box saying why what was just typed there was refused. It is the system's
// tooltip, so it goes when the focus moves or the mouse leaves.

#include <QPoint>
#include <QString>
#include <optional>

class QWidget;

namespace mirelle {

// Shows the reason below the box, or at `at` (global coordinates, e.g. below the cursor).
void showRefusal(QWidget* box, const QString& reason, std::optional<QPoint> at = std::nullopt);

} // namespace mirelle
