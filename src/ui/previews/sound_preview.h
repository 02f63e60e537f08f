#pragma once
// The music and sound-effect editors' preview: Play and Stop of the file at the path, at the
// default volume. Where this machine has no audio output, the buttons say so.

#include "model/project_model.h"
#include "preview_frame.h"

class QLabel;
class QPushButton;

namespace mirelle {

class SoundPlayer;

class SoundPreview : public PreviewFrame {
    Q_OBJECT
public:
    // word is "Music" or "SFX", as in the window's other names.
    SoundPreview(EditorWindow& window, const QString& word, const SoundRec& sound);

private:
    void play();
    void showSettings();

    const Project& project_;
    const SoundRec& sound_;
    SoundPlayer* player_;
    QPushButton* play_;
    QPushButton* stop_;
    QLabel* status_;
    QLabel* settings_;
};

} // namespace mirelle
