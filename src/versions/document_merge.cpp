/*
 * Merges two project documents against a base by one recursive walk. Merger::value settles what
 * two of the sides agree on, then hands objects to members, lists of objects with IDs to byId and
 * other lists to byPlace; members and byId call value again for what both sides hold. A Place goes
 * down with the values, so a conflict can be named where it is found. Conflicts do not stop the
 * walk: they are added to one shared list and ours stays in the result.
 */
#include "document_merge.h"

#include <algorithm>
#include <map>
#include <set>

namespace mirelle {

namespace {

// Null stands for an absent value, so a lookup below a missing base gives null again instead of
// failing.
const Document* memberOf(const Document* obj, const std::string& key) {
    if (obj == nullptr || !obj->is_object())
        return nullptr;
    const auto it = obj->find(key);
    return it == obj->end() ? nullptr : &*it;
}

const Document* entryOf(const Document* list, std::size_t i) {
    return list != nullptr && list->is_array() && i < list->size() ? &(*list)[i] : nullptr;
}

bool same(const Document* a, const Document* b) {
    return a == nullptr ? b == nullptr : b != nullptr && *a == *b;
}

std::string shown(const Document* v) {
    return v == nullptr ? "none" : valueText(*v);
}

// The keys of a list that kept their order against the base; the others moved.
std::set<ObjectKey> movedAgainst(const std::vector<ObjectKey>& base,
                                 const std::vector<ObjectKey>& side) {
    // Turns side's keys into their places in base; those outside the longest ascending run have
    // moved. With base A, B, C and side C, A, B the places are 2, 0, 1, so C alone counts as
    // moved. Keys that base lacks are skipped: they were added.
    std::map<ObjectKey, std::size_t> inBase;
    for (std::size_t i = 0; i < base.size(); ++i)
        inBase[base[i]] = i;
    std::vector<ObjectKey> shared;
    std::vector<std::size_t> places;
    for (const ObjectKey& k : side)
        if (const auto it = inBase.find(k); it != inBase.end()) {
            shared.push_back(k);
            places.push_back(it->second);
        }
    const std::vector<bool> kept = keptInOrder(places);
    std::set<ObjectKey> moved;
    for (std::size_t i = 0; i < shared.size(); ++i)
        if (!kept[i])
            moved.insert(shared[i]);
    return moved;
}

class Merger {
public:
    explicit Merger(std::vector<Conflict>& conflicts)
        : conflicts_(conflicts) {}

    // Both sides must be present; b alone may be null. After the three equality tests the sides
    // differ from each other and from the base, if there is one.
    Document value(const Document* b, const Document& o, const Document& t, const Place& at) {
        if (o == t)
            return o;
        if (b != nullptr && *b == o)
            return t;
        if (b != nullptr && *b == t)
            return o;
        // A missing base passes for either kind. A base of another kind than both sides leads to a
        // conflict over the whole value.
        const bool bObject = b == nullptr || b->is_object(), bArray = b == nullptr || b->is_array();
        if (o.is_object() && t.is_object() && bObject)
            return members(b, o, t, at);
        if (o.is_array() && t.is_array() && bArray) {
            // An empty list shows no IDs, so one of the three is enough: if ours emptied a list of
            // objects, theirs or the base still tells what it held.
            if (matchedById(o) || matchedById(t) || (b != nullptr && matchedById(*b)))
                return byId(b, o, t, at);
            return byPlace(b, o, t, at);
        }
        conflict(at, valueText(o) + " in ours, " + valueText(t) + " in theirs" + before(b));
        return o;
    }

private:
    // This just records the conflict; the caller must itself keep ours, or leave out what ours
    // removed, for the words to be true.
    void conflict(const Place& at, const std::string& what) {
        conflicts_.push_back({at, what + "; kept ours"});
    }

    static std::string before(const Document* b) {
        return b == nullptr ? std::string() : " (" + valueText(*b) + " before)";
    }

    // A member that one side alone holds is taken from it without asking the base. Bookkeeping
    // members come from ours where it has them, so a differing slot is no conflict.
    Document members(const Document* b, const Document& o, const Document& t, const Place& at) {
        Document out = Document::object();
        for (const auto& [key, v] : o.items()) {
            const Document* theirs = memberOf(&t, key);
            if (isBookkeeping(key) || theirs == nullptr)
                out[key] = v;
            else
                out[key] = value(memberOf(b, key), v, *theirs, at.member(key));
        }
        for (const auto& [key, v] : t.items())
            if (!o.contains(key))
                out[key] = v;
        return out;
    }

    Document byId(const Document* b, const Document& o, const Document& t, const Place& at) {
        static const Document None = Document::array();
        const Document& base = b != nullptr ? *b : None;
        const std::vector<ObjectKey> kb = objectKeys(base), ko = objectKeys(o), kt = objectKeys(t);
        std::map<ObjectKey, std::size_t> inB, inO, inT;
        std::map<std::string, int> counts;
        for (const auto& [keys, into] : {std::pair{&kb, &inB}, {&ko, &inO}, {&kt, &inT}})
            for (std::size_t i = 0; i < keys->size(); ++i) {
                (*into)[(*keys)[i]] = i;
                // The largest number of objects sharing this ID in one of the lists. If theirs
                // alone has a second Logo the count is 2, and a conflict about either Logo names
                // its slot.
                counts[(*keys)[i].id] = std::max(counts[(*keys)[i].id], (*keys)[i].occurrence + 1);
            }
        const auto placeOf = [&](const ObjectKey& k, const Document& list, std::size_t i) {
            return at.object(k.id,
                             counts[k.id] > 1 ? std::optional<int>(slotOf(list, i)) : std::nullopt);
        };

        // What becomes of each object.
        std::map<ObjectKey, Document> kept;
        // Sets kept[k] for an object that stays and leaves it unset for one that goes, which the
        // ordering below reads as removal. The key must be in at least one of the three lists.
        const auto decide = [&](const ObjectKey& k) {
            const auto bi = inB.find(k), oi = inO.find(k), ti = inT.find(k);
            const Document* vb = bi == inB.end() ? nullptr : &base[bi->second];
            const Document* vo = oi == inO.end() ? nullptr : &o[oi->second];
            const Document* vt = ti == inT.end() ? nullptr : &t[ti->second];
            const Place place = vo != nullptr   ? placeOf(k, o, oi->second)
                                : vt != nullptr ? placeOf(k, t, ti->second)
                                                : placeOf(k, base, bi->second);
            if (vo != nullptr && vt != nullptr) {
                // With no base it is unknown which fields changed, so ours is taken whole under
                // one conflict.
                if (vb == nullptr && *vo != *vt) {
                    conflict(place, "added in ours and in theirs, differently");
                    kept[k] = *vo;
                } else {
                    kept[k] = value(vb, *vo, *vt, place);
                }
            } else if (vo != nullptr) {
                if (vb == nullptr) {
                    kept[k] = *vo; // added in ours
                } else if (*vb != *vo) {
                    conflict(place, "changed in ours, removed in theirs");
                    kept[k] = *vo;
                } // else removed in theirs
            } else if (vt != nullptr) {
                // If the base had the object, ours' removal stands, with a conflict when theirs
                // changed it.
                if (vb == nullptr)
                    kept[k] = *vt;
                else if (*vb != *vt)
                    conflict(place, "removed in ours, changed in theirs");
            }
        };
        for (const ObjectKey& k : ko)
            decide(k);
        for (const ObjectKey& k : kt)
            if (!inO.contains(k))
                decide(k);
        for (const ObjectKey& k : kb)
            if (!inO.contains(k) && !inT.contains(k))
                decide(k);

        // Ours' order, with what theirs added or alone moved put after what precedes it there.
        std::vector<ObjectKey> order;
        for (const ObjectKey& k : ko)
            if (kept.contains(k))
                order.push_back(k);
        const std::set<ObjectKey> movedO = movedAgainst(kb, ko), movedT = movedAgainst(kb, kt);
        for (std::size_t j = 0; j < kt.size(); ++j) {
            const ObjectKey& k = kt[j];
            if (!kept.contains(k))
                continue;
            const bool addedByTheirs = !inB.contains(k) && !inO.contains(k);
            // Ours' place stands when both moved the object. The moves agree if the nearest shared
            // object before it is the same; objects that one side alone has are passed over, so an
            // addition in between makes no conflict.
            if (movedT.contains(k) && movedO.contains(k)) {
                if (predecessor(ko, inO.at(k), inT) != predecessor(kt, j, inO))
                    conflict(placeOf(k, o, inO.at(k)),
                             "moved in ours and in theirs, to different places");
                continue;
            }
            if (!addedByTheirs && !movedT.contains(k))
                continue;
            // Erased before the search, so that the index found still fits the list at the
            // insertion. For an object added by theirs this does nothing.
            std::erase(order, k);
            std::size_t at = 0;
            for (std::size_t p = j; p-- > 0;)
                if (const auto it = std::find(order.begin(), order.end(), kt[p]);
                    it != order.end()) {
                    at = static_cast<std::size_t>(it - order.begin()) + 1;
                    break;
                }
            // With base A B, ours A X B and theirs A N B, N is first aimed at place 1, behind A;
            // theirs has no X, so N goes to place 2 and the result is A X N B.
            while (at < order.size() && !inT.contains(order[at]))
                ++at; // after what ours added there
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), k);
        }

        Document out = Document::array();
        for (const ObjectKey& k : order) {
            Document entry = std::move(kept[k]);
            // The size is read before the push, so it is the place this entry is about to get.
            if (entry.contains("Slot"))
                entry["Slot"] = out.size(); // a project file gives slots by place
            out.push_back(std::move(entry));
        }
        return out;
    }

    // The nearest key before place i of keys that the other list has too.
    static std::optional<ObjectKey> predecessor(const std::vector<ObjectKey>& keys, std::size_t i,
                                                const std::map<ObjectKey, std::size_t>& other) {
        // Nullopt means that nothing shared comes before the key; two such results compare equal.
        while (i-- > 0)
            if (other.contains(keys[i]))
                return keys[i];
        return std::nullopt;
    }

    Document byPlace(const Document* b, const Document& o, const Document& t, const Place& at) {
        Document out = Document::array();
        // Entries are compared whole and not merged inside. With base [1, 2, 3], ours [1, 2] and
        // theirs [1, 2, 4] the last place is a conflict, "none in ours, 4 in theirs (3 before)",
        // and the result is [1, 2].
        const std::size_t n = std::max({o.size(), t.size(), b != nullptr ? b->size() : 0});
        for (std::size_t i = 0; i < n; ++i) {
            const Document *vb = entryOf(b, i), *vo = entryOf(&o, i), *vt = entryOf(&t, i);
            const Document* v = vo;
            if (same(vo, vt) || same(vb, vt))
                v = vo;
            else if (same(vb, vo))
                v = vt;
            else
                conflict(at.entry(i), shown(vo) + " in ours, " + shown(vt) + " in theirs" +
                                          (vb != nullptr ? " (" + shown(vb) + " before)" : ""));
            if (v != nullptr)
                out.push_back(*v); // an entry gone from one side leaves no gap
        }
        return out;
    }

    std::vector<Conflict>& conflicts_;
};

} // namespace

MergeResult mergeDocuments(const Document* base, const Document& ours, const Document& theirs) {
    MergeResult r;
    r.merged = Merger(r.conflicts).value(base, ours, theirs, Place{});
    return r;
}

} // namespace mirelle
