// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PelmoraLearn.h"

#include "LayoutLoader.h"
#include "LearnTexts.h"
#include "MapPainter.h"
#include "Published.h"
#include "StateFacts.h"
#include "StateNeighbours.h"
#include "StudyDays.h"
#include "StudyLevelColors.h"
#include "StudyLevelTexts.h"
#include "StudyLevels.h"
#include "StudyQuestionMap.h"
#include "StudyTexts.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QShortcut>

#include <algorithm>

TfLearn *fLearn = nullptr;

namespace {

// What may be typed, offered as it is typed: the fifty names, or the fifty
// capitals.
QStringList Completions(const TStudyQuestion &question)
{
    QStringList words;
    for (const TUSStateInfo &info : USStates)
        words << (question.item.kind == TStudyKind::Capitals ? StateFactsOf(info.state).Capital.toString()
                                                             : StateDisplayName(info.state));
    words.sort(Qt::CaseInsensitive);
    return words;
}

} // namespace

TfLearn::TfLearn(QWidget *owner) : TForm(owner)
{
    Seed = [] { return QRandomGenerator::global()->generate(); };
    LoadLayout(*this, QStringLiteral(":/learn/PelmoraLearn.layout"));
    for (const TUSStateInfo &info : USStates) {
        const TUSState state = info.state;
        tarvVarnel1->SetStateClick(state, TNotifyEvent(this, [this, state](TObject *) { StateClick(state); }));
    }
    lblQuestions->SetFocusControl(spnQuestions);
    // A number the round cannot take shows as the one it will: 0 as 1.
    spnQuestions->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    const QList<TLabel *> legend = Legend();
    for (int level = 0; level < legend.size(); ++level) {
        legend[level]->SetColor(StudyLevelColors[std::size_t(level)]);
        legend[level]->Font().SetColor(StudyLevelLabelColor);
        legend[level]->SetCaption(TStudyLevelTexts::Level(level));
    }
    grdResults->SetColumnTitles(TLearnTexts::ResultColumns());
    grdResults->SetWrappedColumn(0); // the question
    // 1 to 4 answer as the choices' Alt keys do, on the keypad too.
    for (int i = 0; i < 4; ++i) {
        for (const QKeySequence &key :
             {QKeySequence(Qt::Key_1 + i), QKeySequence(Qt::KeypadModifier | (Qt::Key_1 + i))}) {
            auto *shortcut = new QShortcut(key, this);
            // Held down, it answers one question, not the next as well.
            shortcut->setAutoRepeat(false);
            connect(shortcut, &QShortcut::activated, this, [this, i] { btnChoiceClick(Choices()[i]); });
            m_choiceKeys << shortcut;
        }
    }
    for (TBitBtn *choice : Choices())
        choice->installEventFilter(this);
}

TfLearn::~TfLearn() = default;

void TfLearn::FormCreate(TObject *)
{
    ShowPage(TPage::Start);
    chtDays->SetSeries({{TLearnTexts::Right(), StudyRightColor}, {TLearnTexts::Wrong(), StudyWrongColor}});
    // Read beside the window's first paint: the start page shows none of it,
    // and a round started at once waits for it.
    m_loading = std::async(std::launch::async, [this, folder = m_store.Folder(), now = Clock()] {
        TStudyLoad loaded = TStudyDatabase::Loaded(folder, now);
        QMetaObject::invokeMethod(this, [this] { Store(); }, Qt::QueuedConnection);
        return loaded;
    });
}

TStudyDatabase &TfLearn::Store()
{
    if (m_loading.valid()) {
        const TStudyLoad loaded = m_loading.get();
        m_store.Take(loaded);
        if (loaded.fault)
            QMetaObject::invokeMethod(this, [this, fault = loaded.fault] { Tell(fault); }, Qt::QueuedConnection);
    }
    return m_store;
}

const TStudyDatabase &TfLearn::ProgressStore()
{
    return Store();
}

QList<TLabel *> TfLearn::Legend() const
{
    return {lblLevel0, lblLevel1, lblLevel2, lblLevel3, lblLevel4, lblLevel5};
}

QList<TBitBtn *> TfLearn::Choices() const
{
    return {btnChoice1, btnChoice2, btnChoice3, btnChoice4};
}

QList<std::pair<TRadioButton *, std::optional<TStudyKind>>> TfLearn::KindButtons() const
{
    return {{rbFind, TStudyKind::Find},       {rbName, TStudyKind::Name},       {rbCapitals, TStudyKind::Capitals},
            {rbSymbols, TStudyKind::Symbols}, {rbCompare, TStudyKind::Compare}, {rbMixed, std::nullopt}};
}

TRadioButton *TfLearn::CheckedKindButton() const
{
    for (const auto &[button, kind] : KindButtons())
        if (button->Checked())
            return button;
    return rbMixed;
}

std::optional<TStudyKind> TfLearn::ChosenKind() const
{
    for (const auto &[button, kind] : KindButtons())
        if (button->Checked())
            return kind;
    return std::nullopt;
}

// The legend's boxes framed in the map's line colour, as the states they
// stand for are, so that the palest stands out from the window too.
void TfLearn::FormPaint(TObject *)
{
    if (m_page != TPage::Progress)
        return;
    Canvas().Brush().SetStyle(bsClear);
    Canvas().Pen().SetColor(TMapPainter::LineColor);
    Canvas().Pen().SetWidth(1);
    for (const TLabel *box : Legend())
        Canvas().Rectangle(box->Left() - 1, box->Top() - 1, box->Left() + box->Width() + 1,
                           box->Top() + box->Height() + 1);
}

void TfLearn::ShowPage(TPage page)
{
    m_page = page;
    // The map reaches down to the first control under it: the legend on the
    // page of progress, whose chart wants the room; the question or the
    // kinds on the others.
    const TControl *under = page == TPage::Progress ? static_cast<TControl *>(lblLevel0) : lblQuestion;
    tarvVarnel1->SetHeight(under->Top() - MapGap - tarvVarnel1->Top());
    update(); // the legend's frames
    for (TControl *control : std::initializer_list<TControl *>{
#define PELMORA_LEARN_CONTROL(Class, name) name,
             PELMORA_LEARN_CONTROLS(PELMORA_LEARN_CONTROL)
#undef PELMORA_LEARN_CONTROL
         })
        control->SetVisible(control->Tag() == 0 || (control->Tag() & int(page)) != 0);
    for (QShortcut *key : std::as_const(m_choiceKeys))
        key->setEnabled(false);
    tarvVarnel1->SetFirstArrowState(TtarvVarnel::KeysStart);
    if (page == TPage::Start) {
        // Nothing of a round before stays on the map: not its last question
        // told to a reader, nor the keys on its last answer.
        tarvVarnel1->SetAccessibleDescription(QString());
        tarvVarnel1->SetCurrentState(std::nullopt);
    }
    PaintMap();
}

void TfLearn::StartRound(std::optional<TStudyKind> kind, int count)
{
    m_kind = kind;
    const quint32 seed = Seed();
    const QList<TStudyItem> items = TStudyRound::Choose(Store().Progress(), kind, count, Clock(), seed);
    Play(std::make_unique<TStudyRound>(Store().Progress(), items, seed));
}

void TfLearn::Play(std::unique_ptr<TStudyRound> round)
{
    m_round = std::move(round);
    m_started.start();
    ShowPage(TPage::Round);
    if (m_round->IsFinished())
        EndRound();
    else
        Ask();
}

void TfLearn::Ask()
{
    const TStudyQuestion &question = m_round->Current();
    m_given.reset();
    lblQuestion->SetCaption(question.text);
    lblResult->SetCaption(QString());
    lblProgress->SetCaption(m_round->ProgressText());

    const QList<TBitBtn *> choices = Choices();
    for (int i = 0; i < choices.size(); ++i) {
        const bool shown = i < question.choices.size();
        choices[i]->SetVisible(shown);
        choices[i]->setEnabled(shown);
        if (shown)
            choices[i]->SetCaption(TLearnTexts::Choice(i + 1, question.choices[i]));
        m_choiceKeys[2 * qsizetype(i)]->setEnabled(shown);
        m_choiceKeys[2 * qsizetype(i) + 1]->setEnabled(shown);
    }
    edtAnswer->SetVisible(question.typed);
    btnAnswer->SetVisible(question.typed);
    edtAnswer->setEnabled(true);
    btnAnswer->setEnabled(true);
    if (question.typed)
        edtAnswer->SetCompletions(Completions(question));
    // Where the keys start tells nothing, and the key that brought the
    // question answers nothing (TfLearn); the first arrow goes to the state
    // the question marks, for a reader to hear it marked.
    tarvVarnel1->SetCurrentState(std::nullopt);
    const QList<TUSState> marked = TStudyQuestionMap::Of(question, false, std::nullopt).marked;
    tarvVarnel1->SetFirstArrowState(marked.isEmpty() ? TtarvVarnel::KeysStart : marked.first());
    m_choiceReached = false;
    m_asked.start();
    PaintMap();

    // The control that answers takes the keyboard, and a reader says the
    // question with it; the map says it too, to a reader who goes there.
    TControl *answer = question.typed               ? static_cast<TControl *>(edtAnswer)
                       : question.choices.isEmpty() ? static_cast<TControl *>(tarvVarnel1)
                                                    : static_cast<TControl *>(btnChoice1);
    const QString said = question.typed ? TLearnTexts::TypeHere(question.text) : question.text;
    tarvVarnel1->SetAccessibleDescription(question.text);
    btnChoice1->SetAccessibleDescription(answer == btnChoice1 ? said : QString());
    edtAnswer->SetAccessibleDescription(answer == edtAnswer ? said : QString());
    btnNext->SetAccessibleDescription(QString());
    answer->Widget()->setFocus(Qt::OtherFocusReason);
    // Emptied once it has the keyboard: a reader told of a change in the box
    // it finds focused takes the keyboard to be there already, and would
    // let the focus, and the question with it, pass unsaid.
    edtAnswer->SetText(QString());
}

void TfLearn::Answered(const TStudyResult &result)
{
    Keep(result.answer);
    lblResult->Font().SetColor(result.IsRight() ? clGreen : clMaroon);
    lblResult->SetCaption(result.sentence);
    lblProgress->SetCaption(m_round->ProgressText());
    for (TBitBtn *choice : Choices())
        choice->setEnabled(false);
    for (QShortcut *key : std::as_const(m_choiceKeys))
        key->setEnabled(false);
    edtAnswer->setEnabled(false);
    btnAnswer->setEnabled(false);
    PaintMap();
    // Next takes the keyboard, and a reader says the result with it.
    btnNext->SetAccessibleDescription(result.sentence);
    btnNext->setFocus(Qt::OtherFocusReason);
}

void TfLearn::Keep(const TStudyAnswer &answer)
{
    Tell(Store().Record(answer));
}

void TfLearn::Tell(const std::optional<TStudyProgressFault> &fault)
{
    if (fault)
        QMessageBox::warning(this, TLearnTexts::Title(), fault->message);
}

void TfLearn::PaintMap()
{
    if (m_page == TPage::Progress)
        return PaintProgress();
    for (const TUSStateInfo &info : USStates) {
        tarvVarnel1->SetStateDescription(info.state, QString());
        tarvVarnel1->SetStateName(info.state, QString());
    }
    const TStudyRound *round = m_page == TPage::Round ? m_round.get() : nullptr;
    // Finding a state by its name would answer where it is.
    tarvVarnel1->SetKeysByName(!round || round->IsFinished() || round->IsAnswered()
                               || round->Current().item.kind != TStudyKind::Find);
    if (!round || round->IsFinished()) {
        // Between rounds the map is the main window's.
        std::array<TColor, StateCount> colors;
        for (const TUSStateInfo &info : USStates)
            colors[std::size_t(info.state)] = info.mainWindowColor;
        tarvVarnel1->SetLabelColor(clWhite);
        return ShowMap(colors, true);
    }
    const TStudyQuestionMap map = TStudyQuestionMap::Of(round->Current(), round->IsAnswered(), m_given);
    // A reader reaching a state hears what the eye sees of it. The state to
    // name keeps its name to itself until answered, and tells its
    // neighbours, which the eye sees around it.
    const TStudyQuestion &question = round->Current();
    for (const TUSState state : map.marked) {
        if (map.colors[std::size_t(state)] != TStudyQuestionMap::Marked)
            continue;
        if (state != question.marked || round->IsAnswered()) {
            tarvVarnel1->SetStateDescription(state, TLearnTexts::Marked());
            continue;
        }
        QStringList neighbours;
        for (const TUSState neighbour : TStateNeighbours::Map().Of(state))
            neighbours << StateDisplayName(neighbour);
        tarvVarnel1->SetStateName(state, TLearnTexts::MarkedState());
        tarvVarnel1->SetStateDescription(state, TLearnTexts::MarkedBorders(neighbours));
    }
    tarvVarnel1->SetLabelColor(TStudyQuestionMap::Label);
    std::bitset<StateCount> hatched;
    if (map.hatched)
        hatched.set(std::size_t(*map.hatched));
    ShowMap(map.colors, map.labels, hatched);
}

void TfLearn::ShowMap(const std::array<TColor, StateCount> &colors, bool labels, const std::bitset<StateCount> &hatched)
{
    // One repaint for the colours, and one more only if the labels change.
    tarvVarnel1->SetStateColors(colors, hatched);
    if (tarvVarnel1->ShowStateAbbreviations() != labels)
        tarvVarnel1->SetShowStateAbbreviations(labels);
}

void TfLearn::PaintProgress()
{
    const TStudyLevels levels(Store().Progress());
    const QDateTime now = Clock();
    std::array<TColor, StateCount> colors;
    for (const TUSStateInfo &info : USStates) {
        colors[std::size_t(info.state)] = StudyLevelColors[std::size_t(levels.Of(info.state).level)];
        tarvVarnel1->SetStateDescription(info.state, levels.Summary(info.state, now));
    }
    tarvVarnel1->SetLabelColor(StudyLevelLabelColor);
    ShowMap(colors, true);
    PaintDays(now);
}

void TfLearn::PaintDays(const QDateTime &now)
{
    const QList<TStudyDay> days = StudyDays(Store().Progress(), now);
    QList<TBarChartBar> bars;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const TStudyDay &day = days.at(i);
        // A label a week apart, back from today's, where they have room.
        const bool labelled = (days.size() - 1 - i) % 7 == 0;
        bars.append({labelled ? TLearnTexts::DayLabel(day.date) : QString(),
                     TLearnTexts::DayName(day.date),
                     {day.right, day.wrong}});
    }
    chtDays->SetBars(bars);
}

void TfLearn::ShowProgress()
{
    ShowPage(TPage::Progress);
    tarvVarnel1->SetAccessibleDescription(TStudyLevelTexts::LegendTitle());
    tarvVarnel1->Widget()->setFocus(Qt::OtherFocusReason);
}

void TfLearn::btnProgressClick(TObject *)
{
    ShowProgress();
}

void TfLearn::btnBackClick(TObject *)
{
    btnNewRoundClick(nullptr);
}

void TfLearn::btnResetClick(TObject *)
{
    if (QMessageBox::question(this, TLearnTexts::Title(), TLearnTexts::ConfirmReset(Store().Path()))
        != QMessageBox::Yes)
        return;
    Tell(Store().Reset(Clock()));
    m_round.reset();
    PaintMap();
}

void TfLearn::EndRound()
{
    m_took = m_started.elapsed();
    ShowPage(TPage::End);
    lblScore->SetCaption(TLearnTexts::Score(TStudyTexts::Score(m_round->RightCount(), m_round->Total()), m_took));
    // A row for each item's first answer, and beside it the results of the
    // times it was asked again.
    QList<TStudyResult> firsts;
    QList<QStringList> again;
    for (const TStudyResult &result : m_round->Results()) {
        if (!result.again) {
            firsts << result;
            again << QStringList();
            continue;
        }
        for (qsizetype row = firsts.size() - 1; row >= 0; --row) {
            if (firsts[row].answer.item == result.answer.item) {
                again[row] << result.verdict;
                break;
            }
        }
    }
    grdResults->SetRowCount(int(firsts.size()));
    for (int row = 0; row < firsts.size(); ++row) {
        const TStudyResult &result = firsts[row];
        grdResults->SetCell(0, row, result.question);
        grdResults->SetCell(1, row, result.givenText.isEmpty() ? TLearnTexts::NoAnswerGiven() : result.givenText);
        grdResults->SetCell(2, row, result.rightAnswer);
        grdResults->SetCell(3, row, result.verdict);
        grdResults->SetCell(4, row, TStudyTexts::AgainResults(again[row]));
    }
    btnPractise->setEnabled(!m_round->Missed().isEmpty());
    grdResults->SetAccessibleDescription(lblScore->Caption());
    grdResults->setFocus(Qt::OtherFocusReason);
}

void TfLearn::Open(const TLearnOptions &options)
{
    spnQuestions->SetValue(options.questions);
    if (options.start)
        StartRound(options.kind, options.questions);
    else if (options.progress)
        ShowProgress();
}

void TfLearn::btnStartClick(TObject *)
{
    // What is typed counts, and shows as the round takes it, though the box
    // still has the keyboard (Alt+S, Enter).
    spnQuestions->interpretText();
    StartRound(ChosenKind(), spnQuestions->Value());
}

// Enter that no control takes starts a round on the start page: from the
// kinds, the length or the map.
void TfLearn::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_page == TPage::Start && enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && !event->isAutoRepeat()) {
        event->accept();
        btnStartClick(btnStart);
        return;
    }
    TForm::keyPressEvent(event);
}

// The choice that has the keyboard as a question shows takes no Enter or
// Space held down, nor one pressed again at once after the one that moved
// on: that is the learner's key going on, not an answer. Reached by Tab or
// the arrows, or a moment later, as a reader has said it, it is pressed.
bool TfLearn::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::FocusIn || type == QEvent::KeyPress)
        && std::ranges::any_of(Choices(), [watched](const QObject *choice) { return choice == watched; })) {
        if (type == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            m_choiceReached |= reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        } else if (const auto *keyEvent = static_cast<QKeyEvent *>(event);
                   !m_choiceReached && (keyEvent->isAutoRepeat() || m_asked.elapsed() < ChoiceKeysAfterMs)) {
            const int key = keyEvent->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select) {
                event->accept();
                return true;
            }
        }
    }
    return TForm::eventFilter(watched, event);
}

bool TfLearn::Asking() const
{
    return m_page == TPage::Round && m_round && !m_round->IsFinished() && !m_round->IsAnswered();
}

void TfLearn::btnChoiceClick(TObject *Sender)
{
    const int index = int(Choices().indexOf(dynamic_cast<TBitBtn *>(Sender)));
    if (!Asking() || index < 0 || index >= m_round->Current().choices.size())
        return;
    const TStudyQuestion &question = m_round->Current();
    if (index < question.choiceStates.size() && question.item.facet != TStudyFacet::Capital)
        m_given = question.choiceStates[index];
    Answered(m_round->Answer(index, Clock()));
}

void TfLearn::btnAnswerClick(TObject *)
{
    const QString typed = edtAnswer->Text().trimmed();
    if (!Asking() || typed.isEmpty())
        return;
    Answered(m_round->Answer(typed, Clock()));
}

void TfLearn::StateClick(TUSState state)
{
    if (!Asking() || m_round->Current().item.kind != TStudyKind::Find)
        return;
    m_given = state;
    Answered(m_round->Answer(state, Clock()));
}

void TfLearn::btnNextClick(TObject *)
{
    if (m_page != TPage::Round || !m_round)
        return;
    if (!m_round->IsAnswered()) {
        // Not known: the answer is shown, and the question comes back later.
        Answered(m_round->Skip(Clock()));
        return;
    }
    m_round->Next();
    if (m_round->IsFinished())
        EndRound();
    else
        Ask();
}

void TfLearn::btnFinishClick(TObject *)
{
    if (m_round)
        EndRound();
}

void TfLearn::btnPractiseClick(TObject *)
{
    if (!m_round || m_round->Missed().isEmpty())
        return;
    Play(std::make_unique<TStudyRound>(Store().Progress(), m_round->Missed(), Seed()));
}

void TfLearn::btnNewRoundClick(TObject *)
{
    ShowPage(TPage::Start);
    CheckedKindButton()->setFocus(Qt::OtherFocusReason);
}

const TClassInfo &TfLearn::StaticClassInfo()
{
    static const TClassInfo info = [] {
        using F = TfLearn;
        TClassInfo c{.name = QStringLiteral("TfLearn"), .parent = &TForm::StaticClassInfo()};
        c.uses = {&TtarvVarnel::StaticClassInfo()};
        c.fields = PELMORA_CONTROL_FIELDS(TfLearn, PELMORA_LEARN_CONTROLS);
        c.methods = {
            PELMORA_METHOD(F, FormCreate),       PELMORA_METHOD(F, FormPaint),
            PELMORA_METHOD(F, btnStartClick),    PELMORA_METHOD(F, btnChoiceClick),
            PELMORA_METHOD(F, btnAnswerClick),   PELMORA_METHOD(F, btnNextClick),
            PELMORA_METHOD(F, btnFinishClick),   PELMORA_METHOD(F, btnPractiseClick),
            PELMORA_METHOD(F, btnNewRoundClick), PELMORA_METHOD(F, btnProgressClick),
            PELMORA_METHOD(F, btnResetClick),    PELMORA_METHOD(F, btnBackClick),
        };
        return c;
    }();
    return info;
}
