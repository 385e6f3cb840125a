#pragma once

#include <QDBusConnection>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

// One accessible object as a screen reader sees it over AT-SPI.
struct AccessibleNode
{
    QString service;
    QString path;
    uint role = 0;
    QString name;
};

// A desktop session of a test's own: an X server (Xvfb), a session bus and the accessibility bus,
// through which the test reads the windows of a program it starts there and presses their buttons
// as a screen reader would. Everything it starts ends with it.
class AccessibleSession
{
public:
    // AT-SPI roles (atspi-constants.h).
    static constexpr uint AlertRole = 2;
    static constexpr uint LabelRole = 29;
    static constexpr uint PushButtonRole = 43;

    // The runtime folder of the buses; it must exist and be the user's alone.
    explicit AccessibleSession(const QString& runtimeFolder);
    ~AccessibleSession();
    AccessibleSession(const AccessibleSession&) = delete;
    AccessibleSession& operator=(const AccessibleSession&) = delete;

    // Starts the server and the buses; false, with the reason in why, when one does not come up.
    bool Start(QString& why);
    // For a program started in the session: its display, its buses, and Qt's accessibility on.
    QProcessEnvironment ProgramEnvironment() const;
    // Every accessible object of every application registered on the bus, depth first.
    QList<AccessibleNode> Nodes();
    // Runs the first action of the object (a button's press); false when it is refused.
    bool Press(const AccessibleNode& node);

private:
    bool StartProcess(QProcess& process, const QString& program, const QStringList& arguments,
                      QString& why);
    void Walk(const QString& service, const QString& path, int depth, QList<AccessibleNode>& nodes);

    QString m_runtimeFolder;
    QProcess m_server;
    QProcess m_sessionBus;
    QProcess m_launcher;
    QString m_display;
    QString m_sessionAddress;
    std::optional<QDBusConnection> m_accessibilityBus;
};
