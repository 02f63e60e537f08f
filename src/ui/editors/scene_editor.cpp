#include "scene_editor.h"

#include "model/scene_layers.h"
#include "platform/entry_list.h"
#include "platform/list_filter.h"
#include "platform/text_conversion.h"
#include "ui/kit/control_names.h"
#include "ui/kit/editor_frame.h"
#include "ui/previews/scene_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mirelle {

SceneEditor::SceneEditor(Project& p, Prompts& prompts, QWidget* parent)
    : EditorWindow(p, Category::Scenes, "frmScene", "Scene Data", parent)
    , scene_(p.Scenes.at(p.EditIndex))
    , layers_(scene_.Layers, SubListLimit, NewEntryPlace::BySlot) {
    auto* id = frame("frmSceneID", "Scene ID", 0, 0).idBox("txtSceneID", scene_.ID);

    auto& options = frame("frmSceneOptions", "Scene Options", 0, 1);
    auto* cursor =
        options.checkBox("chkSceneOptionsCursor", "Show mouse cursor", scene_.ShowCursor);
    auto* music = options.checkBox("chkSceneOptionsMusic", "Stop all music", scene_.StopMusic);

    auto& objects = frame("frmSceneLayerObjects", "Scene Layer Objects", 1, 0);
    categories_ = new NamedComboBox(&objects);
    categories_->setObjectName("cmbSceneLayerObjects");
    categories_->setAccessibleName("Object Category"); // the list below reads as the frame
    for (const LayerCategory& c : LayerCategories)
        categories_->addItem(QString::fromUtf8(c.caption.data(), c.caption.size()));
    categories_->setCurrentIndex(-1);
    categories_->setPlaceholderText("(choose a category)");
    categories_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    objects.place(categories_);
    objects_ = new QListWidget(&objects);
    objects_->setObjectName("lstSceneLayerObjects");
    objects_->setSelectionMode(QAbstractItemView::SingleSelection);
    objects_->setToolTip("Double-click an object, or press Enter, to add it as a layer");
    objects_->installEventFilter(this);
    keepCurrentSelected(objects_);
    auto* filter =
        new ListFilter(objects_, {"txtSceneLayerObjectsFilter", "lblSceneLayerObjectsFilterCount"},
                       objects.title(), &objects);
    filter->takeFindKey(this);
    objects.place(filter);
    objects.place(objects_);

    auto& layers = frame("frmSceneLayers", "Scene Layers", 1, 1);
    layerBox_ = layers.slotList(layers_,
                                {"lstSceneLayers", "cmdSceneLayerAdd", "cmdSceneLayerDelete",
                                 "cmdSceneLayerUp", "cmdSceneLayerDown"},
                                "No space left for Layers! (Max 100)", prompts);
    const QString addTip = "Add the chosen object as a layer (Insert)";
    layerBox_->addButton()->setToolTip(addTip);
    layerBox_->addButton()->setAccessibleDescription(addTip);
    layerBox_->setNewEntry([this] { return addLayer(); });
    // The category of the selected layer, under the list with a caption of its own.
    auto* typeRow = new QWidget(&layers);
    auto* typeLayout = new QHBoxLayout(typeRow);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    layerType_ = new QLabel(typeRow);
    layerType_->setObjectName("lblSceneLayerType");
    auto* typeCaption = new QLabel("Type:", typeRow);
    typeCaption->setBuddy(layerType_);
    typeLayout->addWidget(typeCaption);
    typeLayout->addWidget(layerType_, 1);
    layers.place(typeRow);
    // Where a layer's fields are seen: its entry, and the type of the one selected.
    showsField(layerBox_->list(), &scene_.Layers);
    showsField(layerType_, &scene_.Layers[0].ObjectType);

    connect(categories_, &QComboBox::activated, this, &SceneEditor::chooseCategory);
    // "+" stays enabled once an object has been chosen, until the layers are emptied; a click
    // on the object already selected chooses it again.
    const auto objectChosen = [this] {
        if (!objects_->selectedItems().isEmpty())
            layerBox_->addButton()->setEnabled(true);
    };
    connect(objects_, &QListWidget::itemSelectionChanged, this, objectChosen);
    connect(objects_, &QListWidget::itemClicked, this, objectChosen);
    connect(objects_, &QListWidget::itemDoubleClicked, layerBox_, &SlotListBox::add);
    connect(layerBox_, &SlotListBox::entrySelected, this, &SceneEditor::showLayerType);

    addLoader(layerBox_, [this] {
        // Every layer in use is listed: they are what is saved and drawn.
        layers_.load([](const LayerRec& l) { return l.InUse; },
                     [](const LayerRec& l) { return l.ObjectID; });
        layerBox_->load();
    });
    load({id, layerBox_, cursor, music});

    new ScenePreview(*this, scene_);
}

void SceneEditor::chooseCategory(int index) {
    // Refilled at every choice, the same category too: the list shows the objects as they are.
    objects_->clear();
    objectIDs_.clear();
    listedCategory_ = index;
    if (index < 0 || index >= static_cast<int>(LayerCategories.size()))
        return;
    const LayerCategory& c = LayerCategories[static_cast<std::size_t>(index)];
    objectIDs_ = candidateIDs(project(), c.category, c.filter);
    for (const std::string& objectID : objectIDs_)
        objects_->addItem(toDisplay(objectID));
    filterOf(objects_)->refilter();
}

std::optional<int> SceneEditor::addLayer() {
    // A layer always names a listed object with its category's type: with no object chosen
    // (another category was picked since), nothing is added and the focus goes to where the
    // choice is made.
    const QList<QListWidgetItem*> chosen = objects_->selectedItems();
    if (listedCategory_ < 0 || chosen.isEmpty()) {
        QWidget* choice = objects_->count() > 0 ? static_cast<QWidget*>(objects_) : categories_;
        choice->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    const std::string objectID = objectIDs_.at(static_cast<std::size_t>(objects_->row(chosen[0])));
    const Int16 type = static_cast<Int16>(listedCategory_ + 1);
    const auto added = layers_.add(objectID, [&](LayerRec& l) {
        l.InUse = true;
        l.ObjectType = type;
        l.ObjectID = objectID;
    });
    if (!added)
        return std::nullopt;
    return added->position;
}

void SceneEditor::showLayerType(int position) {
    // With no layer left the label names none, rather than the one deleted.
    const std::string_view name =
        position < 0 ? std::string_view() : layerTypeName(layers_.at(position).ObjectType);
    layerType_->setText(QString::fromUtf8(name.data(), name.size()));
}

void SceneEditor::closingStep() {
    scene_.LayerCount = static_cast<Int16>(layers_.size());
}

bool SceneEditor::eventFilter(QObject* watched, QEvent* event) {
    // Enter on an object adds it, as a double click does; the object with the focus frame
    // counts as chosen, as it would after a click.
    if (watched == objects_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && objects_->currentItem()) {
            objects_->currentItem()->setSelected(true);
            layerBox_->add();
            return true;
        }
    }
    return EditorWindow::eventFilter(watched, event);
}

} // namespace mirelle
