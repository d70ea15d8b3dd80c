// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Display.h"

#include <xcb/xcb.h>

#include <QDir>
#include <QFile>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

bool isWayland(const QString &platform)
{
    return platform.startsWith(QLatin1String("wayland"));
}

// As Qt's X11 plugin opens it, with the authorisation it would use.
bool xServerAnswers(const QString &name)
{
    const QByteArray display = name.toLocal8Bit();
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answers;
}

// Where a Wayland client finds the compositor: a socket handed over in
// WAYLAND_SOCKET, or the socket WAYLAND_DISPLAY names ("wayland-0" if
// unset), in XDG_RUNTIME_DIR unless the name is a path.
bool compositorAnswers(const QString &name, const QProcessEnvironment &environment)
{
    if (environment.contains(QStringLiteral("WAYLAND_SOCKET")))
        return true;
    QString path = name.isEmpty() ? QStringLiteral("wayland-0") : name;
    if (QDir::isRelativePath(path)) {
        const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
        if (runtime.isEmpty())
            return false;
        path = runtime + u'/' + path;
    }
    const QByteArray socketPath = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

} // namespace

QList<TDisplay> DisplaysToTry(const QProcessEnvironment &environment, const QString &platformOption,
                              const QString &displayOption)
{
    QStringList platforms;
    if (!platformOption.isEmpty())
        platforms = platformOption.split(u';', Qt::SkipEmptyParts);
    else if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM")).split(u';', Qt::SkipEmptyParts);
    else {
        if (environment.contains(QStringLiteral("WAYLAND_DISPLAY"))
            || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland"))
            platforms << QStringLiteral("wayland");
        platforms << QStringLiteral("xcb");
    }

    QList<TDisplay> displays;
    for (const QString &entry : std::as_const(platforms)) {
        // A plugin's own settings follow its name: "xcb:nograb".
        const QString platform = entry.section(u':', 0, 0);
        QString name;
        if (platform == QLatin1String("xcb"))
            name = displayOption.isEmpty() ? environment.value(QStringLiteral("DISPLAY")) : displayOption;
        else if (isWayland(platform))
            name = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
        displays << TDisplay{platform, name};
    }
    return displays;
}

bool DisplayAnswers(const TDisplay &display, const QProcessEnvironment &environment)
{
    if (display.platform == QLatin1String("xcb"))
        return !display.name.isEmpty() && xServerAnswers(display.name);
    if (isWayland(display.platform))
        return compositorAnswers(display.name, environment);
    return true;
}
