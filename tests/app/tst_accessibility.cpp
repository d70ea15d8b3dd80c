// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "AboutPelmora.h"
#include "AboutSettings.h"
#include "PelmoraFacts.h"
#include "PelmoraMain.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTabBar>
#include <QTimer>

#include <functional>

namespace {

// One line per object of a window's accessible tree, depth first in the
// tree's order: role, name, what labels it, and its actions.
QStringList describe(QAccessibleInterface *iface, int depth = 0)
{
    QString line = QString(2 * qsizetype(depth), u' ') + QString::number(iface->role(), 16) + u' '
                   + iface->text(QAccessible::Name);
    for (const auto &[other, relation] : iface->relations(QAccessible::Label))
        line += QStringLiteral(" <label ") + other->text(QAccessible::Name) + u'>';
    if (QAccessibleActionInterface *actions = iface->actionInterface()) {
        if (actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            line += QStringLiteral(" [press]");
    }
    QStringList lines{line};
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (child->parent() != iface)
            lines << QStringLiteral("(not its parent)");
        if (child->role() == QAccessible::Graphic && child->childCount() == StateCount)
            lines << QString(depth * 2 + 2, u' ') + QStringLiteral("map: ") + child->text(QAccessible::Name);
        else
            lines << describe(child, depth + 1);
    }
    return lines;
}

QAccessibleInterface *iface(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// Presses through the action, and lets the press happen.
void press(QAccessibleInterface *iface)
{
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

QString hex(QAccessible::Role role)
{
    return QString::number(role, 16);
}

// Runs `inspect` on the first modal window to open, then closes it.
void whileModal(const std::function<void(TForm &)> &inspect)
{
    QTimer::singleShot(0, [inspect] {
        auto *form = dynamic_cast<TForm *>(QApplication::activeModalWidget());
        QVERIFY(form);
        inspect(*form);
        form->Close();
    });
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Application->CreateForm(fPelmoraMain);
        fPelmoraMain->Show();
        QVERIFY(QTest::qWaitForWindowExposed(fPelmoraMain));
    }

    void mainWindow()
    {
        const QStringList tree = describe(iface(fPelmoraMain));
        const QStringList expected{
            hex(QAccessible::Window) + " " + fPelmoraMain->Caption(),
            "  " + hex(QAccessible::PushButton) + " About [press]",
            "  " + hex(QAccessible::PushButton) + " Close [press]",
            "  map: Map of the United States",
            "  " + hex(QAccessible::PushButton) + " Hide State Abbreviations [press]",
        };
        QCOMPARE(tree, expected);
        // The caption follows the switch.
        press(iface(fPelmoraMain->btnToggle));
        QCOMPARE(iface(fPelmoraMain->btnToggle)->text(QAccessible::Name), QStringLiteral("Show State Abbreviations"));
        QVERIFY(!fPelmoraMain->tarvVarnel1->ShowStateAbbreviations());
        fPelmoraMain->btnToggle->click();
    }

    // A state pressed through the map's action opens its facts as a click
    // does; the window reads as thirteen captioned values and says them all
    // as its description.
    void factsWindow()
    {
        QStringList tree;
        QString description;
        QAccessibleInterface *map = iface(fPelmoraMain->tarvVarnel1);
        map->child(int(TUSState::California))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        whileModal([&](TForm &form) {
            tree = describe(iface(&form));
            description = iface(&form)->text(QAccessible::Description);
        });
        QTRY_VERIFY(!tree.isEmpty());

        const QString text = hex(QAccessible::StaticText);
        QCOMPARE(tree.size(), 27);
        QCOMPARE(tree.at(0), hex(QAccessible::Dialog) + " " + QStringLiteral(" Facts About California"));
        QCOMPARE(tree.at(1), "  " + text + " Nickname");
        QCOMPARE(tree.at(2), "  " + text + " \"Golden State\" <label Nickname>");
        QCOMPARE(tree.at(11), "  " + text + " Capital");
        QCOMPARE(tree.at(12), "  " + text + " Sacramento <label Capital>");
        QCOMPARE(tree.at(26), "  " + text + " 31 <label Entered Union Rank>");
        QVERIFY2(description.startsWith(QStringLiteral("Nickname: \"Golden State\". Total Area: ")),
                 qPrintable(description));
        QVERIFY(description.contains(QStringLiteral(" Capital: Sacramento. ")));
        QVERIFY(description.endsWith(QStringLiteral(" Entered Union Rank: 31.")));
    }

    // While a facts window shows, the main window takes no input from
    // assistive technology either: Kansas, the switch, About and Close say
    // they are not enabled, offer nothing and do nothing when pressed. Once
    // the facts window closes, they work again.
    void mainWindowRefusesWhileFactsShow()
    {
        QAccessibleInterface *map = iface(fPelmoraMain->tarvVarnel1);
        const QList<QAccessibleInterface *> objects{map->child(int(TUSState::Kansas)), iface(fPelmoraMain->btnToggle),
                                                    iface(fPelmoraMain->btnAbout), iface(fPelmoraMain->btnClose)};
        QStringList seen;
        map->child(int(TUSState::Texas))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        whileModal([&](TForm &facts) {
            for (QAccessibleInterface *object : objects) {
                seen << object->text(QAccessible::Name) + (object->state().disabled ? " disabled" : " enabled")
                            + (object->actionInterface()->actionNames().isEmpty() ? "" : " offers actions");
                object->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
            QCoreApplication::processEvents();
            QTest::qWait(50);
            seen << QApplication::activeModalWidget()->windowTitle();
            QVERIFY(QApplication::activeModalWidget() == &facts);
            QVERIFY(fPelmoraMain->isVisible());
            QVERIFY(fPelmoraMain->tarvVarnel1->ShowStateAbbreviations());
        });
        QTRY_VERIFY(!seen.isEmpty());
        QCOMPARE(seen, (QStringList{"Kansas disabled", "Hide State Abbreviations disabled", "About disabled",
                                    "Close disabled", " Facts About Texas"}));
        QTRY_VERIFY(!QApplication::activeModalWidget());

        for (QAccessibleInterface *object : objects)
            QVERIFY(!object->state().disabled);
        press(iface(fPelmoraMain->btnToggle));
        QVERIFY(!fPelmoraMain->tarvVarnel1->ShowStateAbbreviations());
        fPelmoraMain->btnToggle->click();
    }

    // The pictures that mean something are named, the links pressable, the
    // decoration left out; the tabs switch pages as Alt+F/B/P do.
    void aboutWindow()
    {
        TfAboutPelmora about;
        about.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QStringList tree = describe(iface(&about));
        const auto has = [&tree](const QString &line) { return tree.filter(line).size() == 1; };
        QCOMPARE(tree.filter(hex(QAccessible::Link) + " " + about.Label3->Caption() + " [press]").size(), 2);
        QVERIFY(has(hex(QAccessible::Graphic) + " " + QString::fromUtf8(AboutSettings::Business)));
        QVERIFY(has(hex(QAccessible::Link) + " " + QString::fromUtf8(AboutSettings::BookTitle) + " [press]"));
        QVERIFY(!tree.join(u'\n').contains(QStringLiteral("not its parent")));
        QCOMPARE(tree.filter(QRegularExpression(QStringLiteral("^ *%1 $").arg(hex(QAccessible::Graphic)))),
                 QStringList());
        QCOMPARE(tree.filter(hex(QAccessible::Pane)).size(), 3);
        QCOMPARE(tree.filter(hex(QAccessible::PageTab)).size(), 3);

        QAccessibleInterface *tabs = iface(about.PageControl1);
        QCOMPARE(tabs->child(0)->role(), QAccessible::PageTab);
        QCOMPARE(tabs->child(0)->text(QAccessible::Name), QStringLiteral("Front"));
        QCOMPARE(tabs->child(2)->text(QAccessible::Name), QStringLiteral("Publications"));
        QVERIFY(tabs->child(0)->state().selected);
        press(tabs->child(2));
        QCOMPARE(about.PageControl1->ActivePage(), about.tsBook);
        QVERIFY(tabs->child(2)->state().selected);
        QVERIFY(!tabs->child(0)->state().selected);
    }
};

PELMORA_TEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
