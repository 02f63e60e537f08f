#pragma once
// The frame of an editor's preview, beside the window's frames: what the edited object looks
// or sounds like, following every change of the window's controls. Its caption's check box
// hides it; the choice is remembered for the window. A preview only reads the project.

#include <QGroupBox>
#include <functional>

class QVBoxLayout;

namespace mirelle {

class EditorWindow;

class PreviewFrame : public QGroupBox {
    Q_OBJECT
public:
    PreviewFrame(EditorWindow& window, const QString& objectName);

    // Where the preview's widgets go, top to bottom.
    QVBoxLayout* content() const { return layout_; }

    // Runs `refresh` now and after every change that a control of the window reports
    // (the controls of the preview itself left out); call it once the controls are made.
    void followEdits(const std::function<void()>& refresh);

private:
    void showContent(bool shown);

    QWidget* body_;
    QVBoxLayout* layout_;
};

} // namespace mirelle
