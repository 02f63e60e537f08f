/*
 * Builds the help pages from fixed strings and returns them; nothing here parses arguments or
 * prints. helpPage picks the texts by command name and joins three parts: synopsis with
 * description, the block that options() assembles, and the exit status. The parts are joined
 * without separators, so the first two must end with an empty line of their own and the last with
 * a newline. Much of the wording repeats limits, defaults and names that live in other code, and
 * has to be changed along with them.
 */
#include "cli_help.h"

namespace mirelle::cli {

namespace {

// The range and the default are typed out by hand: 3600 is MaxWaitSeconds in cli_main.cpp, and the
// default used there comes from DefaultLockWait. Continuation lines are indented by 26 blanks, the
// column where the descriptions start.
constexpr std::string_view WaitOption =
    "      --wait SECONDS      how long to wait for another run writing into the same folder\n"
    "                          (0 to 3600, 5 unless given; before or after the command)\n";

// The six names are the keys findingsAsJson writes in project_check.cpp, so a key renamed there
// must be renamed here.
constexpr std::string_view FormatOption =
    "      --format text|json  text (the default) prints the lines; json prints the findings\n"
    "                          as a JSON array of objects with Section, Entry, Slot, ID, Field\n"
    "                          and Problem\n";

// The options of a page: its own, then those every command shares, in one column.
std::string options(std::string_view own, std::string_view help = "show this help and exit") {
    // `own` goes in as it is and must end with a newline, or the -h line would be glued to its
    // last line.
    std::string s = "Options:\n";
    s += own;
    // Flag and padding fill 26 characters, so `help` starts in the same column as the other
    // descriptions. `help` must not end with a newline, as one is added after it.
    s += "  -h, --help              ";
    s += help;
    s += "\n"
         "      --version           show the version and exit\n"
         "  --                      end of options (for file names beginning with '-')\n"
         "\n";
    return s;
}

// The commands listed here mirror the Commands table in cli_main.cpp. A new command needs a
// synopsis and a summary line here, its own texts below and a branch in helpPage; without the
// branch its --help would show this page.
constexpr std::string_view ToolText =
    "Usage: mirelle-cli [--wait SECONDS] generate PROJECT.dvb OUTDIR\n"
    "  or:  mirelle-cli check [--format text|json] PROJECT.dvb\n"
    "  or:  mirelle-cli [--wait SECONDS] export PROJECT.dvb PROJECT.json\n"
    "  or:  mirelle-cli [--wait SECONDS] import PROJECT.json PROJECT.dvb\n"
    "  or:  mirelle-cli COMMAND --help\n"
    "  or:  mirelle-cli --help | --version\n"
    "\n"
    "Works on a Mirelle project without a display, for build pipelines. It asks nothing and\n"
    "writes only the files a command names.\n"
    "\n"
    "Commands:\n"
    "  generate  write the eleven engine data files of a project into a folder\n"
    "  check     report broken references, IDs used twice, missing files and other faults\n"
    "  export    write a project as a JSON document\n"
    "  import    write a project file from a JSON document\n"
    "\n"
    "A command replaces the files it writes only once all are written and synced to the disk,\n"
    "so a failure (a full disk, an interruption by SIGINT, SIGTERM or SIGHUP) leaves the old\n"
    "files as they were and no temporary file behind. A file that you could not write in\n"
    "place (write-protected, or another user's) is not replaced: the run stops and names it.\n"
    "Only one run at a time writes into a folder (it holds flock(2) on the folder itself,\n"
    "which flock(1) takes too); another waits for it, then gives up. A project file must be\n"
    "a regular file of at most 1 GiB.\n"
    "\n";

// One text serves all four commands, so check's different use of 1 and 2 is put in brackets. The
// numbers are those of ExitOk, ExitFailed and ExitUsage.
constexpr std::string_view ToolExit =
    "Exit status: 0 on success, 1 when a project cannot be read or a file cannot be\n"
    "written (check: when it finds something), 2 when the command line is wrong (check: also\n"
    "when the project cannot be read). Stopped by a signal, it ends by that signal.\n";

// The default of 5 seconds is written here a second time, apart from WaitOption; both must follow
// DefaultLockWait.
constexpr std::string_view GenerateText =
    "Usage: mirelle-cli [--wait SECONDS] generate PROJECT.dvb OUTDIR\n"
    "\n"
    "Writes the eleven engine data files of the project PROJECT.dvb (app.cfg, button.dat,\n"
    "image.dat, cursor.dat, text.dat, font.dat, music.dat, sfx.dat, sprite.dat, scene.dat and\n"
    "log.cfg) into the folder OUTDIR, which is created when missing. Existing files of these\n"
    "names are replaced. The data subfolder written to app.cfg is OUTDIR's path below the\n"
    "project's root folder, as Generate Data As in the editor computes it; the output folder\n"
    "stored in the project file is not used. Nothing is printed on success.\n"
    "\n"
    "The eleven files are replaced together: all are written and synced to the disk before\n"
    "the first one takes the old one's place, so a failure (a full disk, an interruption by\n"
    "SIGINT, SIGTERM or SIGHUP) leaves the old files as they were and no temporary file\n"
    "behind. A file that you could not write in place (write-protected, or another user's)\n"
    "is not replaced: the run stops and names it. Only one run at a time writes into a\n"
    "folder (it holds flock(2) on OUTDIR itself, which flock(1) takes too); a second run\n"
    "waits for it, 5 seconds unless --wait says otherwise, then gives up. PROJECT.dvb must\n"
    "be a regular file of at most 1 GiB.\n"
    "\n";

constexpr std::string_view GenerateExit =
    "Exit status: 0 on success, 1 when the project cannot be read or a file cannot be\n"
    "written, 2 when the command line is wrong. Stopped by a signal, it ends by that signal.\n";

// The kinds of fault listed follow the Checker class in project_check.cpp, and a new kind of
// finding there belongs in this list too.
constexpr std::string_view CheckText =
    "Usage: mirelle-cli check [--format text|json] PROJECT.dvb\n"
    "\n"
    "Reports what would make the engine misread the project or miss something, one line per\n"
    "finding in the order of the editor's tabs and lists: the category, the object's ID, the\n"
    "field and what is wrong. It finds references that name no object of their kind (\"null\"\n"
    "names none), images whose Bound does not fit their use, IDs used twice in a category or a\n"
    "sprite, stored paths that name no file below the root folder, log filter counts that\n"
    "disagree with the ticked filters, and IDs and paths holding a blank or texts holding a\n"
    "\"*\" where the engine's files end them so. Paths are looked for only when the root folder\n"
    "is a folder on this machine; otherwise a note on stderr says so. Nothing is changed and\n"
    "nothing is printed for a clean project.\n"
    "\n";

// Here 1 is taken by findings, so an unreadable project gives 2. A pipeline can thus tell a faulty
// project from one that was never checked.
constexpr std::string_view CheckExit =
    "Exit status: 0 when nothing is found, 1 when something is, 2 when the command line is\n"
    "wrong or the project cannot be read.\n";

constexpr std::string_view ExportText =
    "Usage: mirelle-cli [--wait SECONDS] export PROJECT.dvb PROJECT.json\n"
    "\n"
    "Writes the project PROJECT.dvb as the JSON document PROJECT.json (replaced when it\n"
    "exists): every field of every object in list order with its slot, the application\n"
    "settings and the log filters, one value a line, in the layout of docs/project-json.md.\n"
    "Importing the document gives PROJECT.dvb's project file again, byte for byte. A failure\n"
    "or a stop signal leaves an existing PROJECT.json as it was. Nothing is printed on\n"
    "success.\n"
    "\n";

constexpr std::string_view ExportExit =
    "Exit status: 0 on success, 1 when the project cannot be read or the document cannot be\n"
    "written, 2 when the command line is wrong. Stopped by a signal, it ends by that signal.\n";

// The operands stand in the opposite order to export's, JSON document first, as importJson takes
// them.
constexpr std::string_view ImportText =
    "Usage: mirelle-cli [--wait SECONDS] import PROJECT.json PROJECT.dvb\n"
    "\n"
    "Writes the project file PROJECT.dvb (replaced when it exists) from the JSON document\n"
    "PROJECT.json, in the layout of docs/project-json.md. The whole document is checked first:\n"
    "every value's type and range, the number of objects and of their animations, frames,\n"
    "layers and filters, the slots, and the texts, which must hold no double quote and only\n"
    "characters of the project file's 8-bit set. Each fault is printed on stderr with the\n"
    "JSON path of its value, and then nothing is written. A failure or a stop signal leaves\n"
    "an existing PROJECT.dvb as it was. Nothing is printed on success.\n"
    "\n";

// Faults in the document count as 1, like an unreadable one; 2 is left to the command line.
constexpr std::string_view ImportExit =
    "Exit status: 0 on success, 1 when the document cannot be read, is not right or the\n"
    "project file cannot be written, 2 when the command line is wrong. Stopped by a signal,\n"
    "it ends by that signal.\n";

} // namespace

// Names are compared exactly, case included. A name that matches none gets the tool's page just as
// the empty one does, so a misspelt name shows up as the wrong page and not as an error.
std::string helpPage(std::string_view command) {
    // The views are turned into strings first because operator+ does not join a std::string_view
    // to a std::string.
    const auto page = [](std::string_view text, const std::string& opts, std::string_view exit) {
        return std::string(text) + opts + std::string(exit);
    };
    if (command == "generate")
        return page(GenerateText, options(WaitOption), GenerateExit);
    // check writes no file and takes no wait, so its page shows --format where the others show
    // --wait.
    if (command == "check")
        return page(CheckText, options(FormatOption), CheckExit);
    if (command == "export")
        return page(ExportText, options(WaitOption), ExportExit);
    if (command == "import")
        return page(ImportText, options(WaitOption), ImportExit);
    // The help line differs here because -h after a command prints that command's page, while -h
    // alone prints this one.
    return page(ToolText,
                options(WaitOption, "show this help, or the command's after a command, and exit"),
                ToolExit);
}

} // namespace mirelle::cli
