// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PelmoraIcon.h"

#include "PelmoraIconShapes.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QStringList>

#include <iterator>

using namespace PelmoraIconShapes;

namespace {

QRectF StripeRect(const Stripe &stripe)
{
    return QRectF(Field.left(), stripe.top, Field.width(), StripeHeight);
}

// The same corners for both forms, so that they have exactly the same outline.
QList<QPointF> StarPoints()
{
    return QList<QPointF>(std::begin(StarCorners), std::end(StarCorners));
}

QString Number(double value)
{
    return QString::number(value, 'g', 10);
}

QString SvgRect(const QRectF &r, const QString &attributes)
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" %5/>")
        .arg(Number(r.x()), Number(r.y()), Number(r.width()), Number(r.height()), attributes);
}

QString SvgFill(QRgb colour)
{
    return QStringLiteral("fill=\"%1\"").arg(QColor(colour).name());
}

} // namespace

QImage PelmoraIcon::Image(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Grid, size / Grid);
    painter.setPen(Qt::NoPen);

    QPainterPath field;
    field.addRoundedRect(Field, Corner, Corner);
    painter.setClipPath(field);
    painter.fillRect(Field, QColor(Navy));
    for (const Stripe &stripe : Stripes)
        painter.fillRect(StripeRect(stripe), QColor(stripe.colour));
    painter.setClipping(false);

    painter.setBrush(QColor(White));
    painter.drawPolygon(QPolygonF(StarPoints()));
    return image;
}

QIcon PelmoraIcon::Icon()
{
    // Drawn at start-up, so only the sizes title bars and task lists show;
    // menus take the larger ones from the installed icon theme.
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(Image(size)));
    return icon;
}

QString PelmoraIcon::Svg()
{
    QStringList star;
    for (const QPointF &p : StarPoints())
        star.append(Number(p.x()) + u',' + Number(p.y()));

    QStringList lines;
    lines << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                            "viewBox=\"0 0 %1 %1\">")
                 .arg(Number(Grid))
          << QStringLiteral("  <title>Pelmora</title>") << QStringLiteral("  <defs>")
          << QStringLiteral("    <clipPath id=\"field\">")
          << QStringLiteral("      ") + SvgRect(Field, QStringLiteral("rx=\"%1\"").arg(Number(Corner)))
          << QStringLiteral("    </clipPath>") << QStringLiteral("  </defs>")
          << QStringLiteral("  <g clip-path=\"url(#field)\">")
          << QStringLiteral("    ") + SvgRect(Field, SvgFill(Navy));
    for (const Stripe &stripe : Stripes)
        lines << QStringLiteral("    ") + SvgRect(StripeRect(stripe), SvgFill(stripe.colour));
    lines << QStringLiteral("  </g>")
          << QStringLiteral("  <polygon %1 points=\"%2\"/>").arg(SvgFill(White), star.join(u' '))
          << QStringLiteral("</svg>") << QString();
    return lines.join(u'\n');
}
