// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyFixture.h"

#include "StudyRound.h"

#include <QTest>

// Which items a round asks and in what order, under a clock the test turns:
// due ones first, then new ones by the seed, then the least known; ties by
// the seed too; a missed item asked again within the round, as such, and
// the round no longer for it than half as long again; weeks of learning in
// a moment.
namespace {

using namespace Qt::StringLiterals;
using enum TUSState;

TStudyItem findOf(TUSState state)
{
    return {state, TStudyKind::Find, TStudyFacet::None};
}

// Answers the current question right or wrong; a find question is answered
// by a state, any other by its choice or its typed answer.
TStudyResult answer(TStudyRound &round, bool right, const QDateTime &now)
{
    const TStudyQuestion &q = round.Current();
    if (q.item.kind == TStudyKind::Find)
        return round.Answer(right ? q.item.state : q.item.state == Texas ? Ohio : Texas, now);
    if (q.typed)
        return round.Answer(right ? q.answer : u"nothing like it"_s, now);
    return round.Answer(right ? q.rightChoice : (q.rightChoice + 1) % int(q.choices.size()), now);
}

} // namespace

class tst_StudyRound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Due items, most overdue (least likely recalled now) first; then new
    // ones; then the least known, lowest level first.
    void chooseOrder()
    {
        TStudyProgress progress;
        progress.Add(answerTo(findOf(Utah), daysLater(0), true));
        progress.Add(answerTo(findOf(Utah), daysLater(1), true));
        progress.Add(answerTo(findOf(Utah), daysLater(4), true)); // known well, due in weeks
        progress.Add(answerTo(findOf(Iowa), daysLater(0), true));
        progress.Add(answerTo(findOf(Iowa), daysLater(1), true));              // known well, due sooner
        progress.Add(answerTo(findOf(Ohio), daysLater(0), true));              // learning, due on day 3
        progress.Add(answerTo(findOf(Texas), daysLater(2), false, u"Ohio"_s)); // just started, due on day 3
        progress.Add(answerTo(findOf(Maine), daysLater(4.5), true));           // learning, due on day 7.5
        progress.Add(answerTo({Ohio, TStudyKind::Name}, daysLater(0), true));  // another kind
        QCOMPARE(progress.Record(findOf(Utah)).Level(), 4);
        QCOMPARE(progress.Record(findOf(Iowa)).Level(), 4);
        QCOMPARE_LT(progress.Record(findOf(Iowa)).due, progress.Record(findOf(Utah)).due);
        QCOMPARE(progress.Record(findOf(Texas)).Level(), 1);

        // Texas, missed, is less likely recalled than Ohio, though both
        // came due at once.
        const QDateTime now = daysLater(5);
        QCOMPARE_LT(progress.Recall(findOf(Texas), now), progress.Recall(findOf(Ohio), now));
        const QList<TStudyItem> round = TStudyRound::Choose(progress, TStudyKind::Find, 50, now, 7);
        QCOMPARE(round.size(), 50);
        QCOMPARE(round.mid(0, 2), (QList{findOf(Texas), findOf(Ohio)}));
        QCOMPARE(round.mid(47), (QList{findOf(Maine), findOf(Iowa), findOf(Utah)}));
        for (const TStudyItem &item : round.mid(2, 45))
            QVERIFY(progress.Record(item).IsNew());

        QCOMPARE(TStudyRound::Choose(progress, TStudyKind::Find, 2, now, 7), (QList{findOf(Texas), findOf(Ohio)}));
        QCOMPARE(TStudyRound::Choose(progress, TStudyKind::Find, 0, now, 7), QList{findOf(Texas)});
        QCOMPARE(TStudyRound::Choose(progress, TStudyKind::Find, 99, now, 7).size(), TStudyRound::MaxItems);
    }

    // Items that tie, answered at one time, come in an order of the seed's,
    // not the alphabet's, whether due or not yet; one seed, one order. An
    // item due before them still comes first.
    void chooseTiesBySeed_data()
    {
        QTest::addColumn<double>("day"); // of the round; the tied items are answered on day 0, due on day 3
        QTest::newRow("due") << 4.0;
        QTest::newRow("not yet due") << 0.5;
    }

    void chooseTiesBySeed()
    {
        QFETCH(double, day);
        const QList<TStudyItem> tied{findOf(Alabama), findOf(Alaska), findOf(Arizona),
                                     findOf(Ohio),    findOf(Texas),  findOf(Utah)};
        TStudyProgress progress;
        progress.Add(answerTo(findOf(Maine), daysLater(-2.75), true)); // due on day 0.25
        for (const TStudyItem &item : tied)
            progress.Add(answerTo(item, daysLater(0), true));
        QSet<TUSState> firsts;
        for (quint32 seed = 0; seed < 20; ++seed) {
            const QList<TStudyItem> round = TStudyRound::Choose(progress, TStudyKind::Find, 50, daysLater(day), seed);
            QCOMPARE(round.first(), findOf(Maine));
            QCOMPARE(TStudyRound::Choose(progress, TStudyKind::Find, 50, daysLater(day), seed), round);
            QList<TStudyItem> order;
            for (const TStudyItem &item : round)
                if (tied.contains(item))
                    order << item;
            QCOMPARE(order.size(), tied.size());
            firsts << order.first().state;
        }
        QVERIFY2(firsts.size() >= 3, "twenty seeds put at most two states first");
    }

    // One seed, one order of new items; another seed, another order.
    void chooseBySeed()
    {
        const TStudyProgress none;
        const auto choose = [&](std::optional<TStudyKind> kind, quint32 seed) {
            return TStudyRound::Choose(none, kind, 10, StudyEpoch, seed);
        };
        QCOMPARE(choose(TStudyKind::Capitals, 1), choose(TStudyKind::Capitals, 1));
        QVERIFY(choose(TStudyKind::Capitals, 1) != choose(TStudyKind::Capitals, 2));
        for (const TStudyItem &item : choose(TStudyKind::Capitals, 3))
            QCOMPARE(item.kind, TStudyKind::Capitals);

        QSet<TStudyKind> kinds;
        for (const TStudyItem &item : TStudyRound::Choose(none, std::nullopt, 50, StudyEpoch, 1))
            kinds << item.kind;
        QCOMPARE(kinds.size(), 5);
        // What cannot be asked never is.
        for (const TStudyItem &item : TStudyRound::Choose(none, TStudyKind::Symbols, 50, StudyEpoch, 1))
            QVERIFY(item.state != NewJersey || item.facet != TStudyFacet::Song);
    }

    // Two months of a learner who plays a round each morning and answers
    // what is due: Ohio always right, Utah right but once. Each leads the
    // round when due and closes it when not. Ohio comes back after ever
    // longer rests, past three weeks; Utah's miss brings it back soon, and
    // it climbs again.
    void overWeeks()
    {
        TStudyProgress progress;
        QMap<TUSState, QList<int>> askedOn;
        for (int day = 0; day < 60; ++day) {
            const QDateTime now = daysLater(day);
            const QList<TStudyItem> round = TStudyRound::Choose(progress, TStudyKind::Find, 50, now, quint32(day));
            for (const TUSState state : {Ohio, Utah}) {
                const TStudyRecord record = progress.Record(findOf(state));
                if (day > 0 && record.due > now) {
                    QVERIFY(round.indexOf(findOf(state)) >= 48); // known, so last
                    continue;
                }
                if (day > 0)
                    QVERIFY(round.indexOf(findOf(state)) < 2); // due, so first
                const bool right = state == Ohio || askedOn[state].size() != 2;
                askedOn[state] << day;
                progress.Add(answerTo(findOf(state), now, right));
            }
        }
        // The rests between answers, and the one the last answer set.
        const auto rests = [&](TUSState state) {
            const QList<int> &days = askedOn[state];
            QList<int> rests;
            for (qsizetype i = 1; i < days.size(); ++i)
                rests << days[i] - days[i - 1];
            const TStudyRecord record = progress.Record(findOf(state));
            return rests << int(record.last.daysTo(record.due));
        };
        const QList<int> ohio = rests(Ohio);
        QVERIFY(std::is_sorted(ohio.begin(), ohio.end()));
        QCOMPARE_GT(ohio.last(), 21);
        QCOMPARE(progress.Record(findOf(Ohio)).Level(), TStudyRecord::TopLevel);
        const QList<int> utah = rests(Utah);
        // A miss after a rest of two weeks: back within two days (the model
        // keeps some of what was known, so not the next day), then climbing.
        QCOMPARE(ohio.mid(0, 2), utah.mid(0, 2));
        QCOMPARE_LE(utah[2], 2);
        QVERIFY(std::is_sorted(utah.begin() + 2, utah.end()));
        QCOMPARE_GT(utah.last(), 21);
    }

    // A miss comes back after two other questions, or last, shown as such;
    // at most three asks an item and two returns in a round of five. The
    // round counts its five: the number of the question, the right first
    // answers.
    void askAgain_data()
    {
        QTest::addColumn<QList<int>>("wrong");  // the questions answered wrong, from 0
        QTest::addColumn<QList<int>>("asked");  // the items asked, by index
        QTest::addColumn<QList<int>>("missed"); // the items missed, by index
        QTest::newRow("all right") << QList<int>{} << QList{0, 1, 2, 3, 4} << QList<int>{};
        QTest::newRow("first missed") << QList{0} << QList{0, 1, 2, 0, 3, 4} << QList{0};
        QTest::newRow("fourth missed") << QList{3} << QList{0, 1, 2, 3, 4, 3} << QList{3};
        QTest::newRow("last missed") << QList{4} << QList{0, 1, 2, 3, 4, 4} << QList{4};
        QTest::newRow("missed three times") << QList{0, 3, 6} << QList{0, 1, 2, 0, 3, 4, 0} << QList{0};
        QTest::newRow("two missed") << QList{1, 2} << QList{0, 1, 2, 3, 1, 2, 4} << QList{1, 2};
        QTest::newRow("three missed, two returns") << QList{0, 1, 2} << QList{0, 1, 2, 0, 1, 3, 4} << QList{0, 1, 2};
        QTest::newRow("every answer wrong")
            << QList{0, 1, 2, 3, 4, 5, 6} << QList{0, 1, 2, 0, 1, 3, 4} << QList{0, 1, 2, 3, 4};
    }

    void askAgain()
    {
        QFETCH(QList<int>, wrong);
        QFETCH(QList<int>, asked);
        QFETCH(QList<int>, missed);
        const QList<TStudyItem> items{findOf(Alabama), findOf(Alaska), findOf(Arizona), findOf(Arkansas),
                                      findOf(California)};
        TStudyRound round(TStudyProgress(), items, 1);
        QList<int> seen;
        int number = 0, right = 0;
        for (int n = 0; !round.IsFinished(); ++n) {
            const int item = int(items.indexOf(round.Current().item));
            const bool again = seen.contains(item);
            seen << item;
            number += !again;
            QCOMPARE(round.IsAgain(), again);
            QCOMPARE(round.Current().text.startsWith(u"Again: Find "), again);
            QCOMPARE(round.Number(), number);
            QCOMPARE(round.Total(), 5);
            const bool isRight = !wrong.contains(n);
            const TStudyResult result = answer(round, isRight, daysLater(n / 1440.0));
            QCOMPARE(result.IsRight(), isRight);
            QCOMPARE(result.again, again);
            right += isRight && !again;
            QCOMPARE(round.RightCount(), right);
            QCOMPARE(round.ProgressText(),
                     (again ? u"Again after question %1 of 5, %2 right"_s : u"Question %1 of 5, %2 right"_s)
                         .arg(number)
                         .arg(right));
            round.Next();
        }
        QCOMPARE(seen, asked);
        QCOMPARE(round.Asks(), int(asked.size()));
        QCOMPARE(round.Number(), 5);
        QCOMPARE(round.Results().size(), asked.size());
        QList<TStudyItem> missedItems;
        for (const int i : missed)
            missedItems << items[i];
        QCOMPARE(round.Missed(), missedItems);
    }

    // However many misses, a round of N asks at most N + N / 2 questions,
    // and counts N.
    void againCapped_data()
    {
        QTest::addColumn<int>("count");
        for (const int count : {1, 2, 3, 10, 50})
            QTest::addRow("%d", count) << count;
    }

    void againCapped()
    {
        QFETCH(int, count);
        const QList<TStudyItem> items = TStudyRound::Choose({}, TStudyKind::Find, count, StudyEpoch, 3);
        TStudyRound round({}, items, 3);
        int asked = 0;
        for (; !round.IsFinished(); ++asked) {
            QVERIFY(round.Number() >= 1 && round.Number() <= count);
            answer(round, false, daysLater(asked / 1440.0));
            round.Next();
        }
        QCOMPARE(asked, count + count / 2);
        QCOMPARE(round.Asks(), asked);
        QCOMPARE(round.Total(), count);
        QCOMPARE(round.RightCount(), 0);
        QCOMPARE(round.Missed().size(), count);
    }

    // The table at the end, and the answers the window keeps: each with
    // its time; a miss leaves its item in box 1, due at once.
    void results()
    {
        TStudyRound round(
            TStudyProgress(),
            {{Oregon, TStudyKind::Capitals, TStudyFacet::Capital}, findOf(Ohio), findOf(Utah), findOf(Iowa)}, 4);
        QVERIFY(!round.IsAnswered());
        round.Next(); // not before an answer
        QCOMPARE(round.Number(), 1);
        const QString question = round.Current().text;
        const QDateTime at = daysLater(0.5).toOffsetFromUtc(3600);
        const TStudyResult boise = round.Answer(int(round.Current().choices.indexOf(u"Boise"_s)), at);
        QVERIFY(!boise.IsRight());
        QCOMPARE(round.Answer(round.Current().rightChoice, at).answer.id, boise.answer.id); // asked once
        QCOMPARE(boise.question, question);
        QCOMPARE(boise.rightAnswer, u"Salem"_s);
        QCOMPARE(boise.answer.given, u"Boise"_s);
        QCOMPARE(boise.answer.when, at);
        QCOMPARE(boise.answer.when.timeSpec(), Qt::UTC);
        QCOMPARE(round.Progress().Answers().size(), 1);
        // Missed, it is due again tomorrow, and the round asks it again.
        QCOMPARE(round.Progress().Record(boise.answer.item).Level(), 1);
        QCOMPARE(round.Progress().Record(boise.answer.item).due, at.addDays(1));
        round.Next();
        const TStudyResult ohio = round.Answer(Ohio, at.addSecs(5));
        QVERIFY(ohio.IsRight());
        QCOMPARE(round.Progress().Record(ohio.answer.item).Level(), 2);
        QCOMPARE(round.Progress().Record(ohio.answer.item).due, at.addSecs(5).addDays(3));
        round.Next();
        QVERIFY(round.Answer(Utah, at.addSecs(7)).IsRight());
        round.Next();
        // Oregon again: never right, so still a choice and not typed. No
        // answer is a miss too, and brings it back once more, last.
        QCOMPARE(round.Current().item, boise.answer.item);
        QCOMPARE(round.Current().text, u"Again: "_s + question);
        QVERIFY(!round.Current().typed);
        const TStudyResult none = round.Skip(at.addSecs(9));
        QVERIFY(none.givenText.isEmpty());
        QVERIFY(none.again);
        QCOMPARE(none.question, u"Again: "_s + question);
        QCOMPARE(round.Asks(), 6);
        round.Next();
        QVERIFY(round.Answer(Iowa, at.addSecs(10)).IsRight());
        round.Next();
        QVERIFY(round.Answer(round.Current().rightChoice, at.addSecs(12)).IsRight());
        round.Next();
        QVERIFY(round.IsFinished());
        QCOMPARE(round.ProgressText(), u"Question 4 of 4, 3 right"_s);
        QCOMPARE(round.Results().size(), 6);
        QCOMPARE(round.Results()[3].verdict, u"No answer"_s);
        QCOMPARE(round.Missed(), QList<TStudyItem>{boise.answer.item});
        QCOMPARE(round.Answer(Ohio, at).answer.id, QUuid()); // nothing to answer

        // Practising the ones missed: just those.
        TStudyRound again(round.Progress(), round.Missed(), 5);
        QCOMPARE(again.Total(), 1);
        QCOMPARE(again.Current().item, boise.answer.item);
    }

    // One seed and the same answers, the same round; another seed, another.
    void reproducible()
    {
        const auto play = [](quint32 seed) {
            const QList<TStudyItem> items = TStudyRound::Choose({}, std::nullopt, 12, StudyEpoch, seed);
            TStudyRound round({}, items, seed);
            QStringList asked;
            for (int n = 0; !round.IsFinished(); ++n) {
                asked << round.Current().text + u" | " + round.Current().choices.join(u", ");
                answer(round, n % 3 != 1, daysLater(n / 1440.0));
                round.Next();
            }
            return asked;
        };
        const QStringList first = play(11);
        QCOMPARE(first.size(), 16); // twelve, and four misses asked again
        QCOMPARE(play(11), first);
        QVERIFY(play(12) != first);
    }
};

QTEST_GUILESS_MAIN(tst_StudyRound)
#include "tst_studyround.moc"
