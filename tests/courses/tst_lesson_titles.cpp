#include "courses/course.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLessonTitles : public QObject
{
    Q_OBJECT

private slots:
    void everyCourseListsItsLessons_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("lessons");
        QTest::newRow("quotes") << 0 << 57;
        QTest::newRow("alphabet") << 1 << 58;
        QTest::newRow("teacher's course") << 2 << 94;
        QTest::newRow("digits") << 3 << 10;
    }

    void everyCourseListsItsLessons()
    {
        QFETCH(int, course);
        QFETCH(int, lessons);
        const QStringList items = LessonListItems(course);
        QCOMPARE(items.size(), lessons + 1);
        QCOMPARE(items.first(), u"О курсе"_s);
        for (int lesson = 1; lesson <= lessons; ++lesson) {
            const QString prefix = QString::number(lesson) + u". "_s;
            QVERIFY2(items[lesson].startsWith(prefix) && items[lesson].size() > prefix.size(),
                     qPrintable(items[lesson]));
        }
    }

    void titlesAreExact_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("item");
        QTest::newRow("first letter") << 1 << 1 << u"1. Буква र - ра"_s;
        QTest::newRow("marks below") << 1 << 38 << u"38. Независимые гласные «\u1E5A» и «\u1E5C»"_s;
        QTest::newRow("om") << 1 << 52 << u"52. Священный звук ॐ - «Ом» в деванагари"_s;
        QTest::newRow("last test") << 1 << 58 << u"58. Завершающий тест"_s;
        QTest::newRow("digit 0") << 3 << 1 << u"1. Цифра 0"_s;
        QTest::newRow("digit 9") << 3 << 10 << u"10. Цифра 9"_s;
        QTest::newRow("quotes, first") << 0 << 1 << u"1. Что значит слово «санскрит»"_s;
        QTest::newRow("quotes, last") << 0 << 57 << u"57. Встаньте, проснитесь!"_s;
        QTest::newRow("teacher's, first") << 2 << 1 << u"1. Читаем простые слова"_s;
        QTest::newRow("teacher's, last") << 2 << 94 << u"94. Итоговое упражнение"_s;
    }

    void titlesAreExact()
    {
        QFETCH(int, course);
        QFETCH(int, lesson);
        QFETCH(QString, item);
        QCOMPARE(LessonListItems(course).value(lesson), item);
    }

    // The site's check reads the file in the source tree: it must be the list the program shows,
    // each course's lessons 1 to N once and in order, every line three tab-separated fields.
    void theFileIsWhatTheProgramShows()
    {
        QFile file(QStringLiteral(LESSON_TITLES_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        QList<QStringList> fromFile(4, QStringList{u"О курсе"_s});
        for (const QString &line : lines) {
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u'\t');
            QCOMPARE(fields.size(), 3);
            bool numbers = false;
            const int course = fields[0].toInt(&numbers);
            QVERIFY2(numbers && course >= 0 && course <= 3, qPrintable(line));
            QCOMPARE(fields[1], QString::number(fromFile[course].size()));
            QVERIFY2(!fields[2].trimmed().isEmpty() && fields[2] == fields[2].trimmed(), qPrintable(line));
            fromFile[course].append(fields[1] + u". "_s + fields[2]);
        }
        for (int course = 0; course <= 3; ++course)
            QCOMPARE(fromFile[course], LessonListItems(course));
    }

    void cardCaptionsNameTheCourses_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<QString>("caption");
        QTest::newRow("0") << 0 << u"Сборник вдохновляющих цитат, аудио и видео о санскрите"_s;
        QTest::newRow("1") << 1 << u"Алфавит Деванагари"_s;
        QTest::newRow("2") << 2 << u"Курс учеников Шрилы Тиламана"_s;
        QTest::newRow("3") << 3 << u"Цифры деванагари"_s;
    }

    void cardCaptionsNameTheCourses()
    {
        QFETCH(int, course);
        QFETCH(QString, caption);
        QCOMPARE(CourseCardCaption(course), caption);
    }
};

QTEST_GUILESS_MAIN(TestLessonTitles)
#include "tst_lesson_titles.moc"
