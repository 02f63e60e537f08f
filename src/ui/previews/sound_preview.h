#pragma once
// The music and sound-effect editors' preview: Play and Stop of the file at the path, at the
// default volume. Where this machine has no audio output, the buttons say so. The file is
// followed on disk: changed, replaced or removed, the player lets go of what it read of it and
// the status line tells what the path names now.

#include "model/project_model.h"
#include "platform/file_watch.h"
#include "preview_frame.h"

#include <optional>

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
    // The file the path names now (or where it was looked for), and why it names none.
    QString locate(QString* problem = nullptr) const;
    void follow(const QString& file);
    void diskChanged();

    const Project& project_;
    const SoundRec& sound_;
    SoundPlayer* player_;
    QPushButton* play_;
    QPushButton* stop_;
    QLabel* status_;
    QLabel* settings_;
    FileWatch* disk_;
    QString file_; // the file followed
    std::optional<FileStamp> stamp_;
};

} // namespace mirelle
