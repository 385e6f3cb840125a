/*
 * Checks that unsaved colour changes outlive a run of the designer and are offered again at the
 * next start. The kill test starts this same test program as a child process; main() hands it to
 * EditThenWait(), which picks two colours, waits for a recovery copy and reports on standard
 * output before it is killed. The parent then starts the application on the same state folder,
 * where scripted prompts record the question and answer it. The other tests stay in one process:
 * one runs the application twice, one plants a damaged copy.
 */
#include "tst_application.h"

#include "application/CSplashWnd.h"
#include "application/CZQTesselThemeDesignerApp.h"
#include "application/CommandLine.h"
#include "common/ScriptedPrompts.h"
#include "common/TestHelpers.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "frame/CMainFrame.h"
#include "frame/FramePrompts.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/RecoveryCopy.h"
#include "model/RecoveryKeeper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

namespace {

// The parent passes this as the first argument and EditThenWait() compares against it, so both
// sides use the one constant.
const QString EditThenWaitArgument = QStringLiteral("--edit-then-wait");
const QColor FirstPick(0x10, 0x20, 0x30);
const QColor SecondPick(0x40, 0x50, 0x60);

class ScriptedPrompts : public TestHelpers::ScriptedPrompts<FramePrompts>
{
public:
    // Returns a null string whatever is asked, so no folder dialog opens and blocks a test.
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
};

CZQTesselThemeDesignerApp& App()
{
    // The cast is unchecked; it holds because main() creates the application object as this class.
    return *static_cast<CZQTesselThemeDesignerApp*>(QCoreApplication::instance());
}

CommandLine NoSplash()
{
    return ParseCommandLine(
        {QStringLiteral("zq-tessel-theme-designer"), QStringLiteral("--no-splash")});
}

// Two colours picked in the palette for two roles, as a user picks them.
void PickTwoColours(CZQTesselThemeDesignerView& view)
{
    // ApplyPickedColour() takes no arguments and works on what was set before it, so the role and
    // the colour have to be chosen first.
    view.SelectRole(1);
    view.ColourBar()->SetCurrentColour(FirstPick);
    view.ApplyPickedColour();
    view.SelectRole(4);
    view.ColourBar()->SetCurrentColour(SecondPick);
    view.ApplyPickedColour();
}

ThemeColours SmartWithTwoPicks()
{
    const ThemeTable& table = BuiltInThemes();
    // Starts from the first built-in theme and replaces entries 1 and 4, the same roles that
    // PickTwoColours() selects. The two functions have to change together.
    ThemeColours colours = table[0].colours;
    colours[1] = MakeColour(FirstPick.red(), FirstPick.green(), FirstPick.blue());
    colours[4] = MakeColour(SecondPick.red(), SecondPick.green(), SecondPick.blue());
    return colours;
}

} // namespace

// Returns -1 when the arguments do not ask for the child's part, which tells main() to run the
// tests. A failed start gives 1; otherwise the result is that of the event loop, which the parent
// ends by killing the process.
int EditThenWait(CZQTesselThemeDesignerApp& app, int argc, char** argv)
{
    // The count is tested first, so argv[1] and argv[2] are read only when they exist.
    if (argc < 3 || QString::fromLocal8Bit(argv[1]) != EditThenWaitArgument)
        return -1;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // The child never reaches initTestCase(), so it has to turn the test mode on for itself.
    QStandardPaths::setTestModeEnabled(true);
    TestHelpers::UseSettingsIn(folder + QStringLiteral("/store"));
    app.SetLogFolder(folder + QStringLiteral("/log"));
    app.SetRecoveryFolder(folder + QStringLiteral("/state"));
    if (!app.InitInstance(NoSplash()))
        return 1;
    PickTwoColours(app.MainFrame()->DesignerView());
    // qWait() keeps the event loop running, so timers and queued work can go on while the copy is
    // awaited. The loop has no limit of its own; the parent gives up after 60 seconds.
    while (RecoveryCopyFiles(app.Recovery()->Folder()).isEmpty())
        QTest::qWait(10);
    std::fputs("kept\n", stdout);
    // Standard output is a pipe here and therefore buffered. Without the flush the word would stay
    // in the child, since exec() keeps it running, and the parent would wait in vain.
    std::fflush(stdout);
    return app.exec();
}

void TestApplication::killedDesignerKeepsItsChanges()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    // The child gets this test's own folder, so its "state" subfolder is the one the parent opens
    // below.
    child.start(QCoreApplication::applicationFilePath(), {EditThenWaitArgument, m_dir->path()});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    // The macro evaluates its condition repeatedly and each read empties the pipe, so the pieces
    // are collected in case the word arrives split.
    QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput()).contains("kept"), 60000);
    // SIGKILL: nothing of the program's own runs any more.
    child.kill();
    QVERIFY(child.waitForFinished());
    // A killed process counts as a crash exit. A normal exit would mean that the child ended by
    // itself and could have tidied up on the way.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());

    ScriptedPrompts prompts;
    prompts.answers = {true};
    // The prompts and the recovery folder are set before InitInstance(), because the question is
    // asked during the start.
    App().SetPrompts(&prompts);
    App().SetRecoveryFolder(m_dir->filePath(QStringLiteral("state")));
    QVERIFY(App().InitInstance(NoSplash()));
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY2(prompts.asked.first().startsWith(QStringLiteral(
                 "ask|ZQTesselThemeDesigner|Unsaved changes to ZQ Smart were kept from ")),
             qPrintable(prompts.asked.first()));
    QVERIFY(prompts.asked.first().endsWith(QStringLiteral(". Restore them?")));
    const CZQTesselThemeDesignerDoc& document = *App().Document();
    QCOMPARE(document.EditedColours(), SmartWithTwoPicks());
    QVERIFY(document.IsModified());
    QCOMPARE(document.Title(), QStringLiteral("ZQ Smart"));
    QCOMPARE(App().MainFrame()->windowTitle(),
             QStringLiteral("ZQ Smart - ZQ Tessel Theme Designer"));
    App().ExitInstance(0);
}

void TestApplication::restoreQuestionAtStart_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes restores") << true;
    QTest::newRow("No deletes the copy") << false;
}

void TestApplication::restoreQuestionAtStart()
{
    QFETCH(bool, answer);
    const QString state = m_dir->filePath(QStringLiteral("state"));
    App().SetRecoveryFolder(state);
    ScriptedPrompts prompts;
    App().SetPrompts(&prompts);

    // A run whose changes the program left behind: the theme was invalid when it closed.
    QVERIFY(App().InitInstance(NoSplash()));
    PickTwoColours(App().MainFrame()->DesignerView());
    App().Document()->SetThemeValid(false);
    QVERIFY(App().MainFrame()->close());
    App().ExitInstance(0);
    // The copy has to outlast both the close and ExitInstance(), or the second start would have
    // nothing to ask about.
    QCOMPARE(RecoveryCopyFiles(state).size(), 1);

    // Forgets whatever the first run asked, so the count of one below belongs to the second start
    // alone.
    prompts.asked.clear();
    prompts.answers = {answer};
    QVERIFY(App().InitInstance(NoSplash()));
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY(!CSplashWnd::Current());
    const CZQTesselThemeDesignerDoc& document = *App().Document();
    QCOMPARE(document.IsModified(), answer);
    const ThemeTable& table = BuiltInThemes();
    QCOMPARE(document.EditedColours(), answer ? SmartWithTwoPicks() : table[0].colours);
    // Restored changes are still unsaved, so their copy stays: Yes leaves one file and a modified
    // document. No leaves none, with the plain built-in colours.
    QCOMPARE(RecoveryCopyFiles(state).size(), answer ? 1 : 0);
    App().ExitInstance(0);
}

void TestApplication::damagedCopyIsIgnoredAndLogged()
{
    const QString state = m_dir->filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(state));
    const QString copy = state + QStringLiteral("/Recovery-20261215-093000000-abcd.json");
    // The text breaks off inside a JSON string, so it cannot be parsed.
    QVERIFY(TestHelpers::WriteBytes(copy, "{\"format\": \"ZQ Tessel"));
    App().SetRecoveryFolder(state);
    App().SetLogFolder(LogFolder());
    ScriptedPrompts prompts;
    App().SetPrompts(&prompts);

    QVERIFY(App().InitInstance(NoSplash()));
    // A copy that cannot be read must not lead to a question; the start goes on with an unmodified
    // document and the log tells why.
    QVERIFY(prompts.asked.isEmpty());
    QVERIFY(!App().Document()->IsModified());
    App().ExitInstance(0);
    const QStringList ignored = LogMessages().filter(QStringLiteral("Recovery copy "));
    QCOMPARE(ignored.size(), 1);
    QVERIFY2(ignored.first().startsWith(QStringLiteral("Recovery copy ") + copy +
                                        QStringLiteral(" was ignored: ")),
             qPrintable(ignored.first()));
}
