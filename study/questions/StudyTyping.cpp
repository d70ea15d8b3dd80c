// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyTyping.h"

#include <QStringList>

namespace {

// Words typed in more than one way, each in the form it is compared in.
struct TWordForm
{
    QStringView word;
    QStringView form;
};

// Looked up after folding, so both sides must be single lower-case words without accents or
// punctuation.
constexpr TWordForm WordForms[] = {
    {u"saint", u"st"},
};

} // namespace

QString StudyTypedForm(QStringView text)
{
    // Decomposing splits "é" into "e" and a combining mark, which the loop drops without leaving a
    // space.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.isMark())
            continue;
        // Punctuation parts words: "St.Paul" comes to "st paul", and "O'Fallon" to "o fallon",
        // which "ofallon" does not match.
        plain += c.isLetterOrNumber() ? c : u' ';
    }
    QStringList words = plain.toCaseFolded().split(u' ', Qt::SkipEmptyParts);
    for (QString &word : words)
        for (const TWordForm &form : WordForms)
            if (word == form.word)
                word = form.form.toString();
    return words.join(u' ');
}

bool StudyTypedMatches(QStringView typed, QStringView answer)
{
    const QString form = StudyTypedForm(typed);
    // Punctuation alone comes to an empty form, which matches nothing, not even an answer with an
    // empty form.
    return !form.isEmpty() && form == StudyTypedForm(answer);
}

std::optional<TUSState> StudyTypedState(QStringView typed)
{
    for (const TUSStateInfo &info : USStates)
        if (StudyTypedMatches(typed, StateDisplayName(info.state))
            || StudyTypedMatches(typed, StateAbbreviation(info.state)))
            return info.state;
    return std::nullopt;
}
