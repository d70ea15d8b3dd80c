// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "MapAreas.h"
#include "MessageBoxCloser.h"

#include "Exception.h"
#include "HitTable.h"
#include "MapGeometry.h"
#include "Varnel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <memory>
#include <optional>

// Drives the map control through its accessibility interface and checks both what a screen reader
// is told and what a press sets off. init() builds a fresh control for each test and gives every
// state a click handler that stores the state in m_raised. press() then finds a state's child by
// its name, runs the press action and lets pending events run, after which a test reads m_raised.
// Tests may replace handlers as they need, since the control is destroyed after each one.
Q_DECLARE_METATYPE(TUSState)

namespace {

using Raised = std::optional<TUSState>;

// Looks the child up by name, so that it does not depend on the order of children that states()
// checks. Gives null if no name matches; callers use the result directly, so the state must have a
// child.
QAccessibleInterface *stateInterface(QAccessibleInterface *map, TUSState state)
{
    for (int i = 0; i < map->childCount(); ++i) {
        if (map->child(i)->text(QAccessible::Name) == StateDisplayName(state))
            return map->child(i);
    }
    return nullptr;
}

// Presses the state through its action, and lets the press happen.
void press(QAccessibleInterface *map, TUSState state)
{
    stateInterface(map, state)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

} // namespace

class tst_MapAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_map = std::make_unique<TtarvVarnel>();
        // QtTest runs all tests on one object, so a state raised in the last test would still be
        // here.
        m_raised.reset();
        for (const TUSStateInfo &info : USStates) {
            const TUSState state = info.state;
            // Each handler captures its own copy of the state. A failed check inside it marks the
            // test as failed but leaves only the handler, not the test function.
            m_map->SetStateClick(state, TNotifyEvent(m_map.get(), [this, state](TObject *sender) {
                                     QCOMPARE(sender, m_map.get());
                                     QVERIFY2(!m_raised, "one press, one event");
                                     m_raised = state;
                                 }));
        }
        // Away from 0,0 widget and screen coordinates differ, so where the platform honours the
        // move, a missing conversion shows in states() and childAt().
        m_map->move(30, 40);
        m_map->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_map.get()));
        m_iface = QAccessible::queryAccessibleInterface(m_map.get());
        QVERIFY(m_iface);
    }

    void cleanup() { m_map.reset(); }

    // The fifty states in alphabetical order, each a button over its click
    // rectangles, named as people say it, described by its abbreviation.
    void states()
    {
        QCOMPARE(m_iface->role(), QAccessible::Graphic);
        QCOMPARE(m_iface->text(QAccessible::Name), QStringLiteral("Map of the United States"));
        QCOMPARE(m_iface->childCount(), StateCount);
        const QRect onScreen(m_map->mapToGlobal(QPoint(0, 0)), m_map->size());
        QStringList names;
        for (int i = 0; i < m_iface->childCount(); ++i) {
            QAccessibleInterface *child = m_iface->child(i);
            // The child's index doubles as the enumerator's value, which ties the order of the
            // children to TUSState.
            const TUSState state = TUSState(i);
            names << child->text(QAccessible::Name);
            QCOMPARE(names.last(), StateDisplayName(state));
            // The last two characters drop the arrow of an ocean label: "<-- CT" gives "CT", while
            // "AL" stays whole.
            QCOMPARE(child->text(QAccessible::Description), StateInfo(state).label.right(2));
            QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]{2}$"))
                        .match(child->text(QAccessible::Description))
                        .hasMatch());
            QCOMPARE(child->role(), QAccessible::PushButton);
            QVERIFY(onScreen.contains(child->rect()));
            QCOMPARE(child->parent(), m_iface);
            QCOMPARE(m_iface->indexOfChild(child), i);
            QCOMPARE(child->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            QVERIFY(!child->state().invisible);
        }
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
        QCOMPARE(stateInterface(m_iface, TUSState::NewHampshire)->text(QAccessible::Name),
                 QStringLiteral("New Hampshire"));
    }

    // Each state's click point lies in its own area, where its own
    // rectangle is the first a press tries.
    void clickPoints()
    {
        const MapAreas::Areas areas(MapAreas::DrawLines(m_map->size(), qRgb(255, 255, 255)));
        for (const TStateDrawing &drawing : StatePaintOrder) {
            const TMapPoint p = ClickPoint(drawing.state);
            const QByteArray key = StateInfo(drawing.state).key.toLatin1();
            // Equal area numbers mean that no line parts the two points. For Michigan the first
            // seed counts, the one in the lower peninsula.
            QVERIFY2(areas.At(p.x, p.y) == areas.At(drawing.seeds.front().x, drawing.seeds.front().y), key);
            QVERIFY2(FirstHit(p.x, p.y) == drawing.state, key);
        }
        const TMapPoint delaware = ClickPoint(TUSState::Delaware);
        QVERIFY(Contains(HitEntry(TUSState::Maryland), delaware.x, delaware.y)); // the tight place
    }

    void pressEveryState()
    {
        for (const TUSStateInfo &info : USStates) {
            // The handlers refuse a second event while m_raised is set, so it must be emptied
            // before each press.
            m_raised.reset();
            press(m_iface, info.state);
            QCOMPARE(m_raised, Raised(info.state));
        }
    }

    // A press through the action is a left press at the click point: a state
    // without a handler lets it fall through to the next rectangle there.
    void pressFallsThrough_data()
    {
        QTest::addColumn<TUSState>("pressed");
        QTest::addColumn<TUSState>("silent");
        QTest::addColumn<Raised>("raised");
        QTest::newRow("Delaware silent: Maryland's rectangle")
            << TUSState::Delaware << TUSState::Delaware << Raised(TUSState::Maryland);
        QTest::newRow("Alaska silent: nothing") << TUSState::Alaska << TUSState::Alaska << Raised();
        QTest::newRow("Maryland silent: Delaware unaffected")
            << TUSState::Delaware << TUSState::Maryland << Raised(TUSState::Delaware);
    }

    void pressFallsThrough()
    {
        QFETCH(TUSState, pressed);
        QFETCH(TUSState, silent);
        QFETCH(Raised, raised);
        m_map->SetStateClick(silent, TNotifyEvent());
        // A value no left press gives, so the last check also fails if OnMouseDown never ran.
        TShiftState shift = -1;
        m_map->OnMouseDown = [&](TObject *, TMouseButton button, TShiftState s, int, int) {
            QCOMPARE(button, mbLeft);
            shift = s;
        };
        press(m_iface, pressed);
        QCOMPARE(m_raised, raised);
        QCOMPARE(shift, TShiftState(ssLeft));
    }

    // What a reader's pointer is over: the state a press there would raise.
    void childAt()
    {
        const auto at = [this](int x, int y) {
            const QPoint global = m_map->mapToGlobal(QPoint(x, y));
            QAccessibleInterface *child = m_iface->childAt(global.x(), global.y());
            return child ? child->text(QAccessible::Name) : QString();
        };
        const TMapPoint delaware = ClickPoint(TUSState::Delaware);
        QCOMPARE(at(delaware.x, delaware.y), QStringLiteral("Delaware"));
        QCOMPARE(at(365, 388), QStringLiteral("Texas"));
        // Left of and above all the map's lines, which start at x 8 and y 11.
        QCOMPARE(at(5, 5), QString());
        m_map->SetStateClick(TUSState::Delaware, TNotifyEvent());
        QCOMPARE(at(delaware.x, delaware.y), QStringLiteral("Maryland"));
    }

    void failingHandler()
    {
        MessageBoxCloser boxes;
        m_map->SetStateClick(TUSState::Texas, TNotifyEvent(m_map.get(), [](TObject *) {
                                 throw Exception(QStringLiteral("no facts today"));
                             }));
        press(m_iface, TUSState::Texas);
        // Waits for the message, as it need not be there when press() returns. The press on Utah
        // then shows that the control still works after the exception.
        QTRY_COMPARE(boxes.texts, QStringList{"no facts today"});
        press(m_iface, TUSState::Utah);
        QCOMPARE(m_raised, Raised(TUSState::Utah));
    }

private:
    std::unique_ptr<TtarvVarnel> m_map;
    // Not owned: Qt drops the interface together with its widget, so this is valid only between
    // init() and cleanup().
    QAccessibleInterface *m_iface = nullptr;
    Raised m_raised;
};

PELMORA_TEST_MAIN(tst_MapAccessible)
#include "tst_mapaccessible.moc"
