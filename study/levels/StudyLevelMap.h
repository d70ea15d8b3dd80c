// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyLevels.h"

#include <QImage>

// The map of progress as a picture, the size of the map: every state filled
// with the colour of its level (StudyLevelColors) and labelled in black, on
// white, with the map's lines. The labels are text: it needs a
// QGuiApplication.
QImage StudyLevelMap(const TStudyLevels &levels);
