// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

using TObject = QObject;

// A handler bound to an object, or unassigned. A handler bound from a layout
// carries the published name it was found under, so it can be stored again.
class TNotifyEvent
{
public:
    using Code = std::function<void(TObject *Sender)>;

    TNotifyEvent() = default;
    TNotifyEvent(TObject *data, Code code, QString name = {})
        : m_data(data), m_code(std::move(code)), m_name(std::move(name))
    {}

    // A member function of a QObject subclass, e.g. TNotifyEvent(this, &TfMain::btnClick).
    template<class T>
    TNotifyEvent(T *object, void (T::*method)(TObject *), QString name = {})
        : TNotifyEvent(object, [object, method](TObject *sender) { (object->*method)(sender); }, std::move(name))
    {}

    explicit operator bool() const { return bool(m_code); }
    void operator()(TObject *Sender) const
    {
        if (m_code)
            m_code(Sender);
    }

    TObject *Data() const { return m_data; }
    const QString &Name() const { return m_name; }

private:
    QPointer<TObject> m_data;
    Code m_code;
    QString m_name;
};
