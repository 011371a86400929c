#include "online/local_site.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

QString inBin(const QString &binFolder, const QString &relative)
{
    return QDir::cleanPath(QDir(binFolder).absoluteFilePath(relative));
}

} // namespace

TLocalSite::TLocalSite(QObject *parent)
    : QObject(parent)
{
}

TLocalSite::~TLocalSite()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(2000)) {
        m_server.kill();
        m_server.waitForFinished(1000);
    }
}

QString TLocalSite::ServerProgram(const QString &binFolder)
{
    for (const QString &candidate : {inBin(binFolder, u"../libexec/samvidra/samvidra-site"_s),
                                     inBin(binFolder, u"samvidra-site"_s)}) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable())
            return candidate;
    }
    return {};
}

QString TLocalSite::ContentFolder(const QString &binFolder)
{
    return inBin(binFolder, u"../share/samvidra/site"_s);
}

QStringList TLocalSite::Mounts(const QString &binFolder)
{
    QFile list(inBin(binFolder, u"../share/samvidra/site-mounts.txt"_s));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList mounts;
    for (const QString &line : QString::fromUtf8(list.readAll()).split(u'\n')) {
        if (!line.trimmed().isEmpty())
            mounts.append(line.trimmed());
    }
    return mounts;
}

bool TLocalSite::start(const QString &binFolder, const QString &dataFolder, QString *error)
{
    const QString program = ServerProgram(binFolder);
    if (program.isEmpty()) {
        *error = u"рядом с программой нет сервера сайта samvidra-site"_s;
        return false;
    }
    const QString content = ContentFolder(binFolder);
    if (!QFileInfo(content).isDir()) {
        *error = u"не найдена папка страниц сайта «%1»"_s.arg(content);
        return false;
    }
    if (!QDir().mkpath(dataFolder)) {
        *error = u"не удалось создать папку «%1»"_s.arg(dataFolder);
        return false;
    }
    QStringList arguments{u"--root"_s, content, u"--db"_s, QDir(dataFolder).absoluteFilePath(u"received.db"_s),
                          u"--host"_s, u"127.0.0.1"_s, u"--port"_s, u"0"_s};
    for (const QString &mount : Mounts(binFolder))
        arguments << u"--mount"_s << mount;

    m_server.setProgram(program);
    m_server.setArguments(arguments);
    m_server.setStandardErrorFile(QDir(dataFolder).absoluteFilePath(u"server.log"_s), QIODevice::Append);
    // The server ends with the copy that started it, however that copy ends.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.start(QIODevice::ReadOnly);
    if (!m_server.waitForStarted(StartLimitMs)) {
        *error = m_server.errorString();
        return false;
    }
    return true;
}

QUrl TLocalSite::root()
{
    if (m_rootRead)
        return m_root;
    static const QRegularExpression address(u"(http://[0-9.]+:[0-9]+/)"_s);
    const QDeadlineTimer deadline(StartLimitMs);
    while (m_server.state() == QProcess::Running) {
        m_output += m_server.readAllStandardOutput();
        if (const int end = m_output.indexOf('\n'); end >= 0) {
            const QRegularExpressionMatch match = address.match(QString::fromUtf8(m_output.left(end)));
            if (match.hasMatch())
                m_root = QUrl(match.captured(1));
            break;
        }
        if (deadline.hasExpired() || !m_server.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    // Asked once: a server that did not answer in time is not waited for at every address.
    m_rootRead = true;
    return m_root;
}
