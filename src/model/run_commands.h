#pragma once
// The commands Tools > Run Game starts: a program with its arguments and working folder, each
// of which may name the project's places by placeholders. A command is started directly with
// its argument list, never through a shell, so a placeholder's value stays one argument and can
// never become a command of its own.

#include <string>
#include <string_view>
#include <vector>

namespace mirelle {

struct RunCommand {
    std::string name{};
    std::string program{};
    std::vector<std::string> arguments{}; // one entry per argument, blanks and quotes kept
    std::string workingFolder{};          // empty: the project's folder
    bool generateFirst = true;            // Generate Data runs before the program starts
};

// What the placeholders stand for at the moment a command starts.
struct PlaceholderValues {
    std::string projectFile;   // ${ProjectFile}
    std::string projectFolder; // ${ProjectFolder}
    std::string outputFolder;  // ${OutputFolder}, where the last generation wrote
    std::string rootFolder;    // ${RootFolder}
    std::string selectedId{};  // ${SelectedID}, the ID of the object selected in the main window
};

// The placeholders as the user types them, in the order the Commands window lists them.
inline constexpr std::string_view PlaceholderNames[] = {
    "${ProjectFile}", "${ProjectFolder}", "${OutputFolder}", "${RootFolder}", "${SelectedID}"};

// Replaces every placeholder in `text` by its value in one pass: a value that itself reads like
// a placeholder stays as it is. "$$" stands for one "$"; any other "$" is kept.
std::string expandPlaceholders(std::string_view text, const PlaceholderValues& values);

// A command ready to start: program, arguments and working folder expanded.
struct ExpandedCommand {
    std::string program{};
    std::vector<std::string> arguments;
    std::string workingFolder;
};

ExpandedCommand expandCommand(const RunCommand& command, const PlaceholderValues& values);

// The command line as the output window shows it: an argument holding a blank, a quote or
// nothing at all is shown in double quotes, its quotes and backslashes escaped.
std::string commandLineText(const ExpandedCommand& command);

// The example offered when no command is set yet: the engine started through Wine in the
// root folder.
RunCommand exampleCommand();

} // namespace mirelle
