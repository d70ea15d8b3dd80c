#pragma once

#include "Form.h"

// The maker's contact details on three pages.
class TfAboutPelmora : public TForm
{
    PELMORA_PUBLISHED

public:
    explicit TfAboutPelmora(QWidget *owner = nullptr);

    static void ShowAbout();
};
