#pragma once
// The Run Game commands, kept in the user's settings (not in the project: the program and
// its folders belong to one machine).

#include "model/run_commands.h"

#include <vector>

namespace mirelle {

std::vector<RunCommand> loadRunCommands();
void saveRunCommands(const std::vector<RunCommand>& commands);

} // namespace mirelle
