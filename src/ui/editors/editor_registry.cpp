#include "editor_registry.h"

namespace mirelle {

std::unique_ptr<QDialog> createEditor(Category c, Project& p, QWidget* parent)
{
    // One line per editor: case Category::X: return std::make_unique<XEditor>(p, parent);
    switch (c) {
    default: break;
    }
    (void)p;
    (void)parent;
    return nullptr;
}

} // namespace mirelle
