#pragma once
// A field of a project named by its path in the JSON layout (docs/project-json.md): the
// section, the object's ID, the field, as in /Images/Logo/CellWidth, /AppSettings/ScreenFPS,
// /Sprites/hero/Animations/walk/Frames/2 or /Scenes/intro/Layers/0/ObjectID. "#3" names the
// object in slot 3 instead of by its ID; an entry of a list matched by place is named by its
// place from 0. "~1" stands for "/" and "~0" for "~" inside a step, as in a JSON Pointer.

#include "project_document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelle {

struct FieldPointer {
    Document::json_pointer pointer; // into the project's document
    std::optional<std::string> problem;
};

// Where the path leads, or why it leads nowhere (an ID no object has, or that two have).
FieldPointer resolvePath(const Document& d, std::string_view path);

struct FieldValue {
    std::string text; // a text as it stands (UTF-8), a number, a list as [0, 1]
    std::optional<std::string> problem;
};

FieldValue getField(const Document& d, std::string_view path);

struct SetResult {
    std::string bytes; // the project file with every edit made
    std::vector<std::string> problems;
    // What the edits cost other fields: a button whose new ID makes it a hot spot no longer
    // keeps what only a button's line carries; Splash set to 0 drops the splash screen.
    std::vector<std::string> notes;
};

// Makes each edit "PATH=VALUE" (a text as typed, a number, a list of numbers as [0, 1]), all
// or none: they are checked as import checks a document (type, range, texts the project file
// cannot hold), and each must read back from the project file as it was set, so that a field
// the file does not keep (a hot spot's template, the splash screen while Splash is 0) is
// refused rather than lost. Each problem is led by the path as given.
SetResult setFields(const Document& d, const std::vector<std::string>& edits);

} // namespace mirelle
