#include "BitBtn.h"

#include "Form.h"
#include "Published.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>

TBitBtn::TBitBtn(QWidget *parent) : TWidgetControl<QPushButton>(parent)
{
    setAutoDefault(false);
    setDefault(false);
    SetTabStop(true);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    m_kind = kind;
    if (kind == bkClose) {
        setText(QStringLiteral("&Close"));
        setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    }
}

void TBitBtn::SetGlyph(const QString &resource)
{
    m_glyph = resource;
    UpdateIcon();
}

void TBitBtn::SetNumGlyphs(int count)
{
    m_numGlyphs = qBound(1, count, 4);
    UpdateIcon();
}

void TBitBtn::UpdateIcon()
{
    if (m_glyph.isEmpty()) {
        setIcon(QIcon());
        return;
    }
    const QImage image(m_glyph);
    if (image.isNull())
        throw Exception(QStringLiteral("cannot load the glyph %1").arg(m_glyph));
    const int frameWidth = image.width() / m_numGlyphs;
    const QRgb transparent = image.pixel(0, image.height() - 1);
    const auto frame = [&](int index) {
        QPixmap pixmap = QPixmap::fromImage(image.copy(index * frameWidth, 0, frameWidth, image.height()));
        pixmap.setMask(pixmap.createMaskFromColor(QColor::fromRgb(transparent), Qt::MaskInColor));
        return pixmap;
    };
    QIcon icon;
    icon.addPixmap(frame(0), QIcon::Normal);
    if (m_numGlyphs > 1)
        icon.addPixmap(frame(1), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(frameWidth, image.height()));
}

void TBitBtn::Click()
{
    if (m_kind == bkClose) {
        if (auto *form = dynamic_cast<TForm *>(window()))
            form->Close();
    }
    TControl::Click();
}

const TClassInfo &TBitBtn::StaticClassInfo()
{
    using namespace Published;
    static const TClassInfo info{
        QStringLiteral("TBitBtn"),
        &TControl::StaticClassInfo(),
        {
            String<TBitBtn>(QStringLiteral("Caption"), &TBitBtn::Caption, &TBitBtn::SetCaption),
            ControlProperty::Font(),
            ControlProperty::ParentFont(),
            ControlProperty::TabOrder(),
            ControlProperty::TabStop(true),
            ControlProperty::Visible(),
            ControlProperty::OnClick(),
            String<TBitBtn>(QStringLiteral("Glyph"), &TBitBtn::Glyph, &TBitBtn::SetGlyph),
            Enum<TBitBtn, TBitBtnKind>(QStringLiteral("Kind"),
                                       {QStringLiteral("bkCustom"), QStringLiteral("bkOK"),
                                        QStringLiteral("bkCancel"), QStringLiteral("bkHelp"),
                                        QStringLiteral("bkYes"), QStringLiteral("bkNo"),
                                        QStringLiteral("bkClose"), QStringLiteral("bkAbort"),
                                        QStringLiteral("bkRetry"), QStringLiteral("bkIgnore"),
                                        QStringLiteral("bkAll")},
                                       &TBitBtn::Kind, &TBitBtn::SetKind, bkCustom),
            Integer<TBitBtn>(QStringLiteral("NumGlyphs"), &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, 1),
        },
        [](QWidget *parent) -> TControl * { return new TBitBtn(parent); },
    };
    return info;
}
