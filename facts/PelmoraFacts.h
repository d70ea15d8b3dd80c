#pragma once

#include "Form.h"

#include <QString>

// The facts of one state, shown modally on a shaded background.
class TfStateFacts : public TForm
{
    PELMORA_PUBLISHED

public:
    explicit TfStateFacts(QWidget *owner = nullptr);

    static void ShowStateFacts(const QString &Key);
};
