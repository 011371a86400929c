#pragma once

#include "store/sql_parameters.h"

#include <QList>
#include <QString>

// The rules of trainer 5, "Правильное расположение языка": a letter is shown and the learner picks,
// of five pictures of the mouth, the one where the letter is formed. The letters whose place is
// double (व, ए, ऐ, ओ, औ) are not asked.
namespace Trainer5Game {

// The letters asked.
inline constexpr char16_t Letters[] = u"मफभबपनलसतदधथझछजचशयङखघगहकञणरऋॠषडटठढउऊइईअआ";

// The five pictures the learner chooses from, numbered 1 to 5 from the throat to the lips.
inline constexpr int PictureCount = 5;

struct Place
{
    QString code;    // "1varga": what the answer records store
    QString letters; // the letters the picture is right for
    QString caption; // "Горло"
};
// The place of picture 1 to 5.
const Place &PlaceOf(int picture);

// Whether picture 1 to 5 is where the letter is formed.
bool IsRight(const QString &letter, int picture);

// The answer record (the six values of TTrainersStat::Stat) of the letter answered with the picture.
TArrValues Record(const QString &letter, int picture);

// The name of the picture of the mouth shown as picture 1 to 5 while the letter is asked: the
// throat open for ह, अ and आ, closed by the tongue's root for every other letter.
QString PictureName(const QString &letter, int picture);

// The picture the parrot shows after a wrong choice, in the trainer's numbering of the pictures
// of the mouth; -1 for a letter not asked.
int ParrotPicture(const QString &letter);

// The recording of the letter.
QString SoundOf(const QString &letter);

// What Орисан says after a wrong choice: the letter's classes, how it is pronounced, and for the
// aspirated stops a note on the aspiration. Lines are broken with CR. Empty for a letter not asked.
QString Description(const QString &letter);

// What Самвидра asks when the trainer starts.
QString Task(const QString &learner);

// The text of "О тренажёре".
QString About();

} // namespace Trainer5Game
