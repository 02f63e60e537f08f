/*
 * Turns a category into the window that edits it. makeEditor picks the class, and createEditor
 * hands the prompts to the result and returns it as a plain dialog owned by the caller. The record
 * is not passed along: the editors find it through p.EditIndex while they are constructed, so the
 * index must be set before the call.
 */
#include "editor_registry.h"

#include "button_editor.h"
#include "cursor_editor.h"
#include "font_editor.h"
#include "image_editor.h"
#include "scene_editor.h"
#include "sound_editor.h"
#include "sprite_editor.h"
#include "text_editor.h"

namespace mirelle {

namespace {

std::unique_ptr<EditorWindow> makeEditor(Category c, Project& p, Prompts& prompts,
                                         QWidget* parent) {
    // One line per editor: case Category::X: return std::make_unique<XEditor>(p, parent);
    switch (c) {
    case Category::Buttons:
        return std::make_unique<ButtonEditor>(p, parent);
    case Category::Images:
        return std::make_unique<ImageEditor>(p, parent);
    case Category::Cursors:
        return std::make_unique<CursorEditor>(p, parent);
    case Category::Texts:
        return std::make_unique<TextEditor>(p, parent);
    case Category::Fonts:
        return std::make_unique<FontEditor>(p, parent);
    // Music and sound effects share one editor class, and the category argument tells it which of
    // the two it is editing.
    case Category::Music:
        return std::make_unique<SoundEditor>(p, Category::Music, parent);
    case Category::SFX:
        return std::make_unique<SoundEditor>(p, Category::SFX, parent);
    case Category::Sprites:
        return std::make_unique<SpriteEditor>(p, prompts, parent);
    case Category::Scenes:
        return std::make_unique<SceneEditor>(p, prompts, parent);
    // A category without a case ends up as nullptr, so callers must test the result before running
    // it.
    default:
        break;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<QDialog> createEditor(Category c, Project& p, Prompts& prompts, QWidget* parent) {
    std::unique_ptr<EditorWindow> editor = makeEditor(c, p, prompts, parent);
    // Set on every editor, also those whose constructor takes no prompts, such as the image
    // editor. As this happens after construction, a constructor cannot rely on prompts() yet;
    // handlers that run later can.
    if (editor)
        editor->setPrompts(prompts);
    return editor;
}

} // namespace mirelle
