/*
 * Turns an image slot, or the ID that names an image, into a job for the loader or a sentence
 * saying why there is none.
 */
#include "preview_pictures.h"

#include "model/object_lookup.h"
#include "platform/text_conversion.h"

namespace mirelle {

NamedPicture pictureOf(const Project& p, int imageSlot) {
    const ImageRec& r = p.Images.at(imageSlot);
    NamedPicture out;
    out.imageSlot = imageSlot;
    if (r.Path.empty() || r.Path == "null") {
        out.nothing = "The image \"" + toDisplay(r.ID) + "\" names no file.";
        return out;
    }
    // The slot is filled in even without a job, so callers can tell an image that names no file
    // from an ID that finds no image, which leaves -1.
    out.job = ImageJob{r.Path, p.AppSettings.RootFolder, transparencyOf(r)};
    return out;
}

NamedPicture pictureNamed(const Project& p, const std::string& id, const QString& what) {
    if (const auto slot = findObject(p, Category::Images, id))
        return pictureOf(p, *slot);
    NamedPicture out;
    out.nothing = id.empty() || id == "null" ? what + " names no image."
                                             : "No image has the ID \"" + toDisplay(id) + "\" (" +
                                                   what.toLower() + " names it).";
    return out;
}

} // namespace mirelle
