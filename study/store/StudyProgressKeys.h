// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1String>

// The names a progress file keeps its parts under, read and written alike:
// {"format": 1, "answers": [{"id", "time", "item", "right", "given"}, ...],
//  "items": {key: {"box", "due", "last", "right", "wrong"}, ...}}
namespace StudyProgressKeys {

// The format this program reads and writes; a file of a later one was
// written by a newer program and is left alone.
inline constexpr int Version = 1;

inline constexpr QLatin1String Format{"format"};
inline constexpr QLatin1String Answers{"answers"};
inline constexpr QLatin1String Items{"items"};

// An answer's members.
inline constexpr QLatin1String Id{"id"};
inline constexpr QLatin1String Time{"time"};
inline constexpr QLatin1String Item{"item"};
inline constexpr QLatin1String Right{"right"};
inline constexpr QLatin1String Given{"given"};

// An item's record, summed up for people who read the file; "box" holds
// its level (0 new to 5 mastered), as it did when levels were boxes.
inline constexpr QLatin1String Box{"box"};
inline constexpr QLatin1String Due{"due"};
inline constexpr QLatin1String Last{"last"};
inline constexpr QLatin1String RightCount{"right"};
inline constexpr QLatin1String WrongCount{"wrong"};

} // namespace StudyProgressKeys
