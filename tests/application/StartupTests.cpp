/*
 * Checks how the designer reads its command line, starts, logs, shows its splash and About
 * windows, and ends. Many tests drive App() inside the test process: the log folder is set first,
 * InitInstance starts a run, and ExitInstance ends it and writes the shutdown line. Others run the
 * built program at ZQ_DESIGNER_PATH, since printed text, the exit code and behaviour without a
 * display belong to a whole process. The tables feed the test of the same name, one row at a time.
 */
#include "tst_application.h"

#include "application/CAboutDlg.h"
#include "application/CSplashWnd.h"
#include "application/CZQTesselThemeDesignerApp.h"
#include "application/CommandLine.h"
#include "application/VersionInfo.h"
#include "frame/CMainFrame.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/ThemeRecord.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

// The three lines of a plain run's log, in the order in which they are written.
const QString Startup = QStringLiteral("ZQ Tessel Theme Designer Startup");
const QString Version = QStringLiteral("Program Version 1.0.3.2");
const QString Shutdown = QStringLiteral("ZQ Tessel Theme Designer Shutdown");

// Runs the program with its data and settings folders under the root; false when it does not
// end in time.
bool RunDesigner(QProcess& program, const QString& root, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these set, the program's log and settings land under the test's root instead of the
    // user's home folder; tests then look for them in root/data.
    environment.insert("XDG_DATA_HOME", root + "/data");
    environment.insert("XDG_CONFIG_HOME", root + "/config");
    environment.insert("XDG_RUNTIME_DIR", root);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZQ_DESIGNER_PATH), arguments);
    // Also false when the program could not be started. Use it only with arguments that make the
    // program end by itself, since a designer with an open window would run into the limit.
    return program.waitForFinished(20000);
}

} // namespace

void TestApplication::versionCleaning_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("commas and blanks") << "1, 0, 3, 2"
                                       << "1.0.3.2";
    QTest::newRow("already clean") << "1.0.3.2"
                                   << "1.0.3.2";
    QTest::newRow("empty") << ""
                           << "";
    // Blanks before a comma and at both ends go as well, not just those after a comma.
    QTest::newRow("blanks around commas") << " 1 ,0 , 3,2 "
                                          << "1.0.3.2";
}

void TestApplication::versionCleaning()
{
    QFETCH(QString, written);
    QFETCH(QString, shown);
    QCOMPARE(VersionInfo::Clean(written), shown);
}

void TestApplication::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("themeFile");
    QTest::addColumn<bool>("showSplash");
    QTest::addColumn<bool>("fromDesktop");

    // The action travels as an int because its column is declared so; commandLine() converts the
    // parsed action in the same way before comparing.
    const int run = int(CommandLine::Action::Run);
    QTest::newRow("nothing") << QStringList() << run << "" << true << false;
    QTest::newRow("theme file") << QStringList{"Deep.thm"} << run << "Deep.thm" << true << false;
    QTest::newRow("no splash") << QStringList{"--no-splash"} << run << "" << false << false;
    QTest::newRow("file after no splash")
        << QStringList{"--no-splash", "Deep.thm"} << run << "Deep.thm" << false << false;
    // After "--" an argument is a file name even if it looks like an option, so the splash stays
    // on here.
    QTest::newRow("file named like an option")
        << QStringList{"--", "--no-splash"} << run << "--no-splash" << true << false;
    QTest::newRow("from the desktop entry")
        << QStringList{"--from-desktop", "Deep.thm"} << run << "Deep.thm" << true << true;
    QTest::newRow("file named like the desktop option")
        << QStringList{"--", "--from-desktop"} << run << "--from-desktop" << true << false;
    QTest::newRow("help") << QStringList{"--help"} << int(CommandLine::Action::ShowHelp) << ""
                          << true << false;
    // Help wins over a theme file: the name is given, but themeFile stays empty.
    QTest::newRow("short help") << QStringList{"-h", "Deep.thm"}
                                << int(CommandLine::Action::ShowHelp) << "" << true << false;
    QTest::newRow("version") << QStringList{"--version"} << int(CommandLine::Action::ShowVersion)
                             << "" << true << false;
}

void TestApplication::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, themeFile);
    QFETCH(bool, showSplash);
    QFETCH(bool, fromDesktop);

    const CommandLine commandLine = Parse(arguments);
    QCOMPARE(int(commandLine.action), action);
    QCOMPARE(commandLine.themeFile, themeFile);
    QCOMPARE(commandLine.showSplash, showSplash);
    // Compared only for a run, so the last column has no effect in the help and version rows.
    if (commandLine.action == CommandLine::Action::Run)
        QCOMPARE(commandLine.fromDesktop, fromDesktop);
    if (commandLine.action == CommandLine::Action::ShowVersion)
        QCOMPARE(commandLine.text, QStringLiteral("ZQ Tessel Theme Designer 1.0.3.2"));
    // The help text is not compared word for word; it only has to name both options and the file
    // argument.
    if (commandLine.action == CommandLine::Action::ShowHelp) {
        QVERIFY(commandLine.text.contains("--no-splash"));
        QVERIFY(commandLine.text.contains("--from-desktop"));
        QVERIFY(commandLine.text.contains("theme-file"));
    }
}

void TestApplication::refusedCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // The message names the option without its dashes.
    QTest::newRow("unknown option") << QStringList{"--splash"} << "Unknown option 'splash'.";
    QTest::newRow("two files") << QStringList{"A.thm", "B.thm"}
                               << "Only one theme file can be opened; got 2: \"A.thm\", \"B.thm\".";
}

void TestApplication::refusedCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const CommandLine commandLine = Parse(arguments);
    // For a refusal, text carries the reason, the same field that holds the help or version text
    // for those actions.
    QCOMPARE(commandLine.action, CommandLine::Action::Refuse);
    QCOMPARE(commandLine.text, reason);
}

void TestApplication::startupAndShutdownLines()
{
    App().SetLogFolder(LogFolder());
    QVERIFY(App().InitInstance(Parse({"--no-splash"})));
    // Only the first two lines are compared, so more may follow them. The log is read here while
    // the run is still going on.
    QCOMPARE(LogMessages().mid(0, 2), (QStringList{Startup, Version}));
    QVERIFY(App().MainFrame()->isVisible());
    QCOMPARE(App().Document()->ThemeName(), QStringLiteral("ZQ Smart"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("ZQ"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("ZQTesselThemeDesigner"));
    // The name of the installed desktop entry, which ties the windows to it and its icon.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.zq.TesselThemeDesigner"));

    App().MainFrame()->close();
    // ExitInstance hands back the status it is given, and the main window no longer exists
    // afterwards.
    QCOMPARE(App().ExitInstance(0), 0);
    QVERIFY(!App().MainFrame());
    const QStringList messages = LogMessages();
    QCOMPARE(messages.first(), Startup);
    QCOMPARE(messages.last(), Shutdown);
    // Closing the window and then calling ExitInstance must together write one shutdown line, not
    // two.
    QCOMPARE(messages.count(Shutdown), 1);
}

void TestApplication::namedFileOpens()
{
    const QString path = WriteTheme(QStringLiteral("Deep Blue.thm"));
    QVERIFY(!path.isEmpty());
    const ThemeTable& builtIns = BuiltInThemes();

    // Named as a file manager or a shell in its folder would name it.
    const QString startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    App().SetLogFolder(LogFolder());
    const bool started = App().InitInstance(Parse({"--no-splash", "Deep Blue.thm"}));
    // Put back before started is checked: a failing QVERIFY leaves the function at once, and later
    // tests would then run in the wrong folder.
    QVERIFY(QDir::setCurrent(startFolder));
    QVERIFY(started);
    const CZQTesselThemeDesignerDoc& document = *App().Document();
    // The relative name "Deep Blue.thm" must have become the full path, in the document and in the
    // recent files alike.
    QCOMPARE(document.PathName(), path);
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // instead of stopping the program.
    QCOMPARE(document.RecentFiles().Entries().value(0), path);
    QCOMPARE(document.EditedColours(), builtIns[1].colours);
    QVERIFY(!document.IsBuiltInLoaded());
    // The built-in themes are there for the theme list even though a file was opened.
    QCOMPARE(document.Table()[0].name, builtIns[0].name);
    App().ExitInstance(0);
    QCOMPARE(LogMessages().last(), Shutdown);
}

void TestApplication::aboutCommandShowsAboutBox()
{
    App().SetLogFolder(LogFolder());
    QVERIFY(App().InitInstance(Parse({"--no-splash"})));
    QAction* about = App().MainFrame()->Action(Ids::AppAbout);
    QVERIFY(about->isEnabled());

    QString shown;
    bool withIcon = false;
    // Queued before the command is triggered, because the modal box holds up trigger() until it
    // closes. The timer then fires inside the box's own event loop.
    QTimer::singleShot(0, [&shown, &withIcon] {
        // Null when no modal window is open or it is of another type; shown then stays empty.
        auto* box = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->VersionText()->text();
        for (const QLabel* label : box->findChildren<QLabel*>())
            withIcon = withIcon || !label->pixmap().isNull();
        // Closes the box, which lets trigger() return. The values are read before this, while the
        // box is certain to exist.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    about->trigger();
    QCOMPARE(shown, QStringLiteral("ZQ Tessel Theme Designer 1.0.3.2"));
    // The program's icon, as every window of the program shows it.
    QVERIFY(withIcon);
    QVERIFY(!App().MainFrame()->windowIcon().isNull());
    App().ExitInstance(0);
}

void TestApplication::unreadableFileEndsAtOnce()
{
    App().SetLogFolder(LogFolder());
    // No "--no-splash" here, so the next check also shows that a failed start leaves no splash
    // behind.
    QVERIFY(!App().InitInstance(Parse({m_dir->filePath(QStringLiteral("Missing.thm"))})));
    QVERIFY(!CSplashWnd::Current());
    QCOMPARE(App().ExitInstance(CZQTesselThemeDesignerApp::StartupFailedStatus),
             CZQTesselThemeDesignerApp::StartupFailedStatus);
    // A failed start still logs its beginning and its end, and nothing about the file.
    QCOMPARE(LogMessages(), (QStringList{Startup, Version, Shutdown}));
}

void TestApplication::programAnswersWithoutStarting_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << "ZQ Tessel Theme Designer 1.0.3.2\n"
                             << "";
    // A refusal goes to standard error with status 2 and leaves standard output empty.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "Unknown option 'bogus'.\n";
}

// What only the program's own main shows: what it prints and its exit status. Neither answer
// begins a log.
void TestApplication::programAnswersWithoutStarting()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcess program;
    QVERIFY(RunDesigner(program, m_dir->path(), arguments));
    // Checked first, as an exit code means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), output);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errors);
    // This is where RunDesigner points the program's data; a log would have created it.
    QVERIFY(!QDir(m_dir->filePath("data")).exists());
}

void TestApplication::programLogsUnreadableFile()
{
    QProcess program;
    QVERIFY(RunDesigner(program, m_dir->path(), {m_dir->filePath("Missing.thm")}));
    QCOMPARE(program.exitCode(), CZQTesselThemeDesignerApp::StartupFailedStatus);
    // The reason for the failure is printed for the user, while the log below has only the three
    // usual lines.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("zq-tessel-theme-designer: cannot open \"%1\": No such "
                            "file or directory\n")
                 .arg(m_dir->filePath("Missing.thm")));

    QFile log(m_dir->filePath("data/ZQ/ZQ Tessel Theme Designer/StatusLog.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Lines end in a carriage return and a line feed. Splitting three of them at the line feed
    // gives four pieces: three ending in the carriage return and an empty last one.
    const QList<QByteArray> lines = log.readAll().split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].endsWith(" : ZQ Tessel Theme Designer Startup\r"));
    QVERIFY(lines[1].endsWith(" : Program Version 1.0.3.2\r"));
    QVERIFY(lines[2].endsWith(" : ZQ Tessel Theme Designer Shutdown\r"));
    QVERIFY(lines[3].isEmpty());
}

void TestApplication::splashFollowsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("splash");
    QTest::newRow("default") << QStringList() << true;
    QTest::newRow("no splash") << QStringList{"--no-splash"} << false;
}

void TestApplication::splashFollowsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, splash);

    App().SetLogFolder(LogFolder());
    QVERIFY(App().InitInstance(Parse(arguments)));
    // The setting and the window are checked separately: whether a splash is allowed, and whether
    // one is there.
    QCOMPARE(CSplashWnd::IsSplashAllowed(), splash);
    QCOMPARE(CSplashWnd::Current() != nullptr, splash);
    if (splash)
        QCOMPARE(CSplashWnd::Current()->parentWidget(), App().MainFrame());
    App().ExitInstance(0);
    // The splash belongs to the main window and goes with it.
    QVERIFY(!CSplashWnd::Current());
}

void TestApplication::helpNeedsNoDisplay()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The xcb platform cannot start without a display, so a normal exit shows that the program
    // answered before it tried to open one.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        // One QProcess serves both options; the second start is possible because the first program
        // has finished by then.
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZQ_DESIGNER_PATH), {option});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QByteArray output = program.readAllStandardOutput();
        // Each option has its own telling text: "--no-splash" for the help, the version number for
        // the version.
        QVERIFY2(output.contains(option == QLatin1String("--help") ? "--no-splash" : "1.0.3.2"),
                 output.constData());
    }
}
