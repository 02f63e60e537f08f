/*
 * Turns a scene's layers into a list of pieces, each holding either something to show at a
 * position or the reason why nothing is shown. Slots are walked in stored order, and a layer in
 * use goes through a chain of tests: known type, not music, object found. Only then is the
 * object's record read to fill the piece. One helper per layer carries the half-filled piece,
 * whose slot, ID and type are set before any test can end the layer early.
 */
#include "scene_picture.h"

#include "animation_playback.h"
#include "check_value.h"
#include "object_lookup.h"
#include "scene_layers.h"

namespace mirelle {

namespace {

// Music never gets here, because scenePieces ends such layers before looking for an object, so the
// default stands for buttons alone.
const char* singular(Category c) {
    switch (c) {
    case Category::Texts:
        return "text";
    case Category::Sprites:
        return "sprite";
    case Category::Images:
        return "image";
    default:
        return "button";
    }
}

constexpr const char* Hidden = "hidden: its Visible box is clear";

struct Layer {
    const Project& p;
    ScenePiece piece;

    // Fields filled before the call stay in the piece. The reason is taken by value, so a caller
    // can pass piece.why itself, as sprite and button do after a failed imageNamed.
    ScenePiece nothing(std::string why) {
        piece.kind = ScenePiece::Kind::Nothing;
        piece.why = std::move(why);
        return piece;
    }

    // The image that a sprite or button names, found and placed; nullopt once `why` is set.
    std::optional<int> imageNamed(const std::string& id, const char* what) {
        // An empty ID and the word "null" both count as no name, so their message leaves out the
        // quoted ID.
        const auto slot = findObject(p, Category::Images, id);
        if (!slot)
            piece.why = id.empty() || id == "null"
                            ? std::string("its ") + what + " names no image"
                            : std::string("its ") + what + " \"" + id + "\" names no image";
        return slot;
    }

    ScenePiece text(int slot) {
        const TextRec& t = p.Texts[slot];
        if (!isTicked(t.Visible))
            return nothing(Hidden);
        piece.kind = ScenePiece::Kind::Text;
        piece.textSlot = slot;
        piece.x = t.X;
        piece.y = t.Y;
        return piece;
    }

    ScenePiece sprite(int slot) {
        const SpriteRec& s = p.Sprites[slot];
        if (!isTicked(s.Visible))
            return nothing(Hidden);
        const auto image = imageNamed(s.Image, "image");
        if (!image)
            return nothing(piece.why);
        const ImageRec& i = p.Images[*image];
        piece.kind = ScenePiece::Kind::Picture;
        piece.imageSlot = *image;
        // A sprite's image is cut by the image's own cell size, whereas a button's template is cut
        // by the button's rows and columns.
        piece.grid = gridOfCellSize(i.CellWidth, i.CellHeight);
        piece.cell = restingCell(s);
        piece.x = s.PositionX;
        piece.y = s.PositionY;
        return piece;
    }

    ScenePiece image(int slot) {
        const ImageRec& i = p.Images[slot];
        if (!isTicked(i.Visible))
            return nothing(Hidden);
        piece.kind = ScenePiece::Kind::Picture;
        piece.imageSlot = slot;
        piece.whole = true;
        piece.x = i.PositionX;
        piece.y = i.PositionY;
        return piece;
    }

    ScenePiece button(int slot) {
        const ButtonRec& b = p.Buttons[slot];
        // Set before the tests, so even a hidden button's piece keeps its position.
        piece.x = b.X;
        piece.y = b.Y;
        // Tested ahead of Visible: a hot spot gives an Area even when its Visible box is clear.
        if (isHotSpot(b)) {
            piece.kind = ScenePiece::Kind::Area;
            piece.width = b.HotSpotWidth;
            piece.height = b.HotSpotHeight;
            return piece;
        }
        if (!isTicked(b.Visible))
            return nothing(Hidden);
        const auto image = imageNamed(b.Template, "template");
        if (!image)
            return nothing(piece.why);
        piece.kind = ScenePiece::Kind::Picture;
        piece.imageSlot = *image;
        piece.grid = gridOfRowsAndColumns(b.Rows, b.Columns);
        piece.cell = b.Up;
        return piece;
    }
};

} // namespace

int restingCell(const SpriteRec& s) {
    const auto anim = findAnimation(s, s.CurrentAnim);
    if (!anim)
        return 0;
    const AnimationRec& a = s.Animations[*anim];
    if (const auto rest = restFrame(a))
        return *rest;
    const std::vector<Int16> frames = frameSequence(a);
    // An animation without frames falls back to cell 0, so front() is never called on an empty
    // list.
    return frames.empty() ? 0 : frames.front();
}

std::vector<ScenePiece> scenePieces(const Project& p, const SceneRec& scene) {
    std::vector<ScenePiece> pieces;
    for (int slot = 0; slot < static_cast<int>(scene.Layers.size()); ++slot) {
        const LayerRec& l = scene.Layers[slot];
        if (!l.InUse)
            continue;
        Layer layer{p, {}};
        // The slot index is kept because skipped slots leave gaps: with slots 0 and 2 in use, the
        // second piece has layerSlot 2.
        layer.piece.layerSlot = slot;
        layer.piece.objectID = l.ObjectID;
        layer.piece.objectType = l.ObjectType;
        const std::string_view type = layerTypeName(l.ObjectType);
        // This test must come before the table is indexed below: type 3 reads entry 2 (Images),
        // but type 0 would read entry -1.
        if (type.empty()) {
            pieces.push_back(layer.nothing("its type " + std::to_string(l.ObjectType) +
                                           " names no kind of object"));
            continue;
        }
        const Category c = LayerCategories[static_cast<std::size_t>(l.ObjectType - 1)].category;
        if (c == Category::Music) {
            pieces.push_back(layer.nothing("music is heard, not drawn"));
            continue;
        }
        const auto found = findObject(p, c, l.ObjectID);
        if (!found) {
            pieces.push_back(layer.nothing("no " + std::string(singular(c)) + " has this ID"));
            continue;
        }
        switch (c) {
        case Category::Texts:
            pieces.push_back(layer.text(*found));
            break;
        case Category::Sprites:
            pieces.push_back(layer.sprite(*found));
            break;
        case Category::Images:
            pieces.push_back(layer.image(*found));
            break;
        default:
            pieces.push_back(layer.button(*found));
            break;
        }
    }
    return pieces;
}

} // namespace mirelle
