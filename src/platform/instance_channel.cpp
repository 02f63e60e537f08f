/*
 * Passes both directions of the channel, handing a path over and listening for one, to a backend
 * created from a loaded module on first use. Without a backend both calls return false.
 */
#include "instance_channel.h"

#include "channel_module.h"
#include "module_loader.h"

#include <QDir>
#include <QStandardPaths>

namespace mirelle {

QString InstanceChannel::defaultName() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime).filePath(QStringLiteral("org.mirelle.Mirelle.socket"));
}

InstanceChannel::InstanceChannel(QString name, QObject* parent)
    : QObject(parent)
    , name_(std::move(name)) {}

InstanceChannel::~InstanceChannel() = default;

// Without its module the editor still works: each start opens its own window.
ChannelBackend* InstanceChannel::backend() const {
    // A failed load leaves backend_ null, so the next call tries again; a success is kept for the
    // channel's life.
    if (!backend_) {
        QString error;
        if (const auto create = reinterpret_cast<NewChannelBackend>(
                moduleSymbol("mirelle-channel", NewChannelBackendSymbol, error)))
            backend_.reset(create(name_));
    }
    return backend_.get();
}

bool InstanceChannel::handOver(const QString& path, int timeoutMs) const {
    ChannelBackend* b = backend();
    return b && b->handOver(path, timeoutMs);
}

bool InstanceChannel::listen() {
    ChannelBackend* b = backend();
    // accepting_ is read at each question, so setAccepting() also works after listen().
    return b && b->listen([this] { return accepting_(); },
                          [this](const QString& path) { emit fileRequested(path); });
}

} // namespace mirelle
