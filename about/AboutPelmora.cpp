#include "AboutPelmora.h"

#include "Application.h"
#include "Published.h"
#include "Shell.h"

#include <memory>

TfAboutPelmora::TfAboutPelmora(QWidget *owner) : TForm(owner)
{
    InitForm(QStringLiteral(":/about/AboutPelmora.layout"));
}

void TfAboutPelmora::ShowAbout()
{
    // A new window for every showing; it is freed however the showing ends.
    const auto form = std::make_unique<TfAboutPelmora>(nullptr);
    form->ShowModal();
}

void TfAboutPelmora::FormActivate(TObject *)
{
    PageControl1->SetActivePageIndex(0);
}

void TfAboutPelmora::lblBackEmailClick(TObject *)
{
    // The address written to is a setting of its own, not the text shown.
    ShellExecute(Application->Handle(), QStringLiteral("open"),
                 QStringLiteral("mailto:") + QString::fromUtf8(PELMORA_ABOUT_EMAIL_MAILTO));
}

void TfAboutPelmora::imgBookClick(TObject *)
{
    ShellExecute(Application->Handle(), QStringLiteral("open"), QString::fromUtf8(PELMORA_ABOUT_BOOK_URL));
}

const TClassInfo &TfAboutPelmora::StaticClassInfo()
{
    static const TClassInfo info = [] {
        using namespace Published;
        using F = TfAboutPelmora;
        TClassInfo c{QStringLiteral("TfAboutPelmora"), &TForm::StaticClassInfo(), {}};
        c.fields = {
            Field(QStringLiteral("PageControl1"), &F::PageControl1),
            Field(QStringLiteral("tsFront"), &F::tsFront),
            Field(QStringLiteral("Bevel1"), &F::Bevel1),
            Field(QStringLiteral("imgFrontPicture"), &F::imgFrontPicture),
            Field(QStringLiteral("lblSloganStart"), &F::lblSloganStart),
            Field(QStringLiteral("Label1"), &F::Label1),
            Field(QStringLiteral("Label2"), &F::Label2),
            Field(QStringLiteral("Label3"), &F::Label3),
            Field(QStringLiteral("tsBack"), &F::tsBack),
            Field(QStringLiteral("Bevel2"), &F::Bevel2),
            Field(QStringLiteral("imgBackPicture"), &F::imgBackPicture),
            Field(QStringLiteral("Label8"), &F::Label8),
            Field(QStringLiteral("Label7"), &F::Label7),
            Field(QStringLiteral("Label6"), &F::Label6),
            Field(QStringLiteral("Label5"), &F::Label5),
            Field(QStringLiteral("Bevel3"), &F::Bevel3),
            Field(QStringLiteral("Label4"), &F::Label4),
            Field(QStringLiteral("Label9"), &F::Label9),
            Field(QStringLiteral("Label11"), &F::Label11),
            Field(QStringLiteral("lblBackEmail"), &F::lblBackEmail),
            Field(QStringLiteral("tsBook"), &F::tsBook),
            Field(QStringLiteral("imgBook"), &F::imgBook),
        };
        c.methods = {
            Method(QStringLiteral("FormActivate"), &F::FormActivate),
            Method(QStringLiteral("lblBackEmailClick"), &F::lblBackEmailClick),
            Method(QStringLiteral("imgBookClick"), &F::imgBookClick),
        };
        return c;
    }();
    return info;
}
