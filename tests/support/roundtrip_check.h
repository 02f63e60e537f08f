#pragma once
// The promise every project file makes: whatever reads without a fault writes again, reads back
// to the same project with the same lists, and writes byte-identical a second time. Shared by
// the fuzz target and the corpus regression test. Standard C++ only.

#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"
#include "support/project_diff.h"

#include <string>
#include <string_view>

namespace mirelle::testsupport {

// Whether any text of the project holds a double quote, which no project file can carry.
inline bool holdsQuote(const Project& p) {
    // Strip the quotes from a copy; the differences list then finds any that mattered, in
    // exactly the records and fields that a file carries.
    Project stripped = p;
    auto strip = [](std::string& s) { std::erase(s, '"'); };
    auto stripHeader = [&](SlotHeader& h) { strip(h.ID); };
    strip(stripped.ProjectName);
    strip(stripped.ProjectPath);
    strip(stripped.OutputFolder);
    for (std::string* s :
         {&stripped.AppSettings.RootFolder, &stripped.AppSettings.WindowPropsCaption,
          &stripped.AppSettings.WindowPropsIcon, &stripped.AppSettings.SplashImagePropsPath,
          &stripped.AppSettings.LogPath})
        strip(*s);
    for (auto& r : stripped.Buttons) {
        stripHeader(r);
        for (std::string* s : {&r.Cursor, &r.Template, &r.Icon, &r.Caption, &r.SoundUp,
                               &r.SoundDown, &r.SoundOver, &r.SoundDisabled})
            strip(*s);
    }
    for (auto& r : stripped.Images)
        stripHeader(r), strip(r.Path);
    for (auto& r : stripped.Cursors)
        stripHeader(r), strip(r.Image);
    for (auto& r : stripped.Texts)
        stripHeader(r), strip(r.Content), strip(r.FontID), strip(r.Select);
    for (auto& r : stripped.Fonts)
        stripHeader(r), strip(r.Path);
    for (auto* t : {&stripped.Music, &stripped.SFX})
        for (auto& r : *t)
            stripHeader(r), strip(r.Path);
    for (auto& r : stripped.Sprites) {
        stripHeader(r), strip(r.Image), strip(r.CurrentAnim);
        for (auto& a : r.Animations)
            stripHeader(a);
    }
    for (auto& r : stripped.Scenes) {
        stripHeader(r);
        for (auto& l : r.Layers)
            strip(l.ObjectID);
    }
    for (auto& f : stripped.LogSettings.CustomFilter)
        strip(f.Name);
    for (auto& l : stripped.Lists)
        for (auto& e : l)
            strip(e.text);
    return !projectDifferences(p, stripped).empty();
}

// Empty when the project that was read keeps the promise; otherwise what went wrong. second
// must be a fresh project; it holds the second reading afterwards.
inline std::string roundTripFaultAfterReading(const Project& first, Project& second) {
    const SerializeResult written = serializeProject(first);
    if (written.error) {
        // Refusing is right only for a text the format cannot hold.
        if (holdsQuote(first))
            return {};
        return "a project that was read could not be written: " + *written.error;
    }
    const ReadResult again = readProject(written.bytes, second);
    if (again.status != ReadStatus::Ok)
        return "the written file does not read back: " +
               (again.error ? again.error->message() : std::string("empty"));
    const auto diffs = projectDifferences(first, second);
    if (!diffs.empty()) {
        std::string out = "the written file reads back differently:";
        for (std::size_t i = 0; i < diffs.size() && i < 10; ++i)
            out += "\n  " + diffs[i];
        return out;
    }
    const SerializeResult rewritten = serializeProject(second);
    if (rewritten.error)
        return "the read-back project could not be written: " + *rewritten.error;
    if (rewritten.bytes != written.bytes)
        return "the second write differs from the first";
    return {};
}

// Empty when bytes either do not read or keep the promise; otherwise what went wrong.
inline std::string roundTripFault(std::string_view bytes) {
    Project first, second;
    if (readProject(bytes, first).status != ReadStatus::Ok)
        return {};
    return roundTripFaultAfterReading(first, second);
}

} // namespace mirelle::testsupport
