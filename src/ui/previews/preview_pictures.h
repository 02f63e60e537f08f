#pragma once
// The pictures previews ask for: an image object's file with its transparency, found by the
// image or by the ID that names it, and the sentence shown when there is none.

#include "model/project_model.h"
#include "platform/image_loader.h"

#include <QString>
#include <optional>
#include <string>

namespace mirelle {

struct NamedPicture {
    std::optional<ImageJob> job;
    int imageSlot = -1;
    QString nothing; // why there is no picture
};

NamedPicture pictureOf(const Project& p, int imageSlot);

// The picture of the image that `id` names; `what` says what names it ("The cursor").
NamedPicture pictureNamed(const Project& p, const std::string& id, const QString& what);

} // namespace mirelle
