/*
 * Tests a local web server process over HTTP. The program's own addresses are reached through
 * SiteClient, and raw socket bytes are used where a request must be malformed or exact. One server
 * is shared by most tests: initTestCase starts it and puts its root in an environment variable
 * that the SiteAddresses-based tests rely on. Tests needing another root, database, mount or log
 * start their own TestSiteServer, or run the server executable with QProcess. Posted forms are
 * checked by reading the server's SQLite file directly through storedPosts. The helpers build
 * request bodies (Content-Length, chunked, gzip) and split answers into status, header and body.
 */
#include "online/site_addresses.h"
#include "online/site_client.h"

#include "support/site_server.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// The forms the server kept, as "script: name=value; name=value" per post.
QStringList storedPosts(const QString &database)
{
    // Filled in post id order, one string per post.
    QStringList posts;
    {
        // A named connection keeps the default connection untouched. The inner block destroys db
        // and query before removeDatabase, because removing a connection that is still referenced
        // makes Qt warn and leaves it open.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"posts"_s);
        db.setDatabaseName(database);
        // The open result is not checked: if the file cannot be opened, the query fails and an
        // empty list comes back.
        db.open();
        QSqlQuery query(db);
        // The left join keeps posts that have no fields. Ordering by post id and then position
        // gives each post's rows together, in field order.
        query.exec(u"select p.id, p.script, f.name, f.value from posts p left join fields f "
                   "on f.post_id = p.id order by p.id, f.position"_s);
        // Holds the id of the post being filled, and starts with no post open yet.
        int current = -1;
        while (query.next()) {
            // A new id starts a new entry. For example, rows (1,a=x), (1,b=y), (2,null) give
            // "script: a=x; b=y;" and "script:".
            if (query.value(0).toInt() != current) {
                current = query.value(0).toInt();
                posts.append(query.value(1).toString() + u":"_s);
            }
            // A null name only comes from the left join for a post with no fields. An empty value
            // is still written, as "empty=;".
            if (!query.value(2).isNull())
                posts.last() += u" %1=%2;"_s.arg(query.value(2).toString(), query.value(3).toString());
        }
    }
    // Runs after the block has closed every handle on the connection.
    QSqlDatabase::removeDatabase(u"posts"_s);
    return posts;
}

// Sends the bytes exactly as written, with nothing normalised on the way, and returns all that
// comes back until the server closes the connection.
QByteArray exchange(int port, const QByteArray &request)
{
    // Raw socket, so no header or body is rewritten before it is sent.
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, port);
    // An empty answer on a failed connect makes statusOf return 0, so the test fails on its status
    // check.
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(request);
    QByteArray answer;
    // Reads until the server closes the connection or stays silent for 5 s. A server that keeps
    // the connection open therefore costs a 5 s wait.
    while (socket.waitForReadyRead(5000))
        answer += socket.readAll();
    return answer;
}

QByteArray lengthOf(const QByteArray &body)
{
    // Counts bytes, not characters, so a percent-encoded or UTF-8 body gets its true length.
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
}

// Shared by every form request and by the data rows that build their own headers.
const QByteArray formType = "Content-Type: application/x-www-form-urlencoded\r\n";

// One request on its own connection: the header lines given (each ending in CRLF), then the body.
QByteArray request(int port, const QByteArray &method, const QByteArray &target, const QByteArray &headers = {},
                   const QByteArray &body = {})
{
    // Connection: close lets exchange end as soon as the answer is complete. The lone CRLF after
    // the caller's header lines ends the head.
    return exchange(port, method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers
                              + "\r\n" + body);
}

QByteArray rawRequest(int port, const QByteArray &method, const QByteArray &target, const QByteArray &body = {})
{
    // Only a POST gets the form type and length. Any other method is sent with no extra headers,
    // and its body as given.
    return request(port, method, target, method == "POST" ? formType + lengthOf(body) : QByteArray(), body);
}

int statusOf(const QByteArray &answer)
{
    // In "HTTP/1.1 404 Not Found", bytes 9 to 11 are the code. An empty or short answer gives 0.
    return answer.mid(9, 3).toInt();
}

QByteArray headerOf(const QByteArray &answer, const QByteArray &name)
{
    // Only the head is searched. Splitting on LF leaves a CR on each line, which trimmed() removes
    // from the value.
    const QList<QByteArray> lines = answer.left(answer.indexOf("\r\n\r\n")).split('\n');
    for (const QByteArray &line : lines) {
        // The status line has no colon, so it never matches. colon > 0 also skips a line that
        // starts with a colon.
        const qsizetype colon = line.indexOf(':');
        // Returns the first field that matches, ignoring case. A missing header gives an empty
        // array, which rows expecting no header compare against.
        if (colon > 0 && line.left(colon).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    // Empty when the header is absent, so rows expecting none compare equal to a default
    // QByteArray.
    return {};
}

QByteArray bodyOf(const QByteArray &answer)
{
    // The + 4 skips the blank line. With no blank line the answer has no body and a null array is
    // returned.
    const qsizetype end = answer.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : answer.mid(end + 4);
}

// The body in the chunked transfer coding, in chunks of 4 KiB.
QByteArray chunked(const QByteArray &body)
{
    QByteArray out;
    // A 10000-byte body becomes chunks of 4096 ("1000" in hex), 4096 and 1808 ("710"), then the
    // zero chunk and an empty trailer.
    for (qsizetype at = 0; at < body.size(); at += 4096) {
        const QByteArray chunk = body.mid(at, 4096);
        out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return out + "0\r\n\r\n";
}

QByteArray gzipped(const QByteArray &data)
{
    // Value-initialised, so zalloc, zfree and opaque are null and zlib uses its default allocator.
    z_stream stream{};
    // windowBits of 15 plus 16 asks zlib for a gzip wrapper rather than a zlib header. The return
    // codes are not checked.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16 /* gzip */, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is an upper bound on the output, so one deflate call with Z_FINISH fits the
    // whole stream into this buffer.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // Shrinks the buffer to the bytes actually produced.
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray siteFile(const QString &path)
{
    // SITE_CONTENT is a build-time path to the site's folder. A file that cannot be opened gives
    // an empty array.
    QFile file(QStringLiteral(SITE_CONTENT) + u'/' + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The schema of the posts file as the server has always made it.
const QStringList postsSchema = {
    u"CREATE TABLE posts (id INTEGER PRIMARY KEY AUTOINCREMENT, received TEXT NOT NULL, script TEXT NOT NULL, "
    "remote TEXT)"_s,
    u"CREATE TABLE fields (post_id INTEGER NOT NULL REFERENCES posts (id), position INTEGER NOT NULL, "
    "name TEXT NOT NULL, value TEXT NOT NULL)"_s,
};

} // namespace

// folder is declared before server, so the server goes first when the object is destroyed, and the
// temporary folder holding its database outlives it. All slots run in one process against the same
// shared server and posts file.
class TestSiteServer_ : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    std::unique_ptr<TestSiteServer> server;
    // The shared server's posts file. Tests that read posts see everything stored by earlier tests
    // too.
    QString database() const { return folder.filePath(u"posts.db"_s); }

private slots:
    void initTestCase()
    {
        // Only the database is given here, so the server uses its default root.
        server = std::make_unique<TestSiteServer>(database());
        QVERIFY(server->running());
        // Tests using SiteAddresses rely on this variable naming the shared server.
        // postsGoOnAfterAFailedOne points it at another server and then sets it back.
        qputenv("SAMVIDRA_SITE", server->root().toString().toUtf8());
    }

    // Stops the shared server at the end of the run, before the test object and its temporary
    // folder are destroyed.
    void cleanupTestCase() { server.reset(); }

    // Every address the program asks for answers with a page, redirects followed.
    void everyAddressAnswers_data()
    {
        // Each row is one address the program builds. The slot fetches it through SiteClient, the
        // same way the program would.
        QTest::addColumn<QUrl>("url");
        using namespace SiteAddresses;
        QTest::newRow("root") << InternetProbe();
        QTest::newRow("version file") << VersionFile();
        QTest::newRow("authors 1") << AuthorsPage(1);
        QTest::newRow("authors 2") << AuthorsPage(2);
        QTest::newRow("muhurta") << MuhurtaPage();
        QTest::newRow("keyboard layout") << KeyboardLayoutPage();
        QTest::newRow("reading guide") << ReadingGuidePage(1);
        QTest::newRow("terms table") << TermsTablePage();
        QTest::newRow("program") << ProgramHomePage();
        QTest::newRow("catalog") << CatalogPage();
        QTest::newRow("reviews") << ReviewsPage();
        QTest::newRow("follow") << FollowPage();
        QTest::newRow("follow from closing") << FollowPageFromClosing();
        QTest::newRow("donations") << DonationsPage();
        QTest::newRow("donations from closing") << DonationsPageFromClosing();
        // Five trainer video pages, numbered 1 to 5.
        for (int trainer = 1; trainer <= 5; ++trainer)
            QTest::newRow(qPrintable(u"video %1"_s.arg(trainer))) << TrainerVideoPage(trainer);
        for (const char *book : {"bg", "narada-bhakti-sutra", "sri-ishopanishad"})
            QTest::newRow(book) << PublisherBookPage(QString::fromLatin1(book));
        // Volume names are strings because some carry a dotted part number.
        for (const char *volume : {"1.1", "1.2", "2", "3.1", "3.2", "3.3", "4.1", "4.2", "4.3", "5.1", "5.2", "6.1",
                                   "6.2", "7.1", "7.2", "8.1", "8.2", "9.1", "9.2", "10.1", "10.2", "10.3",
                                   "10.4", "11.1", "12"})
            QTest::newRow(qPrintable(u"bhagavatam %1"_s.arg(QLatin1String(volume))))
                << BhagavatamVolumePage(QString::fromLatin1(volume));
        for (int book = 1; book <= 10; ++book)
            QTest::newRow(qPrintable(u"bibliotheca %1"_s.arg(book))) << BibliothecaSanscriticaPage(book);
    }

    void everyAddressAnswers()
    {
        QFETCH(QUrl, url);
        SiteClient client;
        // WaitForAnswer runs the asynchronous get, with a 5000 ms timeout, and returns the answer
        // passed to done.
        const SiteAnswer answer = WaitForAnswer([&](auto done) { client.get(url, 5000, done); });
        QCOMPARE(answer.outcome, SiteAnswer::Success);
        QCOMPARE(answer.status, 200);
        QVERIFY(!answer.body.isEmpty());
        // Only addresses ending in .php or / are pages and must carry the Russian-language root
        // element. Other files only need a non-empty body.
        if (url.path().endsWith(u".php"_s) || url.path().endsWith(u"/"_s))
            QVERIFY2(answer.body.contains("<html lang=\"ru\">"), qPrintable(url.toString()));
    }

    void versionFileNamesItsPackage()
    {
        SiteClient client;
        const SiteAnswer version = WaitForAnswer([&](auto done) { client.get(SiteAddresses::VersionFile(), 5000, done); });
        // The version file is read line by line: the version first, then "package|name".
        const QStringList lines = QString::fromUtf8(version.body).split(u'\n');
        QCOMPARE(lines.value(0).trimmed(), u"1.3.8"_s);
        const QStringList package = lines.value(1).trimmed().split(u'|');
        // Exactly one '|' is allowed. "a|b|c" would give three parts and fail.
        QCOMPARE(package.size(), 2);
        QCOMPARE(package[1], u"samvidra"_s);
        // The first part is the package file name, which is then fetched through UpdatePackage.
        const SiteAnswer file = WaitForAnswer([&](auto done) { client.get(SiteAddresses::UpdatePackage(package[0]), 5000, done); });
        QCOMPARE(file.outcome, SiteAnswer::Success);
        QVERIFY(file.body.contains("1.3.8"));
    }

    void typesAndHead()
    {
        // Goes through rawRequest so the exact header text, case included, is compared.
        const QByteArray text = rawRequest(server->port(), "GET", "/samvidra/download/version.txt");
        QVERIFY(text.contains("Content-Type: text/plain; charset=utf-8"));
        const QByteArray page = rawRequest(server->port(), "HEAD", "/samvidra/spravka/muhurta/1.php");
        QCOMPARE(statusOf(page), 200);
        QVERIFY(page.contains("Content-Type: text/html; charset=utf-8"));
        // Nothing may follow the blank line: a HEAD answer carries the GET's headers but no body.
        QVERIFY(page.endsWith("\r\n\r\n")); // headers only
        QCOMPARE(statusOf(rawRequest(server->port(), "GET", "/samvidra/nothing.php")), 404);
    }

    void pipelinedRequestsAreAnswered()
    {
        // The first request has no Connection: close, so the connection stays open for the second.
        // Both are sent in one write.
        const QByteArray answer = exchange(server->port(), "GET /samvidra/nothing.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                                                           "GET /samvidra/download/version.txt HTTP/1.1\r\n"
                                                           "Host: 127.0.0.1\r\nConnection: close\r\n\r\n");
        QCOMPARE(statusOf(answer), 404);
        // Two status lines show that both requests were answered, in the order sent: 404 first,
        // then the version file last.
        QCOMPARE(answer.count("HTTP/1.1 "), 2);
        QVERIFY(answer.endsWith(siteFile(u"samvidra/download/version.txt"_s)));
    }

    void formsAreKeptWithEveryField()
    {
        SiteClient client;
        // The values hold characters that only survive correct form encoding: '+', '&', '=', CRLF
        // with a tab, Cyrillic, colons, and an empty value.
        const FormFields fields = {{u"email"_s, u"vera@example.org"_s},
                                   {u"text"_s, u"Спасибо! a+b=c & d"_s},
                                   {u"lines"_s, u"первая\r\n\tвторая"_s},
                                   {u"mac"_s, u"00:11:22:33:44:55"_s},
                                   {u"empty"_s, QString()}};
        const SiteAnswer answer = WaitForAnswer([&](auto done) {
            client.postForm(SiteAddresses::FeedbackScript(), fields, 5000, done);
        });
        QCOMPARE(answer.outcome, SiteAnswer::Success);
        // Uses contains rather than equality, because the shared file also holds posts from other
        // tests.
        QVERIFY(storedPosts(database()).contains(
            u"/metrika/samvidra/feedback.php: email=vera@example.org; text=Спасибо! a+b=c & d; "
            "lines=первая\r\n\tвторая; mac=00:11:22:33:44:55; empty=;"_s));
    }

    // A long feedback message is kept whole however its body comes.
    void longFormsAreKept_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        // 3,400 Cyrillic letters: 20 KB once percent-encoded.
        const QString letters = QString(3400, QChar(u'Ж'));
        // Each Ж is two UTF-8 bytes, and each byte becomes three characters, so 3400 letters
        // become 20400 bytes after "text=".
        const QByteArray form = "text=" + QUrl::toPercentEncoding(letters);
        QTest::newRow("20 KB") << formType + lengthOf(form) << form << letters;
        // Same form in the chunked framing from chunked(), so the server must join five 4096-byte
        // chunks and a shorter last one.
        QTest::newRow("20 KB in chunks") << formType + "Transfer-Encoding: chunked\r\n" << chunked(form) << letters;
        // 5 + 65531 bytes make exactly 64 KiB. This body is accepted, while the 70 KiB body in
        // refusedFormsAreNotKept gets 413.
        const QByteArray limit = "text=" + QByteArray(64 * 1024 - 5, 'x');
        // The expected stored value is the x's without the "text=" name.
        QTest::newRow("64 KiB") << formType + lengthOf(limit) << limit << QString::fromLatin1(limit.mid(5));
    }

    void longFormsAreKept()
    {
        QFETCH(QByteArray, headers);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        const QByteArray answer = request(server->port(), "POST", "/metrika/samvidra/feedback.php", headers, body);
        QCOMPARE(statusOf(answer), 200);
        // last() is the newest post, because storedPosts orders by id.
        QCOMPARE(storedPosts(database()).last(), u"/metrika/samvidra/feedback.php: text=%1;"_s.arg(text));
    }

    void refusedFormsAreNotKept_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QByteArray stat = "/metrika/samvidra/stat.php";
        // Builds a POST row to the stats script, with a correct form type and Content-Length.
        const auto form = [&](const char *name, const QByteArray &body, int status) {
            QTest::newRow(name) << QByteArray("POST") << stat << formType + lengthOf(body) << body << status;
        };
        // 70 KiB of x's plus "a=", over the 64 KiB accepted by longFormsAreKept.
        const QByteArray tooLong = "a=" + QByteArray(70 * 1024, 'x');
        // A small body that decompresses to a megabyte.
        const QByteArray packed = gzipped("a=" + QByteArray(1024 * 1024, 'x'));
        const QByteArray gzip = "Content-Encoding: gzip\r\n";
        const QByteArray inChunks = "Transfer-Encoding: chunked\r\n";

        // Too long gives 413 both with a length and in chunks, so the limit is not only checked
        // against Content-Length.
        form("too long", tooLong, 413);
        QTest::newRow("too long in chunks") << QByteArray("POST") << stat << formType + inChunks << chunked(tooLong) << 413;
        // A gzip body gives 415 with or without a form type, and framed either way, so it is
        // refused before anything is decompressed.
        QTest::newRow("compressed") << QByteArray("POST") << stat << formType + gzip + lengthOf(packed) << packed << 415;
        QTest::newRow("compressed without a type") << QByteArray("POST") << stat << gzip + lengthOf(packed) << packed << 415;
        QTest::newRow("compressed in chunks") << QByteArray("POST") << stat << formType + gzip + inChunks
                                              << chunked(packed) << 415;
        // No length and no chunked framing gives 411 for a POST.
        QTest::newRow("no length") << QByteArray("POST") << stat << formType << QByteArray() << 411;
        // Two lengths, or a length together with chunked, leave the end of the body ambiguous, and
        // both get 400.
        QTest::newRow("two lengths") << QByteArray("POST") << stat << formType + lengthOf("a=1") + lengthOf("a=1")
                                     << QByteArray("a=1") << 400;
        QTest::newRow("length and chunks") << QByteArray("POST") << stat << formType + lengthOf("a=1") + inChunks
                                           << chunked("a=1") << 400;
        // Bodies that frame correctly but decode to a bad form: a broken escape, an empty name,
        // invalid UTF-8, or a control character once decoded (NUL, ESC, DEL, or a C1 control
        // written as UTF-8).
        form("bad escape", "a=%zz", 400);
        form("no name", "=x", 400);
        form("not UTF-8", "a=%ff%fe", 400);
        form("NUL", "a=x%00y", 400);
        form("escape sequence", "a=%1B%5B2J", 400);
        form("DEL", "a=%7F", 400);
        form("C1 control", "a=%C2%9B", 400);
        // A correct form sent to a page that is not a form script gets 404.
        QTest::newRow("not a form script") << QByteArray("POST") << QByteArray("/samvidra/index.php")
                                           << formType + lengthOf("a=1") << QByteArray("a=1") << 404;
        // PUT gets 405 even though its chunked body is too long, so the method is judged before
        // the body's size.
        QTest::newRow("other method") << QByteArray("PUT") << stat << formType + inChunks << chunked(tooLong) << 405;
    }

    void refusedFormsAreNotKept()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, headers);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        // Comparing counts before and after shows the refused request stored nothing, whatever its
        // status.
        const int before = int(storedPosts(database()).size());
        QCOMPARE(statusOf(request(server->port(), method, target, headers, body)), status);
        QCOMPARE(int(storedPosts(database()).size()), before);
    }

    // A post that could not be stored leaves nothing behind that stops the next one. The file is
    // made beforehand as older servers made it, with a trigger that refuses one text.
    void postsGoOnAfterAFailedOne()
    {
        // A separate folder and database, so the trigger never touches the shared posts file.
        QTemporaryDir local;
        const QString file = local.filePath(u"posts.db"_s);
        {
            // The block closes the connection before removeDatabase, and before the server opens
            // the same file.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"making"_s);
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const QString &statement : postsSchema)
                QVERIFY(query.exec(statement));
            // The trigger aborts only a field insert whose value is 'отказ', which happens after
            // the post's own row has been written.
            QVERIFY(query.exec(u"CREATE TRIGGER refuse BEFORE INSERT ON fields WHEN NEW.value = 'отказ' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
        }
        QSqlDatabase::removeDatabase(u"making"_s);
        // The server opens a file whose tables already exist.
        TestSiteServer refusing(file);
        QVERIFY(refusing.running());
        qputenv("SAMVIDRA_SITE", refusing.root().toString().toUtf8());

        SiteClient client;
        const auto post = [&](const QString &text) {
            return WaitForAnswer([&](auto done) {
                client.postForm(SiteAddresses::FeedbackScript(), {{u"text"_s, text}}, 5000, done);
            });
        };
        // The failed store answers 500. The next two posts must still succeed, so no failed
        // transaction or lock is left behind.
        QCOMPARE(post(u"отказ"_s).status, 500);
        QCOMPARE(post(u"принято"_s).status, 200);
        QCOMPARE(post(u"и это"_s).status, 200);
        // Exactly two posts: the refused post's row in posts must not remain, even though its
        // insert ran before the trigger fired.
        QCOMPARE(storedPosts(file), QStringList({u"/metrika/samvidra/feedback.php: text=принято;"_s,
                                                 u"/metrika/samvidra/feedback.php: text=и это;"_s}));
        qputenv("SAMVIDRA_SITE", server->root().toString().toUtf8());
    }

    // Someone reading the posts for longer than the server waits for the file does not make the
    // next post fail.
    void aReaderDoesNotHoldUpPosts()
    {
        {
            // A second connection to the shared file. The open transaction, with a row already
            // stepped, keeps a read going for the whole block.
            QSqlDatabase reader = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"reader"_s);
            reader.setDatabaseName(database());
            QVERIFY(reader.open());
            QVERIFY(reader.transaction());
            QSqlQuery reading(reader);
            QVERIFY(reading.exec(u"select count(*) from posts"_s));
            QVERIFY(reading.next());

            SiteClient client;
            // Shorter than the server's wait for a busy file: the post must not wait for the reader.
            const SiteAnswer answer = WaitForAnswer([&](auto done) {
                // The post goes to a different script than the feedback tests, while the reader is
                // still active.
                client.postForm(SiteAddresses::UsageReportScript(), {{u"f01"_s, u"1"_s}}, 4000, done);
            });
            QCOMPARE(answer.outcome, SiteAnswer::Success);
            QCOMPARE(answer.status, 200);
            // Finishing the query and rolling back end the read before the connection is removed.
            reading.finish();
            reader.rollback();
        }
        QSqlDatabase::removeDatabase(u"reader"_s);
    }

    void rangesOfAFile_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::addColumn<QByteArray>("body"); // not checked when null
        // The expected slices come from the same file, read directly, so the rows hold for any
        // file size.
        const QByteArray package = "/samvidra/download/samvidra-1.3.8";
        const QByteArray file = siteFile(u"samvidra/download/samvidra-1.3.8"_s);
        const QByteArray size = QByteArray::number(file.size());
        const QByteArray end = QByteArray::number(file.size() - 1);
        const auto get = [&](const char *name, const QByteArray &range, int status, const QByteArray &contentRange,
                             const QByteArray &body) {
            QTest::newRow(name) << QByteArray("GET") << package << "Range: " + range + "\r\n" << status << contentRange
                                << body;
        };
        get("first bytes", "bytes=0-4", 206, "bytes 0-4/" + size, file.left(5));
        get("to the end", "bytes=200-", 206, "bytes 200-" + end + "/" + size, file.mid(200));
        get("last bytes", "bytes=-12", 206, "bytes " + QByteArray::number(file.size() - 12) + "-" + end + "/" + size,
            file.right(12));
        get("past the end", "bytes=200-99999", 206, "bytes 200-" + end + "/" + size, file.mid(200));
        get("outside", "bytes=" + size + "-", 416, "bytes */" + size, {});
        get("two ranges", "bytes=0-1,3-4", 416, "bytes */" + size, {});
        // Thirty copies of a range that is valid alone. Asked together they are refused.
        QByteArrayList thirty;
        for (int i = 0; i < 30; ++i)
            thirty.append("0-" + end);
        get("thirty ranges", "bytes=" + thirty.join(','), 416, "bytes */" + size, {});
        get("not bytes", "lines=0-1", 416, {}, "");
        // An If-Range validator that does not match makes the server ignore the range and send the
        // whole file with 200.
        QTest::newRow("conditional") << QByteArray("GET") << package
                                     << QByteArray("Range: bytes=0-4\r\nIf-Range: \"elsewhere\"\r\n") << 200
                                     << QByteArray() << file;
        // An error page ignores Range and is sent whole, with no Content-Range.
        QTest::newRow("error page") << QByteArray("GET") << QByteArray("/samvidra/nothing.php")
                                    << QByteArray("Range: bytes=0-3\r\n") << 404 << QByteArray()
                                    << u"Страница не найдена.\n"_s.toUtf8();
        // HEAD keeps the 206 status and Content-Range but sends no body.
        QTest::newRow("head") << QByteArray("HEAD") << package << QByteArray("Range: bytes=0-4\r\n") << 206
                              << "bytes 0-4/" + size << QByteArray("");
    }

    // One range is served as a part (206); the whole file is 200; nothing else is ever cut.
    void rangesOfAFile()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, headers);
        QFETCH(int, status);
        QFETCH(QByteArray, contentRange);
        QFETCH(QByteArray, body);
        const QByteArray answer = request(server->port(), method, target, headers);
        QCOMPARE(statusOf(answer), status);
        QCOMPARE(headerOf(answer, "Content-Range"), contentRange);
        // A null body means the row does not check the body. An empty but non-null body must match
        // exactly.
        if (!body.isNull())
            QCOMPARE(bodyOf(answer), body);
        // For a GET part, Content-Length must equal the slice length. HEAD rows are skipped
        // because their expected body is empty.
        if (status == 206 && method == "GET")
            QCOMPARE(headerOf(answer, "Content-Length").toInt(), body.size());
    }

    // The head of a request is bounded, in its number of fields and in bytes.
    void headersAreBounded_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("fieldSize");
        QTest::addColumn<int>("status");
        // Host and Connection come beside these.
        QTest::newRow("usual") << 10 << 40 << 200;
        // With Host and Connection added, 98 extra fields make 100 and are accepted, while 99 make
        // 101 and get 400.
        QTest::newRow("a hundred") << 98 << 40 << 200;
        QTest::newRow("one too many") << 99 << 40 << 400;
        // The last two rows exceed the limit by count and by size: 5000 short fields, and only 8
        // fields of about 6000 bytes each.
        QTest::newRow("thousands") << 5000 << 20 << 400;
        QTest::newRow("large ones") << 8 << 6000 << 400;
    }

    void headersAreBounded()
    {
        QFETCH(int, fields);
        QFETCH(int, fieldSize);
        QFETCH(int, status);
        QByteArray headers;
        for (int i = 0; i < fields; ++i)
            headers += "X-Field-" + QByteArray::number(i) + ": " + QByteArray(fieldSize, 'a') + "\r\n";
        QCOMPARE(statusOf(request(server->port(), "GET", "/samvidra/download/version.txt", headers)), status);
        // After a refused head, a plain request must still get 200, so a refusal does not stop the
        // server.
        QCOMPARE(statusOf(rawRequest(server->port(), "GET", "/samvidra/download/version.txt")), 200);
    }

    // Clients that connect and send nothing, or only part of a request, do not keep a page from
    // the others.
    void pagesAnswerBesideSlowClients_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("idle") << QByteArray();
        // A request cut off inside a header name, so the server is left waiting for the rest.
        QTest::newRow("slow") << QByteArray("GET / HTTP/1.1\r\nHo");
    }

    void pagesAnswerBesideSlowClients()
    {
        QFETCH(QByteArray, sent);
        // The vector keeps all thirty sockets connected until the slot returns, while the client's
        // request is made.
        std::vector<std::unique_ptr<QTcpSocket>> slow;
        for (int i = 0; i < 30; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(u"127.0.0.1"_s, quint16(server->port()));
            QVERIFY(socket->waitForConnected(5000));
            socket->write(sent);
            // Pushes the partial bytes out before the next connection is opened.
            socket->flush();
            slow.push_back(std::move(socket));
        }
        SiteClient client;
        // The short 3000 ms timeout means the page must arrive while all thirty connections are
        // still idle or half-sent.
        const SiteAnswer answer = WaitForAnswer([&](auto done) { client.get(SiteAddresses::VersionFile(), 3000, done); });
        QCOMPARE(answer.outcome, SiteAnswer::Success);
    }

    // Nothing outside the root, and nothing hidden in it, is ever read, however the path is written.
    void pathsReachOnlyPublicFiles_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("dot dot") << QByteArray("/../secret.txt");
        QTest::newRow("deep dot dot") << QByteArray("/inside/../../secret.txt");
        QTest::newRow("encoded dots") << QByteArray("/%2e%2e/secret.txt");
        QTest::newRow("encoded slash") << QByteArray("/%2E%2E%2Fsecret.txt");
        QTest::newRow("backslash") << QByteArray("/..%5Csecret.txt");
        QTest::newRow("link to a file outside") << QByteArray("/link.txt");
        QTest::newRow("link to a folder outside") << QByteArray("/out/secret.txt");
        QTest::newRow("absolute") << QByteArray("//secret.txt");
        QTest::newRow("hidden file") << QByteArray("/.hidden.txt");
        QTest::newRow("hidden folder") << QByteArray("/.git/config");
        QTest::newRow("link to a hidden file") << QByteArray("/shown.txt");
    }

    void pathsReachOnlyPublicFiles()
    {
        QFETCH(QByteArray, target);
        // Files outside the root and hidden files inside it share one marker text, so a leak shows
        // in any answer.
        QTemporaryDir outer;
        const QString root = outer.filePath(u"root"_s);
        QVERIFY(QDir().mkpath(root + u"/inside"_s));
        QVERIFY(QDir().mkpath(root + u"/.git"_s));
        const auto write = [](const QString &path, const QByteArray &content) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        };
        QVERIFY(write(outer.filePath(u"secret.txt"_s), "SECRET CONTENT"));
        QVERIFY(write(root + u"/.hidden.txt"_s, "SECRET CONTENT"));
        QVERIFY(write(root + u"/.git/config"_s, "SECRET CONTENT"));
        QVERIFY(write(root + u"/index.html"_s, "<html lang=\"ru\">home</html>"));
        // Three symbolic links inside the root: one to a file outside, one to the folder outside,
        // and one to a hidden file inside.
        QVERIFY(QFile::link(outer.filePath(u"secret.txt"_s), root + u"/link.txt"_s));
        QVERIFY(QFile::link(outer.path(), root + u"/out"_s));
        QVERIFY(QFile::link(root + u"/.hidden.txt"_s, root + u"/shown.txt"_s));

        TestSiteServer local(outer.filePath(u"posts.db"_s), root);
        QVERIFY(local.running());
        const QByteArray answer = rawRequest(local.port(), "GET", target);
        // Every row must give 404 with no marker text in the answer.
        QCOMPARE(statusOf(answer), 404);
        QVERIFY(!answer.contains("SECRET"));
        // The root still answers 200, so the 404 above does not come from a server that serves
        // nothing.
        QCOMPARE(statusOf(rawRequest(local.port(), "GET", "/")), 200);
    }

    // A folder mounted at an address answers for everything under it, by the same rules as the
    // site's own folder: nothing outside it or hidden in it, the longest mount first, the rest of the
    // site as before.
    void mountedFoldersAreServed_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("font") << QByteArray("/fonts/Face.ttf") << 200 << QByteArray("FONT");
        // The "/fonts/more/" mount is longer than "/fonts/", so it wins for this path even though
        // both prefixes match.
        QTest::newRow("deeper mount") << QByteArray("/fonts/more/Other.ttf") << 200 << QByteArray("OTHER");
        // "/fontsmore/" does not fall under "/fonts/" because mount addresses end in a slash. It
        // is served from the root as before.
        QTest::newRow("beside a mount") << QByteArray("/fontsmore/page.txt") << 200 << QByteArray("PAGE");
        QTest::newRow("site beside") << QByteArray("/samvidra/page.txt") << 200 << QByteArray("PAGE");
        // The mounted sounds folder answers instead of the root's own file of the same path, which
        // holds the marker.
        QTest::newRow("mount shadows the site") << QByteArray("/samvidra/sounds/KA.wav") << 200 << QByteArray("SOUND");
        // The mount address without its slash gets 301, with a Location that adds the slash.
        QTest::newRow("folder without slash") << QByteArray("/fonts") << 301 << QByteArray();
        QTest::newRow("dot dot out of a mount") << QByteArray("/fonts/../secret.txt") << 404 << QByteArray();
        QTest::newRow("encoded dots") << QByteArray("/fonts/%2e%2e/secret.txt") << 404 << QByteArray();
        QTest::newRow("link out of a mount") << QByteArray("/fonts/link.txt") << 404 << QByteArray();
        QTest::newRow("hidden in a mount") << QByteArray("/fonts/.hidden.txt") << 404 << QByteArray();
        // A file at this path exists under the root, but the mount takes the whole prefix, so 404.
        QTest::newRow("site's file under a mount") << QByteArray("/fonts/page.txt") << 404 << QByteArray();
    }

    void mountedFoldersAreServed()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        QFETCH(QByteArray, content);
        QTemporaryDir outer;
        const auto write = [](const QString &path, const QByteArray &bytes) {
            // Creates parent folders, so nested paths such as fonts/ and samvidra/sounds/ can be
            // written in one call.
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const QString root = outer.filePath(u"root"_s);
        QVERIFY(write(outer.filePath(u"secret.txt"_s), "SECRET CONTENT"));
        QVERIFY(write(root + u"/index.html"_s, "<html lang=\"ru\">home</html>"));
        QVERIFY(write(root + u"/samvidra/page.txt"_s, "PAGE"));
        QVERIFY(write(root + u"/samvidra/sounds/KA.wav"_s, "SECRET CONTENT"));
        QVERIFY(write(root + u"/fontsmore/page.txt"_s, "PAGE"));
        QVERIFY(write(root + u"/fonts/page.txt"_s, "SECRET CONTENT"));
        QVERIFY(write(outer.filePath(u"fonts/Face.ttf"_s), "FONT"));
        QVERIFY(write(outer.filePath(u"fonts/.hidden.txt"_s), "SECRET CONTENT"));
        QVERIFY(QFile::link(outer.filePath(u"secret.txt"_s), outer.filePath(u"fonts/link.txt"_s)));
        QVERIFY(write(outer.filePath(u"other/Other.ttf"_s), "OTHER"));
        QVERIFY(write(outer.filePath(u"sounds/KA.wav"_s), "SOUND"));

        // An empty log path. Each mount is written "address=folder", and the order given is not
        // the order of matching.
        TestSiteServer local(outer.filePath(u"posts.db"_s), root, QString(),
                             {u"/fonts/="_s + outer.filePath(u"fonts"_s), u"/fonts/more/="_s + outer.filePath(u"other"_s),
                              u"/samvidra/sounds/="_s + outer.filePath(u"sounds"_s)});
        QVERIFY(local.running());
        const QByteArray answer = rawRequest(local.port(), "GET", target);
        QCOMPARE(statusOf(answer), status);
        // No row may leak the marker, whether its status is 200, 301 or 404.
        QVERIFY(!answer.contains("SECRET"));
        if (status == 200)
            QCOMPARE(bodyOf(answer), content);
        if (status == 301)
            QCOMPARE(headerOf(answer, "Location"), target + '/');
        // Mounted .ttf files are typed as font/ttf.
        if (target.endsWith(".ttf"))
            QCOMPARE(headerOf(answer, "Content-Type"), QByteArray("font/ttf"));
    }

    // A mount the server cannot keep stops it before it listens, with the reason.
    void badMountsAreRefused_data()
    {
        QTest::addColumn<QString>("mount");
        QTest::newRow("no address") << u"fonts"_s;
        // %1 is replaced with the test's temporary folder, so every row except "no such folder"
        // names a folder that exists.
        QTest::newRow("no leading slash") << u"fonts/=%1"_s;
        QTest::newRow("no final slash") << u"/fonts=%1"_s;
        QTest::newRow("root") << u"/=%1"_s;
        QTest::newRow("dot dot") << u"/a/../=%1"_s;
        QTest::newRow("hidden") << u"/.git/=%1"_s;
        QTest::newRow("no such folder") << u"/fonts/=%1/missing"_s;
    }

    void badMountsAreRefused()
    {
        QFETCH(QString, mount);
        QTemporaryDir local;
        // Run directly rather than through TestSiteServer, because the server is expected to exit
        // at start-up.
        QProcess server;
        server.start(QStringLiteral(SITE_SERVER), {u"--root"_s, QStringLiteral(SITE_CONTENT), u"--db"_s,
                                                   local.filePath(u"posts.db"_s), u"--port"_s, u"0"_s,
                                                   u"--mount"_s, mount.arg(local.path())});
        QVERIFY(server.waitForFinished(10000));
        // A bad mount exits with code 2, unlike the busy port's 1.
        QCOMPARE(server.exitCode(), 2);
        QVERIFY(server.readAllStandardOutput().isEmpty()); // never listened
        // The error message names the option, so the user can tell which argument was refused.
        QVERIFY(QString::fromUtf8(server.readAllStandardError()).contains(u"--mount"_s));
    }

    // Each request is logged on one line with its user agent, the path's and the agent's control
    // characters written out, and the agent's quotes too, so that its field ends where it seems to.
    void theLogShowsEachRequestEscaped()
    {
        QTemporaryDir local;
        const QString log = local.filePath(u"server.log"_s);
        {
            // The log path is the third argument. The block ends before the log is read, so this
            // server is gone when the file is opened.
            TestSiteServer logging(local.filePath(u"posts.db"_s), QStringLiteral(SITE_CONTENT), log);
            QVERIFY(logging.running());
            // The path carries an escape sequence, a line feed, a C1 byte written as UTF-8, and a
            // bell, all percent-encoded.
            QCOMPARE(statusOf(rawRequest(logging.port(), "GET", "/a%1B%5B2J%0Ab%C2%9B%07")), 404);
            QCOMPARE(statusOf(request(logging.port(), "GET", "/samvidra/spravka/muhurta/1.php",
                                      "User-Agent: SamvidraBrowser\r\n")),
                     200);
            // The agent holds quotes around a fake status, an escape sequence, and a trailing
            // backslash.
            QCOMPARE(statusOf(request(logging.port(), "GET", "/b", "User-Agent: x\" 200 \"\x1b[2J\\\r\n")), 404);
        }
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        // Lines with the server's own message prefix are not request lines and are dropped.
        lines.removeIf([](const QByteArray &line) { return line.startsWith("samvidra-site: "); });
        QCOMPARE(lines.size(), 3);
        // Each control byte is written as lowercase \xNN, the request stays on one line, and a
        // request with no agent ends with "-".
        QVERIFY2(lines[0].contains(" GET /a\\x1b[2J\\x0ab\\xc2\\x9b\\x07 404 ") && lines[0].endsWith(" -"),
                 lines[0].constData());
        QVERIFY2(lines[1].contains(" GET /samvidra/spravka/muhurta/1.php 200 ")
                     && lines[1].endsWith(" \"SamvidraBrowser\""),
                 lines[1].constData());
        // Quotes become \x22 and the backslash becomes \x5c, so the quoted agent field closes only
        // at its real end.
        QVERIFY2(lines[2].contains(" GET /b 404 ") && lines[2].endsWith(" \"x\\x22 200 \\x22\\x1b[2J\\x5c\""), lines[2].constData());
        for (const QByteArray &line : lines) {
            // No raw control byte or carriage return is left anywhere in the log.
            for (char control : {'\x1b', '\x07', '\x9b', '\r'})
                QVERIFY(!line.contains(control));
        }
    }

    void secondServerOnABusyPortFails()
    {
        QProcess second;
        // Uses the shared server's port, which is still held, with its own database file.
        second.start(QStringLiteral(SITE_SERVER),
                     {u"--root"_s, QStringLiteral(SITE_CONTENT), u"--db"_s, folder.filePath(u"second.db"_s),
                      u"--port"_s, QString::number(server->port())});
        QVERIFY(second.waitForFinished(10000));
        // A busy port exits with code 1 and the busy-port message on standard error.
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(QString::fromUtf8(second.readAllStandardError()).contains(u"порт занят"_s));
    }

    void stopsCleanlyOnTerm()
    {
        TestSiteServer local(folder.filePath(u"term.db"_s));
        QVERIFY(local.running());
        // terminate() sends SIGTERM on Unix. The server must then exit normally with code 0, not
        // be killed by the signal.
        local.process().terminate();
        QVERIFY(local.process().waitForFinished(10000));
        QCOMPARE(local.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(local.process().exitCode(), 0);
    }

    // A stop signal sent the moment the server says where it listens, before it has begun to, is
    // kept until it can stop. Repeated, as the moment is short.
    void aStopSignalAtStartUpIsNeverLost()
    {
        // Twenty rounds, because the gap between announcing the port and listening is short and
        // one try may miss it.
        for (int round = 0; round < 20; ++round) {
            QProcess starting;
            starting.start(QStringLiteral(SITE_SERVER),
                           {u"--root"_s, QStringLiteral(SITE_CONTENT), u"--db"_s, folder.filePath(u"starting.db"_s),
                            u"--port"_s, u"0"_s});
            // The first output is the server saying where it listens. The stop signal is sent at
            // once, possibly before it listens.
            QVERIFY(starting.waitForReadyRead(10000));
            starting.terminate();
            QVERIFY2(starting.waitForFinished(5000), qPrintable(u"round %1"_s.arg(round)));
            QCOMPARE(starting.exitStatus(), QProcess::NormalExit);
            QCOMPARE(starting.exitCode(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestSiteServer_)
#include "tst_site_server.moc"
