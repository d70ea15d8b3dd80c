// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LearnOptions.h"

#include "CommandLine.h"
#include "StudyRound.h"

#include <QCoreApplication>

namespace {

constexpr QLatin1String Learn{"learn"};
constexpr QLatin1String Questions{"questions"};
constexpr QLatin1String Mixed{"mixed"};
constexpr QLatin1String Progress{"progress"};
constexpr QLatin1String Report{"progress-report"};
constexpr QLatin1String Reset{"reset-progress"};

QStringList KindNames()
{
    QStringList names;
#define PELMORA_LEARN_KIND_NAME(kind, name) names << QStringLiteral(name);
    PELMORA_STUDY_KINDS(PELMORA_LEARN_KIND_NAME)
#undef PELMORA_LEARN_KIND_NAME
    return names << Mixed << Progress;
}

} // namespace

QList<QCommandLineOption> TLearnOptions::Options()
{
    return {
        {Learn,
         QStringLiteral("Opens the learning window; with a KIND starts a round of that kind, or shows the "
                        "progress: %1.")
             .arg(KindNames().join(QStringLiteral(", "))),
         QStringLiteral("KIND")},
        {Questions,
         QStringLiteral("Questions in a round, from 1 to %1 (default %2).")
             .arg(TStudyRound::MaxItems)
             .arg(DefaultQuestions),
         QStringLiteral("N")},
        {Report, QStringLiteral("Writes the learner's progress to FILE, a .csv or .html file, and ends."),
         QStringLiteral("FILE")},
        {Reset, QStringLiteral("Sets the learner's answers aside, kept, to start again, and ends.")},
    };
}

QList<TCommandLine::TOptionalValue> TLearnOptions::OptionalValues()
{
    return {{Learn, KindNames()}};
}

std::variant<TLearnOptions, QString> TLearnOptions::Read(const TCommandLine &commandLine)
{
    TLearnOptions options;
    options.open = commandLine.IsSet(Learn);
    options.report = commandLine.Value(Report);
    options.reset = commandLine.IsSet(Reset);
    if (commandLine.IsSet(Report) && options.report.isEmpty())
        return QStringLiteral("--progress-report takes the name of a .csv or .html file.");
    if (int(options.open) + int(!options.report.isEmpty()) + int(options.reset) > 1)
        return QStringLiteral("--learn, --progress-report and --reset-progress go one at a time.");
    if (commandLine.IsSet(Questions)) {
        bool number = false;
        const QString text = commandLine.Value(Questions);
        options.questions = text.toInt(&number);
        if (!number || options.questions < 1 || options.questions > TStudyRound::MaxItems)
            return QStringLiteral("--questions takes a number from 1 to %1, not '%2'.")
                .arg(TStudyRound::MaxItems)
                .arg(text);
        if (!options.open)
            return QStringLiteral("--questions goes with --learn.");
    }
    // The command line has taken no other value than KindNames().
    const QString kind = commandLine.Value(Learn);
    if (!options.open || kind.isEmpty())
        return options;
    options.progress = kind == Progress;
    options.start = !options.progress;
    if (kind != Mixed && !options.progress)
        options.kind = StudyKindFromName(kind);
    return options;
}

TCommandLine TLearnOptions::CommandLine()
{
    return TCommandLine(QStringLiteral("Learn the fifty US states on a clickable map."), Options(), OptionalValues());
}

std::variant<TLearnOptions, TCommandLine::TEnd> TLearnOptions::Parse(TCommandLine &commandLine,
                                                                     const QStringList &arguments)
{
    if (std::optional<TCommandLine::TEnd> end = commandLine.Parse(arguments))
        return *std::move(end);
    std::variant<TLearnOptions, QString> read = Read(commandLine);
    if (const QString *wrong = std::get_if<QString>(&read))
        return TCommandLine::TEnd{2, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), *wrong)};
    return std::get<TLearnOptions>(std::move(read));
}
