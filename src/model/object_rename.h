#pragma once
// Renaming an object together with the places that name it, and the two questions the editor
// asks about those places: before the old ID's places are made to name a new one, and before
// an object that others name is removed. The places come from the reference index.

#include "prompts.h"
#include "reference_index.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirelle {

inline constexpr std::string_view RenameQuestionTitle = "Update References";
inline constexpr std::string_view RemoveQuestionTitle = "Remove Object";

// How many places or objects a question lists before it says "and N more": what a screen
// shows without scrolling.
inline constexpr int QuestionListLimit = 15;

// The lines of a question's list, each led by a line break, cut after QuestionListLimit with
// "and N more".
std::string listedLines(const std::vector<std::string>& lines);

// Whether an opened object of the category other than the one in `slot` carries the ID: a
// place naming it would then name whichever of the two comes first in the list.
bool idTakenByAnother(const Project& p, Category c, int slot, std::string_view id);

// Whether an animation of the sprite other than `animation` carries the ID.
bool animationIdTakenByAnother(const SpriteRec& s, int animation, std::string_view id);

// `3 references name "Logo". Update them to name "Logo2"?`, then, when `takenBy` names a kind
// of object ("image"), that another of them has the new ID, then the places.
std::string renameQuestion(std::span<const Reference> refs, std::string_view oldId,
                           std::string_view newId, std::string_view takenBy);

// `"Logo" is named by 3 objects. Remove it anyway?`, then the objects with their fields.
std::string removeQuestion(std::span<const Reference> refs, std::string_view id);

// What Yes to the rename question does, all at once: the object in `slot` takes the new ID
// (its record and its list entry) and every place names it.
void renameObject(Project& p, Category c, int slot, const std::string& newId,
                  std::span<const Reference> refs);

// The rename step of an editor's closing. `refs` are the places that named the object in
// `slot` when its editor opened, and `oldId` its ID then. When the ID has changed and there
// are places, asks the rename question (saying so when another object of the category has the
// new ID); Yes makes every place name the new ID. Returns whether it did.
bool offerRename(Project& p, Prompts& prompts, Category c, int slot, const std::string& oldId,
                 std::span<const Reference> refs);

// The same for an animation of the sprite in `sprite`, which only the sprite's CurrentAnim
// can name.
bool offerAnimationRename(Project& p, Prompts& prompts, int sprite, int animation,
                          const std::string& oldId, std::span<const Reference> refs);

// The question before the object in `slot` is removed, asked only when others name it; true
// when it may go (Yes, or nothing names it).
bool confirmRemoval(const Project& p, Prompts& prompts, Category c, int slot);

} // namespace mirelle
