#include "tst_application.h"

#include "AccessibleSession.h"
#include "application/CZQTesselThemeDesignerApp.h"
#include "application/CommandLine.h"
#include "common/ScriptedFramePrompts.h"
#include "common/TestHelpers.h"
#include "frame/FramePrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

using StartPrompts = TestHelpers::ScriptedFramePrompts;

// The start of an upload file whose second line is cut short.
const QByteArray BrokenUpload =
    ":QKV434F4C4F55525448454D4EBC0000000000000000000000000000000000000000ZQ\r\n:QKVBC,ZQ\r\n";

} // namespace

void TestApplication::desktopLaunchSaysWhy_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content"); // empty: no such file
    QTest::addColumn<bool>("fromDesktop");
    QTest::addColumn<QString>("shown"); // %1: the file's full path
    const QString tooFewFields =
        QStringLiteral("Unable to open %1: its first line has 65 fields; a theme needs 66");
    const QByteArray line65 = TestHelpers::ThemeLineWithFields(65, "Short");
    QTest::newRow("65 fields, from the desktop")
        << "Short.thm" << line65 << true << "warn|ZQTesselThemeDesigner|" + tooFewFields;
    QTest::newRow("65 fields, from a shell") << "Short.thm" << line65 << false << "";
    QTest::newRow("missing, from the desktop")
        << "Gone.thm" << QByteArray() << true
        << "warn|ZQTesselThemeDesigner|Unable to open %1: No such file or directory";
    QTest::newRow("missing, from a shell") << "Gone.thm" << QByteArray() << false << "";
    // An upload file is worded as File > Open words it.
    QTest::newRow("broken upload file, from the desktop")
        << "Broken.ccr" << BrokenUpload << true
        << "warn|ZQTesselThemeDesigner|%1 is not an upload file: ";
    QTest::newRow("broken upload file, from a shell")
        << "Broken.ccr" << BrokenUpload << false << "";
}

// Started from the desktop entry, a file that cannot be opened is named in one message box before
// the program ends with status 1; from a shell it ends without a message, as it always has.
void TestApplication::desktopLaunchSaysWhy()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, fromDesktop);
    QFETCH(QString, shown);
    const QString path = m_dir->filePath(fileName);
    if (!content.isEmpty())
        QVERIFY(TestHelpers::WriteBytes(path, content));

    StartPrompts prompts;
    App().SetLogFolder(LogFolder());
    App().SetPrompts(&prompts);
    QStringList arguments{QStringLiteral("--no-splash"), path};
    if (fromDesktop)
        arguments.prepend(QStringLiteral("--from-desktop"));
    const bool started = App().InitInstance(Parse(arguments));
    App().SetPrompts(nullptr);
    QVERIFY(!started);
    QVERIFY(!App().MainFrame());
    QCOMPARE(App().ExitInstance(CZQTesselThemeDesignerApp::StartupFailedStatus),
             CZQTesselThemeDesignerApp::StartupFailedStatus);

    if (shown.isEmpty()) {
        QCOMPARE(prompts.asked, QStringList());
    } else {
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY2(prompts.asked.constFirst().startsWith(shown.arg(QDir::toNativeSeparators(path))),
                 qPrintable(prompts.asked.constFirst()));
    }
    QCOMPARE(LogMessages().last(), QStringLiteral("ZQ Tessel Theme Designer Shutdown"));
}

// Without a test's prompts the message is a real box: a warning in plain text, which a file name
// with markup cannot dress up, closed with its OK button.
void TestApplication::desktopLaunchShowsMessageBox()
{
    const QString path = m_dir->filePath(QStringLiteral("Short <b>bold<b>.thm"));
    QVERIFY(TestHelpers::WriteBytes(path, TestHelpers::ThemeLineWithFields(65, "Short")));

    QString text;
    QString title;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The box is modal and runs its own loop: it is read, then closed, from inside that loop.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        text = box->text();
        title = box->windowTitle();
        format = box->textFormat();
        icon = box->icon();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll.start();
    QTimer::singleShot(10000, &poll, &QTimer::stop);

    App().SetLogFolder(LogFolder());
    QVERIFY(!App().InitInstance(Parse({QStringLiteral("--from-desktop"), path})));
    App().ExitInstance(CZQTesselThemeDesignerApp::StartupFailedStatus);
    QCOMPARE(text,
             QStringLiteral("Unable to open %1: its first line has 65 fields; a theme needs 66")
                 .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(title, QStringLiteral("ZQTesselThemeDesigner"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(icon, QMessageBox::Warning);
}

// The program itself, started as the desktop entry starts it, in a session of the test's own:
// its box is read and closed through the accessibility bus, as a screen reader would, and only
// then does the program end.
void TestApplication::desktopLaunchBoxInRealProgram()
{
    const QString path = m_dir->filePath(QStringLiteral("Short.thm"));
    QVERIFY(TestHelpers::WriteBytes(path, TestHelpers::ThemeLineWithFields(65, "Short")));
    const QString runtime = m_dir->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    AccessibleSession session(runtime);
    QString why;
    QVERIFY2(session.Start(why), qPrintable(why));

    QProcess program;
    QProcessEnvironment environment = session.ProgramEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_dir->filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZQ_DESIGNER_PATH), {QStringLiteral("--from-desktop"), path});
    QVERIFY(program.waitForStarted());

    // The box: an alert with the program's caption, its text and its OK button.
    AccessibleNode alert;
    AccessibleNode text;
    AccessibleNode ok;
    QDeadlineTimer deadline(20000);
    while (ok.path.isEmpty() && !deadline.hasExpired() && program.state() == QProcess::Running) {
        for (const AccessibleNode& node : session.Nodes()) {
            if (node.role == AccessibleSession::AlertRole)
                alert = node;
            else if (!alert.path.isEmpty() && node.role == AccessibleSession::LabelRole)
                text = node;
            else if (!alert.path.isEmpty() && node.role == AccessibleSession::PushButtonRole)
                ok = node;
        }
        if (ok.path.isEmpty())
            QTest::qWait(100);
    }
    QVERIFY2(!ok.path.isEmpty(), "no box with an OK button on the accessibility bus");
    QCOMPARE(alert.name, QStringLiteral("ZQTesselThemeDesigner"));
    QCOMPARE(text.name,
             QStringLiteral("Unable to open %1: its first line has 65 fields; a theme needs 66")
                 .arg(path));
    QCOMPARE(ok.name, QStringLiteral("OK"));
    // The box holds the program until it is answered.
    QCOMPARE(program.state(), QProcess::Running);

    QVERIFY(session.Press(ok));
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), CZQTesselThemeDesignerApp::StartupFailedStatus);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("zq-tessel-theme-designer: cannot open \"%1\": its first line has 65 "
                            "fields; a theme needs 66\n")
                 .arg(path));
}
