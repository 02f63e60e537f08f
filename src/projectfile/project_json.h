#pragma once
// A project as JSON, for diffs and for other tools: every field of every object in list order
// with its slot, the settings and the log filters, in the layout docs/project-json.md describes.
// A document that imports gives the project file that the exported project gives, byte for byte.

#include "model/project_model.h"
#include "project_writer.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirelle {

// The layout's name and version, the first two fields of every document.
inline constexpr std::string_view ProjectJsonFormat = "Mirelle project";
inline constexpr int ProjectJsonVersion = 1;

// The document (UTF-8), written as it goes rather than built up first. Refuses a list beyond its
// capacity and a slot that does not exist, naming the place by its JSON path. A text holding a
// double quote, which no project file can, is written as it is, to be mended in the document:
// importing refuses it.
SerializeResult projectToJson(const Project& p);

// Reads a document into a fresh project: objects into their slots and lists in array order,
// every one in use. Returns what is wrong, each message led by the JSON path of the value
// ("/Buttons/3/X: expected a number from -32768 to 32767"); when anything is, the project is to
// be thrown away.
//
// A document given to be imported is held to what the editor makes: a text of one line (any
// but a text's content) holds no line break. One made from project files, as a merge makes it,
// may keep what the files held.
enum class TextLines { AsInTheEditor, AsInTheFiles };
std::vector<std::string> projectFromJson(std::string_view document, Project& into,
                                         TextLines lines = TextLines::AsInTheEditor);

} // namespace mirelle
