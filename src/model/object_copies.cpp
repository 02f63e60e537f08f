/*
 * Treats a selection of list entries as one unit. Incoming positions first pass through
 * sortedUnique, so the question, the removal and the duplication agree on what was chosen.
 * Duplicating finds all its slots before it writes anything, then fills them one by one, taking
 * each copy's ID from copyName. Removing asks nothing by itself: a caller that wants the user's
 * consent has to go through confirmRemovingMany before removeEntries.
 */
#include "object_copies.h"

#include "number_form.h"
#include "object_lists.h"
#include "object_rename.h"
#include "reference_index.h"
#include "text_codec.h"

#include <algorithm>
#include <charconv>

namespace mirelle {

namespace {

// Walks the list and not the table, so a record in an unlisted slot blocks no name. An object
// never opened is passed over, whatever its ID field holds.
bool carriedByOpened(const Project& p, Category c, std::string_view id) {
    for (const ListEntry& e : p.list(c)) {
        const SlotHeader& h = headerOf(p, c, e.slot);
        if (!h.IsNew && h.ID == id)
            return true;
    }
    return false;
}

// "Logo_2" is "Logo" and 2; an ID without such an ending is itself and 1.
std::pair<std::string_view, long long> stemAndNumber(std::string_view id) {
    const auto at = id.rfind('_');
    // "Logo_" keeps its underscore as part of the stem. This test also guarantees that digits is
    // not empty when its first character is read below.
    if (at == std::string_view::npos || at + 1 >= id.size())
        return {id, 1};
    const std::string_view digits = id.substr(at + 1);
    long long n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole ending must be a number from 1 up without a leading zero. "Logo_02", "Logo_2b" or
    // a number too large for long long stays whole, so a copy of "Logo_02" is tried as
    // "Logo_02_2".
    if (ec != std::errc() || end != digits.data() + digits.size() || n < 1 || digits[0] == '0')
        return {id, 1};
    return {id.substr(0, at), n};
}

// Drops positions outside the list and repeats: {4, 1, 4, -1} with size 5 gives {1, 4}. The
// callers depend on the ascending order for front() and for walking backwards.
std::vector<int> sortedUnique(std::span<const int> entries, int size) {
    std::vector<int> out;
    for (const int e : entries)
        if (e >= 0 && e < size)
            out.push_back(e);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

std::string copyName(const Project& p, Category c, std::string_view id,
                     const std::unordered_set<std::string>& alsoTaken) {
    const auto [stem, n] = stemAndNumber(id);
    // Counts up from the source's own number and does not fill gaps: "Logo_5" tries "Logo_6" even
    // when "Logo_2" is free.
    for (long long k = n + 1;; ++k) {
        std::string name = std::string(stem) + "_" + std::to_string(k);
        if (!carriedByOpened(p, c, name) && !alsoTaken.contains(name))
            return name;
    }
}

std::optional<std::vector<int>> freeSlots(const Project& p, Category c, int count) {
    // Room in the list and free slots in the table are separate limits, and both must hold. A
    // count of 0 passes this test only while the list is within capacity, and then gives an empty
    // vector.
    if (static_cast<int>(p.list(c).size()) + count > capacityOf(c))
        return std::nullopt;
    std::vector<int> out;
    for (int slot = 0; slot < slotsOf(c) && static_cast<int>(out.size()) < count; ++slot) {
        const SlotHeader& h = headerOf(p, c, slot);
        if (!h.InUse && !h.IsNew)
            out.push_back(slot);
    }
    if (static_cast<int>(out.size()) < count)
        return std::nullopt;
    return out;
}

std::string removeManyQuestion(const Project& p, Category c, std::span<const int> entries) {
    const ObjectList& list = p.list(c);
    const std::vector<int> chosen = sortedUnique(entries, static_cast<int>(list.size()));
    // References carry slots, not list positions, so the chosen entries are translated before the
    // two are compared.
    std::unordered_set<int> chosenSlots;
    for (const int e : chosen)
        chosenSlots.insert(list[static_cast<std::size_t>(e)].slot);
    const ReferenceIndex index(p);
    std::vector<std::string> lines;
    std::string onlyId;
    std::vector<Reference> onlyRefs;
    for (const int e : chosen) {
        const int slot = list[static_cast<std::size_t>(e)].slot;
        std::vector<Reference> refs;
        // A place held by another object that goes too is no reason to ask.
        for (Reference& r : index.to(c, slot))
            if (r.category != c || !chosenSlots.contains(r.slot))
                refs.push_back(std::move(r));
        if (refs.empty())
            continue;
        const auto holders = holdersOf(refs);
        lines.push_back(quotedOnOneLine(headerOf(p, c, slot).ID) + " is named by " +
                        plainForm(static_cast<int>(holders.size())) +
                        (holders.size() == 1 ? " object" : " objects"));
        onlyId = headerOf(p, c, slot).ID;
        onlyRefs = std::move(refs);
    }
    if (lines.empty())
        return {};
    // Tests how many were chosen, not how many are named, so onlyId and onlyRefs belong to the
    // single chosen object here. With several chosen and one of them named, the wording below is
    // used.
    if (chosen.size() == 1)
        return removeQuestion(onlyRefs, onlyId);
    // With 5 chosen and 2 of them named from outside, this begins "2 of the 5 objects are named by
    // others" and lists those 2.
    return plainForm(static_cast<int>(lines.size())) + " of the " +
           plainForm(static_cast<int>(chosen.size())) + " objects are named by others. " +
           "Remove all " + plainForm(static_cast<int>(chosen.size())) + " anyway?\n" +
           listedLines(lines);
}

bool confirmRemovingMany(const Project& p, Prompts& prompts, Category c,
                         std::span<const int> entries) {
    const std::string q = removeManyQuestion(p, c, entries);
    return q.empty() ||
           prompts.askYesNo(q, std::string(RemoveQuestionTitle), MessageIcon::Exclamation);
}

std::optional<int> removeEntries(Project& p, Category c, std::span<const int> entries) {
    const std::vector<int> chosen = sortedUnique(entries, static_cast<int>(p.list(c).size()));
    // With no valid position nothing is removed, and the first entry is offered for selection if
    // there is one.
    if (chosen.empty())
        return p.list(c).empty() ? std::nullopt : std::optional<int>(0);
    std::optional<int> next;
    // Goes from the highest position down, since a removal shifts the entries behind it. For {1,
    // 3}, removing 1 first would leave 3 pointing at the wrong entry.
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it)
        next = removeEntry(p, c, *it);
    if (!next)
        return std::nullopt;
    // The entry that followed the first removed one has moved into its position. When the tail
    // went, the result is pulled back: removing 3 and 4 from five entries leaves three, so min(3,
    // 2) selects 2.
    return std::min(chosen.front(), static_cast<int>(p.list(c).size()) - 1);
}

void copyRecord(const Project& from, int fromSlot, Project& to, int toSlot, Category c) {
    // The inner lambda is compiled for every pairing of table types, and the type test leaves an
    // assignment only where both match. Both visits use the same category, so at run time they do.
    visitTable(from, c, [&](const auto& source) {
        visitTable(to, c, [&](auto& target) {
            if constexpr (std::is_same_v<std::decay_t<decltype(source)>,
                                         std::decay_t<decltype(target)>>)
                target[static_cast<std::size_t>(toSlot)] =
                    source[static_cast<std::size_t>(fromSlot)];
        });
    });
}

std::optional<std::vector<int>> duplicateEntries(Project& p, Category c,
                                                 std::span<const int> entries) {
    const std::vector<int> chosen = sortedUnique(entries, static_cast<int>(p.list(c).size()));
    // All slots are found before the first write, so a selection that does not fit leaves the
    // project untouched.
    const auto slots = freeSlots(p, c, static_cast<int>(chosen.size()));
    if (!slots)
        return std::nullopt;
    std::unordered_set<std::string> given;
    std::vector<int> added;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const int from = p.list(c)[static_cast<std::size_t>(chosen[i])].slot;
        const int to = (*slots)[i];
        // An unopened object has no content to copy. addNewObject claims a slot by itself, and the
        // dereference relies on the room that freeSlots has already confirmed.
        if (headerOf(p, c, from).IsNew) {
            added.push_back(*addNewObject(p, c));
            continue;
        }
        copyRecord(p, from, p, to, c);
        std::string id = copyName(p, c, headerOf(p, c, from).ID, given);
        given.insert(id);
        // The record arrived with its source's ID. The header is set before the next line moves
        // the string into the list entry, so both carry the same text.
        headerOf(p, c, to).ID = id;
        appendEntry(p, c, std::move(id), to);
        // Entries are appended at the end, so the positions still waiting in chosen keep their
        // meaning.
        added.push_back(static_cast<int>(p.list(c).size()) - 1);
    }
    return added;
}

} // namespace mirelle
