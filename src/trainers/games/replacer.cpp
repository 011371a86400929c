#include "trainers/games/replacer.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace Replacer {

namespace {

// A level of the table: the sources of both alphabets in the same order as their Devanagari.
struct Level
{
    QStringList cyrillic;
    QStringList latin;
    QStringList devanagari;
    QString cyrillicFragment;
    QString latinFragment;
};

// The consonants the syllables of the higher levels are made of, as each alphabet spells them.
const QStringList syllableConsonantsCyrillic = {u"р"_s, u"м"_s, u"к"_s, u"н"_s, u"в"_s, u"л"_s, u"с"_s, u"ч"_s,
                                                 u"т"_s, u"б"_s, u"х"_s, u"г"_s, u"д"_s, u"й"_s, u"п"_s, u"ш"_s};
const QStringList syllableConsonantsLatin = {u"r"_s, u"m"_s, u"k"_s, u"n"_s, u"v"_s, u"l"_s, u"s"_s, u"ch"_s,
                                              u"t"_s, u"b"_s, u"h"_s, u"g"_s, u"d"_s, u"y"_s, u"p"_s, u"sh"_s};
const QStringList syllableConsonantsDevanagari = {u"र"_s, u"म"_s, u"क"_s, u"न"_s, u"व"_s, u"ल"_s,
                                                   u"स"_s, u"च"_s, u"त"_s, u"ब"_s, u"ह"_s, u"ग"_s,
                                                   u"द"_s, u"य"_s, u"प"_s, u"श"_s};

// A level of syllables: each consonant followed by the vowel, and in Devanagari by its sign.
Level syllables(const QString &cyrillicVowel, const QString &latinVowel, const QString &sign, const QString &fragment,
                const QString &latinFragment)
{
    Level level;
    for (qsizetype i = 0; i < syllableConsonantsCyrillic.size(); ++i) {
        level.cyrillic.append(syllableConsonantsCyrillic[i] + cyrillicVowel);
        level.latin.append(syllableConsonantsLatin[i] + latinVowel);
        level.devanagari.append(syllableConsonantsDevanagari[i] + sign);
    }
    level.cyrillicFragment = fragment;
    level.latinFragment = latinFragment;
    return level;
}

// The fragment of the list that names each replacement ("ра → र, ма → म").
QString named(const QStringList &sources, const QStringList &devanagari)
{
    QStringList parts;
    for (qsizetype i = 0; i < sources.size(); ++i)
        parts.append(sources[i].trimmed() + u" → "_s + devanagari[i].trimmed());
    return parts.join(u", "_s);
}

Level letters(const QStringList &cyrillic, const QStringList &latin, const QStringList &devanagari,
              const QString &before = u", "_s)
{
    return {cyrillic, latin, devanagari, before + named(cyrillic, devanagari), before + named(latin, devanagari)};
}

const std::array<Level, MaxLevel> &table()
{
    static const std::array<Level, MaxLevel> levels = [] {
        const QString newLine = u", \r"_s;
        std::array<Level, MaxLevel> made = {
            letters({u"ра"_s, u"ма"_s, u"ка"_s, u"на"_s}, {u"ra"_s, u"ma"_s, u"ka"_s, u"na"_s},
                    {u"र"_s, u"म"_s, u"क"_s, u"न"_s}, QString()),
            letters({u"ва"_s, u"ла"_s}, {u"va"_s, u"la"_s}, {u"व"_s, u"ल"_s}),
            letters({u"са"_s, u"ча"_s}, {u"sa"_s, u"cha"_s}, {u"स"_s, u"च"_s}),
            letters({u"та"_s, u"ба"_s}, {u"ta"_s, u"ba"_s}, {u"त"_s, u"ब"_s}),
            letters({u"ха"_s, u"га"_s}, {u"ha"_s, u"ga"_s}, {u"ह"_s, u"ग"_s}),
            letters({u"да"_s, u"я"_s}, {u"da"_s, u"ya"_s}, {u"द"_s, u"य"_s}),
            letters({u"па"_s, u"ша"_s}, {u"pa"_s, u"sha"_s}, {u"प"_s, u"श"_s}),
            letters({u" аи"_s, u" ау"_s}, {u" ai"_s, u" au"_s}, {u" ऐ"_s, u" औ"_s}, newLine),
            letters({u" а"_s, u" э"_s}, {u" a"_s, u" e"_s}, {u" अ"_s, u" ए"_s}),
            letters({u" о"_s, u" и"_s, u" у"_s}, {u" o"_s, u" i"_s, u" u"_s}, {u" ओ"_s, u" इ"_s, u" उ"_s}),
            letters({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"0"_s},
                    {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"0"_s},
                    {u"१"_s, u"२"_s, u"३"_s, u"४"_s, u"५"_s, u"६"_s, u"७"_s, u"८"_s, u"९"_s, u"०"_s},
                    newLine),
            syllables(u"е"_s, u"e"_s, u"े"_s, newLine + u"зависимая гласная «е»"_s,
                      newLine + u"зависимая гласная «e»"_s),
            syllables(u"о"_s, u"o"_s, u"ो"_s, u", зависимая гласная «о»"_s, u", зависимая гласная «o»"_s),
            syllables(u"и"_s, u"i"_s, u"ि"_s, u", зависимая гласная «и»"_s, u", зависимая гласная «i»"_s),
            syllables(u"у"_s, u"u"_s, u"ु"_s, u", зависимая гласная «у»"_s, u", зависимая гласная «u»"_s),
        };
        return made;
    }();
    return levels;
}

const Level &levelOf(int level)
{
    Q_ASSERT(level >= 1 && level <= MaxLevel);
    return table()[std::clamp(level, 1, MaxLevel) - 1];
}

QList<Pair> pairsOf(const QStringList &sources, const QStringList &devanagari)
{
    QList<Pair> pairs;
    for (qsizetype i = 0; i < sources.size(); ++i)
        pairs.append({sources[i], devanagari[i]});
    return pairs;
}

} // namespace

const QList<Pair> &PairsOf(int level, Alphabet alphabet)
{
    static const auto made = [](Alphabet of) {
        std::array<QList<Pair>, MaxLevel> pairs;
        for (int i = 0; i < MaxLevel; ++i)
            pairs[i] = pairsOf(of == Alphabet::Cyrillic ? table()[i].cyrillic : table()[i].latin, table()[i].devanagari);
        return pairs;
    };
    static const std::array<QList<Pair>, MaxLevel> cyrillic = made(Alphabet::Cyrillic);
    static const std::array<QList<Pair>, MaxLevel> latin = made(Alphabet::Latin);
    const int index = std::clamp(level, 1, MaxLevel) - 1;
    return alphabet == Alphabet::Cyrillic ? cyrillic[index] : latin[index];
}

QString FragmentOf(int level, Alphabet alphabet)
{
    const Level &of = levelOf(level);
    return alphabet == Alphabet::Cyrillic ? of.cyrillicFragment : of.latinFragment;
}

QString ListAt(int level, Alphabet alphabet)
{
    QString list;
    for (int l = 1; l <= std::min(level, MaxLevel); ++l)
        list += FragmentOf(l, alphabet);
    return list;
}

QString Apply(const QString &text, int level, Alphabet alphabet)
{
    QString result = text;
    for (const Pair &pair : PairsOf(level, alphabet))
        result.replace(pair.source, pair.devanagari);
    return result;
}

QString Undo(const QString &text, int level, Alphabet alphabet)
{
    QString result = text;
    for (const Pair &pair : PairsOf(level, alphabet))
        result.replace(pair.devanagari, pair.source);
    return result;
}

QString AtLevel(const QString &text, int level, Alphabet alphabet)
{
    QString result = text;
    for (int l = MaxLevel; l > level; --l)
        result = Undo(result, l, alphabet);
    for (int l = 1; l <= std::min(level, MaxLevel); ++l)
        result = Apply(result, l, alphabet);
    return result;
}

QString SampleText(Alphabet alphabet)
{
    QFile file(alphabet == Alphabet::Cyrillic ? u":/trainers/replacer_sample_cyrillic.txt"_s
                                              : u":/trainers/replacer_sample_latin.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace Replacer
