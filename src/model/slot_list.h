#pragma once
// An editor's list over a fixed array of slots: a sprite's animations, an animation's
// frames, a scene's layers, the custom log filters. Each entry names its slot; a new entry
// takes the lowest free slot. The slot array is what the files store, in slot order, so
// where a new entry is shown decides whether the list tells the truth about that order.

#include "object_list.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mirelle {

// Where a new entry's list row goes.
enum class NewEntryPlace {
    AtEnd,  // appended, whatever its slot (filters and animations, whose order is not played)
    BySlot, // at its slot's place among the listed slots, so the list shows the stored order
};

// Records with an IsNew flag (animations) are claimed before they are in use.
template <class Slot> bool slotIsFree(const Slot& s) {
    if constexpr (requires { s.IsNew; })
        return !s.InUse && !s.IsNew;
    else
        return !s.InUse;
}

template <class Slot> class SlotList {
public:
    // (Not named "slots": Qt defines that word away in the windows that use this list.)
    SlotList(std::span<Slot> table, int maxEntries, NewEntryPlace place)
        : slots_(table)
        , maxEntries_(maxEntries)
        , place_(place) {}

    // The entries of every slot that passes `listed`, in slot order, each with its text.
    template <class Listed, class Text> void load(Listed listed, Text text) {
        entries_.clear();
        for (int s = 0; s < static_cast<int>(slots_.size()); ++s)
            if (listed(slots_[s]))
                entries_.push_back({text(slots_[s]), s});
    }

    const std::vector<ListEntry>& entries() const { return entries_; }
    int size() const { return static_cast<int>(entries_.size()); }
    bool full() const { return size() >= maxEntries_; }
    int slotAt(int position) const { return entries_.at(position).slot; }
    Slot& at(int position) { return slot(entries_.at(position).slot); }
    void setText(int position, std::string text) { entries_.at(position).text = std::move(text); }

    struct Added {
        int position;
        int slot;
    };

    // Claims the lowest free slot for a new entry: `claim` fills the record (and its flags).
    // Nothing changes when the list is full or no slot is free.
    template <class Claim> std::optional<Added> add(std::string text, Claim claim) {
        if (full())
            return std::nullopt;
        const std::optional<int> slot = lowestFreeSlot();
        if (!slot)
            return std::nullopt;
        claim(slots_[*slot]);
        const int position = place_ == NewEntryPlace::AtEnd ? size() : rowForSlot(*slot);
        entries_.insert(entries_.begin() + position, ListEntry{std::move(text), *slot});
        return Added{position, *slot};
    }

    // Frees the entry's slot (its other fields stay) and returns the position to select
    // next: the entry now there, or the last one; -1 when the list is empty.
    template <class Release> int remove(int position, Release release) {
        release(slot(entries_.at(position).slot));
        entries_.erase(entries_.begin() + position);
        if (entries_.empty())
            return -1;
        return position < size() ? position : size() - 1;
    }

    // Moves an entry one place by exchanging the contents of the two slots; each row keeps
    // its slot, so the stored order changes with the list. Returns the position to select:
    // the moved entry, or the same position at either end.
    int moveUp(int position) { return exchange(position, position - 1); }
    int moveDown(int position) { return exchange(position, position + 1); }

    std::optional<int> lowestFreeSlot() const {
        for (int s = 0; s < static_cast<int>(slots_.size()); ++s)
            if (slotIsFree(slots_[s]))
                return s;
        return std::nullopt;
    }

private:
    Slot& slot(int s) {
        if (s < 0 || s >= static_cast<int>(slots_.size()))
            throw std::out_of_range("slot number beyond the table");
        return slots_[static_cast<std::size_t>(s)];
    }

    int rowForSlot(int slot) const {
        int row = 0;
        while (row < size() && entries_[row].slot < slot)
            ++row;
        return row;
    }

    int exchange(int position, int neighbour) {
        if (neighbour < 0 || neighbour >= size())
            return position;
        std::swap(slot(entries_[position].slot), slot(entries_[neighbour].slot));
        std::swap(entries_[position].text, entries_[neighbour].text);
        return neighbour;
    }

    std::span<Slot> slots_;
    std::vector<ListEntry> entries_;
    int maxEntries_;
    NewEntryPlace place_;
};

} // namespace mirelle
