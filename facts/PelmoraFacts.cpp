#include "PelmoraFacts.h"

TfStateFacts::TfStateFacts(QWidget *owner) : TForm(owner) {}

void TfStateFacts::ShowStateFacts(const QString &) {}

const TClassInfo &TfStateFacts::StaticClassInfo()
{
    static const TClassInfo info{QStringLiteral("TfStateFacts"), &TForm::StaticClassInfo(), {}};
    return info;
}
