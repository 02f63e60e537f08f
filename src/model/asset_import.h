#pragma once
// Objects made from files in one go (files dropped on a page, Add From Files...): one object
// per file, in the order given, each opened as its editor would open it and filled from its
// file, so that the project never holds a half-made object.

#include "project_model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelle {

// One file as it goes into the project. 8-bit texts, as the project holds them.
struct AssetFile {
    std::string name; // the file's name without its folder and ending ("hero walk")
    std::string path; // as the project stores it
    // A picture's size; images take it as their cell size.
    int width = 0;
    int height = 0;
};

// Whether files become objects of this category: images and the two kinds of sounds.
bool takesFiles(Category c);

// An ID made from a file's name: every character the engine's files would end or misread an
// ID at (blanks, control characters, quotes, "*") becomes "_"; an empty name becomes "Enter_ID".
std::string idFromFileName(std::string_view name);

// The ID, or the ID with "_2", "_3", ... added, whichever no listed object of the category
// carries (IDs compare as stored, case included; an object never opened carries none yet).
std::string uniqueId(const Project& p, Category c, const std::string& id);

// The slots the files would take, lowest free first: as many as there are files, or fewer
// when the category fills up.
std::vector<int> slotsForFiles(const Project& p, Category c, std::size_t files);

// Makes one object per file in the category, until it is full; returns the new entries'
// positions in the list. The caller tells the user about the files left out.
std::vector<int> addObjectsFromFiles(Project& p, Category c, const std::vector<AssetFile>& files);

} // namespace mirelle
