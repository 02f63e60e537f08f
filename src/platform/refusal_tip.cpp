/*
 * Shows a tooltip at the given point, or at the box's bottom left corner.
 */
#include "refusal_tip.h"

#include <QToolTip>
#include <QWidget>

namespace mirelle {

void showRefusal(QWidget* box, const QString& reason, std::optional<QPoint> at) {
    QToolTip::showText(at.value_or(box->mapToGlobal(QPoint(0, box->height()))), reason, box);
}

} // namespace mirelle
