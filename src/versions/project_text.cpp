/*
 * Walks a project document depth first and appends its text to one string as it goes. Nesting
 * becomes two spaces of indent a level, and members come out in the document's own order, so equal
 * documents give equal text.
 */
#include "project_text.h"

namespace mirelle {

namespace {

class TextOut {
public:
    explicit TextOut(std::string& out)
        : out_(out) {}

    // The fields of an object, indented by depth; lists of objects open blocks of their own.
    void fields(const Document& obj, int depth) {
        for (const auto& [key, v] : obj.items()) {
            // The ID of a listed object already stands in its block's title.
            if (isBookkeeping(key) || (key == "ID" && depth > 0))
                continue;
            if (v.is_object()) {
                block(key, depth);
                fields(v, depth + 1);
            } else if (matchedById(v)) {
                for (const Document& entry : v) {
                    block(key + " " + valueText(entry["ID"]), depth);
                    fields(entry, depth + 1);
                }
            } else if (v.is_array() && !v.empty() && v.front().is_object()) {
                // Entries matched by place are numbered from 0: a scene's first layer reads
                // `Layers 0: Sprites "hero"`, indented by two.
                for (std::size_t i = 0; i < v.size(); ++i)
                    line(depth, key + " " + std::to_string(i) + ": " + valueText(v[i]));
            } else if (!(depth == 0 && v.is_array())) { // an empty category shows nothing
                line(depth, key + ": " + valueText(v));
            }
        }
    }

private:
    void block(const std::string& title, int depth) {
        // Only top-level blocks get a blank line before them; a nested one, such as a sprite's
        // animation, follows on directly.
        if (depth == 0)
            out_ += '\n';
        line(depth, title);
    }

    void line(int depth, const std::string& text) {
        out_.append(static_cast<std::size_t>(2 * depth), ' ');
        out_ += text;
        out_ += '\n';
    }

    std::string& out_;
};

} // namespace

std::string projectText(const Document& d) {
    std::string out;
    TextOut(out).fields(d, 0);
    return out;
}

} // namespace mirelle
