// mirelle-cli: works on a project without a display, for build pipelines. It generates the
// engine data files, checks a project, and exports and imports it as JSON. It asks nothing and
// prints nothing on success (but check's findings).
#include "cli_commands.h"
#include "cli_console.h"
#include "cli_help.h"
#include "cli_references.h"
#include "cli_signals.h"
#include "cli_versions.h"
#include "fileio/write_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace mirelle::cli;

// waitSeconds() and the error message in main() both use this limit, but WaitOption in
// cli_help.cpp spells it out.
constexpr int MaxWaitSeconds = 3600;

// One row describes a command to the parser and to the error messages.
struct Command {
    const char* name;
    const char* operands;           // for "generate takes a project file and an output folder"
    std::vector<std::string> names; // of the operands, as the help page writes them
    bool lastRepeats = false;       // the last operand may be given more than once
    bool hasFormat = false;         // takes --format text|json
};

// The index of a row is the command's number throughout main(): operands and subs are filled in
// the same order, and parsedCommand() returns it.
const Command Commands[] = {
    {"generate", "a project file and an output folder", {"PROJECT.dvb", "OUTDIR"}},
    {"check", "a project file", {"PROJECT.dvb"}, false, true},
    {"export", "a project file and a JSON file", {"PROJECT.dvb", "PROJECT.json"}},
    {"import", "a JSON file and a project file", {"PROJECT.json", "PROJECT.dvb"}},
    {"diff", "two project files", {"OLD.dvb", "NEW.dvb"}, false, true},
    {"show", "a project file", {"PROJECT.dvb"}},
    {"merge", "three project files", {"BASE.dvb", "OURS.dvb", "THEIRS.dvb"}},
    {"set", "a project file and one or more PATH=VALUE", {"PROJECT.dvb", "PATH=VALUE"}, true},
    {"get", "a project file and a path", {"PROJECT.dvb", "PATH"}},
    {"rename",
     "a project file, a category, the old ID and the new ID",
     {"PROJECT.dvb", "CATEGORY", "OLD", "NEW"}},
    {"where", "a project file, a category and an ID", {"PROJECT.dvb", "CATEGORY", "ID"}},
};

// A negative command points to the tool's help page, since no command is known to point to.
int usageError(const std::string& message, int command = -1) {
    const std::string see = command < 0
                                ? "mirelle-cli --help"
                                : "mirelle-cli " + std::string(Commands[command].name) + " --help";
    return fail(ExitUsage, message + " (see '" + see + "')");
}

// A whole number of seconds from 0 to MaxWaitSeconds.
std::optional<std::chrono::seconds> waitSeconds(std::string_view text) {
    // from_chars() stops at the first character that does not fit, so end has to be compared too:
    // "5s" reads 5 but is refused. "-1" is read and fails the range, and a number too large for
    // int comes back as an error in ec.
    int seconds = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size() || seconds < 0 ||
        seconds > MaxWaitSeconds)
        return std::nullopt;
    return std::chrono::seconds(seconds);
}

} // namespace

int main(int argc, char** argv) {
    catchStopSignals();
    // Has to come before parsing, which can already print a help page or an error.
    useBinaryStreams();
    // Must live as long as the parsing, since argv() points into its strings.
    CommandLine line(argc, argv);
    CLI::App app{"", "mirelle-cli"};
    // Unknown options and operands are left over rather than refused by the library, so that
    // the messages name them as the tool always has; options of the tool itself count after a
    // command too.
    app.allow_extras();
    // Set before the commands are added, because each one takes over this setting when it is
    // created. It lets --wait in "generate a.dvb out --wait 10" reach the tool.
    app.fallthrough();
    const std::string version = std::string("mirelle-cli ") + MIRELLE_VERSION;
    app.set_version_flag("--version", version);
    // Kept as text so that waitSeconds() judges it and words the error; empty means the default
    // wait.
    std::optional<std::string> wait;
    app.add_option("--wait", wait);

    std::vector<std::vector<std::string>> operands(std::size(Commands));
    std::vector<std::string> repeated; // the last operand of the command that takes many
    std::string format = "text";
    bool allowDuplicate = false;
    std::vector<CLI::App*> subs;
    for (std::size_t i = 0; i < std::size(Commands); ++i) {
        CLI::App* sub = app.add_subcommand(Commands[i].name);
        sub->allow_extras();
        // add_option() keeps references to these strings, so the vector gets its final size first;
        // growing it later would leave them dangling. For set, two names shrink to one string, and
        // the edits go to repeated.
        operands[i].resize(Commands[i].names.size());
        if (Commands[i].lastRepeats)
            operands[i].pop_back();
        for (std::size_t k = 0; k < operands[i].size(); ++k)
            sub->add_option(Commands[i].names[k], operands[i][k])->required();
        if (Commands[i].lastRepeats)
            sub->add_option(Commands[i].names.back(), repeated)->required();
        if (Commands[i].hasFormat)
            sub->add_option("--format", format);
        if (std::string_view(Commands[i].name) == "rename")
            sub->add_flag("--allow-duplicate", allowDuplicate);
        subs.push_back(sub);
    }
    const auto parsedCommand = [&]() -> int {
        for (std::size_t i = 0; i < subs.size(); ++i)
            if (subs[i]->parsed())
                return static_cast<int>(i);
        return -1;
    };

    // The other exceptions derive from ParseError, so its handler has to be the last.
    try {
        app.parse(line.argc(), line.argv());
    } catch (const CLI::CallForHelp&) {
        const int c = parsedCommand();
        const std::string page = helpPage(c < 0 ? "" : Commands[c].name);
        std::fwrite(page.data(), 1, page.size(), stdout);
        return ExitOk;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", version.c_str());
        return ExitOk;
    } catch (const CLI::RequiredError&) {
        const int c = parsedCommand();
        if (c < 0)
            return usageError("no command given");
        return usageError(std::string(Commands[c].name) + " takes " + Commands[c].operands, c);
    } catch (const CLI::ArgumentMismatch& e) { // an option without its value
        // The library's message begins with the option's name. Of the named options only --wait
        // and --format take a value, so anything else here is --format.
        if (std::string_view(e.what()).starts_with("--wait"))
            return usageError("--wait needs a number of seconds");
        return usageError("--format takes text or json", parsedCommand());
    } catch (const CLI::ParseError& e) {
        return usageError(e.what(), parsedCommand());
    }

    const int c = parsedCommand();
    // Left over: unknown options and operands too many ("--" itself is kept by the library).
    std::vector<std::string> rest = app.remaining();
    // remaining() on the tool leaves out what its commands kept, so both lists are joined.
    if (c >= 0)
        for (const std::string& arg : subs[static_cast<std::size_t>(c)]->remaining())
            rest.push_back(arg);
    std::erase(rest, "--");
    // A lone "-" means a standard stream and is no option, hence the length test. Unknown options
    // are reported before a wrong number of operands.
    for (const std::string& arg : rest)
        if (arg.size() > 1 && arg[0] == '-')
            return usageError("unknown option '" + arg + "'", c);
    std::chrono::seconds seconds =
        std::chrono::duration_cast<std::chrono::seconds>(mirelle::DefaultLockWait);
    if (wait) {
        const auto given = waitSeconds(*wait);
        if (!given)
            return usageError("--wait takes a whole number of seconds from 0 to " +
                              std::to_string(MaxWaitSeconds) + ", not '" + *wait + "'");
        seconds = *given;
    }
    // With "frob x" no command matches, both words are left over and the message names frob.
    if (c < 0)
        return rest.empty() ? usageError("no command given")
                            : usageError("unknown command '" + rest.front() + "'");
    if (!rest.empty())
        return usageError(std::string(Commands[c].name) + " takes " + Commands[c].operands, c);
    // Commands without --format leave the initial "text", which passes.
    if (format != "text" && format != "json")
        return usageError("--format takes text or json, not '" + format + "'", c);

    // For set this holds the project file alone.
    const std::vector<std::string>& ops = operands[static_cast<std::size_t>(c)];
    const std::string_view name = Commands[c].name;
    try {
        if (name == "generate")
            return generate(ops[0], ops[1], seconds);
        if (name == "check")
            return check(ops[0], format == "json");
        if (name == "export")
            return exportJson(ops[0], ops[1], seconds);
        if (name == "import")
            return importJson(ops[0], ops[1], seconds);
        if (name == "diff")
            return diff(ops[0], ops[1], format == "json");
        if (name == "show")
            return show(ops[0]);
        if (name == "merge")
            return merge(ops[0], ops[1], ops[2], seconds);
        if (name == "set")
            return set(ops[0], repeated, seconds);
        if (name == "get")
            return get(ops[0], ops[1]);
        if (name == "rename")
            return rename(ops[0], ops[1], ops[2], ops[3], allowDuplicate, seconds);
        // The fallthrough for the last row: a new command needs its own branch above, or it would
        // run where().
        return where(ops[0], ops[1], ops[2]);
    } catch (const std::bad_alloc&) {
        // c is 0 for generate, so that row has to stay first in Commands.
        return fail(ExitFailed, std::string("there is not enough memory; ") +
                                    (c == 0 ? "no data file was changed" : "nothing was written"));
    }
}
