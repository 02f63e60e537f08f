/*
 * Keeps each category's ordered list in step with the InUse and IsNew flags of the slots its
 * entries point to. Adding claims a slot first and then appends an entry for it; removing clears
 * the flags and erases the entry together. The question about unopened objects and the dropping
 * itself read the same IsNew flags, so the question must come first.
 */
#include "object_lists.h"

#include "number_form.h"

namespace mirelle {

std::optional<int> freeSlot(const Project& p, Category c) {
    // The limit is on listed entries, so a list at capacity gives nullopt without a look at the
    // table.
    if (static_cast<int>(p.list(c).size()) >= capacityOf(c))
        return std::nullopt;
    for (int slot = 0; slot < slotsOf(c); ++slot) {
        const SlotHeader& h = headerOf(p, c, slot);
        // claimFreeSlot sets IsNew and leaves InUse alone, so testing InUse by itself would hand
        // out the same slot twice.
        if (!h.InUse && !h.IsNew)
            return slot;
    }
    return std::nullopt;
}

std::optional<int> claimFreeSlot(Project& p, Category c) {
    const auto slot = freeSlot(p, c);
    if (slot)
        headerOf(p, c, *slot).IsNew = true;
    return slot;
}

std::optional<int> addNewObject(Project& p, Category c) {
    const auto slot = claimFreeSlot(p, c);
    if (!slot)
        return std::nullopt;
    // The text takes the counter before it goes up: at 4 the entry reads New_Object4 and the
    // counter becomes 5.
    appendEntry(p, c, "New_Object" + plainForm(p.NewObjectCounter), *slot);
    ++p.NewObjectCounter;
    return static_cast<int>(p.list(c).size()) - 1;
}

void clearLists(Project& p) {
    for (auto& list : p.Lists)
        list.clear();
}

void appendEntry(Project& p, Category c, std::string text, int slot) {
    p.list(c).push_back({std::move(text), slot});
}

std::optional<int> removeEntry(Project& p, Category c, int position) {
    auto& list = p.list(c);
    // A position outside the list removes nothing and selects the first entry, if there is one.
    if (position < 0 || position >= static_cast<int>(list.size()))
        return list.empty() ? std::nullopt : std::optional<int>(0);
    // The slot number is read from the entry, so this must come before the erase.
    SlotHeader& h = headerOf(p, c, list[position].slot);
    h.InUse = false;
    h.IsNew = false;
    list.erase(list.begin() + position);
    if (list.empty())
        return std::nullopt;
    // The following entry moves into the gap and is selected: of three entries, removing position
    // 1 gives 1, and removing position 2, the last, also gives 1.
    return position < static_cast<int>(list.size()) ? position : position - 1;
}

void renameEntry(Project& p, Category c, int position, std::string text) {
    // Unlike removeEntry, a position outside the list throws std::out_of_range.
    p.list(c).at(position).text = std::move(text);
}

void dropUnopenedObjects(Project& p) {
    for (const Category c : AllCategories) {
        auto& list = p.list(c);
        for (std::size_t i = 0; i < list.size();) {
            SlotHeader& h = headerOf(p, c, list[i].slot);
            if (h.IsNew) {
                h.IsNew = false;
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                // The next entry has moved to index i, so stepping on would skip it.
                continue;
            }
            if (c == Category::Sprites) {
                SpriteRec& s = p.Sprites[list[i].slot];
                // A sprite with AnimCount 5 and two unopened animations ends at 3.
                s.AnimCount = static_cast<Int16>(s.AnimCount - releaseClaimedAnimations(s));
            }
            ++i;
        }
    }
}

int releaseClaimedAnimations(SpriteRec& s) {
    int released = 0;
    if (!s.Animations.held()) // nothing was ever claimed
        return released;
    for (AnimationRec& a : s.Animations) {
        if (a.IsNew) {
            a.IsNew = false;
            ++released;
        }
    }
    return released;
}

bool hasUnopenedObjects(const Project& p) {
    for (const Category c : AllCategories) {
        for (const ListEntry& e : p.list(c)) {
            if (headerOf(p, c, e.slot).IsNew)
                return true;
            if (c == Category::Sprites) {
                for (const auto& a : p.Sprites[e.slot].Animations) {
                    if (a.IsNew)
                        return true;
                }
            }
        }
    }
    return false;
}

bool confirmDroppingUnopened(const Project& p, Prompts& prompts) {
    if (!hasUnopenedObjects(p))
        return true;
    return prompts.askYesNo(
        "Any new objects not opened in an editor window will be removed. Continue?", "Warning!",
        MessageIcon::Question);
}

int listedObjectSteps(const Project& p) {
    int steps = 2;
    for (const Category c : AllCategories)
        steps += static_cast<int>(p.list(c).size());
    return steps;
}

} // namespace mirelle
