// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PelmoraFacts.h"

#include "LayoutLoader.h"
#include "Published.h"
#include "Screen.h"
#include "StateFacts.h"
#include "SysUtils.h"
#include "USState.h"

#include <memory>

namespace {

// A value as Format takes it: text for "%s", a number for "%d", and a date
// as the user's short date, for "%s".
QString FactArgument(QStringView text)
{
    return text.toString();
}
qint64 FactArgument(int number)
{
    return number;
}
QString FactArgument(TDateTime date)
{
    return DateToStr(date);
}

// One fact: its caption label, the label beside it that shows its value,
// and that value's text from the state's facts.
struct TFactRow
{
    TLabel *TfStateFacts::*caption;
    TLabel *TfStateFacts::*value;
    QString (*text)(const TStateFacts &facts);
};

#define PELMORA_FACT_ROW(X, Name, pattern)                  \
    {&TfStateFacts::lbl##Name, &TfStateFacts::lbl##Name##B, \
     [](const TStateFacts &facts) { return Format(QStringLiteral(pattern), {FactArgument(facts.Name)}); }},
constexpr TFactRow FactRows[] = {PELMORA_FACTS_ROWS(PELMORA_FACT_ROW, )};
#undef PELMORA_FACT_ROW

} // namespace

TfStateFacts::TfStateFacts(QWidget *owner) : TForm(owner)
{
    LoadLayout(*this, QStringLiteral(":/facts/PelmoraFacts.layout"));
    // A reader says "Capital: Sacramento": each value is labelled by its caption.
    for (const TFactRow &row : FactRows)
        (this->*row.caption)->SetFocusControl(this->*row.value);
}

QString TfStateFacts::SpokenFacts() const
{
    QStringList sentences;
    for (const TFactRow &row : FactRows)
        sentences << (this->*row.caption)->Caption() + u": " + (this->*row.value)->Caption() + u'.';
    return sentences.join(u' ');
}

void TfStateFacts::FormCreate(TObject *)
{
    if (ScreenColorDepth() <= 8) {
        OnPaint = TNotifyEvent();
        SetColor(clSilver);
    }
}

void TfStateFacts::FormPaint(TObject *)
{
    // Rounded up, so the 256 bands reach the bottom; bands below it are clipped.
    const int h = (ClientHeight() + 255) / 256;
    for (int i = 0; i < 256; ++i) {
        Canvas().Brush().SetColor(RGB(i, 0, i));
        Canvas().FillRect(0, i * h, ClientWidth(), (i + 1) * h);
    }
}

void TfStateFacts::ShowStateFacts(const QString &Key)
{
    // No owner: the window is freed when this call ends, however it ends.
    const std::unique_ptr<TfStateFacts> fStateFacts(new TfStateFacts(nullptr));
    if (const std::optional<TUSState> state = StateFromKey(Key)) {
        TfStateFacts &f = *fStateFacts;
        f.SetCaption(Format(QStringLiteral("%s %s"), {f.Caption(), StateDisplayName(*state)}));

        // The store every map control carries: what the main window's map holds.
        const TStateFacts &facts = StateFactsOf(*state);
        for (const TFactRow &row : FactRows)
            (f.*row.value)->SetCaption(row.text(facts));
    }
    // Nothing in the window takes focus, so a reader announces the window
    // alone; its description has it read every fact on opening as well.
    fStateFacts->setAccessibleDescription(fStateFacts->SpokenFacts());
    fStateFacts->ShowModal();
}

const TClassInfo &TfStateFacts::StaticClassInfo()
{
    static const TClassInfo info = [] {
        using F = TfStateFacts;
        TClassInfo c;
        c.name = QStringLiteral("TfStateFacts");
        c.parent = &TForm::StaticClassInfo();
        c.fields = PELMORA_CONTROL_FIELDS(TfStateFacts, PELMORA_FACTS_CONTROLS);
        c.methods = {
            PELMORA_METHOD(F, FormCreate),
            PELMORA_METHOD(F, FormPaint),
        };
        return c;
    }();
    return info;
}
