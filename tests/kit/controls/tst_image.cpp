// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Image.h"

#include "Exception.h"
#include "LayoutReader.h"
#include "TestMain.h"
#include "WidgetPicture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

class tst_Image : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void size_data();
    void size();
    void drawsPictureAtTopLeft();
    void click_data();
    void click();
    void unreadablePictureIsAnError();

private:
    std::unique_ptr<QWidget> read(const QString &properties);

    QTemporaryDir m_dir;
    QString m_picture; // 3 x 2: red, green, blue over white, white, transparent
};

void tst_Image::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage image(3, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(2, 0, qRgb(0, 0, 255));
    image.setPixel(0, 1, qRgb(255, 255, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    image.setPixel(2, 1, qRgba(0, 0, 0, 0));
    m_picture = m_dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(image.save(m_picture));
}

std::unique_ptr<QWidget> tst_Image::read(const QString &properties)
{
    auto parent = std::make_unique<QWidget>();
    const QString text = QStringLiteral("object I: TImage\n%1\nend\n")
                             .arg(properties)
                             .replace(QStringLiteral("@PICTURE@"), m_picture);
    TLayoutReader(QStringLiteral("image"), text).ReadComponent(parent.get());
    return parent;
}

void tst_Image::size_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QSize>("expected");

    const QString bounds = QStringLiteral("Left = 4\nTop = 5\nWidth = 40\nHeight = 30\n");
    const QString picture = QStringLiteral("Picture = '@PICTURE@'\n");
    QTest::newRow("fixed size") << bounds + picture << QSize(40, 30);
    QTest::newRow("auto-sized, bounds first") << bounds + "AutoSize = True\n" + picture << QSize(3, 2);
    QTest::newRow("auto-sized, bounds last") << "AutoSize = True\n" + picture + bounds << QSize(3, 2);
    QTest::newRow("auto-sized, no picture") << bounds + "AutoSize = True\n" << QSize(40, 30);
}

void tst_Image::size()
{
    QFETCH(QString, properties);
    QFETCH(QSize, expected);

    const auto parent = read(properties);
    auto *image = parent->findChild<TImage *>(QStringLiteral("I"));

    QCOMPARE(image->geometry(), QRect(QPoint(4, 5), expected));
}

void tst_Image::drawsPictureAtTopLeft()
{
    const auto parent = read(QStringLiteral("Width = 5\nHeight = 3\nPicture = '@PICTURE@'"));
    const QImage shown = widgetPicture(parent->findChild<TImage *>(QStringLiteral("I")));

    const QList<QRgb> expected{qRgb(255, 0, 0),
                               qRgb(0, 255, 0),
                               qRgb(0, 0, 255),
                               0,
                               0,
                               qRgb(255, 255, 255),
                               qRgb(255, 255, 255),
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0};
    QList<QRgb> pixels;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const QRgb pixel = shown.pixel(x, y);
            pixels << (qAlpha(pixel) == 0 ? 0 : pixel);
        }
    }
    QCOMPARE(pixels, expected);
}

void tst_Image::click_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left button") << Qt::LeftButton << QPoint(10, 10) << 1;
    QTest::newRow("right button") << Qt::RightButton << QPoint(10, 10) << 0;
    QTest::newRow("released outside") << Qt::LeftButton << QPoint(60, 10) << 0;
}

void tst_Image::click()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(80, 40);
    TImage image(&window);
    image.SetBounds(0, 0, 40, 40);
    int clicked = 0;
    image.OnClick = TNotifyEvent(&image, [&](TObject *sender) {
        QCOMPARE(sender, &image);
        ++clicked;
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mousePress(window.windowHandle(), button, {}, QPoint(10, 10));
    QTest::mouseRelease(window.windowHandle(), button, {}, release);

    QCOMPARE(clicked, clicks);
}

void tst_Image::unreadablePictureIsAnError()
{
    TImage image;
    QVERIFY_THROWS_EXCEPTION(Exception, image.SetPicture(m_dir.filePath(QStringLiteral("missing.png"))));
    QVERIFY(image.Picture().isEmpty());
}

PELMORA_TEST_MAIN(tst_Image)
#include "tst_image.moc"
