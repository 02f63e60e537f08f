#pragma once
// The reference index: every place in a project where one object names another by its ID,
// and which object each place names. Rename, Where Used, the question before a removal, the
// check, and copying objects between projects ask it.
//
// It follows every text field that record_fields.h describes as naming something (a
// Reference, a BoundImage, an OwnAnimation, a LayerObject), in the records, a sprite's
// animations and a scene's layers, so that a field added there is followed without another
// list. A place names the object findObject finds (object_lookup.h). Left out, as the files
// leave them out: objects claimed and never opened, the fields a hot spot's line does not
// carry (a hot spot keeps its button fields only for the way back), and layers not in use.
// "null" and the empty text name nothing and are no place.

#include "object_lookup.h"
#include "project_model.h"
#include "record_fields.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace mirelle {

// The part of a record that holds a place.
enum class Holder : std::uint8_t { Record, Animation, Layer };

// One place that names an object.
struct Reference {
    // Where: the record that holds it, its position in its list and its slot.
    Category category = Category::Buttons;
    int entry = -1;
    int slot = -1;
    std::string holderId; // the holding record's ID, as stored
    Holder holder = Holder::Record;
    int sub = -1;       // the animation's or the layer's slot; -1 for the record's own fields
    int fieldIndex = 0; // in the description of the holder's fields (record_fields.h)
    std::string field;  // "Template", "CurrentAnim", "Layers(3).ObjectID"
    // What: the ID as stored, and what it names (an object of `names`, or one of the holding
    // sprite's own animations).
    std::string id;
    TextUse use = TextUse::Reference; // as the field's description says
    bool namesAnimation = false;
    Category names = Category::Images;

    // `Buttons "Start" Template`, as the check's lines begin (8-bit, as stored).
    std::string place() const;

    bool operator==(const Reference&) const = default;
};

// Every place of the object at the list entry, in field order (the record's, then its
// animations' or layers' by slot). Empty for an entry out of range.
std::vector<Reference> referencesIn(const Project& p, Category c, int entry);

// Every place of the project: by tab, then list order, then field order.
std::vector<Reference> allReferences(const Project& p);

// The index of one project as it is: valid until the project changes.
class ReferenceIndex {
public:
    explicit ReferenceIndex(const Project& p);

    const std::vector<Reference>& all() const { return all_; }
    const ObjectNames& names() const { return names_; }

    // The object a place names: for an animation the entry is -1 and the slot the animation's.
    std::optional<ListedObject> target(const Reference& r) const;

    // The places naming the object in the category's slot, in the order of all().
    std::vector<Reference> to(Category c, int slot) const;
    // The places naming one of a sprite's animations (its CurrentAnim, if it does).
    std::vector<Reference> toAnimation(int sprite, int animation) const;

private:
    const Project& p_;
    ObjectNames names_;
    std::vector<Reference> all_;
};

// The places naming the object in the category's slot (the index built for one question).
std::vector<Reference> referencesTo(const Project& p, Category c, int slot);

// The places naming one of a sprite's animations (its CurrentAnim, when it does), also while
// the sprite is not listed (an editor may be open on it alone).
std::vector<Reference> referencesToAnimation(const Project& p, int sprite, int animation);

// The text a place holds, to be written (the place must have been found in this project).
std::string& referenceText(Project& p, const Reference& r);

// Makes every place name newId.
void renameReferences(Project& p, std::span<const Reference> refs, const std::string& newId);

// The records holding the places, each once, in the order of the places: what a step that
// changes them touches, and the objects a question lists.
std::vector<std::pair<Category, int>> holdersOf(std::span<const Reference> refs);

} // namespace mirelle
