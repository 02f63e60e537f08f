// mirelle-channel: the channel module, a local socket in the user's runtime folder, which only
// the user can reach.
#include "platform/channel_module.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <memory>

namespace mirelle {

namespace {

// One line each way: the absolute path, UTF-8; the answer "taken" or "busy".
constexpr char Taken[] = "taken\n";
constexpr char Busy[] = "busy\n";
constexpr qint64 MaxRequest = 64 * 1024;
// A start hands its file over in milliseconds. A connection that has said nothing by then is
// closed, and only a few are held at once, the oldest going first: connections left open can
// never use up the editor's file descriptors (Save would then fail).
constexpr int IdleMs = 2000;
constexpr std::size_t MaxConnections = 8;

class LocalSocketChannel final : public ChannelBackend {
public:
    explicit LocalSocketChannel(QString name)
        : name_(std::move(name)) {}

    bool handOver(const QString& path, int timeoutMs) override {
        QLocalSocket socket;
        socket.connectToServer(name_);
        if (!socket.waitForConnected(timeoutMs))
            return false;
        socket.write(path.toUtf8() + '\n');
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
        while (!socket.canReadLine())
            if (!socket.waitForReadyRead(timeoutMs))
                return false;
        return socket.readLine() == Taken;
    }

    bool listen(std::function<bool()> accepting,
                std::function<void(const QString&)> requested) override {
        // A socket that answers belongs to a running editor. One that does not was left by an
        // editor that crashed: take its place.
        QLocalSocket probe;
        probe.connectToServer(name_);
        if (probe.waitForConnected(500))
            return false;
        QLocalServer::removeServer(name_);
        auto server = std::make_unique<QLocalServer>();
        server->setSocketOptions(QLocalServer::UserAccessOption);
        server->setMaxPendingConnections(static_cast<int>(MaxConnections));
        if (!server->listen(name_))
            return false;
        server_ = std::move(server);
        accepting_ = std::move(accepting);
        requested_ = std::move(requested);
        QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                         [this] { onConnection(); });
        return true;
    }

private:
    void onConnection() {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            std::erase_if(open_, [](const QPointer<QLocalSocket>& s) { return s.isNull(); });
            while (open_.size() >= MaxConnections) {
                close(open_.front());
                open_.pop_front();
            }
            open_.emplace_back(socket);
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(IdleMs, socket, [socket] { close(socket); });
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > MaxRequest)
                        close(socket);
                    return;
                }
                const QString path = QString::fromUtf8(socket->readLine()).chopped(1);
                const bool take = !path.isEmpty() && accepting_();
                socket->write(take ? Taken : Busy);
                socket->flush();
                socket->disconnectFromServer();
                if (take)
                    requested_(path);
            });
        }
    }

    static void close(QLocalSocket* socket) {
        if (!socket)
            return;
        socket->abort();
        socket->deleteLater();
    }

    QString name_;
    std::unique_ptr<QLocalServer> server_; // its connections go with it
    std::deque<QPointer<QLocalSocket>> open_;
    std::function<bool()> accepting_;
    std::function<void(const QString&)> requested_;
};

} // namespace

} // namespace mirelle

extern "C" Q_DECL_EXPORT mirelle::ChannelBackend* mirelle_new_channel_backend(const QString& name) {
    return new mirelle::LocalSocketChannel(name);
}
