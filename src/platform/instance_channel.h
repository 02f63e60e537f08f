#pragma once
// Hands a project file opened from the desktop (a double click in the file manager) to the
// editor that is already running for this user on the same display, so it is opened there,
// after that editor's own question about the project it holds, instead of in a second window.
// On POSIX systems the channel is a local socket named after the display in the user's runtime
// folder, which only the user can reach; on Windows a named pipe named after the user and the
// login session, which the channel module opens to the user alone. That module is loaded on
// the first question asked here.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace mirelle {

class ChannelBackend;

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // The channel of this user's editors on this display ($WAYLAND_DISPLAY, else $DISPLAY) in
    // $XDG_RUNTIME_DIR; empty (no handover: each start opens its own window) without a
    // runtime folder that is the user's own, 0700. On Windows, of this user's editors in
    // this login session.
    static QString defaultName();
    // On POSIX systems, the same from the runtime folder and the displays given; empty with
    // why in problem.
    static QString nameFor(const QString& runtimeFolder, const QString& waylandDisplay,
                           const QString& x11Display, QString* problem = nullptr);

    // A channel with an empty name never hands over nor listens.
    explicit InstanceChannel(QString name, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Asks a running editor to open the file; true when it took it. False when no editor
    // runs, it cannot take it now (a window of its own is waiting for an answer), or the
    // channel module is missing.
    bool handOver(const QString& path, int timeoutMs = 3000) const;

    // Starts answering other starts; false when another editor answers already or the
    // channel module is missing.
    bool listen();

    // Whether a file handed over can be taken now; the window sets it.
    void setAccepting(std::function<bool()> accepting) { accepting_ = std::move(accepting); }

signals:
    void fileRequested(const QString& path);

private:
    ChannelBackend* backend() const;

    QString name_;
    mutable std::unique_ptr<ChannelBackend> backend_;
    std::function<bool()> accepting_ = [] { return true; };
};

} // namespace mirelle
