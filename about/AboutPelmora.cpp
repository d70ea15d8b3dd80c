#include "AboutPelmora.h"

TfAboutPelmora::TfAboutPelmora(QWidget *owner) : TForm(owner) {}

void TfAboutPelmora::ShowAbout() {}

const TClassInfo &TfAboutPelmora::StaticClassInfo()
{
    static const TClassInfo info{QStringLiteral("TfAboutPelmora"), &TForm::StaticClassInfo(), {}};
    return info;
}
