// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PelmoraMain.h"

#include "AboutPelmora.h"
#include "LayoutLoader.h"
#include "PelmoraFacts.h"
#include "Published.h"

#include <QShortcut>

// Ties the main window's buttons, keys and map to their actions. The click handlers work on
// tarvVarnel1, the map, either refreshing it after another window was shown or flipping its
// labels. StaticClassInfo publishes the controls and handlers by name, with one generated handler
// for each state row that forwards to tarvVarnel1StateClick.
TfPelmoraMain *fPelmoraMain = nullptr;

TfPelmoraMain::TfPelmoraMain(QWidget *owner) : TForm(owner)
{
    LoadLayout(*this, QStringLiteral(":/app/PelmoraMain.layout"));
    // The map is no tab stop here: F6, the desktop's key between panes, takes
    // the keyboard into it, and Esc or F6 there gives it back.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)})
        connect(new QShortcut(key, this), &QShortcut::activated, tarvVarnel1, &TtarvVarnel::TakeFocus);
}

void TfPelmoraMain::btnAboutClick(TObject *)
{
    // Modal, so the refresh below waits until the About window has closed.
    TfAboutPelmora::ShowAbout();
    tarvVarnel1->Refresh();
}

void TfPelmoraMain::btnToggleClick(TObject *)
{
    // Flipped first, so that the caption is chosen from the new setting and offers the opposite
    // action: labels now shown give Hide.
    tarvVarnel1->SetShowStateAbbreviations(!tarvVarnel1->ShowStateAbbreviations());
    btnToggle->SetCaption(tarvVarnel1->ShowStateAbbreviations() ? QStringLiteral("&Hide State Abbreviations")
                                                                : QStringLiteral("&Show State Abbreviations"));
}

void TfPelmoraMain::tarvVarnel1StateClick(TUSState state)
{
    TfStateFacts::ShowStateFacts(StateInfo(state).key.toString());
    tarvVarnel1->Refresh();
}

const TClassInfo &TfPelmoraMain::StaticClassInfo()
{
    static const TClassInfo info = [] {
        TClassInfo c{.name = QStringLiteral("TfPelmoraMain"), .parent = &TForm::StaticClassInfo()};
        c.uses = {&TtarvVarnel::StaticClassInfo()};
        c.fields = PELMORA_CONTROL_FIELDS(TfPelmoraMain, PELMORA_MAIN_CONTROLS);
        c.methods.push_back(PELMORA_METHOD(TfPelmoraMain, btnAboutClick));
        for (const TUSStateInfo &row : USStates) {
            const TUSState state = row.state;
            // The name is built from the row's key: a key of Ohio would give tarvVarnel1OhioClick.
            // The state is captured by value because the lambda outlives this loop.
            c.methods.push_back({QLatin1String("tarvVarnel1") + row.key + QLatin1String("Click"),
                                 [state](TPersistent &self, TObject *) {
                                     static_cast<TfPelmoraMain &>(self).tarvVarnel1StateClick(state);
                                 }});
        }
        c.methods.push_back(PELMORA_METHOD(TfPelmoraMain, btnToggleClick));
        return c;
    }();
    return info;
}
