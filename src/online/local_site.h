#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

// The site a copy of the program carries: started as a child process on a free loopback port
// when no other site is named, so that an installed program shows its lessons and keeps forms
// without anything else running. Each copy has its own server, which ends with it — also when
// the copy is killed.
class TLocalSite : public QObject
{
    Q_OBJECT

public:
    // How long the first address asked for may wait for the server to say its port.
    static constexpr int StartLimitMs = 5000;

    explicit TLocalSite(QObject *parent = nullptr);
    ~TLocalSite() override;

    // Where the parts lie for a program in binFolder: the server installed beside it
    // (<bin>/../libexec/samvidra/samvidra-site) or built next to it (<bin>/samvidra-site); the
    // pages in <bin>/../share/samvidra/site; the folders shown at addresses of their own, one
    // "/ADDRESS/=FOLDER" per line of <bin>/../share/samvidra/site-mounts.txt when that file exists.
    static QString ServerProgram(const QString &binFolder);
    static QString ContentFolder(const QString &binFolder);
    static QStringList Mounts(const QString &binFolder);

    // Starts the server for the program in binFolder, keeping received forms in dataFolder
    // (received.db, and the server's log server.log). False, with the reason, when a part is
    // missing or the server cannot be started.
    bool start(const QString &binFolder, const QString &dataFolder, QString *error);

    // The site's root, such as http://127.0.0.1:40123/; the first call waits for the server to
    // say it. Empty when the server did not start or ended.
    QUrl root();

    bool isRunning() const { return m_server.state() != QProcess::NotRunning; }
    qint64 serverProcessId() const { return m_server.processId(); }

private:
    QProcess m_server;
    QByteArray m_output;
    QUrl m_root;
    bool m_rootRead = false;
};
