// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one answer's save over a history of thousands of answers, in
// the progress database and in the progress file of earlier versions (and
// the file's two halves, reading and writing the text); of reading the
// database at the learning window's start; and of working every item's
// schedule out anew from its answers, as a change of retention does.
#include "StudyDatabase.h"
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

QDateTime SeedTime()
{
    return QDateTime(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC);
}

// A database of `answers`, made as an older progress file of them is taken in.
bool Seed(const QString &folder, int answers)
{
    QSaveFile seed(folder + QStringLiteral("/progress.json"));
    seed.open(QIODevice::WriteOnly);
    seed.write(TStudyProgressWriter::Write(History(answers)));
    seed.commit();
    TStudyDatabase store(folder);
    return !store.Load(SeedTime()) && store.Progress().Answers().size() == answers;
}

// One answer stored, as Record above; its commit is synced to the disk too.
void Store(benchmark::State &state)
{
    const int before = int(state.range(0));
    QTemporaryDir folder;
    if (!Seed(folder.path(), before))
        state.SkipWithError("the seed does not load");
    TStudyDatabase store(folder.path());
    if (store.Load(SeedTime()))
        state.SkipWithError("the database does not load");
    int n = before;
    for ([[maybe_unused]] auto _ : state)
        if (store.Record(Answer(n++)))
            state.SkipWithError("an answer is not stored");
}

// What the learning window's start reads: the answers that count, each
// item's record worked out from them.
void Open(benchmark::State &state)
{
    QTemporaryDir folder;
    if (state.range(0) && !Seed(folder.path(), int(state.range(0))))
        state.SkipWithError("the seed does not load");
    for ([[maybe_unused]] auto _ : state) {
        TStudyDatabase store(folder.path());
        if (store.Load(SeedTime()))
            state.SkipWithError("the database does not load");
        benchmark::DoNotOptimize(store.Progress().Records().size());
    }
}

} // namespace

// The memory model over every answer, in time order, each item from new.
void Replay(benchmark::State &state)
{
    TStudyProgress progress = History(int(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        progress.SetScheduler(TStudyScheduler());
        benchmark::DoNotOptimize(progress.Records().size());
    }
}

BENCHMARK(Read)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Write)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Record)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(Store)->Arg(100)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Open)->Arg(0)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Replay)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
