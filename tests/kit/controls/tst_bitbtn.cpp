// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "BitBtn.h"
#include "Form.h"

#include <QKeyEvent>
#include <QTest>

class tst_BitBtn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The button with the focus is pressed by Space, Return and the keypad's
    // Enter, once however long the key is held; the other button is not, and
    // Return with Ctrl or Alt is left to shortcuts.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("Alt+Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::AltModifier) << 0;
        QTest::newRow("A") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
    }

    void keysPressTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, clicks);
        TForm form;
        TBitBtn *buttons[] = {new TBitBtn(form.ClientWidget()), new TBitBtn(form.ClientWidget())};
        int counts[] = {0, 0};
        for (int i : {0, 1}) {
            buttons[i]->SetBounds(10 + 90 * i, 10, 75, 25);
            buttons[i]->OnClick = TNotifyEvent(buttons[i], [&counts, i](TObject *) { ++counts[i]; });
        }
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        buttons[1]->setFocus();
        QTRY_VERIFY(buttons[1]->hasFocus());

        // Held down: the first press, then repeats, then the release.
        QTest::sendKeyEvent(QTest::Press, form.windowHandle(), Qt::Key(key), QString(), modifiers);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(buttons[1], &repeat);
        }
        QTest::sendKeyEvent(QTest::Release, form.windowHandle(), Qt::Key(key), QString(), modifiers);
        QCOMPARE(counts[1], clicks);
        QCOMPARE(counts[0], 0);
    }
};

PELMORA_TEST_MAIN(tst_BitBtn)
#include "tst_bitbtn.moc"
