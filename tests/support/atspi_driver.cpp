#include "support/atspi_driver.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString accessibleInterface = u"org.a11y.atspi.Accessible"_s;
constexpr int callTimeoutMs = 10000;
// AT-SPI's state bits, in the order of its enumeration.
constexpr int stateChecked = 4;
constexpr int stateVisible = 30;

int sessionCount = 0;

// Runs the event loop until the condition holds or the time is out; whether it holds.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
}

QDBusMessage call(const QDBusConnection &bus, const QString &service, const QString &path,
                  const QString &interface, const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, callTimeoutMs);
}

QVariant firstAnswer(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QVariant();
    return reply.arguments().constFirst();
}

} // namespace

UiNode::UiNode(QDBusConnection bus, QString service, QString path)
    : m_bus(std::move(bus)), m_service(std::move(service)), m_path(std::move(path))
{
}

QVariant UiNode::property(const char *name) const
{
    const QVariant answer = firstAnswer(call(m_bus, m_service, m_path, u"org.freedesktop.DBus.Properties"_s,
                                             u"Get"_s, {accessibleInterface, QString::fromLatin1(name)}));
    return answer.value<QDBusVariant>().variant();
}

QString UiNode::name() const
{
    return property("Name").toString();
}

QString UiNode::description() const
{
    return property("Description").toString();
}

QString UiNode::roleName() const
{
    return firstAnswer(call(m_bus, m_service, m_path, accessibleInterface, u"GetRoleName"_s)).toString();
}

static bool hasState(const QDBusConnection &bus, const QString &service, const QString &path, int state)
{
    const QVariant answer = firstAnswer(call(bus, service, path, accessibleInterface, u"GetState"_s));
    QList<uint> words;
    if (answer.canConvert<QDBusArgument>())
        answer.value<QDBusArgument>() >> words;
    else
        words = answer.value<QList<uint>>();
    return words.size() > state / 32 && (words[state / 32] & (1u << (state % 32)));
}

bool UiNode::isVisible() const
{
    return hasState(m_bus, m_service, m_path, stateVisible);
}

bool UiNode::isChecked() const
{
    return hasState(m_bus, m_service, m_path, stateChecked);
}

QList<UiNode> UiNode::children() const
{
    QList<UiNode> result;
    const QVariant answer = firstAnswer(call(m_bus, m_service, m_path, accessibleInterface, u"GetChildren"_s));
    if (!answer.canConvert<QDBusArgument>())
        return result;
    const QDBusArgument list = answer.value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        result.append(UiNode(m_bus, service, path.path()));
    }
    list.endArray();
    return result;
}

UiNode UiNode::find(const std::function<bool(const UiNode &)> &matches, bool visibleOnly) const
{
    // Breadth first: a window is found before anything inside the windows beside it.
    QList<UiNode> level = children();
    while (!level.isEmpty()) {
        QList<UiNode> next;
        for (const UiNode &node : std::as_const(level)) {
            if (visibleOnly && !node.isVisible())
                continue;
            if (matches(node))
                return node;
            next += node.children();
        }
        level = next;
    }
    return UiNode();
}

UiNode UiNode::waitFor(const std::function<bool(const UiNode &)> &matches, int timeoutMs, bool visibleOnly) const
{
    UiNode found;
    waitUntil([&] { return (found = find(matches, visibleOnly)).isValid(); }, timeoutMs);
    return found;
}

QRect UiNode::extents() const
{
    // Coordinates of the screen, AT-SPI's coordinate type 0.
    const QVariant answer = firstAnswer(call(m_bus, m_service, m_path, u"org.a11y.atspi.Component"_s,
                                             u"GetExtents"_s, {uint(0)}));
    if (!answer.canConvert<QDBusArgument>())
        return QRect();
    const QDBusArgument box = answer.value<QDBusArgument>();
    int x = 0, y = 0, width = 0, height = 0;
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return QRect(x, y, width, height);
}

bool UiNode::press() const
{
    // Not waited for: a menu item is triggered within the call, and what it triggers may be a
    // modal window, which would hold the answer until it closes.
    QDBusMessage message = QDBusMessage::createMethodCall(m_service, m_path, u"org.a11y.atspi.Action"_s,
                                                          u"DoAction"_s);
    message.setArguments({0});
    return isValid() && m_bus.send(message);
}

bool UiNode::setText(const QString &text) const
{
    return firstAnswer(call(m_bus, m_service, m_path, u"org.a11y.atspi.EditableText"_s, u"SetTextContents"_s,
                            {text}))
        .toBool();
}

std::function<bool(const UiNode &)> ByDescription(const QString &objectName)
{
    return [objectName](const UiNode &node) { return node.description() == objectName; };
}

std::function<bool(const UiNode &)> ByRoleAndName(const QString &roleName, const QString &name)
{
    return [roleName, name](const UiNode &node) { return node.name() == name && node.roleName() == roleName; };
}

UiSession::UiSession(int runAsUser)
    : m_user(runAsUser)
{
    ++sessionCount;
    if (!m_runtime.isValid()) {
        m_error = u"no temporary folder"_s;
        return;
    }
    QDir(m_runtime.path()).mkpath(u"home"_s);
    if (m_user >= 0) {
        const passwd *user = getpwuid(m_user);
        for (const QString &path : {m_runtime.path(), m_runtime.filePath(u"home"_s)}) {
            if (!user || chown(QFile::encodeName(path).constData(), m_user, user->pw_gid) != 0)
                m_error = u"cannot give the session's folder to user %1"_s.arg(m_user);
        }
    }
    if (m_error.isEmpty() && startDisplay() && startBus())
        connectAccessibilityBus();
}

UiSession::~UiSession()
{
    for (QProcess *program : std::as_const(m_programs)) {
        if (program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished(10000);
        }
        delete program;
    }
    if (m_accessibilityBus)
        QDBusConnection::disconnectFromBus(m_accessibilityBus->name());
    QDBusConnection::disconnectFromBus(u"ui-session-%1"_s.arg(sessionCount));
    // The accessibility bus and its registry end with the session bus that started them.
    for (QProcess *process : {&m_sessionBus, &m_display}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(10000)) {
                process->kill();
                process->waitForFinished(10000);
            }
        }
    }
}

QString UiSession::logOf(const QString &name) const
{
    QFile log(m_runtime.filePath(name));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(2000)) : QString();
}

QStringList UiSession::asUser(const QString &program, const QStringList &arguments, QString *runner) const
{
    if (m_user < 0) {
        *runner = program;
        return arguments;
    }
    const passwd *user = getpwuid(m_user);
    *runner = QStandardPaths::findExecutable(u"setpriv"_s);
    // Changing the user clears the parent's death signal: it is set again after the change.
    return QStringList{u"--reuid=%1"_s.arg(m_user), u"--regid=%1"_s.arg(user ? user->pw_gid : m_user),
                       u"--clear-groups"_s, u"--pdeathsig=TERM"_s, program}
        + arguments;
}

// What the session starts ends with the test, even when the test itself is ended.
void UiSession::endsWithTheTest(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

bool UiSession::startDisplay()
{
    // What the servers say goes to files: a pipe nobody reads would stop them once it is full.
    m_display.setStandardErrorFile(m_runtime.filePath(u"display.log"_s));
    endsWithTheTest(m_display);
    // The server writes its display number when it is ready for clients. It must not reset when
    // its last client leaves: the accessibility bus's launcher comes and goes before the program
    // connects, and a client that connects during a reset is refused.
    m_display.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-noreset"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s,
                                u"0"_s, u"1280x1024x24"_s});
    QByteArray said;
    while (!said.contains('\n') && m_display.waitForReadyRead(30000))
        said += m_display.readAllStandardOutput();
    if (!said.contains('\n')) {
        m_error = u"Xvfb did not start: "_s + logOf(u"display.log"_s);
        return false;
    }
    m_displayName = u":"_s + QString::fromLatin1(said.trimmed());
    return true;
}

bool UiSession::startBus()
{
    // The session bus of the desktop; the test's own user may use it too, when the session runs
    // as another.
    const passwd *self = getpwuid(getuid());
    const QString config = m_runtime.filePath(u"session.conf"_s);
    QFile file(config);
    if (!self || !file.open(QIODevice::WriteOnly))
        return (m_error = u"cannot write the bus configuration"_s), false;
    file.write(QStringLiteral(
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n"
                   "  <include>/usr/share/dbus-1/session.conf</include>\n"
                   "  <policy context=\"default\"><allow user=\"%1\"/></policy>\n"
                   "</busconfig>\n")
                   .arg(QString::fromLocal8Bit(self->pw_name))
                   .toUtf8());
    file.close();

    QString runner;
    const QStringList arguments =
        asUser(u"dbus-daemon"_s, {u"--nofork"_s, u"--print-address=1"_s, u"--config-file="_s + config}, &runner);
    m_sessionBus.setProcessEnvironment(environment());
    m_sessionBus.setStandardErrorFile(m_runtime.filePath(u"bus.log"_s));
    endsWithTheTest(m_sessionBus);
    m_sessionBus.start(runner, arguments);
    QByteArray said;
    while (!said.contains('\n') && m_sessionBus.waitForReadyRead(30000))
        said += m_sessionBus.readAllStandardOutput();
    if (!said.contains('\n')) {
        m_error = u"dbus-daemon did not start: "_s + logOf(u"bus.log"_s);
        return false;
    }
    m_sessionBusAddress = QString::fromLatin1(said.trimmed());
    return true;
}

bool UiSession::connectAccessibilityBus()
{
    // Asking the session bus for the accessibility bus starts it, with its registry.
    const QDBusConnection session =
        QDBusConnection::connectToBus(m_sessionBusAddress, u"ui-session-%1"_s.arg(sessionCount));
    const QDBusMessage reply = call(session, u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus"_s,
                                    u"GetAddress"_s);
    const QString address = firstAnswer(reply).toString();
    if (address.isEmpty()) {
        m_error = u"no accessibility bus: "_s + reply.errorMessage();
        return false;
    }
    m_accessibilityBus = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, u"ui-a11y-%1"_s.arg(sessionCount)));
    if (!m_accessibilityBus->isConnected()) {
        m_error = u"cannot reach the accessibility bus: "_s + m_accessibilityBus->lastError().message();
        return false;
    }
    return true;
}

QProcessEnvironment UiSession::environment(Inherit inherit) const
{
    QProcessEnvironment all = inherit == Inherit::Nothing ? QProcessEnvironment() : QProcessEnvironment::systemEnvironment();
    all.insert(u"DISPLAY"_s, m_displayName);
    all.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    all.insert(u"XDG_RUNTIME_DIR"_s, m_runtime.path());
    all.insert(u"HOME"_s, home());
    all.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    all.insert(u"SAMVIDRA_UI_AUTOMATION"_s, u"1"_s);
    if (!m_sessionBusAddress.isEmpty())
        all.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_sessionBusAddress);
    return all;
}

QProcess *UiSession::start(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment, Inherit inherit)
{
    auto *process = new QProcess;
    QProcessEnvironment all = this->environment(inherit);
    all.insert(environment);
    process->setProcessEnvironment(all);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endsWithTheTest(*process);
    QString runner;
    process->start(runner, asUser(program, arguments, &runner));
    m_programs.append(process);
    return process;
}

qint64 UiSession::processOf(const UiNode &application) const
{
    return firstAnswer(call(*m_accessibilityBus, u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                            u"org.freedesktop.DBus"_s, u"GetConnectionUnixProcessID"_s, {application.m_service}))
        .toLongLong();
}

QList<UiNode> UiSession::applications() const
{
    if (!m_accessibilityBus)
        return {};
    return UiNode(*m_accessibilityBus, u"org.a11y.atspi.Registry"_s, u"/org/a11y/atspi/accessible/root"_s).children();
}

QList<qint64> UiSession::applicationProcesses()
{
    QList<qint64> processes;
    for (const UiNode &application : applications())
        processes.append(processOf(application));
    return processes;
}

UiNode UiSession::application(qint64 processId, int timeoutMs)
{
    UiNode found;
    waitUntil([&] {
        for (const UiNode &application : applications()) {
            if (processOf(application) == processId) {
                found = application;
                return true;
            }
        }
        return false;
    }, timeoutMs);
    return found;
}

OrphanAdoption::OrphanAdoption()
{
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

OrphanAdoption::~OrphanAdoption()
{
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

int WaitForAdoptedProcess(qint64 processId, int timeoutMs)
{
    int status = 0;
    if (!waitUntil([&] { return waitpid(pid_t(processId), &status, WNOHANG) == processId; }, timeoutMs))
        return -1;
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
