#pragma once

// The program installed with `cmake --install` into a folder of the test's own, as a learner's
// system would hold it.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class InstalledPrefix
{
public:
    // Installs the build folder's program; error() says why when it could not.
    InstalledPrefix()
    {
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"), m_folder.path()});
        if (!install.waitForFinished(120000) || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
            m_error = QString::fromUtf8(install.readAll()).right(2000);
    }

    bool isReady() const { return m_folder.isValid() && m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString path(const QString &relative = {}) const { return QDir(m_folder.path()).filePath(relative); }

private:
    QTemporaryDir m_folder;
    QString m_error;
};
