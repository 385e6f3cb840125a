/*
 * Brings up a private X server, a session bus and the AT-SPI accessibility bus, then reads and
 * operates accessible objects with blocking D-Bus calls. Start runs in a fixed order because each
 * stage feeds the next: the display number and the session address go into the environment of the
 * processes started later, and the launcher's answer gives the address behind m_accessibilityBus.
 * Nodes walks the object tree from the registry's root, and the service and path it stores in a
 * node are where Press sends its call. Until Start gets as far as the accessibility bus, Nodes
 * returns an empty list and Press returns false.
 */
#include "AccessibleSession.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

namespace {

// Qt keeps connections by name for the whole process, and connecting under a name in use returns
// the existing connection. With fixed names, two sessions must not be alive at once; the
// destructor frees both names for the next one.
const QString SessionBusName = QStringLiteral("zq-test-session");
const QString AccessibilityBusName = QStringLiteral("zq-test-accessibility");
const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString NullPath = QStringLiteral("/org/a11y/atspi/null");
constexpr int StartMs = 20000;
// Bounds one call, not a whole walk. Walk makes three calls for an object and one more per child,
// so an object with two children costs five.
constexpr int CallMs = 5000;
// Deeper than any window of the designer; a cycle in a broken tree ends here.
constexpr int MaxDepth = 32;

// The first line a starting process prints, trimmed; empty when none comes in time.
QString FirstLine(QProcess& process)
{
    QDeadlineTimer deadline(StartMs);
    // Output can arrive in pieces, so the loop waits for a full line; passing the remaining time
    // keeps the total within one deadline. A line already buffered is still read if the process
    // has ended.
    while (!process.canReadLine() && !deadline.hasExpired() && process.state() == QProcess::Running)
        process.waitForReadyRead(int(deadline.remainingTime()));
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Get answers with a variant inside a variant, hence the double unwrapping at the end. A failed
// call gives an invalid QVariant, which callers convert to an empty name or a child count of 0.
QVariant Property(const QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << AccessibleInterface << name;
    const QDBusMessage reply = bus.call(call, QDBus::Block, CallMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QDBusMessage Call(const QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, CallMs);
}

} // namespace

AccessibleSession::AccessibleSession(const QString& runtimeFolder) : m_runtimeFolder(runtimeFolder)
{}

AccessibleSession::~AccessibleSession()
{
    // A connection closes when its last reference goes, so the member's own reference is dropped
    // before the names are released.
    m_accessibilityBus.reset();
    QDBusConnection::disconnectFromBus(AccessibilityBusName);
    QDBusConnection::disconnectFromBus(SessionBusName);
    // The launcher takes the accessibility bus and its registry with it.
    for (QProcess* process : {&m_launcher, &m_sessionBus, &m_server}) {
        // After a Start that failed early, some of these processes were never started.
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

// Uses whatever Start has learned so far: the X server gets neither address, the session bus gets
// the display, and the launcher gets both.
bool AccessibleSession::StartProcess(QProcess& process, const QString& program,
                                     const QStringList& arguments, QString& why)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeFolder);
    // The session's own services read the machine's settings schemas and service files, which a
    // test's environment hides from the programs it tests.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                       QStringLiteral("/usr/local/share:/usr/share"));
    if (!m_display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), m_display);
    if (!m_sessionAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    process.setProcessEnvironment(environment);
    // Standard output must carry nothing but the line FirstLine reads; standard error stays apart
    // for the failure messages.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    // This shows only that the program was launched, not that it is ready, so Start waits for an
    // answer from each process as well.
    if (process.waitForStarted(StartMs))
        return true;
    why = program + QStringLiteral(" does not start: ") + process.errorString();
    return false;
}

bool AccessibleSession::Start(QString& why)
{
    // The server picks a free display and says which.
    if (!StartProcess(m_server, QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("800x600x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                      why))
        return false;
    const QString display = FirstLine(m_server);
    if (display.isEmpty()) {
        why = QStringLiteral("Xvfb names no display: ") +
              QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }
    // Xvfb prints the bare number: 99 becomes :99.
    m_display = QLatin1Char(':') + display;

    // With --nofork the daemon stays the child that m_sessionBus controls, so the destructor can
    // end it.
    if (!StartProcess(m_sessionBus, QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")},
                      why))
        return false;
    m_sessionAddress = FirstLine(m_sessionBus);
    if (m_sessionAddress.isEmpty()) {
        why = QStringLiteral("dbus-daemon names no address");
        return false;
    }
    const QDBusConnection session = QDBusConnection::connectToBus(m_sessionAddress, SessionBusName);
    if (!session.isConnected()) {
        why = QStringLiteral("the session bus cannot be reached: ") + session.lastError().message();
        return false;
    }

    if (!StartProcess(m_launcher, QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                      {QStringLiteral("--launch-immediately")}, why))
        return false;
    // The launcher answers once it has brought the accessibility bus up.
    QDeadlineTimer deadline(StartMs);
    QString address;
    // Until the launcher owns its bus name the call may fail, so an error means another try after
    // a pause. The deadline is checked between calls: one begun just before 20 seconds can stretch
    // the wait to about 25.
    while (address.isEmpty() && !deadline.hasExpired() && m_launcher.state() == QProcess::Running) {
        const QDBusMessage reply =
            Call(session, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                 QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"), {});
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            address = reply.arguments().constFirst().toString();
        else
            QThread::msleep(50);
    }
    if (address.isEmpty()) {
        why = QStringLiteral("the accessibility bus does not come up: ") +
              QString::fromLocal8Bit(m_launcher.readAllStandardError());
        return false;
    }
    m_accessibilityBus = QDBusConnection::connectToBus(address, AccessibilityBusName);
    if (!m_accessibilityBus->isConnected()) {
        why = QStringLiteral("the accessibility bus cannot be reached: ") +
              m_accessibilityBus->lastError().message();
        return false;
    }
    return true;
}

QProcessEnvironment AccessibleSession::ProgramEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeFolder);
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    // Overrides a platform inherited from the test run, since the program has to draw on the X
    // server started here.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return environment;
}

QList<AccessibleNode> AccessibleSession::Nodes()
{
    QList<AccessibleNode> nodes;
    if (m_accessibilityBus)
        Walk(QStringLiteral("org.a11y.atspi.Registry"),
             QStringLiteral("/org/a11y/atspi/accessible/root"), 0, nodes);
    return nodes;
}

// An object is appended before its children, so a parent precedes everything inside it;
// desktopLaunchBoxInRealProgram relies on this when it looks for the label and button after the
// alert.
void AccessibleSession::Walk(const QString& service, const QString& path, int depth,
                             QList<AccessibleNode>& nodes)
{
    // The root has depth 0, so objects at depth 32 are still listed and those at 33 are not.
    if (depth > MaxDepth || path == NullPath)
        return;
    const QDBusConnection& bus = *m_accessibilityBus;
    const QDBusMessage role =
        Call(bus, service, path, AccessibleInterface, QStringLiteral("GetRole"), {});
    // An answer without a number gives role 0, and the object is listed all the same.
    nodes.append({service, path,
                  role.arguments().isEmpty() ? 0u : role.arguments().constFirst().toUInt(),
                  Property(bus, service, path, QStringLiteral("Name")).toString()});
    const int children = Property(bus, service, path, QStringLiteral("ChildCount")).toInt();
    for (int i = 0; i < children; ++i) {
        const QDBusMessage reply = Call(bus, service, path, AccessibleInterface,
                                        QStringLiteral("GetChildAtIndex"), {QVariant(i)});
        // The tree can change during the walk; a child that cannot be fetched is skipped and its
        // siblings are still visited.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            continue;
        // A child is a structure of bus name and object path, read in that order. The name matters
        // because applications under the root have connections of their own. The argument must be
        // const: Qt chooses the reading forms of beginStructure and endStructure by constness.
        const QDBusArgument child = reply.arguments().constFirst().value<QDBusArgument>();
        QString childService;
        QDBusObjectPath childPath;
        child.beginStructure();
        child >> childService >> childPath;
        child.endStructure();
        Walk(childService, childPath.path(), depth + 1, nodes);
    }
}

bool AccessibleSession::Press(const AccessibleNode& node)
{
    if (!m_accessibilityBus)
        return false;
    const QDBusMessage reply =
        Call(*m_accessibilityBus, node.service, node.path, QStringLiteral("org.a11y.atspi.Action"),
             QStringLiteral("DoAction"), {QVariant(0)});
    // An error or a timeout counts as a refusal, as does a reply whose own result is false.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().toBool();
}
