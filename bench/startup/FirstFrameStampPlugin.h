// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGenericPlugin>

// Loaded into any Qt program from outside, through
// QT_PLUGIN_PATH=<dir> QT_QPA_GENERIC_PLUGINS=firstframestamp, so that the
// benchmark times ours and the peer program identically without a hook in
// either.
class FirstFrameStampPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstFrameStampPlugin.json")

public:
    QObject *create(const QString &name, const QString &key) override;
};
