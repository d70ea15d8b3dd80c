// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BarChart.h"
#include "BitBtn.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "LearnOptions.h"
#include "Published.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "StudyDatabase.h"
#include "StudyItem.h"
#include "StudyRound.h"
#include "Varnel.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class QShortcut;

// The learning window's controls, each once: its class and its name in the
// layout (PelmoraLearn.layout).
#define PELMORA_LEARN_CONTROLS(X) \
    X(TtarvVarnel, tarvVarnel1)   \
    X(TStringGrid, grdResults)    \
    X(TLabel, lblKind)            \
    X(TRadioButton, rbFind)       \
    X(TRadioButton, rbName)       \
    X(TRadioButton, rbCapitals)   \
    X(TRadioButton, rbSymbols)    \
    X(TRadioButton, rbCompare)    \
    X(TRadioButton, rbMixed)      \
    X(TLabel, lblQuestions)       \
    X(TSpinEdit, spnQuestions)    \
    X(TLabel, lblQuestion)        \
    X(TBitBtn, btnChoice1)        \
    X(TBitBtn, btnChoice2)        \
    X(TBitBtn, btnChoice3)        \
    X(TBitBtn, btnChoice4)        \
    X(TEdit, edtAnswer)           \
    X(TBitBtn, btnAnswer)         \
    X(TLabel, lblResult)          \
    X(TLabel, lblProgress)        \
    X(TLabel, lblScore)           \
    X(TBitBtn, btnStart)          \
    X(TBitBtn, btnNext)           \
    X(TBitBtn, btnFinish)         \
    X(TBitBtn, btnPractise)       \
    X(TBitBtn, btnNewRound)       \
    X(TBitBtn, btnProgress)       \
    X(TLabel, lblLevel0)          \
    X(TLabel, lblLevel1)          \
    X(TLabel, lblLevel2)          \
    X(TLabel, lblLevel3)          \
    X(TLabel, lblLevel4)          \
    X(TLabel, lblLevel5)          \
    X(TBarChart, chtDays)         \
    X(TBitBtn, btnReset)          \
    X(TBitBtn, btnBack)           \
    X(TBitBtn, btnClose)

// Learn the States: rounds of questions on the map and the facts, each item
// scheduled by how well the learner knows it (TStudyRound), every answer
// kept at once in the learner's progress database (TStudyDatabase).
//
// Four pages share the window, each control showing on those its layout's
// Tag names (1 the start, 2 a round, 4 a round's end, 8 the progress; 0
// all): the start, where the kind and the length are chosen; a round, a
// question at a time; its end, the score and a table of every answer; and
// the learner's progress, the map coloured by how well each state is known,
// each state telling its level as its tooltip and to a screen reader, and
// the answers of the last thirty days as a chart. Everything is played
// by mouse or by keys: Enter starts a round, the map answers by arrows,
// typing and Enter as the main window's does, the choices by 1 to 4 or
// their Alt keys, a typed answer by Enter, and Enter again goes on. A
// screen reader hears each question as the control that answers it takes
// the keyboard, and each result as Next takes it: both are the description
// of the focused control. A state the question marks on the map tells a
// reader it is marked, and the map's first arrow goes to it.
//
// Where the keyboard starts gives nothing away and answers nothing, so that
// neither a key that goes on (held, or pressed twice) nor a guess at
// nothing is taken as an answer: the map's keys start each question on no
// state, until an arrow, Home, End or typing moves them; Enter and Space on
// the choice given the keyboard press nothing until the learner moves among
// the choices (Tab, the arrows); Enter on an empty answer does nothing; and
// 1 to 4 held down answer once.
class TfLearn : public TForm
{
    PELMORA_PUBLISHED

public:
    explicit TfLearn(QWidget *owner = nullptr);
    ~TfLearn() override;

    PELMORA_LEARN_CONTROLS(PELMORA_CONTROL_MEMBER)

    enum class TPage { Start = 1, Round = 2, End = 4, Progress = 8 };
    // How long the choice that has the keyboard as a question shows takes
    // no Enter or Space: as long as a second press of the key that moved on.
    static constexpr qint64 ChoiceKeysAfterMs = 400;
    // Between the map and the first control under it.
    static constexpr int MapGap = 5;
    TPage Page() const { return m_page; }

    // Opens as the command line asks: the length it gives, and a round at
    // once or the progress page where it names one (pelmora --learn=KIND).
    void Open(const TLearnOptions &options);
    // Starts a round of this kind (none: mixed) and length at once, as
    // pelmora --learn=KIND does.
    void StartRound(std::optional<TStudyKind> kind, int count);
    // The round being played, or just ended; none before the first.
    const TStudyRound *Round() const { return m_round.get(); }
    // The learner's progress, read: a long history is read in a thread of
    // its own from the window's creation, and what needs it waits for it.
    const TStudyDatabase &ProgressStore();

    // What the window reads the time and its seeds from; tests set their own.
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTimeUtc(); };
    std::function<quint32()> Seed;

    void FormCreate(TObject *Sender);
    void FormPaint(TObject *Sender);
    void btnStartClick(TObject *Sender);
    void btnChoiceClick(TObject *Sender);
    void btnAnswerClick(TObject *Sender);
    void btnNextClick(TObject *Sender);
    void btnFinishClick(TObject *Sender);
    void btnPractiseClick(TObject *Sender);
    void btnNewRoundClick(TObject *Sender);
    void btnProgressClick(TObject *Sender);
    void btnResetClick(TObject *Sender);
    void btnBackClick(TObject *Sender);
    // The progress page's legend: the levels' colours, new to mastered.
    QList<TLabel *> Legend() const;
    // The progress page, as pelmora --learn=progress opens it.
    void ShowProgress();
    void StateClick(TUSState state);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowPage(TPage page);
    void Play(std::unique_ptr<TStudyRound> round);
    void Ask();
    void Answered(const TStudyResult &result);
    void EndRound();
    void PaintMap();
    void PaintProgress();
    void PaintDays(const QDateTime &now);
    void ShowMap(const std::array<TColor, StateCount> &colors, bool labels,
                 const std::bitset<StateCount> &hatched = {});
    void Keep(const TStudyAnswer &answer);
    void Tell(const std::optional<TStudyProgressFault> &fault);
    // The progress read, taken into the store (waiting for it if need be),
    // and what went wrong with it told once the window shows.
    TStudyDatabase &Store();
    QList<TBitBtn *> Choices() const;
    // Whether a question waits for its answer: what every way of answering
    // asks first.
    bool Asking() const;
    // Each kind's radio button and the kind it starts (none: mixed).
    QList<std::pair<TRadioButton *, std::optional<TStudyKind>>> KindButtons() const;
    TRadioButton *CheckedKindButton() const;
    std::optional<TStudyKind> ChosenKind() const;

    TPage m_page = TPage::Start;
    TStudyDatabase m_store;
    std::future<TStudyLoad> m_loading;
    std::unique_ptr<TStudyRound> m_round;
    std::optional<TStudyKind> m_kind;
    std::optional<TUSState> m_given; // the state the learner gave, shown red when wrong
    QElapsedTimer m_started;
    qint64 m_took = 0;
    QList<QShortcut *> m_choiceKeys;
    bool m_choiceReached = false; // the learner has moved the keyboard among this question's choices
    QElapsedTimer m_asked;        // since the question showed
};

extern TfLearn *fLearn;
