#pragma once
// What a scene's layers draw, bottom first in the stored (slot) order: images at their
// position, sprites as the frame they rest on, texts as text, buttons as their Up cell of the
// template and hot spots as the area they cover. Music and objects that cannot be drawn are
// kept with the reason, so that a picture of the scene can say what it leaves out.

#include "cell_grid.h"
#include "project_model.h"

#include <optional>
#include <string>
#include <vector>

namespace mirelle {

struct ScenePiece {
    enum class Kind {
        Picture, // a cell (or the whole) of the image in imageSlot
        Text,    // the text in textSlot
        Area,    // a hot spot: width x height, nothing drawn in it
        Nothing, // why says why
    };
    Kind kind = Kind::Nothing;
    int layerSlot = 0;
    std::string objectID;
    Int16 objectType = 0;
    int x = 0;
    int y = 0;
    int imageSlot = -1;
    GridCut grid;       // how the image is cut into cells
    int cell = 0;       // the cell drawn; an image without cells is drawn whole
    bool whole = false; // the layer is an image: drawn whole, whatever its cells
    int textSlot = -1;
    int width = 0;
    int height = 0;
    std::string why; // 8-bit text

    bool operator==(const ScenePiece&) const = default;
};

std::vector<ScenePiece> scenePieces(const Project& p, const SceneRec& scene);

// The frame a sprite rests on in a picture: the default frame of its current animation, else
// that animation's first frame, else cell 0.
int restingCell(const SpriteRec& s);

} // namespace mirelle
