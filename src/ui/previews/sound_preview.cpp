/*
 * Plays one stored sound from its file and keeps the buttons and the status line in step with the
 * player and the disk. The callback given to followEdits rewrites the settings line and re-aims
 * the watch when the path resolves elsewhere. A disk event goes to diskChanged, which checks it
 * against the remembered path and stamp before it drops what the player holds. Playing resolves
 * the path afresh, so it does not rely on the watch being up to date.
 */
#include "sound_preview.h"

#include "fileio/located_file.h"
#include "platform/preview_devices.h"
#include "platform/sound_player.h"
#include "platform/text_conversion.h"
#include "ui/kit/editor_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace mirelle {

namespace {

// Both the playback level and the settings text go through this clamp, so they agree: a stored 300
// counts as 255 and a negative value as 0.
int volumeOf(const SoundRec& s) {
    return std::clamp<int>(s.DefaultVolume, 0, 255);
}

} // namespace

SoundPreview::SoundPreview(EditorWindow& window, const QString& word, const SoundRec& sound)
    : PreviewFrame(window, "fra" + word + "Preview")
    , project_(window.project())
    , sound_(sound)
    , player_(previewDevices().newSoundPlayer(this))
    , play_(new QPushButton("Play", this))
    , stop_(new QPushButton("Stop", this))
    , status_(new QLabel(this))
    , settings_(new QLabel(this))
    , disk_(new FileWatch(this)) {
    play_->setObjectName("cmd" + word + "PreviewPlay");
    stop_->setObjectName("cmd" + word + "PreviewStop");
    status_->setObjectName("lbl" + word + "Preview");
    settings_->setObjectName("lbl" + word + "PreviewSettings");
    const int width = fontMetrics().horizontalAdvance(QString(40, QLatin1Char('x')));
    for (QLabel* l : {status_, settings_}) {
        l->setWordWrap(true);
        l->setFixedWidth(width);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addWidget(stop_);
    buttons->addStretch();
    content()->addLayout(buttons);
    content()->addWidget(status_);
    content()->addWidget(settings_);
    content()->addStretch();
    stop_->setEnabled(false);

    const QString unavailable = player_->unavailableReason();
    if (!unavailable.isEmpty()) {
        // Nothing can be heard here: the buttons say so instead of doing nothing.
        play_->setText("Play (" + unavailable.toLower() + ")");
        play_->setEnabled(false);
        status_->setText(unavailable + ": the file cannot be played here.");
    }
    connect(play_, &QPushButton::clicked, this, &SoundPreview::play);
    connect(stop_, &QPushButton::clicked, player_, &SoundPlayer::stop);
    connect(player_, &SoundPlayer::stopped, this, [this] {
        stop_->setEnabled(false);
        status_->setText("Stopped.");
    });
    connect(player_, &SoundPlayer::failed, this, [this](const QString& reason) {
        stop_->setEnabled(false);
        status_->setText("The file cannot be played: " + reason);
    });
    connect(disk_, &FileWatch::changed, this, &SoundPreview::diskChanged);
    // An edit of the volume or pan leaves the path alone, so the watch and its stamp are renewed
    // only when the resolved file differs.
    followEdits([this] {
        showSettings();
        if (const QString file = locate(); file != file_)
            follow(file);
    });
}

// problem is written only when no file is found, so callers pass an empty string and test it
// afterwards. The looked-for path is returned even then, which gives follow() a place to watch; it
// may be empty.
QString SoundPreview::locate(QString* problem) const {
    const LocatedFile file = locateStoredFile(sound_.Path, project_.AppSettings.RootFolder);
    if (file.found())
        return QString::fromStdString(file.resolved.file.string());
    const QString lookedFor = QString::fromStdString(file.lookedFor.string());
    if (problem) {
        *problem = toDisplay(file.problem);
        if (!lookedFor.isEmpty())
            *problem += "\n" + lookedFor;
    }
    return lookedFor;
}

// file_ and stamp_ are the pair diskChanged() compares with, so they are set together here; an
// empty path has no stamp.
void SoundPreview::follow(const QString& file) {
    file_ = file;
    stamp_ = file.isEmpty() ? std::nullopt : stampOf(file);
    disk_->watch({file});
}

void SoundPreview::diskChanged() {
    QString problem;
    const QString file = locate(&problem);
    // The path alone would miss a file rewritten in place, so the stamp must match too before the
    // event is ignored.
    if (file == file_ && (file.isEmpty() || stampOf(file) == stamp_))
        return; // another file of its folder changed
    follow(file);
    // What the player read of the file is not what is there now.
    player_->release();
    stop_->setEnabled(false);
    // Set after release(), so that this text stands even if the stopped handler writes its own
    // during that call.
    status_->setText(problem.isEmpty() ? file + " changed on disk; Play plays it as it is now."
                                       : problem);
}

void SoundPreview::play() {
    QString problem;
    const QString path = locate(&problem);
    if (!problem.isEmpty()) {
        status_->setText(problem);
        return;
    }
    // Dividing by 255.0 keeps the fraction: a volume of 51 gives 0.2, where whole-number division
    // would give 0 for everything below 255.
    player_->play(path, volumeOf(sound_) / 255.0);
    stop_->setEnabled(true);
    status_->setText("Playing " + path);
}

void SoundPreview::showSettings() {
    const int volume = volumeOf(sound_);
    QString text = volume == 0 ? QStringLiteral("Volume 0: the file plays silently.")
                               : QStringLiteral("Plays at volume %1 of 255.").arg(volume);
    // Qt's audio output has a volume but no balance, so the pan is left to the engine.
    text += QStringLiteral(" The pan (%1) is not applied: the preview plays both sides alike.")
                .arg(sound_.DefaultPan);
    settings_->setText(text);
}

} // namespace mirelle
