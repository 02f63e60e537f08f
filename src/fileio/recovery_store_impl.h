#pragma once
// What RecoveryStore asks of the system: the store's steps (its ids, the order of its writes,
// the sweep of what gone editors left) are recovery_store.cpp's; opening, locking, writing and
// removing its files are each system's own (recovery_store_posix.cpp,
// recovery_store_windows.cpp). Files are named relative to the opened folder (folderFd) where
// the system can, else by the folder's name.

#include "file_error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelle::recovery {

constexpr std::uint64_t MaxInfoBytes = 64 * 1024;
constexpr const char* NewSuffix = ".new"; // a copy being written, before it is put in place

enum class LockFor {
    Own,    // a new editor's, under a name of its own: only a sweep may hold it, briefly
    Orphan, // a copy's, made when missing; held by its editor while that runs
    Stale,  // a lock file left without a copy, never made
};

std::string joined(const std::string& folder, const std::string& name);

// Opens the folder (making it when asked and missing) and makes sure it is the user's own;
// -1 with problem set when it is not.
int openOwnFolder(const std::string& folder, bool create, std::optional<FileError>& problem);

// Opens and locks an owner's lock file; -1 when another editor holds it or it is not a file
// of the editor's own. A lock file swept away as stale between its opening and its locking is
// made again, so the lock held is always the one the name leads to.
int lockOwner(int folderFd, const std::string& folder, const std::string& name, LockFor what);

bool isRegular(int folderFd, const std::string& folder, const std::string& name);

// Writes the file whole beside its old self and renames it over it, so that a copy is always
// either the old one or the new one. What stands in the file's place and is not a regular
// file (a link planted there) is refused, and left as it was.
std::optional<FileError> writePrivate(int folderFd, const std::string& folder,
                                      const std::string& name, std::string_view bytes);

std::optional<std::string> readInfo(int folderFd, const std::string& folder,
                                    const std::string& name);

void removeFile(int folderFd, const std::string& folder, const std::string& name);
void closeDescriptor(int fd);
int duplicateDescriptor(int fd);
unsigned processId();

// The names in folder that end with ending, whatever they are.
std::vector<std::string> namesEndingWith(const std::string& folder, const std::string& ending);

} // namespace mirelle::recovery
