// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "LayoutWriter.h"
#include "PelmoraMain.h"

#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// The lines of one child's block in a layout, unindented to stand alone.
QString childBlock(const QString &layout, const QString &heading)
{
    const QStringList lines = layout.split(u'\n');
    QString block;
    bool inside = false;
    for (const QString &line : lines) {
        if (line == QLatin1String("  ") + heading)
            inside = true;
        if (inside)
            block += line.mid(2) + u'\n';
        if (inside && line == QLatin1String("  end"))
            break;
    }
    return block;
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Application->CreateForm(fPelmoraMain);
        QVERIFY(fPelmoraMain);
        QCOMPARE(Application->MainForm(), fPelmoraMain);
        fPelmoraMain->Show();
        QVERIFY(QTest::qWaitForWindowActive(fPelmoraMain));
    }

    // Shown, the window gives the focus to the first button in the tab
    // order, the switch, and Tab goes on to About.
    void focusStartsOnTheFirstControl()
    {
        QCOMPARE(QApplication::focusWidget(), fPelmoraMain->btnToggle);
        QTest::keyClick(fPelmoraMain->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fPelmoraMain->btnAbout);
    }

    void windowAsLaidOut()
    {
        QCOMPARE(fPelmoraMain->Caption(),
                 QStringLiteral(" United States of America - click on a state to view its information"));
        QCOMPARE(fPelmoraMain->Width(), 812);
        QCOMPARE(fPelmoraMain->Height(), 571);
        QCOMPARE(fPelmoraMain->ClientWidth(), 804);
        QCOMPARE(fPelmoraMain->ClientHeight(), 544);
        QCOMPARE(fPelmoraMain->Position(), poScreenCenter);
        QCOMPARE(fPelmoraMain->btnToggle->Caption(), QStringLiteral("&Hide State Abbreviations"));
        QCOMPARE(fPelmoraMain->btnAbout->Caption(), QStringLiteral("&About"));
        QVERIFY(!fPelmoraMain->btnAbout->icon().isNull());
        QCOMPARE(fPelmoraMain->btnClose->Kind(), bkClose);
        QCOMPARE(fPelmoraMain->btnClose->Caption(), QStringLiteral("&Close"));
        QVERIFY(!fPelmoraMain->btnClose->isDefault());
        QVERIFY(!fPelmoraMain->btnClose->autoDefault());
        // Every child lies inside the client area.
        const QRect client(0, 0, fPelmoraMain->ClientWidth(), fPelmoraMain->ClientHeight());
        for (TControl *child : fPelmoraMain->Controls())
            QVERIFY2(client.contains(child->Widget()->geometry()), qPrintable(child->Name()));
    }

    // The map stores exactly what the layout gave it: the size overridden,
    // the fifty colours as the state table has them, the banner, and each
    // state's event bound to that state's handler. Written back, the block
    // is the layout's to the byte, so the state table's published orders of
    // colours and events are the layout's own.
    void mapReceivedTheLayout()
    {
        QFile file(QStringLiteral(":/app/PelmoraMain.layout"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString layout = QString::fromUtf8(file.readAll());
        const QString expected = childBlock(layout, QStringLiteral("object tarvVarnel1: TtarvVarnel"));
        QVERIFY(expected.contains(QStringLiteral("OnWyomingClick = tarvVarnel1WyomingClick")));
        QCOMPARE(TLayoutWriter::Write(*fPelmoraMain->tarvVarnel1), expected);

        TtarvVarnel *map = fPelmoraMain->tarvVarnel1;
        QCOMPARE(map->Width(), 800);
        QCOMPARE(map->Height(), 507);
        for (const TUSStateInfo &row : USStates) {
            QCOMPARE(map->StateColor(row.state), row.mainWindowColor);
            QCOMPARE(map->StateClick(row.state).Name(),
                     QLatin1String("tarvVarnel1") + row.key + QLatin1String("Click"));
        }
        QCOMPARE(map->Color(), clBtnFace);
    }

    void toggleTwiceReturnsToStart()
    {
        TtarvVarnel *map = fPelmoraMain->tarvVarnel1;
        TBitBtn *toggle = fPelmoraMain->btnToggle;
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!map->ShowStateAbbreviations());
        QCOMPARE(toggle->Caption(), QStringLiteral("&Show State Abbreviations"));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(map->ShowStateAbbreviations());
        QCOMPARE(toggle->Caption(), QStringLiteral("&Hide State Abbreviations"));
    }

    // The caption names the map's state after the write, whatever it said before.
    void captionFollowsTheMap()
    {
        TBitBtn *toggle = fPelmoraMain->btnToggle;
        toggle->SetCaption(QStringLiteral("&Hide State Abbreviations"));
        fPelmoraMain->tarvVarnel1->SetShowStateAbbreviations(false);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(fPelmoraMain->tarvVarnel1->ShowStateAbbreviations());
        QCOMPARE(toggle->Caption(), QStringLiteral("&Hide State Abbreviations"));
    }

    void altLetterPressesTheButton()
    {
        TtarvVarnel *map = fPelmoraMain->tarvVarnel1;
        QVERIFY(map->ShowStateAbbreviations());
        // Through the window, as the platform delivers keys, so shortcuts apply.
        // A shortcut presses the button visibly: the click follows a moment later.
        QTest::keyClick(fPelmoraMain->windowHandle(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(!map->ShowStateAbbreviations());
        QTest::keyClick(fPelmoraMain->windowHandle(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(map->ShowStateAbbreviations());
    }

    // Return and the keypad's Enter press the button with the focus.
    void enterPressesTheFocusedButton()
    {
        TtarvVarnel *map = fPelmoraMain->tarvVarnel1;
        fPelmoraMain->btnToggle->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fPelmoraMain->btnToggle);
        QVERIFY(map->ShowStateAbbreviations());
        QTest::keyClick(fPelmoraMain->windowHandle(), Qt::Key_Return);
        QVERIFY(!map->ShowStateAbbreviations());
        QTest::keyClick(fPelmoraMain->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(map->ShowStateAbbreviations());
    }

    // A facts or About window belongs to the main window while it shows, so
    // that window managers keep the two together; it keeps its minimise
    // button. Afterwards the main window is free again.
    void modalWindowsBelongToTheMainWindow_data()
    {
        QTest::addColumn<bool>("facts");
        QTest::newRow("facts") << true;
        QTest::newRow("about") << false;
    }

    void modalWindowsBelongToTheMainWindow()
    {
        QFETCH(bool, facts);
        QWindow *parent = nullptr;
        Qt::WindowFlags flags;
        QTimer::singleShot(0, [&] {
            QWidget *window = QApplication::activeModalWidget();
            QVERIFY(window);
            parent = window->windowHandle()->transientParent();
            flags = window->windowFlags();
            window->close();
        });
        if (facts)
            fPelmoraMain->tarvVarnel1StateClick(TUSState::Texas);
        else
            fPelmoraMain->btnAboutClick(nullptr);
        QCOMPARE(parent, fPelmoraMain->windowHandle());
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!QApplication::activeModalWidget());
        // The offscreen platform gives nothing the focus back, as a window manager does.
        fPelmoraMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fPelmoraMain));
    }

    void tabMovesThroughTheButtonsInOrder()
    {
        fPelmoraMain->btnToggle->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fPelmoraMain->btnToggle);
        const QList<QWidget *> expected{fPelmoraMain->btnAbout, fPelmoraMain->btnClose, fPelmoraMain->btnToggle};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QCOMPARE(fPelmoraMain->tarvVarnel1->focusPolicy(), Qt::NoFocus);
    }

    // F6 and Shift+F6 take the keyboard into the map, at the state last
    // visited; Esc and F6 give it back to the button that had it. A click
    // on the map leaves the keyboard where it is.
    void f6MovesBetweenTheButtonsAndTheMap_data()
    {
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("F6, Esc") << int(Qt::Key_F6) << int(Qt::Key_Escape);
        QTest::newRow("Shift+F6, F6") << (Qt::SHIFT | Qt::Key_F6).toCombined() << int(Qt::Key_F6);
    }

    void f6MovesBetweenTheButtonsAndTheMap()
    {
        QFETCH(int, in);
        QFETCH(int, out);
        TtarvVarnel *map = fPelmoraMain->tarvVarnel1;
        QWindow *window = fPelmoraMain->windowHandle();
        const auto key = [window](int combined) {
            QTest::keyClick(window, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
        };
        fPelmoraMain->btnAbout->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fPelmoraMain->btnAbout);
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(5, 5)); // off every state
        QCOMPARE(QApplication::focusWidget(), fPelmoraMain->btnAbout);

        key(in);
        QCOMPARE(QApplication::focusWidget(), map);
        QTest::keyClicks(map, QStringLiteral("ore"));
        QCOMPARE(map->CurrentState(), std::optional(TUSState::Oregon));
        key(out);
        QCOMPARE(QApplication::focusWidget(), fPelmoraMain->btnAbout);
        key(in);
        QCOMPARE(map->CurrentState(), std::optional(TUSState::Oregon));
        key(out);
        QCOMPARE(QApplication::focusWidget(), fPelmoraMain->btnAbout);
    }

    // Enter on the map opens the state's facts through the handler a click
    // reaches; closing them gives the keyboard back to the map, on that
    // state. The buttons' keys still work, and Tab goes on through them.
    void enterOpensTheStatesFacts()
    {
        TtarvVarnel *map = fPelmoraMain->tarvVarnel1;
        QWindow *window = fPelmoraMain->windowHandle();
        fPelmoraMain->btnToggle->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fPelmoraMain->btnToggle);
        QTest::keyClick(window, Qt::Key_F6);
        QTest::keyClicks(map, QStringLiteral("tex"));

        QString caption;
        QTimer::singleShot(0, [&caption] {
            auto *form = dynamic_cast<TForm *>(QApplication::activeModalWidget());
            QVERIFY(form);
            caption = form->Caption();
            form->Close();
        });
        QTest::keyClick(map, Qt::Key_Return);
        QCOMPARE(caption, QStringLiteral(" Facts About Texas"));
        // The desktop gives the main window back its turn (the platform
        // here has no window manager to do it).
        fPelmoraMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fPelmoraMain));
        QTRY_COMPARE(QApplication::focusWidget(), map);
        QCOMPARE(map->CurrentState(), std::optional(TUSState::Texas));

        QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(!map->ShowStateAbbreviations());
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(map->ShowStateAbbreviations());
        QCOMPARE(QApplication::focusWidget(), map);

        QTest::keyClick(map, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != map);
        const QList<QWidget *> buttons{fPelmoraMain->btnToggle, fPelmoraMain->btnAbout, fPelmoraMain->btnClose};
        const qsizetype first = buttons.indexOf(QApplication::focusWidget());
        QVERIFY(first >= 0);
        for (qsizetype i = 1; i <= 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), buttons.at((first + i) % 3));
        }
    }
};

PELMORA_TEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
