/*
 * Renames an object together with the references to it, lists those references, and holds the help
 * text of both commands. Both commands go through findNamed, which loads the project and turns a
 * category name and a UTF-8 ID into a category and a slot. IDs are compared and stored as bytes
 * and become UTF-8 again for output. A rename gathers the references, changes the project in
 * memory, writes it and prints the changes last, so a failed write prints none of them.
 */
#include "cli_references.h"

#include "cli_commands.h"
#include "cli_help.h"
#include "model/button_rules.h"
#include "model/object_rename.h"
#include "model/text_codec.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace mirelle::cli {

namespace {

// The category as the JSON layout names it.
std::optional<Category> categoryNamed(std::string_view name) {
    for (const Category c : AllCategories)
        if (tableName(c) == name)
            return c;
    return std::nullopt;
}

std::string categoryNames() {
    std::string s;
    // Built from AllCategories, the list categoryNamed searches, so the message offers just the
    // names that are accepted.
    for (const Category c : AllCategories)
        s += (s.empty() ? "" : ", ") + std::string(tableName(c));
    return s;
}

// Takes stored bytes, not UTF-8: text from the command line has to pass through utf8ToBytes first.
std::string quote(std::string_view bytes) {
    return bytesToUtf8(quotedOnOneLine(bytes));
}

// Why NEW cannot be an ID in any project, or nullopt: the project file cannot hold it, or the
// engine's files would cut it or read it as no reference at all.
std::optional<std::string> unfitId(const std::string& given, const std::optional<std::string>& id) {
    std::string utf8 = given; // shown on one line, as every message is
    for (char& c : utf8)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    if (!id)
        return "'" + utf8 + "' holds a character the project file cannot hold";
    if (id->empty())
        return "the new ID is empty";
    // Only this exact spelling is refused; "Null" or "nullable" passes.
    if (*id == "null")
        return "\"null\" names no object, so it cannot be an ID";
    for (const char c : *id) {
        if (c == '"')
            return "'" + utf8 + "' holds a double quote, which the project file cannot hold";
        if (c == ' ')
            return "'" + utf8 + "' holds a blank, which ends an ID in the engine's files";
        // Without the cast, a byte such as 0xE9 would be -23 where char is signed, and would count
        // as a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "'" + utf8 + "' holds a control character";
    }
    return std::nullopt;
}

// What findNamed hands to its caller, which then owns the loaded project. slot indexes the
// category's record table, as in p.Buttons[slot]; id is a copy, which a rename of the record
// leaves as it was.
struct Found {
    std::unique_ptr<Project> project;
    Category category;
    int slot = 0;
    std::string id; // as stored
};

// The project and the object the category's ID names, or the exit status with the failure
// reported.
std::optional<Found> findNamed(const std::string& projectPath, const std::string& category,
                               const std::string& utf8Id, int& exitCode) {
    // The category is checked before the file is read, so a misspelt one gives ExitUsage whatever
    // the state of the project.
    const auto c = categoryNamed(category);
    if (!c) {
        exitCode =
            fail(ExitUsage, "unknown category '" + category + "' (one of " + categoryNames() + ")");
        return std::nullopt;
    }
    auto project = loadProject(projectPath, ExitFailed, exitCode);
    if (!project)
        return std::nullopt;
    const std::optional<std::string> id = utf8ToBytes(utf8Id);
    // An ID that cannot be turned into stored bytes is reported like one that no object has.
    const auto slot = id ? findObject(*project, *c, *id) : std::nullopt;
    if (!slot) {
        exitCode = fail(ExitFailed, "no " + std::string(recordNoun(*c)) + " of " + projectPath +
                                        " has the ID '" + utf8Id + "'");
        return std::nullopt;
    }
    return Found{std::move(project), *c, *slot, *id};
}

} // namespace

int rename(const std::string& projectPath, const std::string& category, const std::string& oldId,
           const std::string& newId, bool allowDuplicate, std::chrono::seconds wait) {
    if (projectPath == "-")
        return fail(ExitUsage, "rename writes the project file it reads, so it cannot be - "
                               "(standard input)");
    // NEW is judged before the project is loaded: what is wrong with it in any project gives
    // ExitUsage, while refusals that depend on the project give ExitFailed.
    const std::optional<std::string> stored = utf8ToBytes(newId);
    if (const auto why = unfitId(newId, stored))
        return fail(ExitUsage, *why);
    int exitCode = ExitOk;
    std::optional<Found> found = findNamed(projectPath, category, oldId, exitCode);
    if (!found)
        return exitCode;
    Project& p = *found->project;
    const Category c = found->category;
    // This comes before the kind and duplicate checks, so an object that shares its ID with
    // another can still be given that same ID without an error.
    if (*stored == found->id)
        return ExitOk; // nothing to change, nothing written
    if (c == Category::Buttons) {
        const bool hotSpot = isHotSpot(p.Buttons[static_cast<std::size_t>(found->slot)]);
        // front() needs a non-empty ID, which unfitId has ensured. Renaming the button "Start" to
        // "_Start" compares false with true and is refused; for the hot spot "_door" the new ID
        // "door" compares true with false and is refused too.
        if (turnsKindOver(*stored, hotSpot) || hotSpot != (stored->front() == '_'))
            return fail(ExitFailed,
                        hotSpot ? "a hot spot's ID begins with one \"_\", so " + quote(*stored) +
                                      " would not keep it a hot spot"
                                : "a button's ID cannot begin with \"_\", which marks a hot spot");
    }
    if (!allowDuplicate && idTakenByAnother(p, c, found->slot, *stored))
        return fail(ExitFailed, "another " + std::string(recordNoun(c)) + " has the ID " +
                                    quote(*stored) +
                                    " already, so the references would name either; nothing "
                                    "was changed (--allow-duplicate renames all the same)");

    // Gathered while the places still hold the old ID, which the output lines quote as r.id, and
    // handed on to renameObject as the places to change.
    const std::vector<Reference> refs = referencesTo(p, c, found->slot);
    std::string lines = std::string(tableName(c)) + " " + quote(found->id) +
                        " ID: " + quote(found->id) + " -> " + quote(*stored) + "\n";
    for (const Reference& r : refs)
        lines += bytesToUtf8(r.place()) + ": " + quote(r.id) + " -> " + quote(*stored) + "\n";
    renameObject(p, c, found->slot, *stored, refs);
    if (const int written = writeProject(p, projectPath, wait); written != ExitOk)
        return written;
    print(lines);
    return ExitOk;
}

// Writes nothing, so unlike rename it does not refuse "-" as the path.
int where(const std::string& projectPath, const std::string& category, const std::string& id) {
    int exitCode = ExitOk;
    const std::optional<Found> found = findNamed(projectPath, category, id, exitCode);
    if (!found)
        return exitCode;
    std::string lines;
    for (const Reference& r : referencesTo(*found->project, found->category, found->slot))
        lines += bytesToUtf8(r.place()) + "\n";
    print(lines);
    return ExitOk;
}

} // namespace mirelle::cli

namespace mirelle::cli {

namespace {

// The sample output has the form of the lines rename() builds, and the category names are spelled
// out rather than taken from categoryNames(), so a change to either has to be made here by hand.
constexpr std::string_view RenameText =
    "Usage: mirelle-cli [--wait SECONDS] rename [--allow-duplicate] PROJECT.dvb CATEGORY OLD NEW\n"
    "\n"
    "Renames the object OLD of CATEGORY (Buttons, Cursors, Images, Texts, Fonts, Music, SFX,\n"
    "Sprites or Scenes, as the JSON layout names them) to NEW, and makes every place that\n"
    "named it name NEW: a button's cursor, template, icon, caption and sounds, a cursor's\n"
    "image, a text's font and selection image, a sprite's image and a scene layer's object.\n"
    "It is what Yes does when the editor asks, after an object's ID changed, whether to\n"
    "update the references. OLD names the object a reference with that text finds: the first\n"
    "one of the category's list that has the ID. PROJECT.dvb is replaced safely (written and\n"
    "synced before it takes the old file's place), and then one line is printed per change,\n"
    "the object's own ID first:\n"
    "\n"
    "  Images \"logo\" ID: \"logo\" -> \"title_logo\"\n"
    "  Buttons \"Start\" Template: \"logo\" -> \"title_logo\"\n"
    "\n"
    "NEW must be an ID the project file and the engine's files can hold: not empty, not\n"
    "\"null\", without a blank, a double quote or a control character; a button's ID cannot\n"
    "begin with \"_\" and a hot spot's keeps it. When another object of the category has NEW\n"
    "already, the references would name whichever of the two comes first in the list, so\n"
    "nothing is changed unless --allow-duplicate is given. Renaming an object to its own ID\n"
    "changes nothing and writes nothing.\n"
    "\n";

constexpr std::string_view RenameOptions =
    "      --allow-duplicate   rename even when another object of the category has NEW\n"
    "      --wait SECONDS      how long to wait for another run writing into the same folder\n"
    "                          (0 to 3600, 5 unless given)\n";

// Status 2 covers what unfitId refuses in NEW; a duplicate or a button's wrong "_" is found only
// with the project loaded and gives 1.
constexpr std::string_view RenameExit =
    "Exit status: 0 on success, 1 when the project cannot be read or written, OLD names no\n"
    "object or NEW cannot be its ID there, 2 when the command line is wrong (NEW included).\n"
    "Stopped by a signal, it ends by that signal and leaves PROJECT.dvb as it was.\n";

constexpr std::string_view WhereText =
    "Usage: mirelle-cli where PROJECT.dvb CATEGORY ID\n"
    "\n"
    "Prints every place that names the object ID of CATEGORY (Buttons, Cursors, Images,\n"
    "Texts, Fonts, Music, SFX, Sprites or Scenes), one a line in the order of the editor's\n"
    "tabs and lists: the category and ID of the object that names it, and the field.\n"
    "\n"
    "  Buttons \"Start\" Template\n"
    "  Scenes \"title\" Layers(2).ObjectID\n"
    "\n"
    "A place names the object a reference with its text finds: the first one of the\n"
    "category's list that has the ID. An object that nothing names prints nothing. Nothing\n"
    "is changed.\n"
    "\n";

// An object without references gives 0 as well, so a script has to look at the output to tell
// whether something names it.
constexpr std::string_view WhereExit =
    "Exit status: 0 on success (whether or not something names the object), 1 when the\n"
    "project cannot be read or no object of the category has the ID, 2 when the command line\n"
    "is wrong.\n";

} // namespace

std::optional<std::string> referencesHelpText(std::string_view command) {
    if (command == "rename")
        return std::string(RenameText) + optionsSection(RenameOptions) + std::string(RenameExit);
    // where has no options of its own, so optionsSection gets an empty text.
    if (command == "where")
        return std::string(WhereText) + optionsSection({}) + std::string(WhereExit);
    return std::nullopt;
}

} // namespace mirelle::cli
