// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"
#include "StudyRecord.h"

#include <array>

// The colour of each level a state shows on the map of progress, by level:
// a pale grey for new, then steps along the viridis ramp from its yellow
// (just started) to its teal (mastered), darker as a state is better known.
// The ramp keeps the steps apart for the two common kinds of red-green
// colour blindness, and it stops at teal, short of viridis's dark blues, so
// that black labels read on every step with the contrast text needs
// (4.5:1) and the map's dark blue lines stand out from every one (3:1).
// tst_studylevelcolors measures both.
inline constexpr std::array<TColor, TStudyRecord::TopLevel + 1> StudyLevelColors{
    RGB(0xF2, 0xF2, 0xF2), // new
    RGB(0xFD, 0xE7, 0x25), // just started
    RGB(0x65, 0xCA, 0x5D), // learning
    RGB(0x30, 0xB1, 0x7D), // known
    RGB(0x20, 0x9A, 0x8A), // known well
    RGB(0x26, 0x81, 0x8E), // mastered
};

// The labels on the map of progress are written in it, over every step.
inline constexpr TColor StudyLevelLabelColor = clBlack;

// The chart of the last days stacks each day's right answers in blue under
// its wrong ones in vermilion: a pair apart for every kind of colour
// vision, each with 3:1 against the window for a graphic to be seen.
inline constexpr TColor StudyRightColor = RGB(0x00, 0x72, 0xB2);
inline constexpr TColor StudyWrongColor = RGB(0xD5, 0x5E, 0x00);
