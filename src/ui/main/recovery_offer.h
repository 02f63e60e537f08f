#pragma once
// The question at start-up about the recovery copies left by editors that did not end
// cleanly: one question a copy, until one is recovered.

#include "model/prompts.h"

#include <functional>
#include <string>

namespace mirelle {

class RecoveryKeeper;

// Opens a copy's project file (copyPath) as the project it was made from (projectPath, empty
// for a project never saved); false when the copy could not be read.
using OpenRecovered =
    std::function<bool(const std::string& copyPath, const std::string& projectPath)>;

// Offers each copy in turn: Recover, Discard (which asks once more, then removes the copy) or
// Later (which keeps it for the next start); a damaged copy goes only when the user says so.
// The copy recovered goes on as the keeper's own; any other waits for the next start, one
// project at a time.
void offerRecovery(RecoveryKeeper& keeper, Prompts& prompts, const OpenRecovered& open);

} // namespace mirelle
