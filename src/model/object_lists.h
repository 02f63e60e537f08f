#pragma once
// Operations on the nine object lists together with the slot flags behind them.

#include "project_model.h"
#include "prompts.h"

#include <optional>

namespace mirelle {

// First free slot of the category's table (lowest first), marked IsNew; nullopt when the
// list is at capacity. Does not touch the list.
std::optional<int> claimFreeSlot(Project& p, Category c);

// The slot claimFreeSlot would claim, without claiming it.
std::optional<int> freeSlot(const Project& p, Category c);

// Add Object: claims a slot and appends "New_Object<NewObjectCounter>", then increments the
// counter. Returns the new entry's position, or nullopt when the category is full.
std::optional<int> addNewObject(Project& p, Category c);

// Empties every list; the slots behind them are left as they are (InitData frees those).
void clearLists(Project& p);

// Appends an entry (used by the reader).
void appendEntry(Project& p, Category c, std::string text, int slot);

// Remove Object: frees the entry's slot and removes the entry. Returns the position that
// should be selected afterwards, or nullopt when the list is now empty.
std::optional<int> removeEntry(Project& p, Category c, int position);

// Replaces the entry's text in place (keeps position and slot).
void renameEntry(Project& p, Category c, int position, std::string text);

// Drops every listed object that was claimed and never opened, and every unopened new
// animation of the remaining sprites (lowering AnimCount for each).
void dropUnopenedObjects(Project& p);

// Frees the sprite's animations that were claimed and never opened; returns how many.
int releaseClaimedAnimations(SpriteRec& s);

// Whether dropUnopenedObjects would drop anything.
bool hasUnopenedObjects(const Project& p);

// The question Save and generation ask before they drop the unopened objects, asked only when
// there are some (a question that is always asked teaches users to answer Yes unread); true
// for Yes or when there is nothing to drop.
bool confirmDroppingUnopened(const Project& p, Prompts& prompts);

// The progress bar's maximum when saving or generating: one step per listed object, one for
// the application settings and one for the log settings.
int listedObjectSteps(const Project& p);

} // namespace mirelle
