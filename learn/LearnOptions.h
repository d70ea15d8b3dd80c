// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CommandLine.h"
#include "StudyItem.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the command line asks of the learning window: pelmora --learn opens
// it, --learn=KIND or --learn KIND starts a round of that kind at once
// (find, name, capitals, symbols, compare or mixed; progress opens the
// learner's progress instead), and --questions N sets a round's
// length, from 1 to TStudyRound::MaxItems. --progress-report FILE writes
// the learner's progress for a teacher, and --reset-progress sets it aside:
// neither opens a window.
struct TLearnOptions
{
    static constexpr int DefaultQuestions = 10;

    bool open = false;
    bool start = false;
    std::optional<TStudyKind> kind; // none: mixed
    bool progress = false;          // the progress page, not a round
    int questions = DefaultQuestions;
    QString report; // the file --progress-report names
    bool reset = false;

    // The options' rows for the command line, and the one of them whose value may be left out, with the values it
    // takes.
    static QList<QCommandLineOption> Options();
    static QList<TCommandLine::TOptionalValue> OptionalValues();
    // The program's command line: every program has -h/--help and
    // -v/--version, and takes Qt's own options (TCommandLine).
    static TCommandLine CommandLine();
    // Reads the program's arguments, its name first: what was asked, or how
    // the program ends (its help or version, or one line on what is wrong).
    static std::variant<TLearnOptions, TCommandLine::TEnd> Parse(TCommandLine &commandLine,
                                                                 const QStringList &arguments);

    // Whether what was asked is the learning program's: its window, the
    // report or the reset, and not the main window.
    bool Learning() const { return open || reset || !report.isEmpty(); }

private:
    // What the parsed command line asks, or one line saying what is wrong with it.
    static std::variant<TLearnOptions, QString> Read(const TCommandLine &commandLine);
};
