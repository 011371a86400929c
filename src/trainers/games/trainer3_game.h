#pragma once

#include "store/sql_parameters.h"

#include <QString>

// The rules of trainer 3, "Изучение цифр деванагари": a Devanagari digit is shown and the learner
// types its value as an ordinary digit.
namespace Trainer3Game {

// The digits asked: one to nine, then zero.
inline constexpr char16_t Digits[] = u"१२३४५६७८९०";

// The system code the answer records of the digits carry.
inline constexpr int DigitsSystem = 8;

// What the answer box lets through: one digit 0 to 9, nothing else.
QString AnswerPattern();

// A graded answer: whether it is right, the digit written 0 to 9 (for the guide to show), and the
// answer record (the six values of TTrainersStat::Stat).
struct Verdict
{
    bool right = false;
    QString rightDigit;
    TArrValues record;
};

// Grades the typed character against the Devanagari digit shown. The record compares the digit
// with the typed character written in Devanagari.
Verdict Grade(const QString &digit, const QString &typed);

} // namespace Trainer3Game
