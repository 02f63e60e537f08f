#include "instance_channel.h"

#include "channel_module.h"
#include "module_loader.h"

namespace mirelle {

InstanceChannel::InstanceChannel(QString name, QObject* parent)
    : QObject(parent)
    , name_(std::move(name)) {}

InstanceChannel::~InstanceChannel() = default;

// Without its module, or without a channel of the user's own, the editor still works: each
// start opens its own window.
ChannelBackend* InstanceChannel::backend() const {
    if (!backend_ && !name_.isEmpty()) {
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
