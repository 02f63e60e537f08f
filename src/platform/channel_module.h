#pragma once
// The boundary between the editor and its channel module, which holds the local socket that a
// second start hands its file through (Qt Network and the libraries it brings). The editor
// loads it once its window is up, or when a start has a file to hand over. As with the sound
// module, only plain C++ crosses the boundary.

#include <QString>
#include <functional>

namespace mirelle {

class ChannelBackend {
public:
    virtual ~ChannelBackend() = default;
    // See InstanceChannel: the same questions, asked of the socket.
    virtual bool handOver(const QString& path, int timeoutMs) = 0;
    virtual bool listen(std::function<bool()> accepting,
                        std::function<void(const QString& path)> requested) = 0;
};

inline constexpr char NewChannelBackendSymbol[] = "mirelle_new_channel_backend";
using NewChannelBackend = ChannelBackend* (*)(const QString& name);

} // namespace mirelle
