#pragma once
// Doubles of the previews' sound player and clock: nothing is heard and time moves only when
// a test ticks it. Every UI test program uses them (ui_test_main.cpp); a test that looks at
// them puts its own in place for its duration.

#include "platform/preview_clock.h"
#include "platform/preview_devices.h"
#include "platform/sound_player.h"

#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

namespace mirelle::test {

class FakeSoundPlayer : public SoundPlayer {
public:
    FakeSoundPlayer(QObject* parent, QString unavailable)
        : SoundPlayer(parent)
        , unavailable_(std::move(unavailable)) {}

    QString unavailableReason() override { return unavailable_; }
    void start(const QString& file, double volume) override {
        played.emplace_back(file, volume);
        playing_ = true;
    }
    void stop() override {
        const bool was = std::exchange(playing_, false);
        ++stops;
        if (was)
            emit stopped();
    }
    void release() override {
        stop();
        ++releases;
    }
    bool playing() const override { return playing_; }

    // The sound played through, or the file turned out unplayable.
    void finish() {
        playing_ = false;
        emit stopped();
    }
    void fail(const QString& reason) {
        playing_ = false;
        emit failed(reason);
    }

    std::vector<std::pair<QString, double>> played;
    int stops = 0;
    int releases = 0;

private:
    QString unavailable_;
    bool playing_ = false;
};

class FakeClock : public PreviewClock {
public:
    using PreviewClock::PreviewClock;
    void start(int ms) override {
        interval = ms;
        running_ = true;
    }
    void stop() override { running_ = false; }
    bool running() const override { return running_; }
    // Ticks n times, as long as the clock runs.
    void tick(int n = 1) {
        for (int i = 0; i < n && running_; ++i)
            emit ticked();
    }

    int interval = 0;

private:
    bool running_ = false;
};

// Puts doubles in place for as long as it lives; the last player and clock made are kept.
class PreviewDoubles {
public:
    explicit PreviewDoubles(QString unavailable = {})
        : previous_(usePreviewDevices({[this, unavailable](QObject* parent) -> SoundPlayer* {
                                           player_ = new FakeSoundPlayer(parent, unavailable);
                                           return player_;
                                       },
                                       [this](QObject* parent) -> PreviewClock* {
                                           clock_ = new FakeClock(parent);
                                           return clock_;
                                       }})) {}
    ~PreviewDoubles() { usePreviewDevices(std::move(previous_)); }
    PreviewDoubles(const PreviewDoubles&) = delete;
    PreviewDoubles& operator=(const PreviewDoubles&) = delete;

    FakeSoundPlayer* player() const { return player_; }
    FakeClock* clock() const { return clock_; }

private:
    PreviewDevices previous_;
    QPointer<FakeSoundPlayer> player_;
    QPointer<FakeClock> clock_;
};

} // namespace mirelle::test
