// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageControl.h"

#include "Exception.h"
#include "Form.h"
#include "Label.h"
#include "LayoutReader.h"
#include "LayoutWriter.h"
#include "PropInfo.h"
#include "Published.h"
#include "TabSheet.h"
#include "TestMain.h"

#include <QTabBar>

#include <memory>

namespace {

const QString ThreePages = QStringLiteral(R"(object Pages: TPageControl
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  ActivePage = tsTwo
  object tsOne: TTabSheet
    Caption = '&One'
  end
  object tsTwo: TTabSheet
    Caption = '&Two'
    Color = clYellow
  end
  object tsThree: TTabSheet
    Caption = 'T&hree'
  end
end
)");

TPageControl *readPages(QWidget *parent, const QString &text = ThreePages)
{
    return dynamic_cast<TPageControl *>(TLayoutReader(QStringLiteral("pages"), text).ReadComponent(parent));
}

QStringList tabTexts(const TPageControl *pages)
{
    QStringList texts;
    for (int i = 0; i < pages->count(); ++i)
        texts << pages->tabText(i);
    return texts;
}

} // namespace

class tst_PageControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesInOrderWithTheNamedOneActive();
    void unknownActivePageIsAnError();
    void activePageIsOneOfItsOwn_data();
    void activePageIsOneOfItsOwn();
    void onlyPagesGoOnIt();
    void altLetterSelectsPage_data();
    void altLetterSelectsPage();
    void pagesShowTheFormsColourUnlessSet();
    void writesWhatItReads();
};

void tst_PageControl::pagesInOrderWithTheNamedOneActive()
{
    QWidget parent;
    TPageControl *pages = readPages(&parent);

    QCOMPARE(tabTexts(pages), (QStringList{"&One", "&Two", "T&hree"}));
    QCOMPARE(pages->PageCount(), 3);
    QCOMPARE(pages->Pages(2)->Name(), QStringLiteral("tsThree"));
    QCOMPARE(pages->Pages(2)->PageIndex(), 2);
    QCOMPARE(pages->Pages(2)->Parent(), static_cast<TControl *>(pages));
    QCOMPARE(pages->ActivePage()->Name(), QStringLiteral("tsTwo"));
    QCOMPARE(pages->ActivePageIndex(), 1);
    QCOMPARE(pages->Controls().size(), 3);
}

void tst_PageControl::unknownActivePageIsAnError()
{
    QWidget parent;
    QString text = ThreePages;
    text.replace(QStringLiteral("ActivePage = tsTwo"), QStringLiteral("ActivePage = tsFour"));

    QVERIFY_THROWS_EXCEPTION(Exception, readPages(&parent, text));
}

enum ActivePageTarget { Nothing, AnotherControlsPage, NoPage };

void tst_PageControl::activePageIsOneOfItsOwn_data()
{
    QTest::addColumn<int>("target");

    QTest::newRow("nothing") << int(Nothing);
    QTest::newRow("another control's page") << int(AnotherControlsPage);
    QTest::newRow("a control that is no page") << int(NoPage);
}

// ActivePage takes a page of its own; anything else is refused, and the
// page shown stays.
void tst_PageControl::activePageIsOneOfItsOwn()
{
    QFETCH(int, target);

    QWidget parent;
    TPageControl *pages = readPages(&parent);
    TPageControl *other = readPages(&parent);
    const TPropInfo *activePage = pages->ClassInfo().FindProperty(QStringLiteral("ActivePage"));
    QVERIFY(activePage);
    activePage->setReference(*pages, pages->Pages(2));
    QCOMPARE(pages->ActivePageIndex(), 2);

    TObject *const given[] = {nullptr, other->Pages(0), other};
    QVERIFY_THROWS_EXCEPTION(Published::EValueError, activePage->setReference(*pages, given[target]));
    QCOMPARE(pages->ActivePageIndex(), 2);
}

void tst_PageControl::onlyPagesGoOnIt()
{
    QWidget parent;
    QString text = ThreePages;
    text.replace(QStringLiteral("  object tsOne: TTabSheet"),
                 QStringLiteral("  object lbl: TLabel\n  end\n  object tsOne: TTabSheet"));

    QVERIFY_THROWS_EXCEPTION(Exception, readPages(&parent, text));
}

void tst_PageControl::altLetterSelectsPage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("Alt+O") << 2 << Qt::Key_O << 0;
    QTest::newRow("Alt+T") << 0 << Qt::Key_T << 1;
    QTest::newRow("Alt+H, not the first letter") << 0 << Qt::Key_H << 2;
    QTest::newRow("Alt+X, no such page") << 1 << Qt::Key_X << 1;
}

void tst_PageControl::altLetterSelectsPage()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, expected);

    QWidget window;
    TPageControl *pages = readPages(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pages->SetActivePageIndex(from);

    QTest::keyClick(&window, key, Qt::AltModifier);

    QCOMPARE(pages->ActivePageIndex(), expected);
}

void tst_PageControl::pagesShowTheFormsColourUnlessSet()
{
    TForm form;
    form.SetColor(clBlack);
    TPageControl *pages = readPages(form.ClientWidget());
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const auto middleOf = [&](int index) {
        pages->SetActivePageIndex(index);
        TTabSheet *page = pages->Pages(index);
        return page->grab().toImage().pixel(page->width() / 2, page->height() / 2);
    };
    QCOMPARE(middleOf(0), qRgb(0, 0, 0));
    QCOMPARE(middleOf(1), qRgb(255, 255, 0));
    // The tabs keep their own look: a black caption on black would not read.
    QVERIFY(pages->tabBar()->palette().color(QPalette::Button) != QColor(Qt::black));
}

void tst_PageControl::writesWhatItReads()
{
    QWidget parent;
    const QString written = TLayoutWriter::Write(*readPages(&parent));

    QWidget again;
    TPageControl *pages = readPages(&again, written);

    QCOMPARE(tabTexts(pages), (QStringList{"&One", "&Two", "T&hree"}));
    QCOMPARE(pages->ActivePage()->Name(), QStringLiteral("tsTwo"));
    QCOMPARE(TLayoutWriter::Write(*pages), written);
}

PELMORA_TEST_MAIN(tst_PageControl)
#include "tst_pagecontrol.moc"
