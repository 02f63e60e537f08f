/*
 * Finds fields by path, reads them as text and applies edits to them. resolvePath walks the
 * document step by step and yields a JSON pointer or a refusal; getField and setFields both start
 * from it. setFields works in stages and returns at the first that finds problems: the edits are
 * resolved and parsed, the edited document is converted to a Project under stricter and then
 * looser text rules, and that Project is written to bytes and read back for comparison. The bytes
 * are handed over last, so refused edits yield none.
 */
#include "field_path.h"

#include "model/number_form.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace mirelle {

namespace {

// The path must begin with "/", which is skipped unread; a trailing "/" gives an empty last step.
// Escapes are decoded in one pass, so "~01" becomes "~1" and is not decoded again to "/".
std::vector<std::string> stepsOf(std::string_view path) {
    std::vector<std::string> steps;
    std::size_t at = 1;
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        std::string step;
        for (std::size_t i = at; i < end; ++i) {
            if (path[i] == '~' && i + 1 < end && (path[i + 1] == '0' || path[i + 1] == '1')) {
                step += path[++i] == '0' ? '~' : '/';
            } else {
                step += path[i];
            }
        }
        steps.push_back(std::move(step));
        at = end + 1;
    }
    return steps;
}

// "3" or "#3" as a number.
std::optional<std::size_t> placeNumber(std::string_view step, bool hashOnly) {
    // With hashOnly a bare number is turned down, since among objects "3" may be an ID.
    if (!step.empty() && step.front() == '#')
        step.remove_prefix(1);
    else if (hashOnly)
        return std::nullopt;
    std::size_t n = 0;
    const auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), n);
    // The whole step must be a number that fits: "3x", "-1", a lone "#" and a value too large for
    // size_t give nullopt.
    if (step.empty() || ec != std::errc() || end != step.data() + step.size())
        return std::nullopt;
    return n;
}

FieldPointer refused(std::string why) {
    FieldPointer r;
    r.problem = std::move(why);
    return r;
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// A pointer into d as a path names it: objects by ID, or by slot when the ID is shared.
std::string pathOf(const Document& d, const Document::json_pointer& pointer) {
    // The pointer is taken apart from its last token to its first, so each one goes in front.
    // Tokens come out unescaped and are escaped again below.
    std::vector<std::string> tokens;
    for (Document::json_pointer p = pointer; !p.empty(); p = p.parent_pointer())
        tokens.insert(tokens.begin(), p.back());
    std::string path;
    const Document* node = &d;
    for (const std::string& token : tokens) {
        if (node->is_array()) {
            const std::size_t i = std::stoul(token);
            // /Images/0/CellWidth becomes /Images/Logo/CellWidth, or /Images/#3/CellWidth when
            // another image has the same ID and this one is in slot 3.
            if (matchedById(*node)) {
                const std::string id = (*node)[i].value("ID", std::string());
                const auto shared =
                    std::count_if(node->begin(), node->end(), [&](const Document& e) {
                        return e.value("ID", std::string()) == id;
                    });
                path += "/" + (shared > 1 ? "#" + plainForm(slotOf(*node, i)) : escapedStep(id));
            } else {
                path += "/" + token;
            }
            node = &(*node)[i];
        } else {
            path += "/" + escapedStep(token);
            node = &(*node)[token];
        }
    }
    return path;
}

} // namespace

FieldPointer resolvePath(const Document& d, std::string_view path) {
    FieldPointer r;
    if (path.empty() || path.front() != '/')
        return refused("a path begins with \"/\", as in /Images/Logo/CellWidth");
    const Document* node = &d;
    for (const std::string& step : stepsOf(path)) {
        if (node->is_object()) {
            // Tested first because operator[] on a const document must not be given a missing key.
            if (!node->contains(step)) {
                std::string names;
                for (const auto& [key, v] : node->items())
                    if (!isBookkeeping(key))
                        names += (names.empty() ? "" : ", ") + key;
                return refused("no field " + quoted(step) + " there; the fields there are " +
                               names);
            }
            r.pointer /= step;
            // An empty list has no entry to show whether it goes by ID; it is searched like a list
            // of objects, and the step is refused as not found.
            node = &(*node)[step];
        } else if (matchedById(*node) || (node->is_array() && node->empty())) {
            std::vector<std::size_t> found;
            // "#" followed by digits is read as a slot even if an object has that very text as its
            // ID; "#x" is still looked up as an ID.
            if (const auto slot = placeNumber(step, true)) {
                for (std::size_t i = 0; i < node->size(); ++i)
                    if (slotOf(*node, i) == static_cast<int>(*slot))
                        found.push_back(i);
                if (found.empty())
                    return refused("no object is in slot " + plainForm(static_cast<int>(*slot)));
            } else {
                for (std::size_t i = 0; i < node->size(); ++i)
                    if ((*node)[i].value("ID", std::string()) == step)
                        found.push_back(i);
                if (found.empty())
                    return refused("no object has the ID " + quoted(step));
            }
            if (found.size() > 1) {
                std::string slots;
                for (const std::size_t i : found)
                    slots += (slots.empty() ? "#" : ", #") + plainForm(slotOf(*node, i));
                return refused("the ID " + quoted(step) + " is used by the objects in slots " +
                               slots + "; name one by its slot");
            }
            // The pointer gets the index in the list, not the slot: an object in slot 3 that
            // stands first is reached as 0.
            r.pointer /= found.front();
            node = &(*node)[found.front()];
        } else if (node->is_array()) {
            const auto place = placeNumber(step, false);
            if (!place || *place >= node->size())
                return refused("no entry " + quoted(step) + " there; the list has " +
                               plainForm(static_cast<int>(node->size())) +
                               " entries, named by their place from 0");
            r.pointer /= *place;
            node = &(*node)[*place];
        } else {
            return refused("a value has no fields; " + quoted(step) + " is one step too many");
        }
    }
    return r;
}

FieldValue getField(const Document& d, std::string_view path) {
    const FieldPointer at = resolvePath(d, path);
    if (at.problem)
        return {{}, at.problem};
    // The pointer was just walked in this same document, so at() finds it.
    const Document& v = d.at(at.pointer);
    if (v.is_string())
        return {v.get<std::string>(), {}};
    if (v.is_primitive() || (v.is_array() && (v.empty() || v.front().is_primitive())))
        return {valueText(v), {}};
    // Bytes that are no UTF-8 come out as U+FFFD; the default handler would throw on them.
    return {v.dump(-1, ' ', false, Document::error_handler_t::replace), {}};
}

SetResult setFields(const Document& d, const std::vector<std::string>& edits) {
    SetResult r;
    struct Edit {
        std::string path;
        Document::json_pointer pointer;
    };
    std::vector<Edit> made;
    Document edited = d;
    for (const std::string& edit : edits) {
        // Split at the first "=", so the value may hold more of them: "/A/B=x=y" sets "x=y".
        const std::size_t eq = edit.find('=');
        if (eq == std::string::npos) {
            r.problems.push_back(edit + ": expected PATH=VALUE");
            continue;
        }
        const std::string path = edit.substr(0, eq), text = edit.substr(eq + 1);
        // Resolved in d and not in edited, so an edit that changes an ID does not upset the paths
        // of the edits after it.
        const FieldPointer at = resolvePath(d, path);
        const auto refuse = [&](const std::string& why) {
            r.problems.push_back(path + ": " + why);
        };
        if (at.problem) {
            refuse(*at.problem);
            continue;
        }
        // back() throws on an empty pointer.
        const std::string last = at.pointer.empty() ? std::string() : at.pointer.back();
        const Document& now = d.at(at.pointer);
        if (isBookkeeping(last)) {
            refuse("names no field of its own: a project file gives an object's slot by its "
                   "place in the list");
            continue;
        }
        if (now.is_object() || (now.is_array() && !now.empty() && !now.front().is_primitive())) {
            refuse("names an object or a list of them; name one of its fields");
            continue;
        }
        // Pointers are compared, not paths, so a field named once by ID and once by slot is still
        // caught.
        if (std::any_of(made.begin(), made.end(),
                        [&](const Edit& e) { return e.pointer == at.pointer; })) {
            refuse("is set twice");
            continue;
        }
        // A text field takes the value unparsed: 12 becomes the text "12", and typed quotes would
        // be part of it.
        Document value = text;
        if (!now.is_string()) {
            value = Document::parse(text, nullptr, false);
            // For a number, input that is no JSON stays a text, which documentProject then judges;
            // for a list, input that is no list becomes null and is refused just below.
            if (value.is_discarded() || (now.is_array() && !value.is_array()))
                value = now.is_array() ? Document(nullptr) : Document(text);
            if (value.is_null()) {
                refuse("expected a list of numbers such as [0, 1, 2]");
                continue;
            }
        }
        edited.at(at.pointer) = std::move(value);
        made.push_back({path, at.pointer});
    }
    if (!r.problems.empty())
        return r;

    // Told by the path as given rather than by the object's place in the list; nullopt for a
    // problem of no edit.
    const auto ofAnEdit = [&](const std::string& problem) -> std::optional<std::string> {
        for (const Edit& e : made) {
            const std::string ptr = e.pointer.to_string();
            // The character after the pointer matters: without it an edit of /Images/1 would claim
            // a problem of /Images/10.
            if (problem.starts_with(ptr + ":") || problem.starts_with(ptr + "/"))
                return e.path + problem.substr(ptr.size());
        }
        return std::nullopt;
    };
    // A value typed in is held to what the editor takes (a one-line text holds no line break);
    // the rest of the project to what its file may hold.
    auto project = std::make_unique<Project>();
    // Problems of no edit are dropped in this pass, so that text already in the project does not
    // block an unrelated edit by breaking the editor's rules.
    for (const std::string& problem : documentProject(edited, *project, TextLines::AsInTheEditor))
        if (auto mine = ofAnEdit(problem))
            r.problems.push_back(std::move(*mine));
    if (!r.problems.empty())
        return r;
    // A new Project, so that nothing of the first conversion carries over. This time a problem
    // counts wherever it lies.
    project = std::make_unique<Project>();
    for (const std::string& problem : documentProject(edited, *project))
        r.problems.push_back(ofAnEdit(problem).value_or(problem));
    if (!r.problems.empty())
        return r;
    SerializeResult bytes = serializeProject(*project);
    if (bytes.error) {
        r.problems.push_back(*bytes.error);
        return r;
    }
    auto reread = std::make_unique<Project>();
    const ReadResult read = readProject(bytes.bytes, *reread);
    const DocumentResult back = projectDocument(*reread);
    if (read.status != ReadStatus::Ok || back.error) {
        r.problems.push_back("the project file would not read back: " +
                             (back.error ? *back.error : std::string("damaged")));
        return r;
    }
    // The edits passed every check on the way in; this finds those that the file format itself
    // lost. A field gone after reading back is compared as null.
    for (const Edit& e : made) {
        const Document kept =
            back.document.contains(e.pointer) ? back.document.at(e.pointer) : Document();
        if (kept != edited.at(e.pointer))
            r.problems.push_back(e.path +
                                 ": the project file does not keep this field for this object; "
                                 "it reads back as " +
                                 valueText(kept));
    }
    if (!r.problems.empty())
        return r;
    // The edited fields have just been found equal, so the replacements left concern other fields.
    // Values that were added or dropped on reading back are not noted.
    for (const Document& op : Document::diff(edited, back.document)) {
        const Document::json_pointer at(op.value("path", std::string()));
        if (op.value("op", std::string()) == "replace" && back.document.contains(at))
            r.notes.push_back(pathOf(back.document, at) +
                              " is not kept by the project file; it reads back as " +
                              valueText(back.document.at(at)));
    }
    r.bytes = std::move(bytes.bytes);
    return r;
}

} // namespace mirelle
