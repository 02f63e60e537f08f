#pragma once
// Commands over several objects of one list at once: the question before removing them,
// removing them, and duplicating them under new IDs. Positions are list entries.

#include "project_model.h"
#include "prompts.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace mirelle {

// The ID a copy takes: "Logo_2", "Logo_3", ..., the first that no opened object of the
// category carries and `alsoTaken` does not hold. A copy of "Logo_2" counts on ("Logo_3").
std::string copyName(const Project& p, Category c, std::string_view id,
                     const std::unordered_set<std::string>& alsoTaken = {});

// The lowest `count` free slots of the category's table, or nullopt when the list has no room
// for that many more entries.
std::optional<std::vector<int>> freeSlots(const Project& p, Category c, int count);

// The question before the objects at the entries go, naming those that objects outside them
// name; empty when none is named from outside. For one object it is the removal question.
std::string removeManyQuestion(const Project& p, Category c, std::span<const int> entries);

// Asks the question when there is one; true when the objects may go.
bool confirmRemovingMany(const Project& p, Prompts& prompts, Category c,
                         std::span<const int> entries);

// Frees the entries' slots and takes them out of the list. Returns the position to select
// afterwards (where the first of them was), or nullopt when the list is now empty.
std::optional<int> removeEntries(Project& p, Category c, std::span<const int> entries);

// Duplicate: a copy of each object at the entries (a sprite with its animations and frames, a
// scene with its layers) in the lowest free slot, appended to the list under a copyName; an
// object never opened gets a fresh "New_Object<n>" as Add Object gives. Returns the new
// entries' positions, or nullopt, changing nothing, when they do not all fit.
std::optional<std::vector<int>> duplicateEntries(Project& p, Category c,
                                                 std::span<const int> entries);

// Copies the record in `from`'s slot into `to`'s slot of the same category (sub-tables too).
void copyRecord(const Project& from, int fromSlot, Project& to, int toSlot, Category c);

} // namespace mirelle
