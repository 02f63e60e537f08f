/*
 * Moves objects between projects as a JSON document. objectsToJson gathers the chosen objects and
 * those their references lead to in a temporary project and writes that; objectsFromJson checks
 * such text and parses it back into a project. pasteObjects then claims slots, picks new IDs,
 * rewrites the references and only at the end copies records into the target. pasteScope has to
 * see the target in the same state as pasteObjects does, since both ask freeSlots for the slots.
 */
#include "object_clipboard.h"

#include "model/number_form.h"
#include "model/object_copies.h"
#include "model/object_lists.h"
#include "model/object_rename.h"
#include "model/reference_index.h"
#include "model/text_codec.h"
#include "project_json.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

namespace mirelle {

namespace {

using SlotOf = std::pair<Category, int>;

int entryOfSlot(const Project& p, Category c, int slot) {
    const ObjectList& list = p.list(c);
    for (std::size_t e = 0; e < list.size(); ++e)
        if (list[e].slot == slot)
            return static_cast<int>(e);
    return -1;
}

} // namespace

SerializeResult objectsToJson(const Project& p, Category c, std::span<const int> entries) {
    const ReferenceIndex index(p);
    std::set<SlotOf> taken;
    std::vector<SlotOf> pending;
    const ObjectList& list = p.list(c);
    // Entries out of range or still marked IsNew are passed over without an error.
    for (const int e : entries)
        if (e >= 0 && e < static_cast<int>(list.size()) &&
            !headerOf(p, c, list[static_cast<std::size_t>(e)].slot).IsNew)
            pending.emplace_back(c, list[static_cast<std::size_t>(e)].slot);
    // The objects named, and the ones they name, go along so that the pasted places still
    // lead where they led.
    while (!pending.empty()) {
        const SlotOf next = pending.back();
        pending.pop_back();
        // Each slot is expanded once, so objects that name each other in a circle do not keep the
        // loop running.
        if (!taken.insert(next).second)
            continue;
        const int entry = entryOfSlot(p, next.first, next.second);
        for (const Reference& r : referencesIn(p, next.first, entry)) {
            if (r.namesAnimation)
                continue;
            if (const auto t = index.target(r))
                pending.emplace_back(r.names, t->slot);
        }
    }
    // Walking the lists rather than the set keeps list order; the slot numbers are kept as well,
    // so gaps between them remain.
    Project objects;
    for (const Category k : AllCategories)
        for (const ListEntry& e : p.list(k))
            if (taken.contains({k, e.slot})) {
                copyRecord(p, e.slot, objects, e.slot, k);
                appendEntry(objects, k, e.text, e.slot);
            }
    return projectToJson(objects);
}

// Only the first 4096 bytes are searched for the quoted format name, so it must stand near the
// start of the document.
std::string objectsFromJson(std::string_view document, Project& into) {
    // Another program's text is told by its opening, before any of it is parsed.
    if (document.substr(0, 4096).find("\"" + std::string(ProjectJsonFormat) + "\"") ==
        std::string_view::npos)
        return "The clipboard holds no objects of Mirelle's.";
    const std::vector<std::string> problems = projectFromJson(document, into);
    if (problems.empty())
        return {};
    return "The clipboard's objects cannot be pasted: " + problems.front();
}

ChangeScope pasteScope(const Project& p, const Project& objects) {
    ChangeScope scope;
    for (const Category c : AllCategories) {
        const int n = static_cast<int>(objects.list(c).size());
        if (n == 0)
            continue;
        scope.lists.push_back(c);
        if (const auto slots = freeSlots(p, c, n))
            for (const int slot : *slots)
                scope.records.emplace_back(c, slot);
    }
    return scope;
}

// The objects are taken by value because their references are rewritten here. All free slots are
// found before the first write to p, so a refusal leaves the project as it was.
PasteResult pasteObjects(Project& p, Project objects) {
    PasteResult result;
    std::map<Category, std::vector<int>> slots;
    for (const Category c : AllCategories) {
        const int n = static_cast<int>(objects.list(c).size());
        if (n == 0)
            continue;
        const auto free = freeSlots(p, c, n);
        if (!free) {
            const int room = capacityOf(c) - static_cast<int>(p.list(c).size());
            result.refusal = "Nothing was pasted: " + std::string(tableName(c)) + " has room for " +
                             plainForm(std::max(room, 0)) + " more (Max " +
                             plainForm(capacityOf(c)) + "), the clipboard holds " + plainForm(n) +
                             ".";
            return result;
        }
        slots[c] = *free;
    }

    // New IDs: the object's own unless the project has it, never one another pasted object
    // keeps.
    std::map<SlotOf, std::string> newIds;
    for (const auto& [c, free] : slots) {
        // Starts with every pasted ID of the category, so a new name can be kept off one that
        // another pasted object keeps: with Logo and Logo_2 pasted and only Logo taken, Logo must
        // not become Logo_2.
        std::unordered_set<std::string> given;
        for (const ListEntry& e : objects.list(c))
            given.insert(headerOf(objects, c, e.slot).ID);
        std::unordered_set<std::string> kept;
        for (const ListEntry& e : objects.list(c)) {
            const std::string& id = headerOf(objects, c, e.slot).ID;
            // The second of two pasted objects with the same ID is renamed even if the project
            // lacks that ID.
            if (!kept.contains(id) && !idTakenByAnother(p, c, -1, id)) {
                kept.insert(id);
                newIds[{c, e.slot}] = id;
                continue;
            }
            std::string name = copyName(p, c, id, given);
            given.insert(name);
            newIds[{c, e.slot}] = std::move(name);
        }
    }

    const ReferenceIndex index(objects);
    // Targets are looked up by the old IDs, so the new names are gathered first and written after
    // the loop.
    std::vector<std::pair<Reference, std::string>> retargeted;
    for (const Reference& r : index.all()) {
        if (r.namesAnimation)
            continue;
        if (const auto t = index.target(r)) {
            const std::string& name = newIds.at({r.names, t->slot});
            if (name != r.id)
                retargeted.emplace_back(r, name);
        } else if (!findObject(p, r.names, r.id)) {
            Reference shown = r;
            shown.holderId = newIds.at({r.category, r.slot});
            result.unresolved.push_back(shown.place() + " names " + quotedOnOneLine(r.id));
        }
    }
    for (const auto& [r, name] : retargeted)
        referenceText(objects, r) = name;

    for (const auto& [c, free] : slots) {
        const ObjectList entries = objects.list(c);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entry i goes to the i-th free slot: with 4 and 7 free, the second entry lands in 7.
            const int to = free[i];
            copyRecord(objects, entries[i].slot, p, to, c);
            // Set after the copy so that these values stand. With IsNew left true, objectsToJson
            // would pass over the object when it is selected for copying.
            SlotHeader& h = headerOf(p, c, to);
            h.ID = newIds.at({c, entries[i].slot});
            h.InUse = true;
            h.IsNew = false;
            appendEntry(p, c, h.ID, to);
            result.added.emplace_back(c, static_cast<int>(p.list(c).size()) - 1);
        }
    }
    return result;
}

std::string unresolvedMessage(std::span<const std::string> places) {
    if (places.empty())
        return {};
    const bool one = places.size() == 1;
    return plainForm(static_cast<int>(places.size())) +
           (one ? " pasted place names" : " pasted places name") +
           " an object this project does not have:\n" +
           listedLines(std::vector<std::string>(places.begin(), places.end()));
}

} // namespace mirelle
