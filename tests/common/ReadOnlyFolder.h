// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <sched.h>
#include <sys/mount.h>

// A folder no one can write, root too: bound read-only over itself in a
// mount namespace of the test's thread, so that no other process sees it,
// and unbound again at the end. Binding needs CAP_SYS_ADMIN; where it
// fails, Error() says why, for the test to be skipped (without root, a
// folder's permissions serve).
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        const char *path = m_folder.constData();
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount(path, path, nullptr, MS_BIND, nullptr) != 0)
            m_error = QStringLiteral("no mount of the test's own: ") + qt_error_string(errno);
        else if (::mount(nullptr, path, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            m_error = QStringLiteral("cannot bind read-only: ") + qt_error_string(errno);
    }
    ~ReadOnlyFolder()
    {
        if (m_error.isEmpty() || m_error.startsWith(u"cannot bind"))
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    QString Error() const { return m_error; }

private:
    QByteArray m_folder;
    QString m_error;
};
