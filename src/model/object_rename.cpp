/*
 * Words the questions about places that name an object and carries out the answers. The two offer
 * functions run when the record already has its new ID: they compare it with the old one, ask, and
 * on Yes rewrite only the references. Their refs must have been gathered while the old ID still
 * stood. renameObject instead changes record, list entry and references together without asking,
 * and confirmRemoval looks up its references itself.
 */
#include "object_rename.h"

#include "number_form.h"
#include "text_codec.h"

namespace mirelle {

std::string listedLines(const std::vector<std::string>& lines) {
    std::string out;
    // Seventeen lines give fifteen and then "and 2 more", while exactly fifteen give no closing
    // line. An empty vector gives an empty string.
    const int shown = std::min(static_cast<int>(lines.size()), QuestionListLimit);
    for (int i = 0; i < shown; ++i)
        out += "\n" + lines[static_cast<std::size_t>(i)];
    if (static_cast<int>(lines.size()) > shown)
        out += "\nand " + plainForm(static_cast<int>(lines.size()) - shown) + " more";
    return out;
}

bool idTakenByAnother(const Project& p, Category c, int slot, std::string_view id) {
    for (const ListEntry& e : p.list(c)) {
        // The object's own slot is left out so that it never clashes with itself, and slots
        // outside the table are dropped before headerOf reads them.
        if (e.slot == slot || e.slot < 0 || e.slot >= slotsOf(c))
            continue;
        const SlotHeader& h = headerOf(p, c, e.slot);
        if (h.InUse && !h.IsNew && h.ID == id)
            return true;
    }
    return false;
}

bool animationIdTakenByAnother(const SpriteRec& s, int animation, std::string_view id) {
    for (int k = 0; k < SubSlots; ++k) {
        const AnimationRec& a = s.Animations[static_cast<std::size_t>(k)];
        if (k != animation && a.InUse && a.ID == id)
            return true;
    }
    return false;
}

std::string renameQuestion(std::span<const Reference> refs, std::string_view oldId,
                           std::string_view newId, std::string_view takenBy) {
    const bool one = refs.size() == 1;
    std::string q = plainForm(static_cast<int>(refs.size())) +
                    (one ? " reference names " : " references name ") + quotedOnOneLine(oldId) +
                    (one ? ". Update it to name " : ". Update them to name ") +
                    quotedOnOneLine(newId) + "?";
    // An empty takenBy means that no other object has the new ID, and the warning is left out.
    if (!takenBy.empty())
        q += "\n\nAnother " + std::string(takenBy) + " already has the ID " +
             quotedOnOneLine(newId) + ": " + (one ? "this reference" : "these references") +
             " would name whichever of the two comes first in the list.";
    std::vector<std::string> lines;
    for (const Reference& r : refs)
        lines.push_back(r.place());
    // Each listed line brings its own leading break, so this extra one leaves a blank line between
    // question and list.
    return q + "\n" + listedLines(lines);
}

std::string removeQuestion(std::span<const Reference> refs, std::string_view id) {
    const auto holders = holdersOf(refs);
    std::vector<std::string> lines;
    // Makes one line per holder, so the list limit counts objects and not places. An object that
    // names the ID in two fields gets one line with both, separated by a comma; an empty line
    // marks the first field found.
    for (const auto& [c, slot] : holders) {
        std::string line;
        for (const Reference& r : refs) {
            if (r.category != c || r.slot != slot)
                continue;
            if (line.empty())
                line = std::string(tableName(c)) + " " + quotedOnOneLine(r.holderId) + ": ";
            else
                line += ", ";
            line += r.field;
        }
        lines.push_back(std::move(line));
    }
    const bool one = holders.size() == 1;
    return quotedOnOneLine(id) + " is named by " + plainForm(static_cast<int>(holders.size())) +
           (one ? " object" : " objects") + ". Remove it anyway?\n" + listedLines(lines);
}

void renameObject(Project& p, Category c, int slot, const std::string& newId,
                  std::span<const Reference> refs) {
    headerOf(p, c, slot).ID = newId;
    // The entry is matched by slot, because its text need not be unique. The text repeats the
    // record's ID and has to change with it.
    for (ListEntry& e : p.list(c))
        if (e.slot == slot)
            e.text = newId;
    renameReferences(p, refs, newId);
}

bool offerRename(Project& p, Prompts& prompts, Category c, int slot, const std::string& oldId,
                 std::span<const Reference> refs) {
    // A copy and not a reference, because renameReferences writes to the project while this text
    // is in use.
    const std::string newId = headerOf(p, c, slot).ID;
    if (refs.empty() || newId == oldId)
        return false;
    const bool taken = idTakenByAnother(p, c, slot, newId);
    const std::string question =
        renameQuestion(refs, oldId, newId, taken ? recordNoun(c) : std::string_view());
    // On No the object keeps its new ID and the places keep the old one. The false returned then
    // is the same as when there was nothing to ask.
    if (!prompts.askYesNo(question, std::string(RenameQuestionTitle), MessageIcon::Question))
        return false;
    renameReferences(p, refs, newId);
    return true;
}

bool offerAnimationRename(Project& p, Prompts& prompts, int sprite, int animation,
                          const std::string& oldId, std::span<const Reference> refs) {
    // Both indexes go through at(), so one outside its table throws before anything is asked or
    // changed.
    const SpriteRec& s = p.Sprites.at(static_cast<std::size_t>(sprite));
    const std::string newId = s.Animations.at(static_cast<std::size_t>(animation)).ID;
    if (refs.empty() || newId == oldId)
        return false;
    const bool taken = animationIdTakenByAnother(s, animation, newId);
    const std::string question =
        renameQuestion(refs, oldId, newId, taken ? "animation of this sprite" : "");
    if (!prompts.askYesNo(question, std::string(RenameQuestionTitle), MessageIcon::Question))
        return false;
    renameReferences(p, refs, newId);
    return true;
}

bool confirmRemoval(const Project& p, Prompts& prompts, Category c, int slot) {
    const std::vector<Reference> refs = referencesTo(p, c, slot);
    // Without references no prompt appears and the removal counts as confirmed.
    if (refs.empty())
        return true;
    return prompts.askYesNo(removeQuestion(refs, headerOf(p, c, slot).ID),
                            std::string(RemoveQuestionTitle), MessageIcon::Exclamation);
}

} // namespace mirelle
