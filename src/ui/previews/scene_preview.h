#pragma once
// The scene editor's preview: a picture of the scene with its layers drawn in their stored
// order, the first at the bottom, each object at its position (images and sprites from their
// images, texts as text, buttons as their Up cell, hot spots as the area they cover), and a
// line for every layer that draws nothing, saying why.

#include "model/project_model.h"
#include "preview_frame.h"

#include <QImage>
#include <functional>
#include <map>

class QLabel;

namespace mirelle {

class ImageLoader;
class PictureView;
struct ScenePiece;

class ScenePreview : public PreviewFrame {
    Q_OBJECT
public:
    ScenePreview(EditorWindow& window, const SceneRec& scene);

private:
    void refresh();
    void redraw();

    const Project& project_;
    const SceneRec& scene_;
    std::vector<int> imageSlots_;   // the images the layers draw from, as asked for
    std::map<int, QString> noFile_; // images that name no file, by slot
    ImageLoader* loader_;
    PictureView* view_;
    QLabel* legend_;
};

// The picture of the scene, with what each layer drew or why not ("Layer 3 \"theme\": music is
// heard, not drawn"). `picture` gives the loaded picture of an image slot, or null.
struct ScenePicture {
    QImage image;
    QStringList notDrawn;
    int drawn = 0;
};
ScenePicture drawScene(const Project& p, const std::vector<ScenePiece>& pieces,
                       const std::function<const QImage*(int imageSlot, QString& why)>& picture);

} // namespace mirelle
