// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The learning window between two questions, as a learner waits for it: an
// answer until its result is on the screen (the progress file's save
// included), Next until the next question is, and the two together. Each
// measure ends when the window has painted the change and flushed it.
#include "Application.h"
#include "PelmoraLearn.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Counts a widget's paints, so that a measure can wait for the one its
// change asked for.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A learning window on a progress folder of its own, in rounds of one kind,
// every answer right. Each round has a new window and folder, so that the
// file stays as short as in a learner's first rounds.
class Player
{
public:
    explicit Player(TStudyKind kind) : m_kind(kind) { newRound(); }

    // Answers the question asked, and handles events until the result shows.
    void Answer()
    {
        const int before = m_result->paints;
        const TStudyQuestion &q = m_window->Round()->Current();
        if (q.typed) {
            m_window->edtAnswer->SetText(q.answer);
            m_window->btnAnswerClick(m_window->btnAnswer);
        } else if (q.choices.isEmpty()) {
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a question answered on the map names its state
            m_window->StateClick(*q.answerState);
        } else {
            TBitBtn *const choices[] = {m_window->btnChoice1, m_window->btnChoice2, m_window->btnChoice3,
                                        m_window->btnChoice4};
            m_window->btnChoiceClick(choices[q.rightChoice]);
        }
        untilPainted(*m_result, before);
    }

    // Presses Next, and handles events until the next question shows.
    void Next()
    {
        const int before = m_question->paints;
        m_window->btnNextClick(m_window->btnNext);
        untilPainted(*m_question, before);
    }

    // Whether the question shown has another after it to go on to.
    bool HasNext() const { return m_window->Round()->Results().size() < m_window->Round()->Total() - 1; }
    void NewRound() { newRound(); }

private:
    // Counted from before the change: a control may paint at once.
    static void untilPainted(const PaintCount &count, int before)
    {
        while (count.paints == before)
            QCoreApplication::processEvents();
    }

    void newRound()
    {
        m_window.reset();
        m_data = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
        m_window = std::make_unique<TfLearn>();
        m_window->Seed = [] { return 7u; };
        m_result = new PaintCount(m_window->lblResult);
        m_question = new PaintCount(m_window->lblQuestion);
        m_window->show();
        QCoreApplication::processEvents();
        const int before = m_question->paints;
        m_window->StartRound(m_kind, TStudyRound::MaxItems);
        untilPainted(*m_question, before);
    }

    TStudyKind m_kind;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<TfLearn> m_window;
    PaintCount *m_result = nullptr;
    PaintCount *m_question = nullptr;
};

// What each iteration times: the answer, Next, or both.
enum class Timed { Answer, Next, Both };

void benchTurn(benchmark::State &state, TStudyKind kind, Timed timed)
{
    Player player(kind);
    // A step not timed runs with the clock stopped.
    const auto run = [&state](bool timedStep, auto step) {
        if (!timedStep)
            state.PauseTiming();
        step();
        if (!timedStep)
            state.ResumeTiming();
    };
    for ([[maybe_unused]] auto _ : state) {
        run(timed != Timed::Next, [&] { player.Answer(); });
        run(timed != Timed::Answer, [&] { player.Next(); });
        if (!player.HasNext())
            run(false, [&] { player.NewRound(); });
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The progress folder is named after the program.
    QCoreApplication::setApplicationName(QStringLiteral("pelmora"));
    TApplication app(argc, argv);
    Application->Initialize();
    benchmark::Initialize(&argc, argv);

    // Find repaints the whole map at each step; capitals changes the
    // choices' captions and a few states' colours.
    for (const auto &[kind, name] :
         {std::pair{TStudyKind::Find, "find"}, std::pair{TStudyKind::Capitals, "capitals"}}) {
        const std::string of = std::string("/") + name;
        for (const auto &[timed, what] :
             {std::pair{Timed::Answer, "Answer to result shown"}, std::pair{Timed::Next, "Next to question shown"},
              std::pair{Timed::Both, "Answer and Next to question shown"}})
            benchmark::RegisterBenchmark((what + of).c_str(), benchTurn, kind, timed)
                ->Unit(benchmark::kMillisecond)
                ->MinWarmUpTime(0.2)
                ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
