#pragma once
// A project as readable text, one object a block, for `git diff` and `git log -p`: the
// project-wide texts, then a block for the application settings, for every object (its
// category and ID, then a field a line) and for the log settings. Frames and filters are one
// line, layers and custom filters a line each.

#include "project_document.h"

#include <string>

namespace mirelle {

std::string projectText(const Document& d);

} // namespace mirelle
