#pragma once
// mirelle-cli's commands over the reference index: rename an object together with every place
// that names it, and list those places.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace mirelle::cli {

// rename PROJECT.dvb CATEGORY OLD NEW: what Yes to the editor's rename question does, written
// with the safe writer; prints one line per change. allowDuplicate lets NEW be an ID another
// object of the category has already.
int rename(const std::string& projectPath, const std::string& category, const std::string& oldId,
           const std::string& newId, bool allowDuplicate, std::chrono::seconds wait);

// where PROJECT.dvb CATEGORY ID: prints the places naming the object, one a line.
int where(const std::string& projectPath, const std::string& category, const std::string& id);

// The help pages of the two commands; nullopt for another command.
std::optional<std::string> referencesHelpText(std::string_view command);

} // namespace mirelle::cli
