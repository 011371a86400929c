#include "trainers/games/ligatures.h"

#include "script/from_devanagari.h"
#include "script/into_devanagari.h"
#include "script/letter_generators.h"

using namespace Qt::StringLiterals;

namespace Ligatures {

namespace {

const QChar virama(0x094D);

} // namespace

QString Consonants()
{
    return u"कखगघङचछजझञटठडढणतथदधनपफबभमशषसहयरलव"_s;
}

QString ButtonLetters()
{
    return u"कचटतपखछठथफगजडदबघझढधभङञणनमहशयरलवषस"_s;
}

QString Next()
{
    return MakeRandomCluster(1, 2, Consonants());
}

int SlotCount(const QString &ligature)
{
    return ligature.count(virama) + 1;
}

QString Task(const QString &name)
{
    return name + u", из каких букв состоит эта лигатура? "_s;
}

Verdict Grade(const QString &ligature, const QStringList &filled)
{
    Verdict verdict;
    verdict.matter = ligature;
    QStringList letters;
    for (int i = 0; i < SlotCount(ligature) && i < filled.size(); ++i)
        letters.append(IastToDevanagari(filled[i]));
    verdict.answer = letters.join(virama);
    verdict.right = !ligature.isEmpty() && verdict.answer == ligature;
    (verdict.right ? verdict.rightAnswer : verdict.wrongAnswer) = verdict.answer;
    return verdict;
}

QString Correction(const QString &ligature)
{
    return u"Правильная\rлигатура:\r"_s + DevanagariToIast(ligature);
}

} // namespace Ligatures
