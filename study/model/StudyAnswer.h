// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyItem.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

// One answer a learner gave: the progress file keeps every one, and a
// state's record is what its answers add up to. The id tells two
// instances' answers apart when both write to one file.
struct TStudyAnswer
{
    QUuid id;
    QDateTime when; // UTC
    TStudyItem item;
    bool right = false;
    // What was given, as the question offered it: a state's key for a
    // state ("Idaho"), else the text chosen or typed ("Boise"). Empty when
    // the learner gave up.
    QString given;
};
