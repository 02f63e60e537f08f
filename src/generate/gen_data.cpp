#include "gen_data.h"

#include "engine_files.h"
#include "model/object_lists.h"

#include <cctype>
#include <new>
#include <vector>

namespace mirelle {

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// Whether root occurs in text at pos, counting "/" and "\" as the same character.
bool occursAt(const std::string& text, std::size_t pos, const std::string& root) {
    for (std::size_t i = 0; i < root.size(); ++i) {
        const char a = text[pos + i];
        const char b = root[i];
        if (a != b && !(isSeparator(a) && isSeparator(b)))
            return false;
    }
    return true;
}

// Start of the subfolder's name below the last whole-name occurrence of root in folder (which
// ends with a separator), or npos. A root that is only separators (the file system's root)
// holds every absolute folder.
std::size_t subfolderStart(const std::string& folder, std::string root) {
    while (!root.empty() && isSeparator(root.back()))
        root.pop_back();
    if (root.empty())
        return isSeparator(folder.front()) ? 1 : std::string::npos;
    if (root.size() >= folder.size())
        return std::string::npos;
    for (std::size_t pos = folder.size() - root.size(); pos-- > 0;) {
        const bool startsName = pos == 0 || isSeparator(folder[pos - 1]) || isSeparator(root[0]);
        if (startsName && isSeparator(folder[pos + root.size()]) && occursAt(folder, pos, root))
            return pos + root.size() + 1;
    }
    return std::string::npos;
}

std::string folderOf(const std::string& path) {
    std::size_t cut = path.size();
    while (cut > 0 && !isSeparator(path[cut - 1]))
        --cut;
    return cut == 0 ? std::string("./") : path.substr(0, cut);
}

GenerateOutcome runGenData(Project& p, Prompts& prompts, GenerateOutcome outcome) {
    std::optional<SetError> error;
    // The lists are shown again only when the objects never opened leave them: refilling
    // every list of a full project is most of the window's share of the work.
    outcome.listsChanged = hasUnopenedObjects(p);
    {
        auto progress = prompts.openProgress(GenDataCaption);
        error = GenData(p, *progress);
    } // the progress window closes before any message appears
    if (error) {
        outcome.failed = true;
        std::string changed = changedFiles(*error);
        changed[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(changed[0])));
        prompts.showMessage("Could not write " + error->error.message() + "\n" + changed + ".",
                            "Generate Data Error", MessageIcon::Critical);
        outcome.report = "Generate Data failed: could not write " + error->error.message();
        return outcome;
    }
    outcome.written = true;
    outcome.report = "Generated " + std::to_string(EngineFiles.size()) + " files in " +
                     (p.OutputFolder.empty() ? std::string("./") : p.OutputFolder);
    return outcome;
}

} // namespace

OutputLocation outputLocationFor(const std::string& rootFolder, const std::string& chosenPath) {
    OutputLocation loc;
    loc.outputFolder = folderOf(chosenPath);
    if (rootFolder.empty()) {
        loc.dataSubfolder = "null";
        return loc;
    }
    const std::size_t start = subfolderStart(loc.outputFolder, rootFolder);
    // A folder outside the root can only be named by its full path.
    loc.outsideRoot = start == std::string::npos;
    loc.dataSubfolder = loc.outsideRoot ? loc.outputFolder : loc.outputFolder.substr(start);
    return loc;
}

std::optional<SetError> GenData(Project& p, Progress& progress, const WriteOptions& options) {
    progress.setLabel("Removing New Objects...");
    dropUnopenedObjects(p);
    const int maximum = listedObjectSteps(p);
    progress.setMaximum(maximum);

    std::string folder = p.OutputFolder.empty() ? std::string("./") : p.OutputFolder;
    if (!isSeparator(folder.back()))
        folder += '/';
    try {
        std::vector<std::string> names;
        for (const EngineFile& file : EngineFiles)
            names.emplace_back(file.name);
        FileSetWriter files(folder, std::move(names), options);
        if (auto error = files.begin())
            return SetError{std::move(*error)};
        // Every file goes through the same buffer into its temporary file, so the largest
        // costs no more memory than the smallest.
        OutputBuffer buffer;
        for (std::size_t i = 0; i < EngineFiles.size(); ++i) {
            const EngineFile& file = EngineFiles[i];
            progress.setLabel(file.label);
            buffer.setDestination(
                [&files, i](std::string_view bytes) { return files.write(i, bytes); });
            file.write(p, buffer, &progress);
            if (i == 0) // app.cfg
                progress.setValue(1);
            if (auto error = buffer.finish())
                return SetError{std::move(*error)};
        }
        if (auto error = files.commit())
            return error;
    } catch (const std::bad_alloc&) {
        // Thrown before the renames: the writer has removed what it wrote.
        return SetError{{folder, "there is not enough memory to generate the data files"}};
    }
    progress.setValue(maximum);
    return std::nullopt;
}

std::string changedFiles(const SetError& error) {
    if (error.replaced == 0)
        return "no data file was changed";
    const std::string& path = error.error.path;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return "the data files before " + name + " were replaced; " + name +
           " and the ones after it were not changed";
}

GenerateOutcome generateData(Project& p, Prompts& prompts) {
    // Only Generate Data As chooses a folder; without one there is nowhere to write.
    if (p.OutputFolder.empty())
        return generateDataAs(p, prompts);
    if (!confirmDroppingUnopened(p, prompts))
        return {};
    return runGenData(p, prompts, {});
}

GenerateOutcome generateDataAs(Project& p, Prompts& prompts) {
    if (!confirmDroppingUnopened(p, prompts))
        return {};
    const std::string& root = p.AppSettings.RootFolder;
    // The chooser starts where the files went last time, else at the project.
    std::string start = p.OutputFolder.empty() ? projectFolder(p) : p.OutputFolder;
    OutputLocation loc;
    for (;;) {
        const auto folder = prompts.chooseFolder({GenDataFolderTitle, start});
        if (!folder)
            return {};
        std::string chosen = *folder;
        if (chosen.empty() || !isSeparator(chosen.back()))
            chosen += '/';
        loc = outputLocationFor(root, chosen);
        if (!loc.outsideRoot)
            break;
        const Answer answer = prompts.askYesNoCancel(
            "The folder " + loc.outputFolder + " is not inside the root application folder " +
                root +
                ", so app.cfg will name it by its full path.\n\nGenerate the data files "
                "there anyway? Choose No to pick another folder.",
            "Generate Data As", MessageIcon::Question);
        if (answer == Answer::Cancel)
            return {};
        if (answer == Answer::Yes)
            break;
        start = loc.outputFolder;
    }
    p.OutputFolder = std::move(loc.outputFolder);
    p.DataSubfolder = std::move(loc.dataSubfolder);
    GenerateOutcome outcome;
    outcome.enableGenData = true;
    return runGenData(p, prompts, outcome);
}

} // namespace mirelle
