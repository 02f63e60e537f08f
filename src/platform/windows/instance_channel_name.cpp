#include "platform/instance_channel.h"

#include <QString>
#include <windows.h>

namespace mirelle {

// Pipe names are one namespace for the whole machine: the name holds the user, and the login
// session, in which the user's desktop is one of its own (a second login is another).
QString InstanceChannel::defaultName() {
    wchar_t user[257] = {}; // UNLEN + 1
    DWORD length = sizeof user / sizeof user[0];
    DWORD session = 0;
    if (!GetUserNameW(user, &length) || length < 2 ||
        !ProcessIdToSessionId(GetCurrentProcessId(), &session))
        return {}; // no handover: each start opens its own window
    const QString name = QString::fromWCharArray(user, static_cast<qsizetype>(length - 1));
    return QStringLiteral("org.mirelle.Mirelle.%1.%2")
        .arg(QString::fromLatin1(name.toUtf8().toPercentEncoding()))
        .arg(session);
}

} // namespace mirelle
