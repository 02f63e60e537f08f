#pragma once
// Whether a window shows its preview: the user's choice, remembered between runs in the
// program's settings (the only thing it keeps there).

#include <QString>

namespace mirelle {

// Shown unless the user has hidden the preview of this window (by its object name).
bool previewShown(const QString& window);
void setPreviewShown(const QString& window, bool shown);

} // namespace mirelle
