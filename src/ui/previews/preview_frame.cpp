#include "preview_frame.h"

#include "platform/preview_settings.h"
#include "ui/kit/editor_window.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mirelle {

PreviewFrame::PreviewFrame(EditorWindow& window, const QString& objectName)
    : QGroupBox("Preview", &window)
    , body_(new QWidget(this))
    , layout_(new QVBoxLayout(body_)) {
    setObjectName(objectName);
    setCheckable(true);
    setToolTip("Clear to hide the preview; the choice is kept for this kind of window");
    layout_->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(body_);
    window.placeBeside(this);

    const QString windowName = window.objectName();
    setChecked(previewShown(windowName));
    showContent(isChecked());
    connect(this, &QGroupBox::toggled, this, [this, windowName](bool shown) {
        setPreviewShown(windowName, shown);
        showContent(shown);
    });
}

void PreviewFrame::showContent(bool shown) {
    body_->setVisible(shown);
    // A checkable frame disables what it holds when cleared; hidden is enough.
    body_->setEnabled(true);
    // The window's least size was laid out with or without the preview: it is laid out again,
    // and the window grows to show the preview or gives back the room it took.
    QWidget* w = window();
    if (!w->isVisible())
        return;
    w->layout()->activate();
    const QSize least = w->sizeHint();
    w->setMinimumSize(least);
    w->resize(shown ? w->size().expandedTo(least) : least);
}

void PreviewFrame::followEdits(const std::function<void()>& refresh) {
    QWidget* window = this->window();
    const auto outside = [this](QWidget* w) { return !isAncestorOf(w); };
    // The line of an editable drop-down is where its rule stores what it shows, so that is
    // what is followed: the drop-down itself reports a change before its rule has run.
    for (auto* box : window->findChildren<QLineEdit*>())
        if (outside(box))
            connect(box, &QLineEdit::textChanged, this, refresh);
    for (auto* box : window->findChildren<QComboBox*>())
        if (outside(box) && !box->isEditable())
            connect(box, &QComboBox::currentIndexChanged, this, refresh);
    // Check boxes and options store when clicked, after they have toggled; a program's change
    // only toggles them.
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (!outside(button) ||
            !(qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)))
            continue;
        connect(button, &QAbstractButton::toggled, this, refresh);
        connect(button, &QAbstractButton::clicked, this, refresh);
    }
    for (auto* box : window->findChildren<QPlainTextEdit*>())
        if (outside(box))
            connect(box, &QPlainTextEdit::textChanged, this, refresh);
    // The lists over slots change the record before their entries.
    for (auto* list : window->findChildren<QListWidget*>()) {
        if (!outside(list))
            continue;
        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, refresh);
        connect(model, &QAbstractItemModel::rowsRemoved, this, refresh);
        connect(model, &QAbstractItemModel::dataChanged, this, refresh);
        connect(list, &QListWidget::currentRowChanged, this, refresh);
    }
    refresh();
}

} // namespace mirelle
