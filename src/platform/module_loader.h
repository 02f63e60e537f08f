#pragma once
// The editor's own modules: libraries it loads when a feature is first used, so that their
// Qt modules and system libraries are no part of start-up. They sit in one folder beside the
// program's, the same in the build folder as where the package installs them.

#include <QString>

namespace mirelle {

// The module's entry point (a function of the module named symbol), or null with why in
// error. A module once loaded stays loaded.
void* moduleSymbol(const char* module, const char* symbol, QString& error);

} // namespace mirelle
