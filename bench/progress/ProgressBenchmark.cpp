// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one answer's save over a file of some thousands of answers,
// and of its two halves, reading and writing the text.
#include "StudyProgressFile.h"
#include "StudyProgressReader.h"
#include "StudyProgressWriter.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

TStudyAnswer Answer(int n)
{
    const QList<TStudyItem> items = StudyItemsOf(TStudyKind::Symbols);
    TStudyAnswer answer;
    answer.id = QUuid::createUuid();
    answer.when = QDateTime(QDate(2026, 9, 1), QTime(16, 0), Qt::UTC).addSecs(qint64(n) * 7);
    answer.item = items[n % items.size()];
    answer.right = n % 4 != 0;
    answer.given = answer.right ? QString() : QStringLiteral("Idaho");
    return answer;
}

TStudyProgress History(int answers)
{
    TStudyProgress progress;
    for (int n = 0; n < answers; ++n)
        progress.Add(Answer(n));
    return progress;
}

void Read(benchmark::State &state)
{
    const QByteArray text = TStudyProgressWriter::Write(History(int(state.range(0))));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(TStudyProgressReader::Read(text));
    state.counters["bytes"] = double(text.size());
}

void Write(benchmark::State &state)
{
    const TStudyProgress progress = History(int(state.range(0)));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(TStudyProgressWriter::Write(progress));
}

// Each round records one more answer: the file grows by one a round, a
// negligible part of its thousands.
void Record(benchmark::State &state)
{
    const int before = int(state.range(0));
    QTemporaryDir folder;
    QSaveFile seed(folder.filePath(QStringLiteral("progress.json")));
    seed.open(QIODevice::WriteOnly);
    seed.write(TStudyProgressWriter::Write(History(before)));
    seed.commit();
    TStudyProgressFile file(folder.path());
    if (file.Load(QDateTime(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC)))
        state.SkipWithError("the seed file does not load");
    int n = before;
    for ([[maybe_unused]] auto _ : state)
        if (file.Record(Answer(n++)))
            state.SkipWithError("an answer is not saved");
}

} // namespace

BENCHMARK(Read)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Write)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Record)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
