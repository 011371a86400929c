#include "courses/course.h"

#include "courses/lesson_navigation.h"
#include "courses/passed_lessons.h"
#include "store/database_module.h"
#include "store/record_access.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct CourseDefinition
{
    QString name;
    QString cardCaption;
    int lessons;
    QString folder;
};

// Indexed by the course id.
const QList<CourseDefinition> &definitions()
{
    static const QList<CourseDefinition> list = {
        {u"Сборник вдохновляющих цитат, аудио и видео о санскрите"_s,
         u"Сборник вдохновляющих цитат, аудио и видео о санскрите"_s, 57, u"about_sanskrit"_s},
        {u"Алфавит Деванагари"_s, u"Алфавит Деванагари"_s, 58, u"devanagari"_s},
        {u"Учеников Шрилы Тиламана"_s, u"Курс учеников Шрилы Тиламана"_s, 94, u"kuvari"_s},
        {u"Цифры деванагари"_s, u"Цифры деванагари"_s, 10, u"cifri_devanagari"_s},
    };
    return list;
}

const QString bookmarkKey = u"zakladka"_s;

int activeUser()
{
    return TDBM::instance() ? TDBM::instance()->LogonUser : 1;
}

// The titles of resources/courses/lesson_titles.txt: course, lesson and title on each line,
// separated by tabs, after the comment lines. Keyed by course, then lesson.
const QHash<int, QHash<int, QString>> &lessonTitles()
{
    static const QHash<int, QHash<int, QString>> titles = [] {
        QHash<int, QHash<int, QString>> read;
        QFile file(u":/courses/lesson_titles.txt"_s);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return read;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (const QString &line : lines) {
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u'\t');
            if (fields.size() == 3)
                read[fields[0].toInt()].insert(fields[1].toInt(), fields[2]);
        }
        return read;
    }();
    return titles;
}

} // namespace

void TKurs::kakie_uroki_proidenni_load()
{
    QList<bool> passed(kol_vo_urokov + 1, false);
    for (int lesson : PassedLessons::Numbers(activeUser(), id, kol_vo_urokov))
        passed[lesson] = true;
    kakie_uroki_proidenni = passed;
}

void TKurs::kol_vo_proidennih_urokov_load()
{
    kol_vo_proidennih_urokov = PassedLessons::Count(activeUser(), id, kol_vo_urokov);
}

void TKurs::zakladka_load()
{
    const QString stored = CoursesData->Get(id, bookmarkKey, {zakladka}).toString().trimmed();
    // A profile of another version, or an edited file, may hold anything here.
    static const QRegularExpression wholeNumber(u"^[+-]?[0-9]+$"_s);
    if (!wholeNumber.match(stored).hasMatch()) {
        zakladka = 0;
        return;
    }
    bool fits = false;
    const qlonglong page = stored.toLongLong(&fits);
    if (!fits)
        zakladka = stored.startsWith(u'-') ? 0 : kol_vo_urokov + 1;
    else
        zakladka = static_cast<int>(std::clamp<qlonglong>(page, 0, kol_vo_urokov + 1));
}

void TKurs::zakladka_save() const
{
    CoursesData->Put(id, bookmarkKey, {}, zakladka);
}

void TKurs::zakladka_left()
{
    zakladka = std::max(0, zakladka - 1);
}

void TKurs::zakladka_right()
{
    // Without the learner's marks in memory a lesson passed before would count a second time.
    if (kakie_uroki_proidenni.size() != kol_vo_urokov + 1)
        kakie_uroki_proidenni_load();
    if (zakladka < 0 || zakladka > kol_vo_urokov)
        return;
    const bool lesson = zakladka >= 1;
    // Stored first, so that a refused write leaves the count and the marks as the file has them.
    CoursesData->Put(id, PassedLessons::RowName(zakladka), {}, lesson ? u"True"_s : u"False"_s);
    if (lesson && !kakie_uroki_proidenni[zakladka]) {
        kakie_uroki_proidenni[zakladka] = true;
        ++kol_vo_proidennih_urokov;
    }
    ++zakladka;
}

QList<TKurs> &Kursi()
{
    static QList<TKurs> courses;
    return courses;
}

void kursi_init()
{
    LessonNavigation::Close();
    QList<TKurs> courses;
    for (qsizetype i = 0; i < definitions().size(); ++i) {
        TKurs course;
        course.id = static_cast<int>(i);
        course.name = definitions()[i].name;
        course.kol_vo_urokov = definitions()[i].lessons;
        course.papka_na_servere = definitions()[i].folder;
        courses.append(course);
    }
    // The list is the new learner's before anything is read, so that a failed read never shows
    // the previous learner's progress.
    Kursi() = courses;
    for (TKurs &course : Kursi())
        course.kol_vo_proidennih_urokov_load();
}

QList<int> CourseLessonCounts()
{
    QList<int> counts;
    for (const CourseDefinition &course : definitions())
        counts.append(course.lessons);
    return counts;
}

QStringList LessonListItems(int courseId)
{
    if (courseId < 0 || courseId >= definitions().size())
        return {};
    const QHash<int, QString> titles = lessonTitles().value(courseId);
    QStringList items{u"О курсе"_s};
    for (int lesson = 1; lesson <= definitions()[courseId].lessons; ++lesson)
        items.append(u"%1. %2"_s.arg(QString::number(lesson), titles.value(lesson)));
    return items;
}

QString CourseCardCaption(int courseId)
{
    if (courseId < 0 || courseId >= definitions().size())
        return {};
    return definitions()[courseId].cardCaption;
}
