#include "instance_channel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace mirelle {

namespace {

// One line each way: the absolute path, UTF-8; the answer "taken" or "busy".
constexpr char Taken[] = "taken\n";
constexpr char Busy[] = "busy\n";
constexpr qint64 MaxRequest = 64 * 1024;

} // namespace

QString InstanceChannel::defaultName() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime).filePath(QStringLiteral("org.mirelle.Mirelle.socket"));
}

InstanceChannel::InstanceChannel(QString name, QObject* parent)
    : QObject(parent)
    , name_(std::move(name)) {}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::handOver(const QString& path, int timeoutMs) const {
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

bool InstanceChannel::listen() {
    // A socket that answers belongs to a running editor. One that does not was left by an
    // editor that crashed: take its place.
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (probe.waitForConnected(500))
        return false;
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_))
        return false;
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::onConnection);
    return true;
}

void InstanceChannel::onConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MaxRequest)
                    socket->abort();
                return;
            }
            const QString path = QString::fromUtf8(socket->readLine()).chopped(1);
            const bool take = !path.isEmpty() && accepting_();
            socket->write(take ? Taken : Busy);
            socket->flush();
            socket->disconnectFromServer();
            if (take)
                emit fileRequested(path);
        });
    }
}

} // namespace mirelle
