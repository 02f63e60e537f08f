/*
 * Fills placeholders into a command's program, arguments and working folder, and renders the
 * result as one line of text. expandCommand passes the texts through expandPlaceholders, which
 * asks placeholderValue about each candidate; commandLineText works on the expanded command and
 * leaves its argument list untouched.
 */
#include "run_commands.h"

namespace mirelle {

namespace {

// The name must match exactly, with "${" and "}" and in the same case. The pointer leads into v,
// so it is valid only as long as v is.
const std::string* placeholderValue(std::string_view name, const PlaceholderValues& v) {
    if (name == PlaceholderNames[0])
        return &v.projectFile;
    if (name == PlaceholderNames[1])
        return &v.projectFolder;
    if (name == PlaceholderNames[2])
        return &v.outputFolder;
    if (name == PlaceholderNames[3])
        return &v.rootFolder;
    if (name == PlaceholderNames[4])
        return &v.selectedId;
    return nullptr;
}

std::string shownWord(const std::string& word) {
    const bool plain = !word.empty() && word.find_first_of(" \t\"'\\") == std::string::npos;
    if (plain)
        return word;
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

std::string expandPlaceholders(std::string_view text, const PlaceholderValues& values) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '$') {
            out += text[i++];
            continue;
        }
        if (text.substr(i, 2) == "$$") {
            out += '$';
            i += 2;
            continue;
        }
        const size_t close = text.find('}', i);
        const std::string* value = close == std::string_view::npos
                                       ? nullptr
                                       : placeholderValue(text.substr(i, close - i + 1), values);
        // Only the "$" is copied for an unknown name, so the scan resumes right behind it. In "$5
        // ${RootFolder}" the first candidate is the whole text and fails, yet the second "$" is
        // still reached and replaced.
        if (!value) {
            out += text[i++];
            continue;
        }
        out += *value;
        i = close + 1;
    }
    return out;
}

ExpandedCommand expandCommand(const RunCommand& command, const PlaceholderValues& values) {
    ExpandedCommand out;
    out.program = expandPlaceholders(command.program, values);
    for (const std::string& argument : command.arguments)
        out.arguments.push_back(expandPlaceholders(argument, values));
    // The test is on the text before expansion: a folder whose placeholder has an empty value
    // stays empty.
    out.workingFolder = command.workingFolder.empty()
                            ? values.projectFolder
                            : expandPlaceholders(command.workingFolder, values);
    return out;
}

std::string commandLineText(const ExpandedCommand& command) {
    std::string line = shownWord(command.program);
    for (const std::string& argument : command.arguments)
        line += ' ' + shownWord(argument);
    return line;
}

RunCommand exampleCommand() {
    return {.name = "Game",
            .program = "wine",
            .arguments = {"Game.exe"},
            .workingFolder = "${RootFolder}",
            .generateFirst = true};
}

} // namespace mirelle
