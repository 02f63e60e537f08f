/*
 * Converts a Project to a JSON document and back by way of JSON text, and holds the helpers that
 * merging and path lookup share. Objects in a list are told apart by ID and occurrence, and named
 * by slot where an ID is shared. A Place grows by one step at each level, as an escaped path and,
 * beside it, as words for a reader.
 */
#include "project_document.h"

#include "model/number_form.h"
#include "model/record_fields.h"
#include "model/scene_layers.h"
#include "projectfile/project_json.h"

#include <algorithm>
#include <map>

namespace mirelle {

namespace {

// The two fields of a layer, as its description names them.
constexpr std::string_view layerField(bool objectId) {
    // With true this finds the field whose use is LayerObject, with false the first field of
    // another use.
    for (const auto& f : LayerFields)
        if ((f.use == TextUse::LayerObject) == objectId)
            return f.name;
    return {};
}

} // namespace

DocumentResult projectDocument(const Project& p) {
    DocumentResult result;
    SerializeResult json = projectToJson(p);
    if (json.error) {
        result.error = std::move(json.error);
        return result;
    }
    // parse() throws on malformed text; it is reached just when projectToJson reported no error.
    result.document = Document::parse(json.bytes);
    return result;
}

std::vector<std::string> documentProject(const Document& d, Project& into, TextLines lines) {
    // Texts that are no UTF-8 (typed on a command line) become U+FFFD, which import refuses.
    return projectFromJson(d.dump(-1, ' ', false, Document::error_handler_t::replace), into, lines);
}

// Judged by name alone, at whatever depth the member stands. Merging prefers ours for these and
// setFields refuses to set them.
bool isBookkeeping(std::string_view member) {
    return member == "Format" || member == "Version" || member == "Slot";
}

bool matchedById(const Document& list) {
    // The first entry speaks for the list. An empty list gives false, so callers have to consider
    // it separately.
    return list.is_array() && !list.empty() && list.front().is_object() &&
           list.front().contains("ID");
}

std::vector<ObjectKey> objectKeys(const Document& list) {
    std::vector<ObjectKey> keys;
    std::map<std::string, int> seen;
    for (const Document& entry : list) {
        // Entries must be objects, as value() throws on others; one without an ID counts under the
        // empty text.
        std::string id = entry.value("ID", std::string());
        // IDs A, B, A give (A, 0), (B, 0), (A, 1), so a key occurs once in a list.
        const int n = seen[id]++;
        keys.push_back({std::move(id), n});
    }
    return keys;
}

int slotOf(const Document& list, std::size_t place) {
    const Document& entry = list.at(place);
    if (entry.is_object() && entry.contains("Slot") && entry["Slot"].is_number_integer())
        return entry["Slot"].get<int>();
    return static_cast<int>(place);
}

std::string valueText(const Document& v) {
    if (v.is_string())
        return "\"" + v.get<std::string>() + "\"";
    if (v.is_number_integer()) // the layout's numbers are whole; dump() is slow for millions
        return std::to_string(v.get<std::int64_t>());
    if (v.is_object()) {
        const std::string_view id = layerField(true), type = layerField(false);
        // An object of just the two layer fields reads as the type's name and the ID; a type
        // without a name shows the field's name and the number instead.
        if (v.size() == 2 && v.contains(id) && v.contains(type) && v[type].is_number_integer()) {
            const int t = v[type].get<int>();
            const std::string_view name = layerTypeName(static_cast<Int16>(t));
            return (name.empty() ? std::string(type) + " " + plainForm(t) : std::string(name)) +
                   " " + valueText(v[id]);
        }
        if (v.size() == 1)
            return valueText(v.front());
    }
    if (v.is_array()) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i)
            s += (i ? ", " : "") + valueText(v[i]);
        return s + "]";
    }
    return v.dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::string escapedStep(std::string_view step) {
    std::string s;
    // Going by character keeps the "~" of an inserted escape from being escaped again: "a/b~c"
    // becomes "a~1b~0c".
    for (const char c : step)
        s += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return s;
}

Place Place::member(std::string_view name) const {
    return {path + "/" + escapedStep(name),
            words.empty() ? std::string(name) : words + " " + std::string(name)};
}

Place Place::object(const std::string& id, std::optional<int> sharedSlot) const {
    // Under Images, Logo gives /Images/Logo and Images "Logo"; with shared slot 3 it gives
    // /Images/#3 and Images "Logo" #3.
    Place p{path, words + " \"" + id + "\""};
    p.path += "/" + (sharedSlot ? "#" + plainForm(*sharedSlot) : escapedStep(id));
    if (sharedSlot)
        p.words += " #" + plainForm(*sharedSlot);
    return p;
}

Place Place::entry(std::size_t index) const {
    const std::string n = plainForm(static_cast<int>(index));
    return {path + "/" + n, words + " " + n};
}

std::vector<bool> keptInOrder(const std::vector<std::size_t>& places) {
    // Longest increasing run by patience sorting, with links back to rebuild it.
    const std::size_t n = places.size();
    // tails[k] is the smallest place that ends a run of k + 1 entries and tailAt[k] its index;
    // before links an entry to the one in front of it, with n for none. For 2, 0, 1 the 0 replaces
    // the 2, the 1 extends the run, and following the links gives false, true, true.
    std::vector<std::size_t> tails, tailAt, before(n, n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto it = std::lower_bound(tails.begin(), tails.end(), places[i]);
        const auto k = static_cast<std::size_t>(it - tails.begin());
        if (k > 0)
            before[i] = tailAt[k - 1];
        if (it == tails.end()) {
            tails.push_back(places[i]);
            tailAt.push_back(i);
        } else {
            *it = places[i];
            tailAt[k] = i;
        }
    }
    std::vector<bool> kept(n, false);
    for (std::size_t i = tailAt.empty() ? n : tailAt.back(); i < n; i = before[i])
        kept[i] = true;
    return kept;
}

} // namespace mirelle
