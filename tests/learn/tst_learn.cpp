// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The learning window: whole rounds played by mouse and by keys alone, what
// a screen reader is told, the progress kept, and the command line.
#include "CommandLine.h"
#include "FocusReader.h"
#include "HitTable.h"
#include "LearnCommands.h"
#include "LearnOptions.h"
#include "LearnSettings.h"
#include "LearnTexts.h"
#include "MapPainter.h"
#include "MessageBoxCloser.h"
#include "PelmoraLearn.h"
#include "StateKey.h"
#include "StateNeighbours.h"
#include "StudyLevelColors.h"
#include "StudyLevelTexts.h"
#include "StudyQuestionMap.h"
#include "TestMain.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <sys/stat.h>

namespace {

// The arrows that take the map's keys from one state to another, fewest
// first (every state reaches every other).
QList<Qt::Key> ArrowsBetween(TUSState from, TUSState to)
{
    constexpr std::pair<TMapDirection, Qt::Key> Arrows[] = {{TMapDirection::Up, Qt::Key_Up},
                                                            {TMapDirection::Right, Qt::Key_Right},
                                                            {TMapDirection::Down, Qt::Key_Down},
                                                            {TMapDirection::Left, Qt::Key_Left}};
    QHash<TUSState, QList<Qt::Key>> ways{{from, {}}};
    QList<TUSState> next{from};
    for (qsizetype i = 0; i < next.size() && !ways.contains(to); ++i)
        for (const auto &[direction, key] : Arrows)
            if (const std::optional<TUSState> state = TStateNeighbours::Map().Toward(next[i], direction);
                state && !ways.contains(*state)) {
                ways[*state] = ways[next[i]] + QList{key};
                next << *state;
            }
    return ways.value(to);
}

const QDateTime Start(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC);

// Keys as the platform delivers them, through the window, so shortcuts apply.
void Key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void Type(QWidget *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// A key held down: a press that repeats, then its release, as the platform
// delivers them.
void Held(QWidget *window, Qt::Key key, const QString &text)
{
    QTest::simulateEvent(window->windowHandle(), true, key, {}, text, true);
    QTest::simulateEvent(window->windowHandle(), false, key, {}, text, false);
}

// A progress file of these answers, each right, given long before the tests' clock.
QByteArray RightLongAgo(const QStringList &items)
{
    QByteArray answers;
    for (const QString &item : items)
        answers += (answers.isEmpty() ? "" : ",\n")
                   + QStringLiteral(R"({"id": "%1", "time": "2026-12-01T09:00:00.000Z",
            "item": "%2", "right": true, "given": ""})")
                         .arg(QUuid::createUuid().toString(), item)
                         .toUtf8();
    return R"({"format": 1, "answers": [)" + answers + "]}";
}

QString Description(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

} // namespace

class tst_Learn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void roundByMouse_data();
    void roundByMouse();
    void pagesShowTheirControls_data();
    void pagesShowTheirControls();
    void roundByKeys_data();
    void roundByKeys();
    void startedBeforeShown_data();
    void startedBeforeShown();
    void mapKeysStartOnNoState_data();
    void mapKeysStartOnNoState();
    void keysThatGoOnAnswerNothing_data();
    void keysThatGoOnAnswerNothing();
    void markedStatesTellReaders_data();
    void markedStatesTellReaders();
    void typedQuestionsInARow_data();
    void typedQuestionsInARow();
    void startPageReadsAsItShows();
    void wrongAnswerIsToldAndComesBack();
    void enterStarts_data();
    void enterStarts();
    void startPageShowsNoRound();
    void practiseTheMissed();
    void roundAtOnceFollowsProgress();
    void corruptProgressIsToldAndKept();
    void commandLine_data();
    void commandLine();
    void reportAndReset();
    void retentionSetting_data();
    void retentionSetting();
    void progressPage();

private:
    // A window on a progress folder of its own, at a fixed time and seed.
    std::unique_ptr<TfLearn> open();
    // Answers the current question right, by mouse.
    void clickRight(TfLearn &f);
    // Answers the current question right with keys alone, to the widget that has the keyboard.
    void keyRight(TfLearn &f);
    // The progress file of earlier versions, taken in at the window's start.
    QString progressPath() const { return m_data->path() + QStringLiteral("/pelmora/progress.json"); }
    QString storePath() const { return m_data->path() + QStringLiteral("/pelmora/pelmora.db"); }
    // The answers that count, as a report reads them.
    qsizetype storedAnswers() const;
    void writeProgress(const QByteArray &json);

    std::unique_ptr<QTemporaryDir> m_data;
    QTemporaryDir m_config; // the settings' folder, for the whole run
    QDateTime m_now;
};

void tst_Learn::initTestCase()
{
    // The progress folder is named after the program.
    QCoreApplication::setApplicationName(QStringLiteral("pelmora"));
    // Settings are found once a run: before the first is read.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void tst_Learn::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
    m_now = Start;
}

void tst_Learn::cleanup()
{
    m_data.reset();
}

std::unique_ptr<TfLearn> tst_Learn::open()
{
    auto f = std::make_unique<TfLearn>();
    f->Clock = [this] { return m_now = m_now.addSecs(5); };
    f->Seed = [] { return 7u; };
    f->show();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f.get()))
        qWarning("the learning window never became active");
    QCoreApplication::processEvents(); // a fault in the progress file is told once the window shows
    return f;
}

qsizetype tst_Learn::storedAnswers() const
{
    TStudyProgress progress;
    if (const std::optional<QString> wrong = TStudyDatabase::Read(QFileInfo(storePath()).path(), progress))
        qWarning("%s", qPrintable(*wrong));
    return progress.Answers().size();
}

void tst_Learn::writeProgress(const QByteArray &json)
{
    QVERIFY(QDir().mkpath(QFileInfo(progressPath()).path()));
    QFile file(progressPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
}

void tst_Learn::clickRight(TfLearn &f)
{
    const TStudyQuestion &q = f.Round()->Current();
    if (q.typed) {
        f.edtAnswer->SetText(q.answer);
        QTest::mouseClick(f.btnAnswer, Qt::LeftButton);
    } else if (q.choices.isEmpty()) {
        const TMapPoint point = ClickPoint(*q.answerState);
        QTest::mouseClick(f.tarvVarnel1, Qt::LeftButton, {}, QPoint(point.x, point.y));
    } else {
        QTest::mouseClick(QList<TBitBtn *>{f.btnChoice1, f.btnChoice2, f.btnChoice3, f.btnChoice4}[q.rightChoice],
                          Qt::LeftButton);
    }
}

void tst_Learn::keyRight(TfLearn &f)
{
    const TStudyQuestion &q = f.Round()->Current();
    QWidget *focus = QApplication::focusWidget();
    if (q.typed) {
        QCOMPARE(focus, f.edtAnswer);
        Type(&f, q.answer);
    } else if (q.choices.isEmpty()) {
        // By the arrows, the shortest way from where the first one lands:
        // no key goes to a state by its name while the map asks where it is.
        QCOMPARE(focus, f.tarvVarnel1);
        if (!f.tarvVarnel1->CurrentState())
            Key(&f, Qt::Key_Right);
        for (const Qt::Key key : ArrowsBetween(*f.tarvVarnel1->CurrentState(), *q.answerState))
            Key(&f, key);
        QCOMPARE(f.tarvVarnel1->CurrentState(), *q.answerState);
    } else {
        Key(&f, Qt::Key(Qt::Key_1 + q.rightChoice));
        return;
    }
    Key(&f, Qt::Key_Return);
}

// Each page shows the controls whose layout Tag names it, and those alone:
// the page enum and the layout's bits are two lists of one thing. A round
// shows some of its own as its question asks (choices, or a box to type in).
void tst_Learn::pagesShowTheirControls_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("always");    // shown whatever is asked
    QTest::addColumn<QStringList>("sometimes"); // shown as the question asks
    const QStringList kinds{"lblKind", "rbFind", "rbName", "rbCapitals", "rbSymbols", "rbCompare", "rbMixed"};
    QTest::newRow("start") << int(TfLearn::TPage::Start)
                           << kinds + QStringList{"tarvVarnel1", "lblQuestions", "spnQuestions",
                                                  "btnStart",    "btnProgress",  "btnClose"}
                           << QStringList{};
    QTest::newRow("round") << int(TfLearn::TPage::Round)
                           << QStringList{"tarvVarnel1", "lblQuestion", "lblResult", "lblProgress",
                                          "btnNext",     "btnFinish",   "btnClose"}
                           << QStringList{"btnChoice1", "btnChoice2", "btnChoice3",
                                          "btnChoice4", "edtAnswer",  "btnAnswer"};
    QTest::newRow("end") << int(TfLearn::TPage::End)
                         << QStringList{"grdResults", "lblScore", "btnPractise", "btnNewRound", "btnClose"}
                         << QStringList{};
    QTest::newRow("progress") << int(TfLearn::TPage::Progress)
                              << QStringList{"tarvVarnel1", "lblLevel0", "lblLevel1", "lblLevel2",
                                             "lblLevel3",   "lblLevel4", "lblLevel5", "chtDays",
                                             "btnReset",    "btnBack",   "btnClose"}
                              << QStringList{};
}

void tst_Learn::pagesShowTheirControls()
{
    QFETCH(int, page);
    QFETCH(QStringList, always);
    QFETCH(QStringList, sometimes);
    const auto f = open();
    switch (TfLearn::TPage(page)) {
    case TfLearn::TPage::Round:
        f->StartRound(TStudyKind::Capitals, 2);
        break;
    case TfLearn::TPage::End:
        f->StartRound(TStudyKind::Capitals, 1);
        QTest::mouseClick(f->btnFinish, Qt::LeftButton);
        break;
    case TfLearn::TPage::Progress:
        f->ShowProgress();
        break;
    default:
        break;
    }
    QCOMPARE(int(f->Page()), page);
    QStringList shown;
    for (QWidget *child : f->findChildren<QWidget *>())
        if (const TControl *control = TControl::FromWidget(child);
            control && !control->Name().isEmpty() && child->isVisibleTo(f.get()))
            shown << control->Name();
    for (const QString &name : always)
        QVERIFY2(shown.contains(name), qPrintable(name + u" is not shown"));
    for (const QString &name : std::as_const(shown))
        QVERIFY2(always.contains(name) || sometimes.contains(name), qPrintable(name + u" is shown"));
}

void tst_Learn::roundByMouse_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"find", "name", "capitals", "symbols", "compare", "mixed"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void tst_Learn::roundByMouse()
{
    QFETCH(QString, kind);
    const auto f = open();
    QCOMPARE(f->Caption(), QStringLiteral("Learn the States"));
    QCOMPARE(f->Page(), TfLearn::TPage::Start);
    QVERIFY(!QFile::exists(storePath())); // nothing is written before an answer
    TRadioButton *radio = QList<TRadioButton *>{f->rbFind,    f->rbName,    f->rbCapitals,
                                                f->rbSymbols, f->rbCompare, f->rbMixed}
        [QStringList{"find", "name", "capitals", "symbols", "compare", "mixed"}.indexOf(kind)];
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
    QVERIFY(radio->Checked());
    f->spnQuestions->SetValue(4);
    QTest::mouseClick(f->btnStart, Qt::LeftButton);
    QCOMPARE(f->Page(), TfLearn::TPage::Round);
    QCOMPARE(f->lblProgress->Caption(), QStringLiteral("Question 1 of 4, 0 right"));
    if (kind == u"find")
        QVERIFY(!f->tarvVarnel1->ShowStateAbbreviations()); // labels would give it away

    for (int i = 0; i < 4; ++i) {
        QVERIFY(!f->Round()->IsAnswered());
        clickRight(*f);
        QVERIFY2(f->Round()->IsAnswered(), qPrintable(f->Round()->Current().text));
        QVERIFY2(f->lblResult->Caption().startsWith(u"Right"), qPrintable(f->lblResult->Caption()));
        if (const std::optional<TUSState> state = f->Round()->Current().answerState)
            QCOMPARE(f->tarvVarnel1->StateColor(*state), TStudyQuestionMap::Right);
        QTest::mouseClick(f->btnNext, Qt::LeftButton);
    }
    QCOMPARE(f->Page(), TfLearn::TPage::End);
    QVERIFY2(f->lblScore->Caption().startsWith(u"4 of 4 right first time in "), qPrintable(f->lblScore->Caption()));
    QCOMPARE(f->grdResults->RowCount(), 4);
    QVERIFY(!f->btnPractise->isEnabled());
    // Every answer was kept as it was given.
    QCOMPARE(storedAnswers(), 4);
}

void tst_Learn::roundByKeys_data()
{
    roundByMouse_data();
}

void tst_Learn::roundByKeys()
{
    QFETCH(QString, kind);
    const auto f = open();
    // The kinds are a row of radio buttons, walked by the arrows.
    QCOMPARE(QApplication::focusWidget(), f->rbFind);
    const int steps = int(QStringList{"find", "name", "capitals", "symbols", "compare", "mixed"}.indexOf(kind));
    for (int i = 0; i < steps; ++i)
        Key(f.get(), Qt::Key_Right);
    Key(f.get(), Qt::Key_Tab); // the kinds are one stop, then the length
    QCOMPARE(QApplication::focusWidget(), f->spnQuestions);
    Key(f.get(), Qt::Key_A, Qt::ControlModifier);
    Type(f.get(), QStringLiteral("3"));
    Key(f.get(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(f->Page(), TfLearn::TPage::Round);
    QCOMPARE(f->Round()->Total(), 3);

    for (int i = 0; i < 3; ++i) {
        // A reader hears the question with the control that answers it.
        QCOMPARE(Description(QApplication::focusWidget()).contains(f->Round()->Current().text), true);
        keyRight(*f);
        QVERIFY2(f->Round()->IsAnswered(), qPrintable(f->Round()->Current().text));
        // ... and the result with Next, which Enter then presses.
        QCOMPARE(QApplication::focusWidget(), f->btnNext);
        QCOMPARE(Description(f->btnNext), f->lblResult->Caption());
        Key(f.get(), Qt::Key_Return);
    }
    QCOMPARE(f->Page(), TfLearn::TPage::End);
    QCOMPARE(f->Round()->RightCount(), 3);
    QCOMPARE(QApplication::focusWidget(), f->grdResults);
    QCOMPARE(Description(f->grdResults), f->lblScore->Caption());
}

// pelmora --learn=KIND starts the round before the window shows: the
// control that answers still has the keyboard when it does.
void tst_Learn::startedBeforeShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("find") << int(TStudyKind::Find);
    QTest::newRow("capitals") << int(TStudyKind::Capitals);
}

void tst_Learn::startedBeforeShown()
{
    QFETCH(int, kind);
    TfLearn f;
    f.StartRound(TStudyKind(kind), 3);
    f.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QWidget *answers = f.Round()->Current().choices.isEmpty() ? static_cast<QWidget *>(f.tarvVarnel1) : f.btnChoice1;
    QTRY_COMPARE(QApplication::focusWidget(), answers);
}

// On a question answered on the map, in a round of its own or among others,
// the keys start on no state: no state is told to a reader, and Enter and
// Space answer nothing. The first arrow puts them on the middle of the map,
// and Enter then answers that state.
void tst_Learn::mapKeysStartOnNoState_data()
{
    QTest::addColumn<int>("kind"); // -1: mixed
    QTest::newRow("find") << int(TStudyKind::Find);
    QTest::newRow("mixed") << -1;
}

void tst_Learn::mapKeysStartOnNoState()
{
    QFETCH(int, kind);
    const auto f = open();
    f->StartRound(kind < 0 ? std::nullopt : std::optional(TStudyKind(kind)), 8);
    QAccessibleInterface *map = QAccessible::queryAccessibleInterface(f->tarvVarnel1);
    int found = 0;
    while (f->Page() == TfLearn::TPage::Round) {
        if (f->Round()->Current().item.kind != TStudyKind::Find) {
            clickRight(*f);
            Key(f.get(), Qt::Key_Return);
            continue;
        }
        ++found;
        QCOMPARE(QApplication::focusWidget(), f->tarvVarnel1);
        QCOMPARE(f->tarvVarnel1->CurrentState(), std::nullopt);
        for (int i = 0; i < StateCount; ++i)
            QVERIFY(!map->child(i)->state().focused);
        Key(f.get(), Qt::Key_Return);
        Key(f.get(), Qt::Key_Space);
        Key(f.get(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!f->Round()->IsAnswered());
        // Nor does a key go to a state by its name: that would answer where.
        Type(f.get(), StateDisplayName(*f->Round()->Current().answerState));
        Key(f.get(), Qt::Key_Home);
        Key(f.get(), Qt::Key_End);
        QCOMPARE(f->tarvVarnel1->CurrentState(), std::nullopt);
        Key(f.get(), Qt::Key_Left);
        QCOMPARE(f->tarvVarnel1->CurrentState(), std::optional(TtarvVarnel::KeysStart));
        QVERIFY(map->child(int(TtarvVarnel::KeysStart))->state().focused);
        Key(f.get(), Qt::Key_Return);
        QVERIFY(f->Round()->IsAnswered());
        QCOMPARE(f->Round()->Results().last().answer.given, keyOf(TtarvVarnel::KeysStart));
        Key(f.get(), Qt::Key_Return);
    }
    QVERIFY(found > 0);
}

// After a result, the key that goes on (held down, or pressed again) answers
// nothing of the next question, nor does the key that started the round:
// not the map, not the choice given the keyboard, not an empty answer taken
// as none, not a choice's number held down. Keys the learner moves first
// still answer (mapKeysStartOnNoState; Tab to a choice here).
void tst_Learn::keysThatGoOnAnswerNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("progress");
    QTest::addColumn<bool>("typed");
    QTest::newRow("on the map") << int(TStudyKind::Find) << QByteArray() << false;
    QTest::newRow("choices") << int(TStudyKind::Capitals) << QByteArray() << false;
    QTest::newRow("typed") << int(TStudyKind::Name) << RightLongAgo({"Nebraska name", "Kansas name", "Ohio name"})
                           << true;
}

void tst_Learn::keysThatGoOnAnswerNothing()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, progress);
    QFETCH(bool, typed);
    if (!progress.isEmpty())
        writeProgress(progress);
    const auto f = open();
    QTest::mouseClick(QList<TRadioButton *>{f->rbFind, f->rbName, f->rbCapitals}[kind], Qt::LeftButton, {},
                      QPoint(4, f->rbFind->height() / 2));
    f->spnQuestions->SetValue(3);
    f->btnStart->setFocus();
    Key(f.get(), Qt::Key_Return); // Start has the keyboard
    QCOMPARE(f->Page(), TfLearn::TPage::Round);
    for (int n = 0; n < 3; ++n) {
        const TStudyQuestion &q = f->Round()->Current();
        QCOMPARE(q.typed, typed);
        Held(f.get(), Qt::Key_Return, QStringLiteral("\r"));
        Key(f.get(), Qt::Key_Return);
        Key(f.get(), Qt::Key_Enter, Qt::KeypadModifier);
        if (!typed) {
            Held(f.get(), Qt::Key_Space, QStringLiteral(" "));
            Key(f.get(), Qt::Key_Space);
        }
        if (!q.choices.isEmpty()) {
            for (int i = 0; i < q.choices.size(); ++i)
                Held(f.get(), Qt::Key(Qt::Key_1 + i), QString::number(i + 1));
        }
        QVERIFY2(!f->Round()->IsAnswered(), qPrintable(q.text));
        QCOMPARE(f->Round()->Results().size(), n);
        if (!q.choices.isEmpty() && n == 2) {
            // A moment later, as a reader has said it, the choice that has
            // the keyboard is pressed by Enter.
            QTest::qWait(int(TfLearn::ChoiceKeysAfterMs) + 50);
            QCOMPARE(QApplication::focusWidget(), f->btnChoice1);
            Key(f.get(), Qt::Key_Return);
            QVERIFY(f->Round()->IsAnswered());
            QCOMPARE(f->Round()->Results().last().givenText, q.choices[0]);
        } else if (!q.choices.isEmpty() && n == 1) {
            // Moved to by Tab, a choice is pressed by Enter.
            Key(f.get(), Qt::Key_Tab);
            Key(f.get(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), f->btnChoice1);
            Key(f.get(), Qt::Key_Return);
            QVERIFY(f->Round()->IsAnswered());
            QCOMPARE(f->Round()->Results().last().givenText, q.choices[0]);
        } else {
            keyRight(*f);
            QVERIFY(f->Round()->IsAnswered());
        }
        QCOMPARE(QApplication::focusWidget(), f->btnNext);
        Key(f.get(), Qt::Key_Return);
    }
}

// A state the map marks for a question tells a reader it is marked, and the
// first arrow on the map goes to it, or to the first of two the question
// names; the states that say so are those shown marked, before the answer
// and after it, two questions in a row. A question that marks none keeps
// the keys' start in the middle and says nothing of the kind.
void tst_Learn::markedStatesTellReaders_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("progress");
    QTest::addColumn<int>("marks"); // the states each question marks
    QTest::newRow("find") << int(TStudyKind::Find) << QByteArray() << 0;
    QTest::newRow("name, choices") << int(TStudyKind::Name) << QByteArray() << 1;
    QTest::newRow("name, typed") << int(TStudyKind::Name) << RightLongAgo({"Oregon name", "Utah name"}) << 1;
    QTest::newRow("capital, typed") << int(TStudyKind::Capitals)
                                    << RightLongAgo({"Alaska capitals capital", "Ohio capitals capital"}) << 1;
    QTest::newRow("compare") << int(TStudyKind::Compare) << QByteArray() << 2;
}

void tst_Learn::markedStatesTellReaders()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, progress);
    QFETCH(int, marks);
    if (!progress.isEmpty())
        writeProgress(progress);
    const auto f = open();
    f->StartRound(TStudyKind(kind), 2);
    QAccessibleInterface *map = QAccessible::queryAccessibleInterface(f->tarvVarnel1);
    const auto marked = [&](const std::function<bool(TUSState)> &is) {
        QList<TUSState> states;
        for (const TUSStateInfo &info : USStates)
            if (is(info.state))
                states << info.state;
        return states;
    };
    const auto said = [&] {
        return marked([&](TUSState s) {
            return map->child(int(s))->text(QAccessible::Description).startsWith(TLearnTexts::Marked());
        });
    };
    const auto shown = [&] {
        return marked([&](TUSState s) { return f->tarvVarnel1->StateColor(s) == TStudyQuestionMap::Marked; });
    };
    for (int n = 0; n < 2; ++n) {
        const TStudyQuestion &q = f->Round()->Current();
        QVERIFY2(said().size() == marks, qPrintable(q.text));
        QCOMPARE(said(), shown());
        // The state to name keeps its name to itself, and tells its neighbours.
        if (q.marked) {
            QCOMPARE(map->child(int(*q.marked))->text(QAccessible::Name), TLearnTexts::MarkedState());
            const QString told = map->child(int(*q.marked))->text(QAccessible::Description);
            for (const TUSState neighbour : TStateNeighbours::Map().Of(*q.marked))
                QVERIFY2(told.contains(StateDisplayName(neighbour)), qPrintable(told));
        }
        // The first arrow on the map: the marked state the question names
        // first, a name it does not hold coming first.
        QList<TUSState> order = said();
        std::ranges::sort(order, {}, [&](TUSState s) { return q.text.indexOf(StateDisplayName(s)); });
        const TUSState first = order.isEmpty() ? TtarvVarnel::KeysStart : order.first();
        QWidget *answers = QApplication::focusWidget();
        if (answers != f->tarvVarnel1)
            Key(f.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), f->tarvVarnel1);
        Key(f.get(), Qt::Key_Right);
        QCOMPARE(f->tarvVarnel1->CurrentState(), std::optional(first));
        QVERIFY(map->child(int(first))->state().focused);
        if (answers != f->tarvVarnel1)
            Key(f.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), answers);
        keyRight(*f);
        QVERIFY2(f->Round()->IsAnswered(), qPrintable(q.text));
        QCOMPARE(said(), shown());
        Key(f.get(), Qt::Key_Return);
    }
}

// Typed questions one after another: the box takes the keyboard described
// by the new question, and only then empties, so that a reader hears of the
// focus before any change in the box. Told first of a change in a box it
// finds focused, a reader takes the keyboard to be there already and lets
// the focus, and the question with it, go unsaid.
void tst_Learn::typedQuestionsInARow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("progress");
    QTest::newRow("name") << int(TStudyKind::Name) << RightLongAgo({"Oregon name", "Utah name"});
    QTest::newRow("capitals") << int(TStudyKind::Capitals)
                              << RightLongAgo({"Alaska capitals capital", "Ohio capitals capital"});
}

void tst_Learn::typedQuestionsInARow()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, progress);
    writeProgress(progress);
    const auto f = open();
    QStringList told;
    FocusReader reader(f->edtAnswer, &told);
    connect(f->edtAnswer, &QLineEdit::textChanged, f.get(), [&told] { told << QStringLiteral("text"); });
    f->StartRound(TStudyKind(kind), 2);
    for (int n = 0; n < 2; ++n) {
        const TStudyQuestion &q = f->Round()->Current();
        QVERIFY(q.typed);
        QCOMPARE(told.value(0), QStringLiteral("focus"));
        QCOMPARE(reader.reads.size(), n + 1);
        QCOMPARE(reader.reads.last().description, TLearnTexts::TypeHere(q.text));
        QCOMPARE(f->edtAnswer->Text(), QString());
        Type(f.get(), QStringLiteral("x"));
        Key(f.get(), Qt::Key_Return);
        QVERIFY(f->Round()->IsAnswered());
        told.clear();
        Key(f.get(), Qt::Key_Return);
    }
}

// The start page reads as it shows: the length box named by its label, and
// each kind checked as its Alt key gives it the keyboard, not after.
void tst_Learn::startPageReadsAsItShows()
{
    const auto f = open();
    QCOMPARE(QAccessible::queryAccessibleInterface(f->spnQuestions)->text(QAccessible::Name),
             f->lblQuestions->Caption());
    for (TRadioButton *kind : {f->rbName, f->rbCapitals, f->rbSymbols, f->rbCompare, f->rbMixed, f->rbFind}) {
        FocusReader reader(kind);
        Key(f.get(), QKeySequence::mnemonic(kind->Caption())[0].key(), Qt::AltModifier);
        QTRY_VERIFY(kind->hasFocus());
        QCOMPARE(reader.reads.size(), 1);
        QVERIFY2(reader.reads[0].state.checked, qPrintable(kind->Caption()));
    }
}

// A miss is told, and asked again after two other questions, as such; the
// round still counts its three, and the score its first answers, with the
// return beside its first answer in the table.
void tst_Learn::wrongAnswerIsToldAndComesBack()
{
    const auto f = open();
    f->StartRound(TStudyKind::Find, 3);
    const QString question = f->Round()->Current().text;
    const TUSState asked = *f->Round()->Current().answerState;
    const TUSState wrong = asked == TUSState::Texas ? TUSState::Maine : TUSState::Texas;
    const TMapPoint point = ClickPoint(wrong);
    QTest::mouseClick(f->tarvVarnel1, Qt::LeftButton, {}, QPoint(point.x, point.y));
    QVERIFY2(f->lblResult->Caption().startsWith(u"Not " + StateDisplayName(wrong) + u':'),
             qPrintable(f->lblResult->Caption()));
    QCOMPARE(f->tarvVarnel1->StateColor(wrong), TStudyQuestionMap::Wrong);
    QVERIFY(f->tarvVarnel1->StateHatched(wrong));
    QCOMPARE(f->tarvVarnel1->StateColor(asked), TStudyQuestionMap::Right);
    QVERIFY(!f->tarvVarnel1->StateHatched(asked));
    QCOMPARE(f->lblProgress->Caption(), QStringLiteral("Question 1 of 3, 0 right"));
    // A second click changes nothing.
    QTest::mouseClick(f->tarvVarnel1, Qt::LeftButton, {}, QPoint(point.x, point.y));
    QCOMPARE(f->Round()->Results().size(), 1);

    const QStringList progress{"Question 2 of 3, 0 right", "Question 3 of 3, 1 right",
                               "Again after question 3 of 3, 2 right"};
    for (const QString &expected : progress) {
        QTest::mouseClick(f->btnNext, Qt::LeftButton);
        QCOMPARE(f->lblProgress->Caption(), expected);
        QCOMPARE(f->lblQuestion->Caption().startsWith(u"Again: "), expected.startsWith(u"Again"));
        clickRight(*f);
    }
    QCOMPARE(f->lblQuestion->Caption(), u"Again: " + question);
    QCOMPARE(Description(f->tarvVarnel1), u"Again: " + question); // what a reader hears
    QCOMPARE(f->lblProgress->Caption(), QStringLiteral("Again after question 3 of 3, 2 right"));
    QTest::mouseClick(f->btnNext, Qt::LeftButton);
    QCOMPARE(f->Page(), TfLearn::TPage::End);
    QVERIFY2(f->lblScore->Caption().startsWith(u"2 of 3 right first time in "), qPrintable(f->lblScore->Caption()));
    QCOMPARE(f->grdResults->RowCount(), 3);
    QCOMPARE(f->grdResults->Cell(0, 0), question);
    QCOMPARE(f->grdResults->Cell(3, 0), u"Not " + StateDisplayName(wrong));
    QCOMPARE(f->grdResults->Cell(4, 0), QStringLiteral("Right"));
    QCOMPARE(f->grdResults->Cell(4, 1), QString());
    QCOMPARE(f->grdResults->Cell(4, 2), QString());
}

// On the start page Enter that no control takes starts the round, with the
// length the box shows: what it cannot take shows as what it will.
void tst_Learn::enterStarts_data()
{
    QTest::addColumn<QString>("from"); // the control with the keyboard
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("questions"); // in the round, and in the box after

    const int start = int(Qt::Key_Return), keypad = int(Qt::Key_Enter), alt = int(Qt::AltModifier);
    const int round = int(TfLearn::TPage::Round);
    QTest::newRow("the kinds") << "rbFind" << "" << start << 0 << round << 10;
    QTest::newRow("the kinds, keypad") << "rbCompare" << "" << keypad << int(Qt::KeypadModifier) << round << 10;
    QTest::newRow("the map") << "tarvVarnel1" << "" << start << 0 << round << 10;
    QTest::newRow("the length, 7") << "spnQuestions" << "7" << start << 0 << round << 7;
    QTest::newRow("the length, 0") << "spnQuestions" << "0" << start << 0 << round << 1;
    QTest::newRow("the length, 0, Alt+S") << "spnQuestions" << "0" << int(Qt::Key_S) << alt << round << 1;
    QTest::newRow("Your Progress") << "btnProgress" << "" << start << 0 << int(TfLearn::TPage::Progress) << 10;
    QTest::newRow("Alt+Enter") << "rbFind" << "" << start << alt << int(TfLearn::TPage::Start) << 10;
}

void tst_Learn::enterStarts()
{
    QFETCH(QString, from);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, page);
    QFETCH(int, questions);
    const auto f = open();
    auto *control = f->findChild<QWidget *>(from);
    QVERIFY(control);
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
    if (!typed.isEmpty()) {
        Key(f.get(), Qt::Key_A, Qt::ControlModifier);
        Type(f.get(), typed);
    }
    Key(f.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(int(f->Page()), page); // an Alt key presses its button a moment later
    QCOMPARE(f->spnQuestions->text(), QString::number(questions));
    if (f->Page() == TfLearn::TPage::Round) {
        QCOMPARE(f->Round()->Total(), questions);
        QVERIFY(!f->Round()->IsAnswered()); // nor did the key answer
    }
}

// Back on the start page after a round, the map has nothing of it: not its
// colours or hidden labels, not its question told to a reader, not the keys
// on its last answer.
void tst_Learn::startPageShowsNoRound()
{
    const auto f = open();
    f->StartRound(TStudyKind::Find, 1);
    Key(f.get(), Qt::Key_Down);
    QVERIFY(f->tarvVarnel1->CurrentState());
    Key(f.get(), Qt::Key_Return);
    QVERIFY(f->Round()->IsAnswered());
    QTest::mouseClick(f->btnFinish, Qt::LeftButton);
    QTest::mouseClick(f->btnNewRound, Qt::LeftButton);
    QCOMPARE(f->Page(), TfLearn::TPage::Start);
    QCOMPARE(Description(f->tarvVarnel1), QString());
    QCOMPARE(f->tarvVarnel1->CurrentState(), std::nullopt);
    QVERIFY(f->tarvVarnel1->ShowStateAbbreviations());
    for (const TUSStateInfo &info : USStates)
        QCOMPARE(f->tarvVarnel1->StateColor(info.state), info.mainWindowColor);
}

void tst_Learn::practiseTheMissed()
{
    const auto f = open();
    f->StartRound(TStudyKind::Capitals, 2);
    const TStudyItem missed = f->Round()->Current().item;
    QTest::mouseClick(f->btnNext, Qt::LeftButton); // no answer: shown, and missed
    QVERIFY(f->lblResult->Caption().startsWith(u"No answer"));
    QTest::mouseClick(f->btnFinish, Qt::LeftButton);
    QCOMPARE(f->Page(), TfLearn::TPage::End);
    QVERIFY(f->btnPractise->isEnabled());
    QTest::mouseClick(f->btnPractise, Qt::LeftButton);
    QCOMPARE(f->Page(), TfLearn::TPage::Round);
    QCOMPARE(f->Round()->Total(), 1);
    QVERIFY(f->Round()->Current().item == missed);
}

// A round started with the window, as pelmora --learn=find starts it, is
// chosen from the progress kept: an old miss comes before any new state.
void tst_Learn::roundAtOnceFollowsProgress()
{
    QVERIFY(QDir().mkpath(QFileInfo(progressPath()).path()));
    QFile file(progressPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": 1, "answers": [{"id": "{6d1c0a52-3f0e-4a55-9c1e-0b7e4e1d2a01}",
        "time": "2026-12-01T09:00:00.000Z", "item": "Nebraska find", "right": false, "given": "Kansas"}]})");
    file.close();

    TfLearn f;
    f.Clock = [this] { return m_now; };
    f.StartRound(TStudyKind::Find, 3);
    QCOMPARE(f.Round()->Current().answerState, std::optional(TUSState::Nebraska));
}

void tst_Learn::corruptProgressIsToldAndKept()
{
    QVERIFY(QDir().mkpath(QFileInfo(progressPath()).path()));
    QFile file(progressPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();

    MessageBoxCloser closer;
    const auto f = open();
    QTRY_COMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts[0].contains(progressPath()), qPrintable(closer.texts[0]));
    const QStringList aside = QDir(QFileInfo(progressPath()).path()).entryList({"progress.json.*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(QFileInfo(progressPath()).path() + u'/' + aside[0]);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("{ not json"));
}

void tst_Learn::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("start");
    QTest::addColumn<int>("kind"); // -1: mixed, -2: the progress page
    QTest::addColumn<int>("questions");

    QTest::newRow("none") << QStringList() << "" << false << false << -1 << 10;
    QTest::newRow("learn") << QStringList{"--learn"} << "" << true << false << -1 << 10;
    QTest::newRow("one dash") << QStringList{"-learn"} << "" << true << false << -1 << 10;
    QTest::newRow("find") << QStringList{"--learn=find"} << "" << true << true << int(TStudyKind::Find) << 10;
    QTest::newRow("compare, 3") << QStringList{"--learn=compare", "--questions", "3"} << "" << true << true
                                << int(TStudyKind::Compare) << 3;
    QTest::newRow("mixed, 50") << QStringList{"--questions=50", "--learn=mixed"} << "" << true << true << -1 << 50;
    QTest::newRow("progress") << QStringList{"--learn=progress"} << "" << true << false << -2 << 10;
    QTest::newRow("learn, 1") << QStringList{"--learn", "--questions", "1"} << "" << true << false << -1 << 1;
    // The form --help shows: a kind as the next argument.
    QTest::newRow("learn find") << QStringList{"--learn", "find"} << "" << true << true << int(TStudyKind::Find) << 10;
    QTest::newRow("one dash, symbols, 5")
        << QStringList{"-learn", "symbols", "--questions", "5"} << "" << true << true << int(TStudyKind::Symbols) << 5;
    QTest::newRow("5, learn name") << QStringList{"--questions", "5", "--learn", "name"} << "" << true << true
                                   << int(TStudyKind::Name) << 5;
    QTest::newRow("learn mixed") << QStringList{"--learn", "mixed"} << "" << true << true << -1 << 10;
    QTest::newRow("learn progress") << QStringList{"--learn", "progress"} << "" << true << false << -2 << 10;
    QTest::newRow("learn, a file") << QStringList{"--learn", "states.txt"} << "Unexpected argument 'states.txt'"
                                   << false << false << -1 << 0;
    QTest::newRow("learn find find") << QStringList{"--learn", "find", "find"} << "Unexpected argument 'find'" << false
                                     << false << -1 << 0;
    QTest::newRow("learn=find find") << QStringList{"--learn=find", "find"} << "Unexpected argument 'find'" << false
                                     << false << -1 << 0;
    QTest::newRow("learn -- find") << QStringList{"--learn", "--", "find"} << "Unexpected argument 'find'" << false
                                   << false << -1 << 0;
    const QString kinds = QStringLiteral("find, name, capitals, symbols, compare, mixed, progress");
    QTest::newRow("unknown kind") << QStringList{"--learn=flags"} << "--learn takes one of " + kinds + ", not 'flags'."
                                  << false << false << -1 << 0;
    QTest::newRow("case") << QStringList{"--learn=Find"} << "not 'Find'" << false << false << -1 << 0;
    QTest::newRow("learn=") << QStringList{"--learn="} << "--learn= takes one of " + kinds << false << false << -1 << 0;
    QTest::newRow("learn=, 5") << QStringList{"-learn=", "--questions", "5"} << "--learn= takes one of " + kinds
                               << false << false << -1 << 0;
    QTest::newRow("0 questions") << QStringList{"--learn", "--questions", "0"}
                                 << "--questions takes a number from 1 to 50, not '0'." << false << false << -1 << 0;
    QTest::newRow("51 questions") << QStringList{"--learn", "--questions", "51"} << "not '51'" << false << false << -1
                                  << 0;
    QTest::newRow("words") << QStringList{"--learn", "--questions", "ten"} << "not 'ten'" << false << false << -1 << 0;
    QTest::newRow("alone") << QStringList{"--questions", "5"} << "--questions goes with --learn." << false << false
                           << -1 << 0;
    QTest::newRow("report") << QStringList{"--progress-report", "a.csv"} << "" << false << false << -1 << 10;
    QTest::newRow("reset") << QStringList{"--reset-progress"} << "" << false << false << -1 << 10;
    QTest::newRow("report and learn") << QStringList{"--progress-report=a.csv", "--learn"} << "one at a time" << false
                                      << false << -1 << 0;
    QTest::newRow("reset and report") << QStringList{"--reset-progress", "--progress-report=a.csv"} << "one at a time"
                                      << false << false << -1 << 0;
    QTest::newRow("report, no file") << QStringList{"--progress-report="} << "the name of a .csv or .html file" << false
                                     << false << -1 << 0;
}

void tst_Learn::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // As the program reads it: the command line's own mistakes first, then the options'; either one line.
    TCommandLine line = TLearnOptions::CommandLine();
    const std::variant<TLearnOptions, TCommandLine::TEnd> read = TLearnOptions::Parse(line, QStringList{"pelmora"}
                                                                                                + arguments);
    if (!error.isEmpty()) {
        QVERIFY(std::holds_alternative<TCommandLine::TEnd>(read));
        const TCommandLine::TEnd &end = std::get<TCommandLine::TEnd>(read);
        QCOMPARE(end.status, 2);
        QVERIFY2(end.text.contains(error), qPrintable(end.text));
        QVERIFY2(end.text.indexOf(u'\n') == end.text.size() - 1, qPrintable(end.text));
        return;
    }
    if (const TCommandLine::TEnd *end = std::get_if<TCommandLine::TEnd>(&read))
        QFAIL(qPrintable(end->text));
    const TLearnOptions &options = std::get<TLearnOptions>(read);
    // Every row but the first asks for the learning program's window, report or reset.
    QCOMPARE(options.Learning(), !arguments.isEmpty());
    QTEST(options.open, "open");
    QTEST(options.start, "start");
    QTEST(options.progress ? -2 : options.kind ? int(*options.kind) : -1, "kind");
    QTEST(options.questions, "questions");
}

void tst_Learn::retentionSetting_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("retention");
    QTest::newRow("none") << QVariant() << 0.9;
    QTest::newRow("0.8") << QVariant(QStringLiteral("0.8")) << 0.8;
    QTest::newRow("the lowest") << QVariant(QStringLiteral("0.7")) << 0.7;
    QTest::newRow("the highest") << QVariant(QStringLiteral("0.97")) << 0.97;
    QTest::newRow("too low") << QVariant(QStringLiteral("0.5")) << 0.9;
    QTest::newRow("too high") << QVariant(QStringLiteral("1")) << 0.9;
    QTest::newRow("words") << QVariant(QStringLiteral("often")) << 0.9;
}

// The desired retention is read from the learner's settings file, any value
// it cannot take read as the default; applied, progress is worked out under
// it.
void tst_Learn::retentionSetting()
{
    QFETCH(QVariant, value);
    QFETCH(double, retention);
    QCOMPARE(LearnSettings::Path(), m_config.filePath(QStringLiteral("pelmora/pelmora.conf")));
    {
        QSettings settings(LearnSettings::Path(), QSettings::NativeFormat);
        if (value.isValid())
            settings.setValue(QStringLiteral("learning/desiredRetention"), value);
        else
            settings.remove(QStringLiteral("learning/desiredRetention"));
    }
    QCOMPARE(LearnSettings::DesiredRetention(), retention);
    const auto restore = qScopeGuard([] { TStudyScheduler::SetDefault(TStudyScheduler()); });
    LearnSettings::Apply();
    QCOMPARE(TStudyProgress().Scheduler().Retention(), retention);
}

// The report reads the progress as it is, and changes nothing of it; a reset
// sets the answers aside, kept in the database.
void tst_Learn::reportAndReset()
{
    const QString folder = QFileInfo(progressPath()).path();
    const QString csv = m_data->filePath(QStringLiteral("report.csv"));
    QCOMPARE(LearnCommands::WriteReport(folder, csv, Start), 0); // none yet: the header alone
    QFile empty(csv);
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QCOMPARE(empty.readAll().count('\n'), 1);

    {
        const auto f = open();
        f->StartRound(TStudyKind::Capitals, 1);
        clickRight(*f);
    }
    QFile saved(storePath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    saved.close();
    QCOMPARE(LearnCommands::WriteReport(folder, csv, Start), 0);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);
    saved.close();
    QFile report(csv);
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll().count('\n'), 1 + 100); // both ways of the capitals, for each state
    report.close();
    QCOMPARE(LearnCommands::WriteReport(folder, m_data->filePath(QStringLiteral("no/such/folder.csv")), Start), 1);

    QCOMPARE(LearnCommands::ResetProgress(folder, Start), 0);
    QCOMPARE(storedAnswers(), 0);
    QCOMPARE(LearnCommands::WriteReport(folder, csv, Start), 0);
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll().count('\n'), 1);
    QCOMPARE(LearnCommands::ResetProgress(folder, Start), 0); // nothing left to set aside

    // A pipe where the progress should be is refused, not read without end.
    QVERIFY(QFile::remove(storePath()));
    QVERIFY(::mkfifo(QFile::encodeName(storePath()).constData(), 0600) == 0);
    QCOMPARE(LearnCommands::WriteReport(folder, csv, Start), 1);
    QVERIFY(QFile::remove(storePath()));
}

// The map of progress: each state in its level's colour with black labels,
// each telling its level to a screen reader; forgetting asks first.
void tst_Learn::progressPage()
{
    const auto f = open();
    f->StartRound(TStudyKind::Find, 2);
    QList<TUSState> known;
    for (int i = 0; i < 2; ++i) {
        known << *f->Round()->Current().answerState;
        clickRight(*f);
        QTest::mouseClick(f->btnNext, Qt::LeftButton);
    }
    QTest::mouseClick(f->btnNewRound, Qt::LeftButton);
    QTest::mouseClick(f->btnProgress, Qt::LeftButton);
    QCOMPARE(f->Page(), TfLearn::TPage::Progress);
    QCOMPARE(QApplication::focusWidget(), f->tarvVarnel1);
    QCOMPARE(f->tarvVarnel1->LabelColor(), StudyLevelLabelColor);
    QAccessibleInterface *map = QAccessible::queryAccessibleInterface(f->tarvVarnel1);
    for (const TUSStateInfo &info : USStates) {
        const bool asked = known.contains(info.state);
        QCOMPARE(f->tarvVarnel1->StateColor(info.state), StudyLevelColors[asked ? 2 : 0]);
        const QString told = map->child(int(info.state))->text(QAccessible::Description);
        QVERIFY2(told.startsWith(StateDisplayName(info.state) + u':'), qPrintable(told));
        QVERIFY2(told.contains(asked ? u"learning, next in 3 days" : u"new"), qPrintable(told));
    }
    // The last thirty days, today's two right answers last, a label a week.
    const QList<TBarChartBar> &days = f->chtDays->Bars();
    QCOMPARE(days.size(), 30);
    QCOMPARE(days.last().values, (QList<int>{2, 0}));
    QCOMPARE(days.at(28).values, (QList<int>{0, 0}));
    QCOMPARE(days.last().name, TLearnTexts::DayName(f->Clock().toLocalTime().date()));
    QCOMPARE(days.last().label, TLearnTexts::DayLabel(f->Clock().toLocalTime().date()));
    QVERIFY(days.at(28).label.isEmpty() && !days.at(22).label.isEmpty());
    QCOMPARE(f->chtDays->CurrentBar(), 29);
    // A plot a fifth of the page at least, a day's cell its whole height.
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(f->chtDays);
    QVERIFY2(chart->child(0)->rect().height() * 5 >= f->ClientWidget()->height(),
             qPrintable(QString::number(chart->child(0)->rect().height())));
    // The legend reads its levels as they are, and its boxes are framed in
    // the map's line colour, the palest too.
    const QImage page = f->grab().toImage();
    for (int box = 0; box <= TStudyRecord::TopLevel; ++box) {
        const TLabel *legend = f->Legend()[box];
        QCOMPARE(QAccessible::queryAccessibleInterface(legend->Widget())->text(QAccessible::Name),
                 TStudyLevelTexts::Level(box));
        const QPoint outside = legend->Widget()->mapTo(f.get(), QPoint(legend->Width() / 2, -1));
        QCOMPARE(QRgbToColor(page.pixel(outside) & RGB_MASK), TMapPainter::LineColor);
    }

    // Forgetting asks first: No keeps everything, Yes sets the answers aside.
    const auto answer = [](QMessageBox::StandardButton button) {
        QTimer::singleShot(50, [button] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(button)->click();
        });
    };
    answer(QMessageBox::No);
    QTest::mouseClick(f->btnReset, Qt::LeftButton);
    QCOMPARE(storedAnswers(), 2);
    answer(QMessageBox::Yes);
    QTest::mouseClick(f->btnReset, Qt::LeftButton);
    QCOMPARE(storedAnswers(), 0);
    for (const TUSStateInfo &info : USStates)
        QCOMPARE(f->tarvVarnel1->StateColor(info.state), StudyLevelColors[0]);
    QCOMPARE(f->chtDays->Bars().last().values, (QList<int>{0, 0}));
}

PELMORA_TEST_MAIN(tst_Learn)
#include "tst_learn.moc"
