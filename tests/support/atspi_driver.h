#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Driving the real program from outside, as a screen reader reaches it: a desktop of the test's
// own (a virtual X display, a D-Bus session and its accessibility bus), programs started on it,
// and their controls found through AT-SPI by the object names that SAMVIDRA_UI_AUTOMATION=1 puts
// in their accessible descriptions.
//
//     UiSession session;
//     QProcess *program = session.start(SAMVIDRA_PROGRAM);
//     UiNode app = session.application(program->processId());
//     app.waitFor(ByDescription(u"sBitBtn_create"_s)).press();

class UiSession;

// One object of a program's accessibility tree. Calls go to the program over the accessibility
// bus; an object that is gone answers with empty values.
class UiNode
{
public:
    UiNode() = default;

    bool isValid() const { return !m_service.isEmpty(); }
    QString name() const;
    QString description() const;
    QString roleName() const;
    bool isVisible() const;
    bool isChecked() const;
    QList<UiNode> children() const;
    // Where the object lies on the screen; an empty rectangle when it has no place.
    QRect extents() const;

    // The object nearest below this one that matches; with visibleOnly, hidden objects and
    // everything inside them are passed over.
    UiNode find(const std::function<bool(const UiNode &)> &matches, bool visibleOnly = true) const;
    // The same, asked again until it is there or timeoutMs have passed.
    UiNode waitFor(const std::function<bool(const UiNode &)> &matches, int timeoutMs = 30000,
                   bool visibleOnly = true) const;

    // Asks for the object's first action: to press a button, toggle a check box, trigger a menu
    // item. Returns once it is asked, not done: wait for what it does.
    bool press() const;
    // Replaces the text of an editable text.
    bool setText(const QString &text) const;

private:
    friend class UiSession;
    UiNode(QDBusConnection bus, QString service, QString path);
    QVariant property(const char *name) const;

    QDBusConnection m_bus = QDBusConnection(QString());
    QString m_service;
    QString m_path;
};

// Matchers for UiNode::find: an object name (the description under automation), a role and
// name as a screen reader reads them.
std::function<bool(const UiNode &)> ByDescription(const QString &objectName);
std::function<bool(const UiNode &)> ByRoleAndName(const QString &roleName, const QString &name);

class UiSession
{
public:
    // runAsUser: a user id to run the session's programs as, for tests of file permissions, which
    // stop nobody but an unprivileged user; -1 runs them as the test itself.
    explicit UiSession(int runAsUser = -1);
    ~UiSession();
    UiSession(const UiSession &) = delete;
    UiSession &operator=(const UiSession &) = delete;

    // False, with the reason, when the display or the buses could not be started.
    bool isReady() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // The X display of the desktop (":N"), for tools that drive its pointer and keyboard.
    QString displayName() const { return m_displayName; }

    // Starts a program on the session's desktop, with the environment given added to the
    // session's own. The session owns the process. Inheriting nothing, the program gets only
    // the desktop's variables (display, home, runtime folder, buses) besides those given, as a
    // program started from a desktop's menu does.
    enum class Inherit { TestEnvironment, Nothing };
    QProcess *start(const QString &program, const QStringList &arguments = {},
                    const QProcessEnvironment &environment = {}, Inherit inherit = Inherit::TestEnvironment);
    // The HOME of the programs started on this desktop.
    QString home() const { return m_runtime.filePath(QStringLiteral("home")); }
    // The application of that process, once it is on the accessibility bus.
    UiNode application(qint64 processId, int timeoutMs = 30000);
    // The processes whose applications are on the accessibility bus.
    QList<qint64> applicationProcesses();

private:
    QProcessEnvironment environment(Inherit inherit = Inherit::TestEnvironment) const;
    QList<UiNode> applications() const;
    qint64 processOf(const UiNode &application) const;
    bool startDisplay();
    bool startBus();
    bool connectAccessibilityBus();
    QString logOf(const QString &name) const;
    static void endsWithTheTest(QProcess &process);
    QStringList asUser(const QString &program, const QStringList &arguments, QString *runner) const;

    int m_user;
    QString m_error;
    QTemporaryDir m_runtime;
    QProcess m_display;
    QProcess m_sessionBus;
    QString m_displayName;
    QString m_sessionBusAddress;
    std::unique_ptr<QDBusConnection> m_accessibilityBus;
    QList<QProcess *> m_programs;
};

// While it lives, a process that loses its parent, such as the copy a program starts of itself
// before it ends, becomes the test's child, so that the test can wait for it.
class OrphanAdoption
{
public:
    OrphanAdoption();
    ~OrphanAdoption();
    OrphanAdoption(const OrphanAdoption &) = delete;
    OrphanAdoption &operator=(const OrphanAdoption &) = delete;
};

// Waits, with the event loop running, for an adopted process to end: its exit status, or 128 and
// the signal that ended it, as a shell gives them; -1 when it did not end in time.
int WaitForAdoptedProcess(qint64 processId, int timeoutMs = 30000);
