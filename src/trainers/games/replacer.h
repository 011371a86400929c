#pragma once

#include <QList>
#include <QString>

// Trainer 10, "Заменялка": a Russian text, in Cyrillic or in Latin letters, in which each level of
// the slider replaces more syllables and letters by their Devanagari. The rules of the page,
// without its window.
namespace Replacer {

enum class Alphabet { Cyrillic, Latin };

inline constexpr int MaxLevel = 15;

// One replacement: every occurrence of source becomes devanagari. A source that begins with a
// space touches only a letter at the start of a word.
struct Pair
{
    QString source;
    QString devanagari;
};

// The replacements of a level (1 to MaxLevel), in the order they are made.
const QList<Pair> &PairsOf(int level, Alphabet alphabet);

// What the level adds to the list of replacements in force; "\r" breaks the line. The first
// level's fragment starts the list, each other one continues it.
QString FragmentOf(int level, Alphabet alphabet);
// The list of replacements in force at the level: empty at 0.
QString ListAt(int level, Alphabet alphabet);

// The level's replacements made in the text, and taken back.
QString Apply(const QString &text, int level, Alphabet alphabet);
QString Undo(const QString &text, int level, Alphabet alphabet);

// The text, made at some level, brought to the level: the levels above it are taken back from the
// highest down, so that a syllable of a higher level is whole again before the letters it is made
// of are taken back, then the levels up to it are made from the lowest up, so that a level finds
// the syllables the lower ones have left. A move of several levels at once gives the text single
// steps give.
QString AtLevel(const QString &text, int level, Alphabet alphabet);

// The sample text of the alphabet, a few paragraphs about Sanskrit and its writing.
QString SampleText(Alphabet alphabet);

} // namespace Replacer
