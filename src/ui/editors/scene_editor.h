#pragma once
// The scene editor, frmScene: a scene's options and its layers, the objects drawn in it from
// the first layer to the last.

#include "model/prompts.h"
#include "model/slot_list.h"
#include "ui/kit/editor_window.h"

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;

namespace mirelle {

class SlotListBox;

class SceneEditor : public EditorWindow {
    Q_OBJECT
public:
    SceneEditor(Project& p, Prompts& prompts, QWidget* parent);

protected:
    void closingStep() override;

private:
    void chooseCategory(int index);
    std::optional<int> addLayer();
    void showLayerType(int position);
    bool eventFilter(QObject* watched, QEvent* event) override;

    SceneRec& scene_;
    SlotList<LayerRec> layers_;
    QComboBox* categories_ = nullptr;
    QListWidget* objects_ = nullptr;
    int listedCategory_ = -1;            // the category whose objects are listed
    std::vector<std::string> objectIDs_; // the listed IDs as stored
    SlotListBox* layerBox_ = nullptr;
    QLabel* layerType_ = nullptr;
};

} // namespace mirelle
