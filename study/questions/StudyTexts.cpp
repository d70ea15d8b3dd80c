// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyTexts.h"

namespace {

// Holds the wording of a round as English patterns and turns them into the learner's language.
// Question() and Fact() find a table row by kind, facet and number of things, then filled()
// translates its pattern and puts the arguments in. The other methods build short pieces such as
// verdicts, progress and scores, which can be joined: Not() gives a verdict that Sentence() can
// set before a fact. Nothing is stored between calls.
struct TTextRow
{
    TStudyKind kind;
    TStudyFacet facet;
    bool two; // the symbol names two things: "the … and the …"
    // Kept in English here, as this text is also the key by which the translation is looked up.
    const char *question;
    const char *fact;
};

// QT_TRANSLATE_NOOP only marks a text for the translators' tools and leaves it unchanged. Its
// context must stay "TStudyTexts", the one tr() searches in filled().
constexpr TTextRow Texts[] = {
    {TStudyKind::Find, TStudyFacet::None, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Find %1 on the map."), QT_TRANSLATE_NOOP("TStudyTexts", "This is %1.")},
    {TStudyKind::Name, TStudyFacet::None, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Which state is marked on the map?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%1 is marked.")},
    {TStudyKind::Capitals, TStudyFacet::Capital, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "What is the capital of %1?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%2 is the capital of %1.")},
    {TStudyKind::Capitals, TStudyFacet::StateOfCapital, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "%2 is the capital of which state?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%2 is the capital of %1.")},
    {TStudyKind::Symbols, TStudyFacet::Nickname, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Which state is nicknamed “%2”?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%1 is nicknamed “%2”.")},
    {TStudyKind::Symbols, TStudyFacet::Motto, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Which state has the motto “%2”?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%1’s motto is “%2”.")},
    {TStudyKind::Symbols, TStudyFacet::Flower, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Which state’s flower is the %2?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%1’s flower is the %2.")},
    {TStudyKind::Symbols, TStudyFacet::Bird, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Which state’s bird is the %2?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%1’s bird is the %2.")},
    {TStudyKind::Symbols, TStudyFacet::Tree, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Which state’s tree is the %2?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%1’s tree is the %2.")},
    {TStudyKind::Symbols, TStudyFacet::Tree, true, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Which state’s trees are the %2?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%1’s trees are the %2.")},
    {TStudyKind::Symbols, TStudyFacet::Song, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Which state’s song is “%2”?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%1’s song is “%2”.")},
    {TStudyKind::Compare, TStudyFacet::Larger, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Which is larger: %1 or %2?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%1 is larger than %2: %3 square miles to %4.")},
    {TStudyKind::Compare, TStudyFacet::EnteredFirst, false, //
     QT_TRANSLATE_NOOP("TStudyTexts", "Which entered the Union first: %1 or %2?"),
     QT_TRANSLATE_NOOP("TStudyTexts", "%1 entered the Union before %2: on %3, %2 on %4.")},
};

// Kind, facet and two must match a row together, since running off the table is undefined
// behaviour. Only Tree has a row with two set, so another facet needs its own before it can be
// asked as a pair.
const TTextRow &rowOf(TStudyKind kind, TStudyFacet facet, bool two)
{
    for (const TTextRow &row : Texts)
        if (row.kind == kind && row.facet == facet && row.two == two)
            return row;
    Q_UNREACHABLE();
}

// The translated pattern with %1 to %9 replaced by the arguments; a pattern
// may leave some out (a question names the state, its fact the capital too).
QString filled(const char *pattern, const QStringList &args)
{
    // Translated at each call, so the text follows the translator installed at that time.
    const QString translated = TStudyTexts::tr(pattern);
    QString text;
    for (qsizetype i = 0; i < translated.size(); ++i) {
        // n is -1 unless a percent sign with a digit after it starts here; the length check keeps
        // a percent sign at the very end from reading past the text.
        const int n = i + 1 < translated.size() && translated[i] == u'%' ? translated[i + 1].digitValue() : -1;
        // "%2 is the capital of %1." with Ohio and Columbus gives "Columbus is the capital of
        // Ohio." The arguments are not scanned again, so a percent sign within one stays as it is.
        // A marker with no argument is copied unchanged.
        if (n >= 1 && n <= args.size()) {
            text += args[n - 1];
            // Steps over the digit; the loop's own step moves past the rest of the marker.
            ++i;
        } else {
            text += translated[i];
        }
    }
    return text;
}

} // namespace

QString TStudyTexts::Question(TStudyKind kind, TStudyFacet facet, const QStringList &args, bool two)
{
    return filled(rowOf(kind, facet, two).question, args);
}

QString TStudyTexts::Fact(TStudyKind kind, TStudyFacet facet, const QStringList &args, bool two)
{
    return filled(rowOf(kind, facet, two).fact, args);
}

// The quotation marks are part of the translated text, so each language can have its own.
QString TStudyTexts::Quoted(const QString &text)
{
    return tr("“%1”").arg(text);
}

QString TStudyTexts::Typographic(const QString &text)
{
    // replace() changes the string in place, so it works on a copy. Every straight single quote
    // becomes a closing one, even at the start of a word.
    QString typographic = text;
    return typographic.replace(u'\'', u'’');
}

QString TStudyTexts::SquareMiles(int area)
{
    // The L asks for the default locale's digit grouping, so the separator does not come from the
    // translation.
    return QStringLiteral("%L1").arg(area);
}

QString TStudyTexts::Right()
{
    return tr("Right");
}

QString TStudyTexts::Not(const QString &given)
{
    return tr("Not %1").arg(given);
}

QString TStudyTexts::NoAnswer()
{
    return tr("No answer");
}

QString TStudyTexts::Sentence(const QString &verdict, const QString &fact)
{
    // Both arguments go in at one time, so a percent marker inside the verdict is not taken for
    // the place of the fact.
    return tr("%1: %2").arg(verdict, fact);
}

QString TStudyTexts::Again(const QString &question)
{
    return tr("Again: %1").arg(question);
}

QString TStudyTexts::Progress(int number, int total, int right)
{
    // Each arg() fills the lowest marker left, so the order of the calls must stay number, total,
    // right.
    return tr("Question %1 of %2, %3 right").arg(number).arg(total).arg(right);
}

QString TStudyTexts::AgainProgress(int number, int total, int right)
{
    return tr("Again after question %1 of %2, %3 right").arg(number).arg(total).arg(right);
}

QString TStudyTexts::Score(int right, int total)
{
    return tr("%1 of %2 right first time").arg(right).arg(total);
}

QString TStudyTexts::AgainResults(const QStringList &verdicts)
{
    // One verdict comes back without a separator, and an empty list gives an empty text.
    return verdicts.join(tr(", "));
}
