// What `cmake --install` puts where a desktop looks for it, checked by the desktop's own
// validators, and the Debian package made from the same rules.

#include "installed_prefix.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString appId = QStringLiteral(SAMVIDRA_APP_ID);

struct Run
{
    int status = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {},
        int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    if (process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

QString textOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    InstalledPrefix *m_prefix = nullptr;

private slots:
    void initTestCase()
    {
        m_prefix = new InstalledPrefix;
        QVERIFY2(m_prefix->isReady(), qPrintable(m_prefix->error()));
    }

    void cleanupTestCase() { delete m_prefix; }

    void everyFileIsInItsPlace_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("executable");
        for (const char *tool : {"samvidra", "samvidra-translit", "samvidra-zezazazore", "samvidra-stats"}) {
            QTest::newRow(tool) << u"bin/"_s + QLatin1String(tool) << true;
            QTest::addRow("man page of %s", tool) << u"share/man/man1/%1.1.gz"_s.arg(QLatin1String(tool)) << false;
        }
        QTest::newRow("site server") << u"libexec/samvidra/samvidra-site"_s << true;
        QTest::newRow("lessons plugin") << QStringLiteral(PLUGIN_INSTALL_DIR "/samvidra-lessons.so") << false;
        QTest::newRow("site pages") << u"share/samvidra/site/samvidra/kursi/kurs.css"_s << false;
        QTest::newRow("a lesson") << u"share/samvidra/site/samvidra/kursi/devanagari/1.php"_s << false;
        QTest::newRow("the lessons' fonts") << u"share/samvidra/site/fonts/NotoSansDevanagari-Regular.ttf"_s << false;
        QTest::newRow("the letters' recordings") << u"share/samvidra/site/samvidra/sounds/RA.wav"_s << false;
        QTest::newRow("the program's pictures") << u"share/samvidra/site/samvidra/pictures/samvidra.svg"_s << false;
        // The AppStream data shows it from the site.
        QTest::newRow("the screenshot") << u"share/samvidra/site/samvidra/screenshots/trenirovki.png"_s << false;
        QTest::newRow("desktop entry") << u"share/applications/%1.desktop"_s.arg(appId) << false;
        QTest::newRow("AppStream data") << u"share/metainfo/%1.metainfo.xml"_s.arg(appId) << false;
        QTest::newRow("scalable icon") << u"share/icons/hicolor/scalable/apps/%1.svg"_s.arg(appId) << false;
        for (int size : {48, 128, 256})
            QTest::addRow("icon %d", size) << u"share/icons/hicolor/%1x%1/apps/%2.png"_s.arg(size).arg(appId) << false;
        QTest::newRow("copyright") << u"share/doc/samvidra/copyright"_s << false;
        QTest::newRow("changelog") << u"share/doc/samvidra/changelog.gz"_s << false;
    }

    void everyFileIsInItsPlace()
    {
        QFETCH(QString, file);
        QFETCH(bool, executable);
        const QFileInfo installed(m_prefix->path(file));
        QVERIFY2(installed.isFile() && installed.size() > 0, qPrintable(file));
        QCOMPARE(installed.isExecutable(), executable);
    }

    // Each PNG is drawn at the size its folder names, not scaled by whoever shows it.
    void iconsHaveTheirSizes()
    {
        for (int size : {48, 128, 256}) {
            QImageReader png(m_prefix->path(u"share/icons/hicolor/%1x%1/apps/%2.png"_s.arg(size).arg(appId)));
            QCOMPARE(png.size(), QSize(size, size));
        }
    }

    void desktopEntryPassesItsValidator()
    {
        const QString file = m_prefix->path(u"share/applications/%1.desktop"_s.arg(appId));
        const Run validated = run(u"desktop-file-validate"_s, {file});
        QVERIFY2(validated.status == 0 && validated.output.trimmed().isEmpty(), qPrintable(validated.output));
        const QString entry = textOf(file);
        QVERIFY(entry.contains(u"\nName=Самвидра\n"_s));
        QVERIFY(entry.contains(u"\nExec=samvidra\n"_s));
        QVERIFY(entry.contains(u"\nIcon=%1\n"_s.arg(appId)));
        QVERIFY(entry.contains(QRegularExpression(u"\nComment=[А-Яа-яЁё]"_s)));
        QVERIFY(entry.contains(u"\nCategories=Education;Languages;\n"_s));
    }

    void appStreamDataPassesItsValidator()
    {
        const QString file = m_prefix->path(u"share/metainfo/%1.metainfo.xml"_s.arg(appId));
        const Run validated = run(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, file});
        QVERIFY2(validated.status == 0, qPrintable(validated.output));
        const QString data = textOf(file);
        QVERIFY(data.contains(u"<id>%1</id>"_s.arg(appId)));
        QVERIFY(data.contains(u"<release version=\"%1\""_s.arg(QStringLiteral(SAMVIDRA_VERSION))));
        QVERIFY(data.contains(u"<launchable type=\"desktop-id\">%1.desktop</launchable>"_s.arg(appId)));
    }

    // `man` reads each page without a warning and shows its name section.
    void manualPagesRead()
    {
        for (const char *tool : {"samvidra", "samvidra-translit", "samvidra-zezazazore", "samvidra-stats"}) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"MANWIDTH"_s, u"80"_s);
            environment.insert(u"LANG"_s, u"C.UTF-8"_s);
            const Run shown = run(u"man"_s, {u"--warnings"_s, u"-P"_s, u"cat"_s, u"-l"_s,
                                             m_prefix->path(u"share/man/man1/%1.1.gz"_s.arg(QLatin1String(tool)))},
                                  environment);
            QVERIFY2(shown.status == 0, qPrintable(shown.output));
            QVERIFY2(!shown.output.contains(u"warning"_s), qPrintable(shown.output));
            QVERIFY2(shown.output.contains(QRegularExpression(u"%1\\s+-\\s"_s.arg(QLatin1String(tool)))), qPrintable(shown.output));
        }
    }

    // tools/package makes the package from this build; lintian finds no error in it (the tool
    // fails otherwise), its binaries are stripped and it holds what the prefix holds.
    void debianPackageBuilds()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"SAMVIDRA_BUILD_DIR"_s, QStringLiteral(BUILD_DIR));
        const Run packaged = run(QStringLiteral(PACKAGE_TOOL), {}, environment, 300000);
        QVERIFY2(packaged.status == 0, qPrintable(packaged.output.right(3000)));
        const QString deb = packaged.output.trimmed().split(u'\n').last();
        QVERIFY2(deb.endsWith(u"samvidra_%1_amd64.deb"_s.arg(QStringLiteral(SAMVIDRA_VERSION))), qPrintable(deb));

        const Run listed = run(u"dpkg"_s, {u"-c"_s, deb});
        QCOMPARE(listed.status, 0);
        for (const QString &file : {u"./usr/bin/samvidra"_s, u"./usr/bin/samvidra-translit"_s,
                                    u"./usr/libexec/samvidra/samvidra-site"_s,
                                    u"./usr/share/applications/%1.desktop"_s.arg(appId),
                                    u"./usr/share/metainfo/%1.metainfo.xml"_s.arg(appId),
                                    u"./usr/share/icons/hicolor/256x256/apps/%1.png"_s.arg(appId),
                                    u"./usr/share/samvidra/site/samvidra/kursi/kurs.css"_s,
                                    u"./usr/share/doc/samvidra/copyright"_s})
            QVERIFY2(listed.output.contains(u" "_s + file + u"\n"_s), qPrintable(file));

        const Run fields = run(u"dpkg-deb"_s, {u"-f"_s, deb, u"Depends"_s});
        QCOMPARE(fields.status, 0);
        for (const QString &plugin : {u"libqt6sql6-sqlite"_s, u"libqt6webenginecore6-bin"_s, u"libqt6core6"_s})
            QVERIFY2(fields.output.contains(plugin), qPrintable(fields.output));

        QTemporaryDir unpacked;
        QCOMPARE(run(u"dpkg-deb"_s, {u"-x"_s, deb, unpacked.path()}).status, 0);
        const Run kind = run(u"file"_s, {u"-b"_s, unpacked.filePath(u"usr/bin/samvidra"_s)});
        QVERIFY2(kind.output.contains(u", stripped"_s), qPrintable(kind.output));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
