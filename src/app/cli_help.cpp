/*
 * Builds the --help pages by joining three pieces: a text with synopsis and description, an
 * options section and an exit status section. The texts and the options section end in an empty
 * line, so the pieces need no separator. helpPage() asks referencesHelpText() first, then tries
 * its own pages, and falls back to the tool's page. The pages restate limits and statuses that
 * cli_main.cpp and the commands set, so both have to be changed together.
 */
#include "cli_help.h"

#include "cli_references.h"

namespace mirelle::cli {

namespace {

// The 3600 repeats MaxWaitSeconds in cli_main.cpp and the 5 stands for DefaultLockWait, both
// written out by hand, so a change of either needs one here. The option works before or after the
// command because main() lets a command hand options it does not know up to the tool.
constexpr std::string_view WaitOption =
    "      --wait SECONDS      how long to wait for another run writing into the same folder\n"
    "                          (0 to 3600, 5 unless given; before or after the command)\n";

// For check's page alone: the keys are those of its findings, while diff's changes have other keys
// and therefore DiffFormatOption. The explanation starts after 26 characters, the column that
// options() uses.
constexpr std::string_view FormatOption =
    "      --format text|json  text (the default) prints the lines; json prints the findings\n"
    "                          as a JSON array of objects with Section, Entry, Slot, ID, Field\n"
    "                          and Problem\n";

// The options of a page: its own, then those every command shares, in one column.
std::string options(std::string_view own, std::string_view help = "show this help and exit") {
    // An empty own adds nothing, so the section of a command without options of its own starts at
    // --help.
    std::string s = "Options:\n";
    s += own;
    // 12 characters of indent and option and 14 blanks make 26, which puts help in the same column
    // as the explanations in WaitOption and the format options. Nothing wraps help, so it has to
    // fit on the rest of the line.
    s += "  -h, --help              ";
    s += help;
    // The last line break leaves an empty line before the exit status that follows.
    s += "\n"
         "      --version           show the version and exit\n"
         "  --                      end of options (for file names beginning with '-')\n"
         "\n";
    return s;
}

// The synopsis and the command list both follow the order of Commands in cli_main.cpp, so a new
// command needs a line in each beside its row there. [--wait SECONDS] is shown for the six
// commands to which main() passes the wait. The compiler joins the literals with nothing between
// them: a line without its own \n would run into the next one.
constexpr std::string_view ToolText =
    "Usage: mirelle-cli [--wait SECONDS] generate PROJECT.dvb OUTDIR\n"
    "  or:  mirelle-cli check [--format text|json] PROJECT.dvb\n"
    "  or:  mirelle-cli [--wait SECONDS] export PROJECT.dvb PROJECT.json|-\n"
    "  or:  mirelle-cli [--wait SECONDS] import PROJECT.json|- PROJECT.dvb\n"
    "  or:  mirelle-cli diff [--format text|json] OLD.dvb NEW.dvb\n"
    "  or:  mirelle-cli show PROJECT.dvb\n"
    "  or:  mirelle-cli [--wait SECONDS] merge BASE.dvb OURS.dvb THEIRS.dvb\n"
    "  or:  mirelle-cli [--wait SECONDS] set PROJECT.dvb PATH=VALUE...\n"
    "  or:  mirelle-cli get PROJECT.dvb PATH\n"
    "  or:  mirelle-cli [--wait SECONDS] rename [--allow-duplicate] PROJECT.dvb CATEGORY OLD NEW\n"
    "  or:  mirelle-cli where PROJECT.dvb CATEGORY ID\n"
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
    "  diff      list the differences between two projects by object and field\n"
    "  show      print a project as text, one object a block (a textconv for git diff)\n"
    "  merge     merge three versions of a project by object and field (a git merge driver)\n"
    "  set       change fields of a project, named by path\n"
    "  get       print one field of a project\n"
    "  rename    rename an object and every reference that names it\n"
    "  where     list every place that names an object\n"
    "\n"
    "A command replaces the files it writes only once all are written and synced to the disk,\n"
    "so a failure (a full disk, an interruption by SIGINT, SIGTERM or SIGHUP) leaves the old\n"
    "files as they were and no temporary file behind. A file that you could not write in\n"
    "place (write-protected, or another user's) is not replaced: the run stops and names it.\n"
    "Only one run at a time writes into a folder (it holds flock(2) on the folder itself,\n"
    "which flock(1) takes too); another waits for it, then gives up. A project file must be\n"
    "a regular file of at most 1 GiB. Only regular files are replaced: a named pipe, a\n"
    "device, a socket or a folder where a file is to go (or a link to one) is left as it is,\n"
    "and the run stops and names it.\n"
    "\n"
    "For export, PROJECT.json may be -, which prints the document on standard output; for\n"
    "import, it may be -, which reads the document from standard input (at most 1 GiB).\n"
    "Write ./- for a file of that name.\n"
    "\n";

// Sums up the exit sections of the single pages, so a changed status has to be changed in both
// places. Status 1 is a failure for export but a finding for check and a difference for diff,
// which is why those two report an unreadable project as 2.
constexpr std::string_view ToolExit =
    "Exit status: 0 on success, 1 when a project cannot be read or a file cannot be\n"
    "written (check: when it finds something; diff: when the projects differ; merge: when\n"
    "there are conflicts), 2 when the command line is wrong (check, diff, merge: also when a\n"
    "project cannot be read). Stopped by a signal, it ends by that signal.\n";

// The bracketed names are the eleven files of the first sentence. A file added to the set changes
// the count and the list here, the count in the second paragraph and the one in ToolText.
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
    "is not replaced, nor is one that is not a regular file (a named pipe, a device, a\n"
    "socket, a folder, or a link to one): the run stops and names it before anything is\n"
    "written. Only one run at a time writes into a folder (it holds flock(2) on OUTDIR\n"
    "itself, which flock(1) takes too); a second run waits for it, 5 seconds unless --wait\n"
    "says otherwise, then gives up. PROJECT.dvb must be a regular file of at most 1 GiB.\n"
    "\n";

// An unreadable project is 1 here and not 2 as for check: generate has no findings to report, so 1
// is free to mean failure.
constexpr std::string_view GenerateExit =
    "Exit status: 0 on success, 1 when the project cannot be read or a file cannot be\n"
    "written, 2 when the command line is wrong. Stopped by a signal, it ends by that signal.\n";

// The backslash of \\xHH is doubled so that the page shows a single one; alone it would start a
// hexadecimal escape, and HH holds no hexadecimal digits. The synopsis leaves out --wait because
// check() takes no wait.
constexpr std::string_view CheckText =
    "Usage: mirelle-cli check [--format text|json] PROJECT.dvb\n"
    "\n"
    "Reports what would make the engine misread the project or miss something, one line per\n"
    "finding in the order of the editor's tabs and lists: the category, the object's ID, the\n"
    "field and what is wrong. It finds references that name no object of their kind (\"null\"\n"
    "names none), images whose Bound does not fit their use, IDs used twice in a category or a\n"
    "sprite, stored paths that name no file below the root folder, log filter counts that\n"
    "disagree with the ticked filters, and IDs and paths holding a blank or texts holding a\n"
    "\"*\" where the engine's files end them so. It also finds what only a hand-edited file\n"
    "holds: a line break in a text of one line, an empty ID or layer object, a path that is\n"
    "absolute or climbs out of the root folder with \"..\", and a bound image on a scene\n"
    "layer. Paths are looked for only when the root folder is a folder on this machine;\n"
    "otherwise a note on stderr says so. Control characters in names and texts are shown as\n"
    "\\xHH. Nothing is changed and nothing is printed for a clean project.\n"
    "\n";

// Follows the constants in cli_commands.h: ExitFailed for a finding, ExitUsage for a project that
// cannot be read. A build script can so tell a faulty project from an unreadable one, though not
// the latter from a wrong command line.
constexpr std::string_view CheckExit =
    "Exit status: 0 when nothing is found, 1 when something is, 2 when the command line is\n"
    "wrong or the project cannot be read.\n";

// The |- in the synopsis belongs to the second operand only. main() hands a lone - on like any
// file name, and exportJson() receives it as jsonPath.
constexpr std::string_view ExportText =
    "Usage: mirelle-cli [--wait SECONDS] export PROJECT.dvb PROJECT.json|-\n"
    "\n"
    "Writes the project PROJECT.dvb as the JSON document PROJECT.json (replaced when it\n"
    "exists): every field of every object in list order with its slot, the application\n"
    "settings and the log filters, one value a line, in the layout of docs/project-json.md.\n"
    "Importing the document gives PROJECT.dvb's project file again, byte for byte. A failure\n"
    "or a stop signal leaves an existing PROJECT.json as it was; one that is not a regular\n"
    "file (a named pipe, a device, a socket, or a link to one) is not replaced. PROJECT.json\n"
    "given as - prints the document on standard output instead. Nothing else is printed on\n"
    "success.\n"
    "\n";

// Reading and writing failures share status 1; only the message on stderr tells them apart.
constexpr std::string_view ExportExit =
    "Exit status: 0 on success, 1 when the project cannot be read or the document cannot be\n"
    "written, 2 when the command line is wrong. Stopped by a signal, it ends by that signal.\n";

// The operands stand in the opposite order to export's, since the source comes first in both:
// main() passes the first as jsonPath and the second, the file to be replaced, as projectPath.
constexpr std::string_view ImportText =
    "Usage: mirelle-cli [--wait SECONDS] import PROJECT.json|- PROJECT.dvb\n"
    "\n"
    "Writes the project file PROJECT.dvb (replaced when it exists) from the JSON document\n"
    "PROJECT.json, in the layout of docs/project-json.md. The whole document is checked first:\n"
    "every value's type and range, the number of objects and of their animations, frames,\n"
    "layers and filters, the slots, and the texts, which must hold no double quote and only\n"
    "characters of the project file's 8-bit set. Each fault is printed on stderr with the\n"
    "JSON path of its value, and then nothing is written. A failure or a stop signal leaves\n"
    "an existing PROJECT.dvb as it was; one that is not a regular file (a named pipe, a\n"
    "device, a socket, or a link to one) is not replaced. PROJECT.json given as - is read\n"
    "from standard input, at most 1 GiB. Nothing is printed on success.\n"
    "\n";

// A document with faults gives 1 and not 2, since the command line that named it was right.
constexpr std::string_view ImportExit =
    "Exit status: 0 on success, 1 when the document cannot be read, is not right or the\n"
    "project file cannot be written, 2 when the command line is wrong. Stopped by a signal,\n"
    "it ends by that signal.\n";

// The same option as in FormatOption, but with the keys of a change instead of a finding. They
// have to match what changesAsJson() writes.
constexpr std::string_view DiffFormatOption =
    "      --format text|json  text (the default) prints a line per change; json prints a\n"
    "                          JSON array of objects with Change, Path, Before and After\n"
    "                          (From and To for a move)\n";

constexpr std::string_view DiffText =
    "Usage: mirelle-cli diff [--format text|json] OLD.dvb NEW.dvb\n"
    "\n"
    "Lists what changed from OLD.dvb to NEW.dvb, one line per change, by object and field:\n"
    "objects are matched by ID within their category and animations within their sprite;\n"
    "layers, frames and log filters by their place. A list entry that changed its place is a\n"
    "move. For example:\n"
    "  Images \"Logo\" CellWidth: 64 \u2192 128\n"
    "  Scenes \"Intro\" Layers 3: added: Sprites \"Hero\"\n"
    "  Buttons \"Play\": removed\n"
    "Nothing is printed for the same project. Either file may be - (standard input).\n"
    "\n";

// diff() loads both sides with ExitUsage, so an unreadable project gives 2 and cannot be taken for
// a difference.
constexpr std::string_view DiffExit =
    "Exit status: 0 when the projects are the same, 1 when they differ, 2 when one cannot be\n"
    "read or the command line is wrong.\n";

// There is no --wait here: show() gets the project's path and nothing else.
constexpr std::string_view ShowText =
    "Usage: mirelle-cli show PROJECT.dvb\n"
    "\n"
    "Prints the project as text, one object a block and a field a line, so that git diff and\n"
    "git log -p can show a project's changes (git's textconv; see docs/version-control.md).\n"
    "PROJECT.dvb may be - (standard input).\n"
    "\n";

// Unlike diff, show has no verdict to give through its status, so an unreadable project is a plain
// failure with 1.
constexpr std::string_view ShowExit =
    "Exit status: 0 on success, 1 when the project cannot be read, 2 when the command line is\n"
    "wrong.\n";

// %O, %A and %B are git's placeholders for the common ancestor, our version and theirs, in the
// order in which main() passes the operands to merge(). The middle one is both read and
// overwritten, so the order matters. main() writes the page with fwrite() and not as a printf()
// format, so the percent signs stay single.
constexpr std::string_view MergeText =
    "Usage: mirelle-cli [--wait SECONDS] merge BASE.dvb OURS.dvb THEIRS.dvb\n"
    "\n"
    "Merges the changes from BASE.dvb to THEIRS.dvb into OURS.dvb, by object and field, and\n"
    "writes the result over OURS.dvb: git's merge driver, given %O %A %B. Changes to\n"
    "different objects or fields merge; the same change on both sides is one change. The\n"
    "same field changed differently, an object removed on one side and changed on the\n"
    "other, two different objects added with the same ID and an object moved to different\n"
    "places are conflicts: the result keeps ours for them and each is listed on stderr. The\n"
    "result is always a project file Mirelle reads: it holds no conflict markers. An empty\n"
    "BASE.dvb stands for a project that both sides added.\n"
    "\n";

// Git takes 0 from a merge driver as a clean merge and 1 as a conflict, so a conflict must not end
// in 0 even though the result has been written.
constexpr std::string_view MergeExit =
    "Exit status: 0 for a clean merge, 1 when there were conflicts or OURS.dvb cannot be\n"
    "written, 2 when a project cannot be read or the command line is wrong. Stopped by a\n"
    "signal, it ends by that signal.\n";

// The path broken after walk/ is one argument, /Sprites/Hero/Animations/walk/Frames=[0,1,2], split
// only to fit the line. The dots after PATH=VALUE match lastRepeats in cli_main.cpp: main()
// gathers the edits in one list and passes them to set() in a single call.
constexpr std::string_view SetText =
    "Usage: mirelle-cli [--wait SECONDS] set PROJECT.dvb PATH=VALUE...\n"
    "\n"
    "Sets fields of the project PROJECT.dvb. A PATH names a field as the JSON layout does:\n"
    "/Images/Logo/CellWidth=128, /AppSettings/ScreenFPS=60, /Sprites/Hero/Animations/walk/\n"
    "Frames=[0,1,2], /Scenes/Intro/Layers/0/ObjectID=Hero, /LogSettings/TypeFilter/2=1. An\n"
    "object is named by its ID, or by #SLOT (/Images/#3/Path=...) when its ID is used twice.\n"
    "Each VALUE is checked as import checks it (type, range, texts the project file cannot\n"
    "hold, a line break in a text of one line), and a field the project file does not keep\n"
    "for that object (a hot spot's template, the splash screen while Splash is 0) is\n"
    "refused. All edits are written or none; the old file stays as it was on any failure.\n"
    "Nothing is printed on success but a note on stderr for each other field an edit made\n"
    "the file drop (a button's ID that makes it a hot spot, Splash set to 0).\n"
    "\n";

// main() checks only that at least one edit is given. What an edit says is judged later, in set(),
// so a refused edit counts as a failure and not as a wrong command line.
constexpr std::string_view SetExit =
    "Exit status: 0 on success, 1 when the project cannot be read, an edit is refused or the\n"
    "file cannot be written, 2 when the command line is wrong. Stopped by a signal, it ends\n"
    "by that signal.\n";

// The rules for PATH are kept in SetText alone and this page points there, so an edit of that
// description changes what is promised for get as well.
constexpr std::string_view GetText =
    "Usage: mirelle-cli get PROJECT.dvb PATH\n"
    "\n"
    "Prints the value of one field of PROJECT.dvb alone on one line: a text as it stands, a\n"
    "number, a list as [0, 1]. PATH is as for set (see mirelle-cli set --help).\n"
    "\n";

// Both causes of 1 come from get(), which uses ExitFailed for a failed load and for a path with a
// problem.
constexpr std::string_view GetExit =
    "Exit status: 0 on success, 1 when the project cannot be read or PATH names no field, 2\n"
    "when the command line is wrong.\n";

} // namespace

// Gives other files the local options() with its default wording for --help; the tool page's
// wording is not on offer here.
std::string optionsSection(std::string_view own) {
    return options(own);
}

std::string helpPage(std::string_view command) {
    // Asked first because rename and where have no branch below: a command not answered here or
    // there gets the tool's page.
    if (auto page = referencesHelpText(command))
        return *page;
    // The name page is free again, as the one above ended with its if statement.
    const auto page = [](std::string_view text, const std::string& opts, std::string_view exit) {
        return std::string(text) + opts + std::string(exit);
    };
    // WaitOption goes to the pages of commands that write a file: generate, export, import, merge
    // and set.
    if (command == "generate")
        return page(GenerateText, options(WaitOption), GenerateExit);
    if (command == "check")
        return page(CheckText, options(FormatOption), CheckExit);
    if (command == "export")
        return page(ExportText, options(WaitOption), ExportExit);
    if (command == "import")
        return page(ImportText, options(WaitOption), ImportExit);
    if (command == "diff")
        return page(DiffText, options(DiffFormatOption), DiffExit);
    // The empty braces stand for no own options, which leaves the three shared ones.
    if (command == "show")
        return page(ShowText, options({}), ShowExit);
    if (command == "merge")
        return page(MergeText, options(WaitOption), MergeExit);
    if (command == "set")
        return page(SetText, options(WaitOption), SetExit);
    if (command == "get")
        return page(GetText, options({}), GetExit);
    // Reached for an empty command and for a name no branch knows. The wording for --help differs
    // because the option also works after a command and then shows that command's page.
    return page(ToolText,
                options(WaitOption, "show this help, or the command's after a command, and exit"),
                ToolExit);
}

} // namespace mirelle::cli
