// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bevel.h"

#include "Label.h"
#include "LayoutReader.h"
#include "TestMain.h"
#include "TextPicture.h"
#include "WidgetPicture.h"

#include <QImage>
#include <QWindow>

#include <memory>

// Pictures are one character per pixel: 's' the button shadow colour,
// 'h' the button highlight colour, '.' left undrawn.
namespace {

QStringList picture(QWidget *widget)
{
    const TextPicture pictures(
        {{u'.', qRgba(0, 0, 0, 0)}, {u's', ColorToQRgb(clBtnShadow)}, {u'h', ColorToQRgb(clBtnHighlight)}});
    return pictures.rows(widgetPicture(widget));
}

std::unique_ptr<QWidget> readBevel(const QString &properties)
{
    auto parent = std::make_unique<QWidget>();
    TLayoutReader(
        QStringLiteral("bevel"),
        QStringLiteral("object B: TBevel\nLeft = 0\nTop = 0\nWidth = 5\nHeight = 4\n%1\nend\n").arg(properties))
        .ReadComponent(parent.get());
    return parent;
}

} // namespace

class tst_Bevel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void draws_data();
    void draws();
    void letsClicksThrough();
};

void tst_Bevel::initTestCase()
{
    QVERIFY(ColorToQRgb(clBtnShadow) != ColorToQRgb(clBtnHighlight));
}

void tst_Bevel::draws_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("default: lowered box") << "" << QStringList{"ssssh", "s...h", "s...h", "shhhh"};
    QTest::newRow("raised box") << "Style = bsRaised" << QStringList{"hhhhs", "h...s", "h...s", "hssss"};
    QTest::newRow("lowered frame") << "Shape = bsFrame" << QStringList{"ssss.", "shhsh", "ssssh", ".hhhh"};
    QTest::newRow("raised frame") << "Shape = bsFrame\nStyle = bsRaised"
                                  << QStringList{"hhhh.", "hsshs", "hhhhs", ".ssss"};
    QTest::newRow("top line") << "Shape = bsTopLine" << QStringList{"sssss", "hhhhh", ".....", "....."};
    QTest::newRow("bottom line") << "Shape = bsBottomLine" << QStringList{".....", ".....", "sssss", "hhhhh"};
    QTest::newRow("left line") << "Shape = bsLeftLine" << QStringList{"sh...", "sh...", "sh...", "sh..."};
    QTest::newRow("right line") << "Shape = bsRightLine" << QStringList{"...sh", "...sh", "...sh", "...sh"};
    QTest::newRow("spacer") << "Shape = bsSpacer" << QStringList{".....", ".....", ".....", "....."};
}

void tst_Bevel::draws()
{
    QFETCH(QString, properties);
    QFETCH(QStringList, expected);

    const auto parent = readBevel(properties);
    auto *bevel = parent->findChild<TBevel *>(QStringLiteral("B"));
    QVERIFY(bevel);

    QCOMPARE(picture(bevel), expected);
}

void tst_Bevel::letsClicksThrough()
{
    QWidget window;
    window.resize(100, 60);
    TLabel label(&window);
    label.SetBounds(10, 10, 80, 40);
    int clicks = 0;
    label.OnClick = TNotifyEvent(&label, [&](TObject *) { ++clicks; });
    TBevel bevel(&window);
    bevel.SetBounds(0, 0, 100, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 30));

    QCOMPARE(clicks, 1);
}

PELMORA_TEST_MAIN(tst_Bevel)
#include "tst_bevel.moc"
