// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyProgress.h"
#include "StudyProgressFault.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// Where a learner's progress is kept: progress.json in a folder of its own.
// Loaded once; saved after every answer, whole and at once, so that a crash
// loses at most the answer being given. Before each save it takes a lock
// beside the file and merges what another copy of the program saved
// meanwhile, so two copies at once lose no answer; and when another copy
// has reset the progress meanwhile, this one begins again too, keeping only
// the answers it has not yet saved. Loading writes nothing: the folder and
// the file are made at the first answer.
//
// What goes wrong is told once, as a fault for the window to show: an
// unreadable file, or anything but a regular file in its place, is set
// aside under a name with the time in it and a new one begun; a newer
// program's file, or a folder that cannot be written, is left alone, and
// the answers of this session are kept in memory only. Nothing but a
// regular file is ever replaced, and a name set aside to is never taken
// (SafeFile).
class TStudyProgressFile
{
public:
    // The program's own data folder: $XDG_DATA_HOME (else ~/.local/share)
    // and the application's name.
    static QString DefaultFolder();

    explicit TStudyProgressFile(const QString &folder = DefaultFolder());

    QString Path() const;
    const TStudyProgress &Progress() const { return m_progress; }
    // False once a fault has stopped the saving: answers are then kept in
    // memory only.
    bool IsSaving() const { return m_saving; }

    // Reads the file, if there is one. now names a file set aside.
    [[nodiscard]] std::optional<TStudyProgressFault> Load(const QDateTime &now);
    // Begins again with no answers: the file, if there is one, is set aside
    // beside itself with the time in its name (named in `aside`), never
    // deleted; the next answer begins a new one. Nothing to set aside,
    // nothing is done on disk. A fault leaves file and progress as they were.
    [[nodiscard]] std::optional<TStudyProgressFault> Reset(const QDateTime &now, QString *aside = nullptr);
    // Adds the answer and saves, with any answers another copy has saved
    // meanwhile, which join Progress() too.
    [[nodiscard]] std::optional<TStudyProgressFault> Record(const TStudyAnswer &answer);

    // The progress in the file at `path`, read as it is, without the lock
    // or setting anything aside (for a report); says why it cannot, naming
    // the file.
    static std::optional<QString> Read(const QString &path, TStudyProgress &progress);

private:
    struct Reading;

    QString lockPath() const;
    // Reads a progress file: this copy's (Path()) or one set aside.
    static Reading read(const QString &path);
    std::optional<TStudyProgressFault> take(const Reading &reading, const QDateTime &now);
    std::optional<TStudyProgressFault> setAside(const QString &what, const QDateTime &now);
    bool resetSince(const Reading &reading) const;
    std::optional<TStudyProgressFault> save(const QDateTime &now);
    TStudyProgressFault stop(TStudyProgressFault::TKind kind, const QString &message);

    QString m_folder;
    TStudyProgress m_progress;
    // The answers recorded since the last save that reached the file.
    QList<TStudyAnswer> m_unsaved;
    // An answer the file held when this copy last read or wrote it: gone
    // from the file, it tells that the file has been begun again since.
    QUuid m_inFile;
    bool m_saving = true;
};
