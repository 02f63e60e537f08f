#pragma once
// The main window's status bar: what the last project command did ("Saved Quest.dvb",
// "Generated 11 files in data/"), with the time it was done, so that work that ends without a
// window (a Save, a Generate Data) still leaves word of itself. A failure or a command that did
// nothing says so there too, beside its message box.

#include "model/project_model.h"

#include <QObject>
#include <QString>
#include <QTime>
#include <functional>
#include <utility>

class QStatusBar;

namespace mirelle {

struct GenerateOutcome;
struct WindowUpdate;

class StatusReport : public QObject {
    Q_OBJECT
public:
    // The time of day stamped on each report; the wall clock unless a run needs a fixed one.
    using Clock = std::function<QTime()>;

    StatusReport(const Project& project, QStatusBar* bar);

    // Pictures of the window made twice must come out the same (the manual's screenshots).
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // After New, Open, Save and Save As (and a save asked for before leaving a project).
    void reportUpdate(const WindowUpdate& update);
    // After Generate Data and Generate Data As.
    void reportGenerate(const GenerateOutcome& outcome);

    // The line shown, without the time.
    const QString& lastReport() const { return last_; }

private:
    void report(const QString& text);

    const Project& project_;
    QStatusBar* bar_;
    QString last_;
    Clock clock_ = &QTime::currentTime;
};

} // namespace mirelle
