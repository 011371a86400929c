#pragma once

#include <QString>
#include <QStringList>

// Trainer 9, "Лигатуры": a conjunct of two or three consonants is shown and the learner says which
// letters it is made of, one slot a letter, by buttons captioned in IAST. The rules of the page,
// without its window.
namespace Ligatures {

// The consonants the conjuncts are made of.
QString Consonants();
// The captions of the 33 consonant buttons, sBitBtn15 to sBitBtn47, in Devanagari, in that order.
QString ButtonLetters();

// A new conjunct: two or three of the consonants joined by viramas.
QString Next();
// The letters the conjunct is made of, so the filled the answer needs: 2 or 3.
int SlotCount(const QString &ligature);

// Самвидра's question.
QString Task(const QString &name);

// The letters in the filled, in IAST, graded, and the values of the answer's record. The answer is
// the filled' letters joined by viramas, right only when it is the conjunct itself.
struct Verdict
{
    bool right = false;
    QString answer;      // the answer in Devanagari, the record's user input
    QString matter;      // the conjunct asked
    QString rightAnswer; // the answer when right, else empty
    QString wrongAnswer; // the answer when wrong, else empty
};
Verdict Grade(const QString &ligature, const QStringList &filled);

// What Орисан says after a wrong answer: the conjunct in IAST, on three lines broken by "\r".
QString Correction(const QString &ligature);

} // namespace Ligatures
