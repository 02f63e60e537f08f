/*
 * Compares two JSON documents, lists what differs, and renders that list as text or as JSON.
 * Differ::value is the entry and the recursive step: it descends through objects and through lists
 * matched by ID, while other arrays are compared entry by entry without going deeper. The Place
 * reached so far is passed down, and findings are appended to one vector in the order they are
 * met.
 */
#include "document_diff.h"

#include "model/number_form.h"

#include <map>

namespace mirelle {

namespace {

class Differ {
public:
    explicit Differ(std::vector<Change>& out)
        : out_(out) {}

    void value(const Document& a, const Document& b, const Place& at) {
        // Equal subtrees end here, so the branches below only see values that differ somewhere.
        // Values of different types, or plain ones, are reported whole; for arrays, one side
        // matched by ID is enough to treat both that way.
        if (a == b)
            return;
        if (a.is_object() && b.is_object())
            members(a, b, at);
        else if (a.is_array() && b.is_array())
            matchedById(a) || matchedById(b) ? byId(a, b, at) : byPlace(a, b, at);
        else
            out_.push_back({.place = at, .before = a, .after = b});
    }

private:
    void members(const Document& a, const Document& b, const Place& at) {
        for (const auto& [key, v] : b.items()) {
            if (isBookkeeping(key))
                continue;
            const auto it = a.find(key);
            // An absent key is compared as null: a key that appears with 5 is reported as null
            // before and 5 after, and one that appears holding null is not reported.
            value(it == a.end() ? Document() : *it, v, at.member(key));
        }
        for (const auto& [key, v] : a.items())
            if (!isBookkeeping(key) && !b.contains(key))
                value(v, Document(), at.member(key));
    }

    // IDs that more than one object of either list has, named by slot too.
    static std::map<std::string, int> idCounts(const std::vector<ObjectKey>& a,
                                               const std::vector<ObjectKey>& b) {
        // Takes the larger count of the two lists, not their sum. An ID found once in each stays
        // at 1 and needs no slot; found twice in one and once in the other, it gets 2.
        std::map<std::string, int> most;
        for (const auto* keys : {&a, &b})
            for (const ObjectKey& k : *keys)
                most[k.id] = std::max(most[k.id], k.occurrence + 1);
        return most;
    }

    void byId(const Document& a, const Document& b, const Place& at) {
        const std::vector<ObjectKey> ka = objectKeys(a), kb = objectKeys(b);
        const std::map<std::string, int> counts = idCounts(ka, kb);
        const auto placeOf = [&](const Document& list, const ObjectKey& k, std::size_t i) {
            const bool shared = counts.at(k.id) > 1;
            return at.object(k.id, shared ? std::optional<int>(slotOf(list, i)) : std::nullopt);
        };
        // Objects are paired by the whole key, not by the ID alone, since several may share an ID.
        std::map<ObjectKey, std::size_t> inA, inB;
        for (std::size_t i = 0; i < ka.size(); ++i)
            inA[ka[i]] = i;
        for (std::size_t j = 0; j < kb.size(); ++j)
            inB[kb[j]] = j;

        for (std::size_t i = 0; i < ka.size(); ++i)
            if (!inB.contains(ka[i]))
                out_.push_back({.kind = ChangeKind::Removed,
                                .place = placeOf(a, ka[i], i),
                                .object = true,
                                .before = a[i]});

        // These two run in parallel: positions in b of the objects both lists have, ascending, and
        // their positions in a. For x, y, z becoming z, x, y, placesInA is 2, 0, 1. For x, y
        // becoming n, x, y it is 0, 1, still in order although both indexes shifted.
        std::vector<std::size_t> shared, placesInA;
        for (std::size_t j = 0; j < kb.size(); ++j)
            if (const auto it = inA.find(kb[j]); it != inA.end()) {
                shared.push_back(j);
                placesInA.push_back(it->second);
            }
        const std::vector<bool> kept = keptInOrder(placesInA);
        std::size_t s = 0;
        for (std::size_t j = 0; j < kb.size(); ++j) {
            const Place place = placeOf(b, kb[j], j);
            if (s < shared.size() && shared[s] == j) {
                const std::size_t i = placesInA[s];
                if (!kept[s])
                    out_.push_back({.kind = ChangeKind::Moved,
                                    .place = place,
                                    .object = true,
                                    .from = static_cast<int>(i),
                                    .to = static_cast<int>(j)});
                // A moved object is compared as well, so it can yield a move and inner changes,
                // both under its place in the new list.
                value(a[i], b[j], place);
                ++s;
            } else {
                out_.push_back(
                    {.kind = ChangeKind::Added, .place = place, .object = true, .after = b[j]});
            }
        }
    }

    // Entries are matched by index only, so an insertion shifts the rest: 1, 2 becoming 0, 1, 2
    // gives 1 to 0, 2 to 1, and an added 2.
    void byPlace(const Document& a, const Document& b, const Place& at) {
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            const Place place = at.entry(i);
            if (i >= a.size())
                out_.push_back({.kind = ChangeKind::Added, .place = place, .after = b[i]});
            else if (i >= b.size())
                out_.push_back({.kind = ChangeKind::Removed, .place = place, .before = a[i]});
            else if (a[i] != b[i])
                out_.push_back({.place = place, .before = a[i], .after = b[i]});
        }
    }

    std::vector<Change>& out_;
};

} // namespace

// An added or removed object is named by its place alone; a plain entry shows its value too.
std::string Change::line() const {
    switch (kind) {
    case ChangeKind::Changed:
        return place.words + ": " + valueText(before) + " \u2192 " + valueText(after);
    case ChangeKind::Added:
        return place.words + ": added" + (object ? "" : ": " + valueText(after));
    case ChangeKind::Removed:
        return place.words + ": removed" + (object ? "" : ": " + valueText(before));
    case ChangeKind::Moved:
        return place.words + ": moved from " + plainForm(from) + " to " + plainForm(to);
    }
    return {};
}

std::vector<Change> diffDocuments(const Document& before, const Document& after) {
    std::vector<Change> changes;
    Differ(changes).value(before, after, Place{});
    return changes;
}

std::string changesAsJson(const std::vector<Change>& changes) {
    Document all = Document::array();
    for (const Change& c : changes) {
        // Indexed by the enum's numeric value, so the words must keep the order in which
        // ChangeKind declares its kinds.
        static constexpr const char* Kinds[] = {"changed", "added", "removed", "moved"};
        Document one = {{"Change", Kinds[static_cast<int>(c.kind)]}, {"Path", c.place.path}};
        if (c.kind == ChangeKind::Moved) {
            one["From"] = c.from;
            one["To"] = c.to;
        } else {
            if (c.kind != ChangeKind::Added)
                one["Before"] = c.before;
            if (c.kind != ChangeKind::Removed)
                one["After"] = c.after;
        }
        all.push_back(std::move(one));
    }
    // The replace handler substitutes invalid UTF-8 where the default would throw. No changes give
    // an empty array and a newline.
    return all.dump(2, ' ', false, Document::error_handler_t::replace) + "\n";
}

} // namespace mirelle
