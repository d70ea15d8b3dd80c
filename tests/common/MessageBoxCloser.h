// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

// Closes every message box that comes up while it lives, as a user would
// with OK, and keeps their texts: a failed handler is reported in such a
// box, which would otherwise hold a test up.
class MessageBoxCloser : public QObject
{
public:
    MessageBoxCloser()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                if (whileShown)
                    whileShown(box->text());
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start();
    }

    QStringList texts;
    // Runs while each box still shows, before it is closed.
    std::function<void(const QString &)> whileShown;

private:
    QTimer m_timer;
};
