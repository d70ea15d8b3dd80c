// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "MessageBoxCloser.h"
#include "StateKey.h"

#include "Exception.h"
#include "HitTable.h"
#include "Varnel.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

// Presses on a real map control, through Qt's mouse events, with click
// handlers that write down what they were called for.
namespace {

using Hit = std::optional<TUSState>;

enum class Handlers { All, AllButOne, None };

// What the handlers saw, in the order they ran: a state's key for a state
// event, "down x,y" for the generic mouse-down event.
struct Recorder
{
    QStringList log;
    QList<QObject *> senders;
    QList<TMouseButton> buttons;
    QList<TShiftState> shifts;

    void clear() { *this = {}; }
};

void attach(TtarvVarnel &map, Recorder &rec, Handlers handlers, TUSState silent = TUSState::Alabama)
{
    for (const TUSStateInfo &row : USStates) {
        const bool on = handlers == Handlers::All || (handlers == Handlers::AllButOne && row.state != silent);
        const TUSState state = row.state;
        map.SetStateClick(state, on ? TNotifyEvent(nullptr,
                                                   [&rec, state](QObject *sender) {
                                                       rec.log << keyOf(state);
                                                       rec.senders << sender;
                                                   })
                                    : TNotifyEvent());
    }
}

void recordMouseDown(TtarvVarnel &map, Recorder &rec)
{
    map.OnMouseDown = [&rec](TObject *sender, TMouseButton button, TShiftState shift, int x, int y) {
        rec.log << QStringLiteral("down %1,%2").arg(x).arg(y);
        rec.senders << sender;
        rec.buttons << button;
        rec.shifts << shift;
    };
}

// The first entry of the click table with a rectangle that holds the point,
// with every state handled.
Hit firstEntryHolding(int x, int y)
{
    for (const THitEntry &entry : HitTable) {
        for (const THitRect &r : entry.rects) {
            if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom)
                return entry.state;
        }
    }
    return std::nullopt;
}

} // namespace

class tst_HitTesting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_shown = std::make_unique<TtarvVarnel>();
        m_shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_shown.get()));
        m_hidden = std::make_unique<TtarvVarnel>();
    }

    void cleanup()
    {
        m_rec.clear();
        m_boxes.texts.clear();
        for (TtarvVarnel *map : {m_shown.get(), m_hidden.get()}) {
            attach(*map, m_rec, Handlers::None);
            map->OnMouseDown = nullptr;
        }
    }

    void cleanupTestCase()
    {
        // Presses alone never gave the hidden control a window.
        QVERIFY(!m_hidden->HandleAllocated());
        QVERIFY(!m_hidden->isVisible());
    }

    void press_data()
    {
        using enum TUSState;
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Handlers>("handlers");
        QTest::addColumn<TUSState>("silent");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Hit>("raised");

        const auto all = [](const char *name, QPoint at, Hit raised) {
            QTest::newRow(name) << at << Handlers::All << Alabama << Qt::LeftButton << Qt::KeyboardModifiers()
                                << raised;
        };
        const auto without = [](const char *name, QPoint at, TUSState silent, Hit raised) {
            QTest::newRow(name) << at << Handlers::AllButOne << silent << Qt::LeftButton << Qt::KeyboardModifiers()
                                << raised;
        };
        const auto button = [](const char *name, QPoint at, Qt::MouseButton b, Qt::KeyboardModifiers m, Hit raised) {
            QTest::newRow(name) << at << Handlers::All << Alabama << b << m << raised;
        };

        // Edges are inclusive on all four sides.
        all("AK top-left corner", {10, 390}, Alaska);
        all("AK bottom-right corner", {150, 438}, Alaska);
        all("left of AK", {9, 390}, std::nullopt);
        all("right of AK", {151, 390}, std::nullopt);
        all("above AK", {10, 389}, std::nullopt);
        all("below AK", {10, 439}, std::nullopt);

        // Where two states' rectangles overlap, the earlier entry wins if it
        // has a handler; otherwise the press falls through to the later one.
        all("AL over GA", {571, 340}, Alabama);
        without("GA under unhandled AL", {571, 340}, Alabama, Georgia);
        all("DE over MD", {696, 212}, Delaware);
        without("MD under unhandled DE", {696, 212}, Delaware, Maryland);
        all("IL over IN", {525, 200}, Illinois);
        without("IN under unhandled IL", {525, 200}, Illinois, Indiana);
        all("IN over OH", {562, 200}, Indiana);
        without("OH under unhandled IN", {562, 200}, Indiana, Ohio);
        all("MO over OK", {426, 295}, Missouri);
        without("OK under unhandled MO", {426, 295}, Missouri, Oklahoma);
        without("AL with GA unhandled", {571, 340}, Georgia, Alabama);

        // California's four rectangles, and where they overlap one another.
        all("CA 6b", {40, 160}, California);
        all("CA 6a and 6c", {40, 255}, California);
        all("CA 6c and 6d", {60, 290}, California);
        all("CA 6d corner", {109, 288}, California);
        all("beside CA 6d", {110, 300}, std::nullopt);

        // The rectangles are rough: seeds of drawn areas may lie outside
        // them, and a rectangle may reach past its state as drawn.
        all("MA seed", {715, 140}, std::nullopt);
        all("MI upper peninsula seed", {511, 103}, std::nullopt);
        all("east of FL", {672, 414}, Florida);
        all("off CA coast", {58, 345}, California);
        all("AL as drawn, GA rectangle", {572, 385}, Georgia);

        // Neither the button nor the keys held play a part.
        button("right", {76, 410}, Qt::RightButton, {}, Alaska);
        button("middle", {76, 410}, Qt::MiddleButton, {}, Alaska);
        button("shift+ctrl", {76, 410}, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, Alaska);
        button("right, fall-through", {562, 200}, Qt::RightButton, {}, Indiana);
        // A mouse's side buttons are no press at all.
        button("back side button", {76, 410}, Qt::BackButton, {}, std::nullopt);
        button("forward side button", {696, 212}, Qt::ForwardButton, {}, std::nullopt);

        // Nothing lies right of x 770 or below y 500.
        all("ME right edge", {770, 50}, Maine);
        all("right of ME", {771, 50}, std::nullopt);
        all("HI bottom edge", {100, 500}, Hawaii);
        all("below HI", {100, 501}, std::nullopt);
        all("bottom-right pixel", {795, 507}, std::nullopt);

        // A match without a handler, where no other rectangle reaches.
        without("unhandled TX", {365, 388}, Texas, std::nullopt);
        without("unhandled CA overlap", {40, 255}, California, std::nullopt);

        QTest::newRow("no handlers, AK") << QPoint(76, 410) << Handlers::None << Alabama << Qt::LeftButton
                                         << Qt::KeyboardModifiers() << Hit();
        QTest::newRow("no handlers, overlap")
            << QPoint(571, 340) << Handlers::None << Alabama << Qt::LeftButton << Qt::KeyboardModifiers() << Hit();
    }

    // The event is raised while the button goes down, once, with the map as
    // sender; the release adds nothing. A control that was never shown
    // handles presses the same way.
    void press()
    {
        QFETCH(QPoint, at);
        QFETCH(Handlers, handlers);
        QFETCH(TUSState, silent);
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Hit, raised);

        const QStringList expected = raised ? QStringList{keyOf(*raised)} : QStringList{};
        for (TtarvVarnel *map : {m_shown.get(), m_hidden.get()}) {
            m_rec.clear();
            attach(*map, m_rec, handlers, silent);
            QTest::mousePress(map, button, modifiers, at);
            QCOMPARE(m_rec.log, expected);
            QTest::mouseRelease(map, button, modifiers, at);
            QCOMPARE(m_rec.log, expected);
            for (QObject *sender : std::as_const(m_rec.senders))
                QCOMPARE(sender, static_cast<QObject *>(map));
        }
    }

    // The centre of each state's first rectangle goes to the first entry
    // that holds it, which is the state itself unless an earlier overlap
    // reaches there.
    void sweepFirstRectangleCentres()
    {
        attach(*m_shown, m_rec, Handlers::All);
        for (const THitEntry &entry : HitTable) {
            const THitRect &r = entry.rects.front();
            const int x = (r.left + r.right) / 2;
            const int y = (r.top + r.bottom) / 2;
            const Hit expected = firstEntryHolding(x, y);
            QVERIFY(expected);
            m_rec.clear();
            QTest::mouseClick(m_shown.get(), Qt::LeftButton, {}, QPoint(x, y));
            QVERIFY2(m_rec.log == QStringList{keyOf(*expected)}, qPrintable(QStringLiteral("%1 at %2,%3 raised [%4]")
                                                                                .arg(keyOf(entry.state))
                                                                                .arg(x)
                                                                                .arg(y)
                                                                                .arg(m_rec.log.join(u", "))));
        }
    }

    void genericMouseDown_data()
    {
        QTest::addColumn<bool>("stateHandlers");
        QTest::newRow("with state handlers") << true;
        QTest::newRow("without state handlers") << false;
    }

    // The generic mouse-down event runs for every press, inside a rectangle
    // or not, with the press unchanged, and before any state event.
    void genericMouseDown()
    {
        QFETCH(bool, stateHandlers);
        TtarvVarnel &map = *m_shown;
        attach(map, m_rec, stateHandlers ? Handlers::All : Handlers::None);
        recordMouseDown(map, m_rec);

        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(76, 410));
        QTest::mouseClick(&map, Qt::RightButton, Qt::AltModifier, QPoint(571, 340));
        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(9, 390));
        QTest::mouseClick(&map, Qt::MiddleButton, {}, QPoint(790, 505));

        const QStringList expected = stateHandlers
                                         ? QStringList{"down 76,410", "Alaska",     "down 571,340",
                                                       "Alabama",     "down 9,390", "down 790,505"}
                                         : QStringList{"down 76,410", "down 571,340", "down 9,390", "down 790,505"};
        QCOMPARE(m_rec.log, expected);
        for (QObject *sender : std::as_const(m_rec.senders))
            QCOMPARE(sender, static_cast<QObject *>(&map));
        QCOMPARE(m_rec.buttons, (QList<TMouseButton>{mbLeft, mbRight, mbLeft, mbMiddle}));
        QCOMPARE(m_rec.shifts, (QList<TShiftState>{ssLeft, ssAlt | ssRight, ssLeft, ssMiddle}));
    }

    // A double-click is two presses (Qt: press, release, double-click,
    // release); each raises the state event, the second marked ssDouble.
    void doubleClickRaisesTwice()
    {
        TtarvVarnel &map = *m_shown;
        attach(map, m_rec, Handlers::AllButOne, TUSState::Alabama);
        recordMouseDown(map, m_rec);
        const QPoint at(571, 340);

        QTest::mousePress(&map, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&map, Qt::LeftButton, {}, at);
        QTest::mouseDClick(&map, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&map, Qt::LeftButton, {}, at);

        QCOMPARE(m_rec.log, (QStringList{"down 571,340", "Georgia", "down 571,340", "Georgia"}));
        QCOMPARE(m_rec.shifts, (QList<TShiftState>{ssLeft, ssLeft | ssDouble}));
    }

    void failingHandler_data()
    {
        QTest::addColumn<bool>("genericFails");
        QTest::newRow("state handler fails") << false;
        QTest::newRow("generic handler fails") << true;
    }

    // A failure leaves the press at once: no later entry is tried, not even
    // one that holds the point. The application object reports it from the
    // event loop, and the next press is handled as usual.
    void failingHandler()
    {
        QFETCH(bool, genericFails);
        TtarvVarnel &map = *m_shown;
        attach(map, m_rec, Handlers::All);
        if (genericFails) {
            map.OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int x, int y) {
                m_rec.log << QStringLiteral("down %1,%2").arg(x).arg(y);
                throw Exception(QStringLiteral("mouse-down failed"));
            };
        } else {
            map.SetStateClick(TUSState::Alabama, TNotifyEvent(nullptr, [this](QObject *) {
                                  m_rec.log << QStringLiteral("Alabama");
                                  throw Exception(QStringLiteral("Alabama failed"));
                              }));
        }

        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(571, 340));
        QCOMPARE(m_rec.log, genericFails ? QStringList{"down 571,340"} : QStringList{"Alabama"});
        QTRY_COMPARE(m_boxes.texts, QStringList{genericFails ? QStringLiteral("mouse-down failed")
                                                             : QStringLiteral("Alabama failed")});

        map.OnMouseDown = nullptr;
        m_rec.clear();
        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(562, 200));
        QCOMPARE(m_rec.log, QStringList{"Indiana"});
        QTest::qWait(50);
        QCOMPARE(m_boxes.texts.size(), 1);
    }

private:
    // A failed handler is reported in a modal box from the event loop;
    // this closes each one, noting its text, so no test waits on it.
    MessageBoxCloser m_boxes;
    Recorder m_rec;
    std::unique_ptr<TtarvVarnel> m_shown;
    std::unique_ptr<TtarvVarnel> m_hidden;
};

PELMORA_TEST_MAIN(tst_HitTesting)
#include "tst_hittesting.moc"
