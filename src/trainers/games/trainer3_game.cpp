#include "trainers/games/trainer3_game.h"

#include "script/from_devanagari.h"
#include "script/into_devanagari.h"
#include "script/word_comparison.h"
#include "store/record_access.h"

using namespace Qt::StringLiterals;

namespace Trainer3Game {

QString AnswerPattern()
{
    // Not \d: it takes the digits of every script, and the box wants the ordinary ones.
    return u"[0-9]"_s;
}

Verdict Grade(const QString &digit, const QString &typed)
{
    Verdict verdict;
    verdict.rightDigit = DevanagariToIast(digit);
    verdict.right = typed == verdict.rightDigit;
    const LetterComparison letters = CompareWordLetters(digit, CyrillicToDevanagari(typed));
    verdict.record = MakeStatValues(digit, typed, letters.right, letters.wrong, DigitsSystem, verdict.right);
    return verdict;
}

} // namespace Trainer3Game
