// The lesson pages of the four courses and the pages for authors, as the real site server serves
// them: every page answers, is well-formed, is headed by the title the program's lesson list shows,
// links only to what the site serves, and writes its Sanskrit in spans that carry the program's own
// readings. Each course is a row of its own ("pagesAnswerWithTheirTitles:devanagari"), so that the
// author of one course can check it alone. A missing page fails like a broken one.

#include "courses/course.h"
#include "script/writing_systems.h"

#include "support/site_server.h"
#include "support/wait_for.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool isDevanagari(char32_t c)
{
    return (c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF) || (c >= 0x1CD0 && c <= 0x1CFF);
}

bool hasDevanagari(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if (isDevanagari(c))
            return true;
    }
    return false;
}

struct SanskritSpan
{
    QString text;
    QString iast;
    QString cyr;
    qint64 line = 0;
};

// What the checks need of a page, read as XML.
struct Page
{
    QStringList problems;
    QString title;
    QString heading;
    QStringList links; // every href and src, as written
    QList<SanskritSpan> spans;
};

Page readPage(const QByteArray &body)
{
    Page page;
    QXmlStreamReader xml(body);
    QStringList open;
    int headingDepth = 0;
    std::optional<SanskritSpan> span;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = xml.name().toString();
            if (span)
                page.problems << u"line %1: <%2> inside a Sanskrit span"_s.arg(xml.lineNumber()).arg(name);
            open.append(name);
            if (name == u"h1"_s)
                ++headingDepth;
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                const QString attributeName = attribute.name().toString();
                if (attributeName == u"href"_s || attributeName == u"src"_s)
                    page.links.append(attribute.value().toString());
                // A span's readings are checked against the program's (which keeps a verse's dandas).
                const bool reading = attributeName == u"data-iast"_s || attributeName == u"data-cyr"_s;
                if (!reading && hasDevanagari(attribute.value().toString()))
                    page.problems << u"line %1: Devanagari in the attribute %2 of <%3>"_s.arg(xml.lineNumber())
                                         .arg(attributeName, name);
            }
            if (name == u"span"_s && xml.attributes().value(u"lang"_s) == u"sa"_s) {
                span = SanskritSpan{};
                span->iast = xml.attributes().value(u"data-iast"_s).toString();
                span->cyr = xml.attributes().value(u"data-cyr"_s).toString();
                span->line = xml.lineNumber();
                if (!xml.attributes().hasAttribute(u"data-iast"_s) || !xml.attributes().hasAttribute(u"data-cyr"_s))
                    page.problems << u"line %1: a Sanskrit span without its readings (run tools/mark-sanskrit)"_s
                                         .arg(xml.lineNumber());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.isEmpty()) {
                if (open.last() == u"h1"_s)
                    --headingDepth;
                open.removeLast();
            }
            if (span && xml.name() == u"span"_s) {
                page.spans.append(*span);
                span.reset();
            }
            break;
        case QXmlStreamReader::Characters: {
            const QString text = xml.text().toString();
            const bool inTitle = !open.isEmpty() && open.last() == u"title"_s;
            if (inTitle)
                page.title += text;
            if (headingDepth > 0)
                page.heading += text;
            if (span)
                span->text += text;
            else if (!inTitle && hasDevanagari(text))
                page.problems << u"line %1: «%2» stands outside a Sanskrit span"_s.arg(xml.lineNumber())
                                     .arg(text.simplified());
            break;
        }
        default:
            break;
        }
    }
    if (xml.hasError())
        page.problems << u"not well-formed: line %1, column %2: %3"_s.arg(xml.lineNumber())
                             .arg(xml.columnNumber())
                             .arg(xml.errorString());
    return page;
}

struct Course
{
    QString folder;
    int id = -1; // -1: the pages for authors
};

} // namespace

Q_DECLARE_METATYPE(Course)

namespace {

// The headings of a course's pages, index = page: "О курсе", the titles of the program's lesson
// list without their numbers, "Курс пройден!". The pages for authors are 1 and 2.
QStringList expectedHeadings(const Course &course)
{
    if (course.id < 0)
        return {QString(), u"Создать свой курс"_s, u"Создать свой тренажёр"_s};
    QStringList headings;
    const QRegularExpression number(u"^\\d+\\. "_s);
    for (QString item : LessonListItems(course.id))
        headings << item.remove(number);
    headings << u"Курс пройден!"_s;
    return headings;
}

void addCourseRows()
{
    QTest::addColumn<Course>("course");
    QTest::newRow("about_sanskrit") << Course{u"about_sanskrit"_s, 0};
    QTest::newRow("devanagari") << Course{u"devanagari"_s, 1};
    QTest::newRow("kuvari") << Course{u"kuvari"_s, 2};
    QTest::newRow("cifri_devanagari") << Course{u"cifri_devanagari"_s, 3};
    QTest::newRow("for_autors") << Course{u"for_autors"_s, -1};
}

// The pages of the course: every number the titles give a heading to.
QList<int> pagesToCheck(const QStringList &headings)
{
    QList<int> pages;
    for (int number = 0; number < headings.size(); ++number) {
        if (!headings[number].isEmpty())
            pages << number;
    }
    return pages;
}

} // namespace

class TestLessonPages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TestSiteServer> m_server;
    QHash<QUrl, int> m_served; // the status of every address already asked for

    QUrl pageUrl(const Course &course, int page) const
    {
        return m_server->root().resolved(QUrl(u"samvidra/kursi/%1/%2.php"_s.arg(course.folder).arg(page)));
    }

    SiteAnswer fetch(const QUrl &url)
    {
        SiteClient client;
        return WaitForAnswer([&](auto done) { client.get(url, 10000, done); });
    }

    // The status the site answers the address with; a style sheet's own addresses (its imports, its
    // fonts) are asked for too, and a problem is noted for each that is not served.
    int served(const QUrl &url, QStringList &problems)
    {
        if (const auto known = m_served.constFind(url); known != m_served.constEnd())
            return *known;
        SiteAnswer answer;
        if (url.path().endsWith(u".css"_s)) {
            answer = fetch(url);
            m_served.insert(url, answer.status);
            static const QRegularExpression reference(u"(?:url\\(\\s*[\"']?|@import\\s+[\"'])([^\"')\\s]+)"_s);
            for (const QRegularExpressionMatch &match : reference.globalMatch(QString::fromUtf8(answer.body))) {
                const QUrl target = url.resolved(QUrl(match.captured(1)));
                if (served(target, problems) != 200)
                    problems << u"%1: %2 is not served"_s.arg(url.path(), target.path());
            }
        } else {
            SiteClient client;
            answer = WaitForAnswer([&](auto done) { client.getStatus(url, 10000, done); });
            m_served.insert(url, answer.status);
        }
        return answer.status;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<TestSiteServer>(m_folder.filePath(u"posts.db"_s), QStringLiteral(SITE_CONTENT),
                                                    m_folder.filePath(u"server.log"_s));
        QVERIFY(m_server->running());
    }

    void cleanupTestCase() { m_server.reset(); }

    // Every page 0 to N + 1 answers with a well-formed page headed by its title, whose links all
    // lead to something the site serves.
    void pagesAnswerWithTheirTitles_data() { addCourseRows(); }

    void pagesAnswerWithTheirTitles()
    {
        QFETCH(Course, course);
        const QStringList headings = expectedHeadings(course);
        const QList<int> pages = pagesToCheck(headings);
        QVERIFY(!pages.isEmpty());
        QStringList problems;
        for (const int number : pages) {
            const QUrl url = pageUrl(course, number);
            const QString where = u"%1/%2.php"_s.arg(course.folder).arg(number);
            const SiteAnswer answer = fetch(url);
            if (answer.status != 200) {
                problems << u"%1: answered %2"_s.arg(where).arg(answer.status);
                continue;
            }
            const Page page = readPage(answer.body);
            for (const QString &problem : page.problems) {
                if (!problem.contains(u"Sanskrit span"_s) && !problem.contains(u"Devanagari"_s))
                    problems << where + u": "_s + problem;
            }
            if (page.heading.simplified() != headings[number])
                problems << u"%1: heading «%2», not «%3»"_s.arg(where, page.heading.simplified(), headings[number]);
            if (page.title.simplified() != headings[number])
                problems << u"%1: title «%2», not «%3»"_s.arg(where, page.title.simplified(), headings[number]);
            for (const QString &link : page.links) {
                const QUrl target = url.resolved(QUrl(link));
                if (link.startsWith(u'#'))
                    continue;
                if (target.scheme() != url.scheme() || target.authority() != url.authority()) {
                    problems << u"%1: %2 leads outside the site"_s.arg(where, link);
                    continue;
                }
                const int status = served(target.adjusted(QUrl::RemoveFragment), problems);
                if (status != 200)
                    problems << u"%1: %2 answered %3"_s.arg(where, link).arg(status);
            }
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // Every Sanskrit span carries exactly the readings the program's engine gives its text, and no
    // Devanagari stands outside such a span, but in the window title.
    void sanskritCarriesTheProgramsReadings_data() { addCourseRows(); }

    void sanskritCarriesTheProgramsReadings()
    {
        QFETCH(Course, course);
        const TargetSystem iast = *FindWritingSystem(u"iast"_s)->target;
        const TargetSystem cyr = *FindWritingSystem(u"cyr"_s)->target;
        const QStringList headings = expectedHeadings(course);
        const QList<int> pages = pagesToCheck(headings);
        QVERIFY(!pages.isEmpty());
        QStringList problems;
        for (const int number : pages) {
            const QString where = u"%1/%2.php"_s.arg(course.folder).arg(number);
            const SiteAnswer answer = fetch(pageUrl(course, number));
            if (answer.status != 200) {
                problems << u"%1: answered %2"_s.arg(where).arg(answer.status);
                continue;
            }
            const Page page = readPage(answer.body);
            for (const QString &problem : page.problems) {
                if (problem.contains(u"Sanskrit span"_s) || problem.contains(u"Devanagari"_s)
                    || problem.startsWith(u"not well-formed"_s))
                    problems << where + u": "_s + problem;
            }
            for (const SanskritSpan &span : page.spans) {
                const QString wantedIast = DevanagariTo(iast, span.text);
                const QString wantedCyr = DevanagariTo(cyr, span.text);
                if (span.iast != wantedIast || span.cyr != wantedCyr)
                    problems << u"%1: line %2: «%3» reads «%4» «%5», the program «%6» «%7»"_s.arg(where)
                                    .arg(span.line)
                                    .arg(span.text, span.iast, span.cyr, wantedIast, wantedCyr);
                if (!hasDevanagari(span.text))
                    problems << u"%1: line %2: a Sanskrit span without Devanagari «%3»"_s.arg(where).arg(span.line)
                                    .arg(span.text);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // What the lessons show of the program's data (letters, readings, classes, syllables, digits) is
    // what tools/make-lessons makes of the data now, and the words of the alphabet's lessons use only
    // the letters taught by then.
    void generatedPartsFollowTheProgramsData_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("devanagari") << u"devanagari"_s;
        QTest::newRow("cifri_devanagari") << u"cifri_devanagari"_s;
    }

    void generatedPartsFollowTheProgramsData()
    {
        QFETCH(QString, folder);
        QProcess tool;
        tool.start(QStringLiteral(MAKE_LESSONS),
                   {u"--check"_s, u"--course"_s, folder, u"--translit"_s, QStringLiteral(TRANSLIT)});
        QVERIFY2(tool.waitForFinished(60000), qPrintable(tool.errorString()));
        const QString said = QString::fromUtf8(tool.readAllStandardError() + tool.readAllStandardOutput());
        QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, qPrintable(said));
        QVERIFY2(said.isEmpty(), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(TestLessonPages)
#include "tst_lesson_pages.moc"
