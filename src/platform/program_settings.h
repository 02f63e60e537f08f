#pragma once
// Where the program keeps its settings (recent projects, shown previews, window places): under
// its own name, ~/.config/Mirelle/Mirelle.conf on Linux. Earlier versions, which named no
// organisation, kept them under "Unknown Organization"; those are moved over once.

#include <QString>

namespace mirelle {

// Names the organisation and the program for QSettings and moves the old settings file, at
// start-up before any setting is read.
void useProgramSettings();

// Copies the settings of `oldFile` that `newFile` does not hold yet into it and removes the
// old file (and its folder when that is left empty). A link, a file that is not a regular
// one, or a file too large to be a settings file is left alone. Returns whether it moved.
bool moveOldSettings(const QString& oldFile, const QString& newFile);

} // namespace mirelle
