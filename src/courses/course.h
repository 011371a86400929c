#pragma once

#include <QList>
#include <QString>

// One course: a sequence of lesson pages on the maker's site, with the active learner's progress.
// Pages are numbered 0 ("О курсе") to N + 1 (after the last lesson); lessons are pages 1 to N.
struct TKurs
{
    int id = 0;                       // 0 to 3: its index in the course list and its id in `courses`
    QString name;                     // shown after "Курс: " in the lesson browser's caption
    int kol_vo_urokov = 0;            // N, the number of lessons
    int kol_vo_proidennih_urokov = 0; // lessons 1 to N the active learner has passed
    int zakladka = 0;                 // the bookmark: the page shown, 0 to N + 1
    QList<bool> kakie_uroki_proidenni; // indices 0 to N; entry i (1 to N) true when lesson i is passed
    bool active = false;              // the course open in the lesson browser
    QString papka_na_servere;         // the course's folder on the site

    // Reads which lessons the active learner has passed (entry 0 is never set).
    void kakie_uroki_proidenni_load();
    // Reads how many lessons 1 to N the active learner has passed.
    void kol_vo_proidennih_urokov_load();
    // Reads the stored bookmark; the current value when none is stored. A stored value that is not
    // a whole number reads as 0, one outside 0 to N + 1 is brought to the nearer end.
    void zakladka_load();
    // Stores the bookmark.
    void zakladka_save() const;
    // One page back, never below 0.
    void zakladka_left();
    // "Урок пройден" / "Начать курс" on the current page: a lesson (1 to N) not passed yet counts as
    // passed and is stored as "True", page 0 is stored as "False"; then one page on. On page N + 1
    // it does nothing. The bookmark itself is stored by zakladka_save.
    void zakladka_right();

    // Everything above throws DatabaseError when the profile database refuses it.
};

// The four courses, indices 0 to 3, built at sign-in by kursi_init.
QList<TKurs> &Kursi();

// Builds the course list for the learner who has just signed in (TDBM::LogonUser): the four
// courses with their names, lesson counts and folders, then each course's passed count. No course
// is active (the lesson browser's state is closed too) and every bookmark is 0 until a course is
// opened.
void kursi_init();

// The number of lessons of each course, indexed by the course id; known before anybody signs in.
QList<int> CourseLessonCounts();

// The lesson list of a course: "О курсе", then "1. <title>" to "N. <title>".
QStringList LessonListItems(int courseId);
// The caption of a course's card in the catalogue.
QString CourseCardCaption(int courseId);
