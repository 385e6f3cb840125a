/*
 * Checks that unsaved colour changes outlive a run of the designer and are offered back at the
 * next start. Some tests start this same executable as a child, which edits through EditThenWait
 * and is then killed; others write recovery copies by hand. The test process then starts its own
 * App() on the same state folder under m_dir, with ScriptedPrompts giving the answers and
 * recording the questions. Recovery folder, log folder and prompts are set before InitInstance,
 * because the questions are asked during it. ExitInstance ends a run, after which App() can be
 * started again in the same test.
 */
#include "tst_application.h"

#include "application/CSplashWnd.h"
#include "application/CZQTesselThemeDesignerApp.h"
#include "application/CommandLine.h"
#include "common/ScriptedFramePrompts.h"
#include "common/TestHelpers.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "frame/CMainFrame.h"
#include "frame/FramePrompts.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/RecoveryCopy.h"
#include "model/RecoveryKeeper.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// StartEditingDesigner passes this as the first argument, and EditThenWait takes over the process
// only when it finds it there.
const QString EditThenWaitArgument = QStringLiteral("--edit-then-wait");
// The child that picks a colour of its own instead of the first two.
const QString OtherPicksArgument = QStringLiteral("other");
// The three picks differ from one another and go to different roles, so a kept set of colours
// shows which child made it.
const QColor FirstPick(0x10, 0x20, 0x30);
const QColor SecondPick(0x40, 0x50, 0x60);
const QColor OtherPick(0x70, 0x80, 0x90);
// Printed before each question, so that a test can search a child's output for the mark and learn
// whether it asked anything.
const QByteArray AskedMark = "asked: ";

using ScriptedPrompts = TestHelpers::ScriptedFramePrompts;

// The child's prompts: every question is answered No and printed, for the test to read.
class PrintedPrompts : public ScriptedPrompts
{
public:
    bool AskYesNo(const QString& caption, const QString& text) override
    {
        // Printed before the base class answers, and flushed at once: standard output is a
        // buffered pipe here, and text still in the buffer would be lost when the child is killed.
        std::fputs((AskedMark + text.toUtf8() + '\n').constData(), stdout);
        std::fflush(stdout);
        return ScriptedPrompts::AskYesNo(caption, text);
    }
};

// The list begins with a program name, as argv does, and the option follows it.
CommandLine NoSplash()
{
    return ParseCommandLine(
        {QStringLiteral("zq-tessel-theme-designer"), QStringLiteral("--no-splash")});
}

// Two colours picked in the palette for two roles, as a user picks them.
void PickTwoColours(CZQTesselThemeDesignerView& view)
{
    // The role comes first because the applied colour goes to the role selected at that moment.
    // Role numbers are indexes into ThemeColours: roles 1 and 4 here are colours[1] and colours[4]
    // in SmartWithTwoPicks, and the two functions must change together.
    view.SelectRole(1);
    view.ColourBar()->SetCurrentColour(FirstPick);
    view.ApplyPickedColour();
    view.SelectRole(4);
    view.ColourBar()->SetCurrentColour(SecondPick);
    view.ApplyPickedColour();
}

void PickOtherColour(CZQTesselThemeDesignerView& view)
{
    // Role 2 is left alone by PickTwoColours, so applying both functions to one document loses
    // neither's picks.
    view.SelectRole(2);
    view.ColourBar()->SetCurrentColour(OtherPick);
    view.ApplyPickedColour();
}

ColourValue ValueOf(const QColor& colour)
{
    return MakeColour(colour.red(), colour.green(), colour.blue());
}

// The colours expected after PickTwoColours on the first built-in theme. The table's entry is
// copied before it is changed, so the built-in theme itself stays as it was.
ThemeColours SmartWithTwoPicks()
{
    const ThemeTable& table = BuiltInThemes();
    ThemeColours colours = table[0].colours;
    colours[1] = ValueOf(FirstPick);
    colours[4] = ValueOf(SecondPick);
    return colours;
}

ThemeColours SmartWithOtherPick()
{
    const ThemeTable& table = BuiltInThemes();
    ThemeColours colours = table[0].colours;
    // Same index as the role selected in PickOtherColour.
    colours[2] = ValueOf(OtherPick);
    return colours;
}

// The colours of each copy in the folder, newest first; damaged copies are left out.
QList<ThemeColours> KeptColours(const QString& folder)
{
    // Since unreadable copies are skipped without a word, the size of the result counts readable
    // copies, not files; use RecoveryCopyFiles to count files.
    QList<ThemeColours> kept;
    for (const QString& file : RecoveryCopyFiles(folder)) {
        if (const RecoveryCopyReadResult read = ReadRecoveryCopy(file); read.copy)
            kept << read.copy->colours;
    }
    return kept;
}

// What the status bar's message pane says while no status tip shows, or empty when it is hidden.
QString MessagePane(CMainFrame& frame)
{
    // A status bar hides its ordinary widgets while a temporary message shows, so an empty result
    // can mean that a status tip covers the pane. A status bar without a label gives an empty
    // string too.
    const QLabel* pane = frame.statusBar()->findChild<QLabel*>();
    return pane && pane->isVisible() ? pane->text() : QString();
}

} // namespace

// The child's side of StartEditingDesigner. Returns -1 when the arguments are not meant for it, 1
// when the designer does not start, and otherwise the event loop's result. A full call has argv[1]
// "--edit-then-wait", argv[2] the shared folder and, optionally, argv[3] "other".
int EditThenWait(CZQTesselThemeDesignerApp& app, int argc, char** argv)
{
    if (argc < 3 || QString::fromLocal8Bit(argv[1]) != EditThenWaitArgument)
        return -1;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const bool otherPicks = argc > 3 && QString::fromLocal8Bit(argv[3]) == OtherPicksArgument;
    // Test mode and the settings folder come before InitInstance, so that the child starts without
    // the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    TestHelpers::UseSettingsIn(folder + QStringLiteral("/store"));
    // Two children may share the folder, so each logs under its own process id. The state folder
    // below carries no id: the children have to meet there.
    app.SetLogFolder(folder + QStringLiteral("/log-%1").arg(QCoreApplication::applicationPid()));
    app.SetRecoveryFolder(folder + QStringLiteral("/state"));
    PrintedPrompts prompts;
    app.SetPrompts(&prompts);
    if (!app.InitInstance(NoSplash()))
        return 1;
    CZQTesselThemeDesignerView& view = app.MainFrame()->DesignerView();
    if (otherPicks)
        PickOtherColour(view);
    else
        PickTwoColours(view);
    // Kept once a copy holds this designer's own colours.
    while (!KeptColours(app.Recovery()->Folder()).contains(app.Document()->EditedColours()))
        QTest::qWait(10);
    // The parent waits for exactly this text. The loop above compares whole sets of colours, so
    // neither a copy made after the first pick alone nor the other designer's copy ends it. It has
    // no time limit of its own; qWait keeps the event loop running, which the delayed write needs.
    std::fputs("kept\n", stdout);
    std::fflush(stdout);
    // Runs on with its changes unsaved until the parent kills it.
    return app.exec();
}

// Starts this test executable again as a designer and returns true once its changes are in a
// recovery copy. What the child printed up to then is left in output, where callers look for
// AskedMark.
bool TestApplication::StartEditingDesigner(QProcess& child, QByteArray& output,
                                           const QStringList& arguments)
{
    // setProcessEnvironment replaces the whole environment, so the current one is copied and then
    // changed. The offscreen platform lets the child run without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{EditThenWaitArgument, m_dir->path()} + arguments);
    if (!child.waitForStarted())
        return false;
    // The limit for the whole wait, while each pass below waits a second at most.
    const QDeadlineTimer deadline(60000);
    // Output is gathered because the text can arrive in pieces, such as "ke" and then "pt" with
    // the line end. It is read before the state is tested, so the last words of a child that has
    // just ended still count.
    while (!(output += child.readAllStandardOutput()).contains("kept\n")) {
        if (deadline.hasExpired() || child.state() == QProcess::NotRunning)
            return false;
        child.waitForReadyRead(1000);
    }
    return true;
}

// True only when the kill itself ended the child. One that ended earlier by itself gives false,
// since its own closing code might have run and a copy left behind would prove nothing.
bool TestApplication::KillDesigner(QProcess& child)
{
    // SIGKILL: nothing of the program's own runs any more.
    child.kill();
    if (!child.waitForFinished())
        return false;
    return child.exitStatus() == QProcess::CrashExit;
}

// The child is gone before App() starts, so its copy belongs to no running designer and is
// offered. The answer Yes must bring back both picks.
void TestApplication::killedDesignerKeepsItsChanges()
{
    QProcess child;
    QByteArray output;
    QVERIFY(StartEditingDesigner(child, output));
    QVERIFY2(KillDesigner(child), child.readAllStandardError().constData());

    ScriptedPrompts prompts;
    prompts.answers = {true};
    App().SetPrompts(&prompts);
    // The same "state" folder that EditThenWait gave the child.
    App().SetRecoveryFolder(m_dir->filePath(QStringLiteral("state")));
    QVERIFY(App().InitInstance(NoSplash()));
    QCOMPARE(prompts.asked.size(), 1);
    // A recorded question reads "ask|caption|text". Only its beginning and end are compared,
    // because the time between them depends on when the child wrote its copy.
    QVERIFY2(prompts.asked.first().startsWith(QStringLiteral(
                 "ask|ZQTesselThemeDesigner|Unsaved changes to ZQ Smart were kept from ")),
             qPrintable(prompts.asked.first()));
    QVERIFY(prompts.asked.first().endsWith(QStringLiteral(". Restore them?")));
    const CZQTesselThemeDesignerDoc& document = *App().Document();
    QCOMPARE(document.EditedColours(), SmartWithTwoPicks());
    // Restored changes are still unsaved, so the document counts as modified although it keeps the
    // built-in theme's title.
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

// Runs App() twice on one state folder: the first run leaves a copy behind, the second asks about
// it.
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
    QCOMPARE(RecoveryCopyFiles(state).size(), 1);

    // Drops whatever the first run asked, so that the count below covers the second start alone.
    prompts.asked.clear();
    prompts.answers = {answer};
    QVERIFY(App().InitInstance(NoSplash()));
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY(!CSplashWnd::Current());
    const CZQTesselThemeDesignerDoc& document = *App().Document();
    QCOMPARE(document.IsModified(), answer);
    const ThemeTable& table = BuiltInThemes();
    QCOMPARE(document.EditedColours(), answer ? SmartWithTwoPicks() : table[0].colours);
    // After Yes the copy stays, because the restored changes have not been saved yet; after No it
    // is deleted.
    QCOMPARE(RecoveryCopyFiles(state).size(), answer ? 1 : 0);
    App().ExitInstance(0);
}

// Both children and App() share one state folder. A copy must be offered only when the designer
// that wrote it no longer runs.
void TestApplication::twoDesignersKeepTheirOwnCopies()
{
    const QString state = m_dir->filePath(QStringLiteral("state"));
    App().SetRecoveryFolder(state);
    QProcess first;
    QByteArray firstOutput;
    QVERIFY(StartEditingDesigner(first, firstOutput));
    QProcess second;
    QByteArray secondOutput;
    QVERIFY(StartEditingDesigner(second, secondOutput, {OtherPicksArgument}));

    // Neither was asked about the other's changes, and each keeps a copy of its own.
    QVERIFY2(!firstOutput.contains(AskedMark), firstOutput.constData());
    QVERIFY2(!secondOutput.contains(AskedMark), secondOutput.constData());
    // Looked up with contains, because which of the two copies is newer does not matter here.
    QList<ThemeColours> kept = KeptColours(state);
    QCOMPARE(kept.size(), 2);
    QVERIFY(kept.contains(SmartWithTwoPicks()));
    QVERIFY(kept.contains(SmartWithOtherPick()));

    // A third start while both run offers nothing.
    ScriptedPrompts prompts;
    App().SetPrompts(&prompts);
    QVERIFY(App().InitInstance(NoSplash()));
    QVERIFY2(prompts.asked.isEmpty(), qPrintable(prompts.asked.join(QLatin1Char('\n'))));
    QVERIFY(!App().Document()->IsModified());
    App().ExitInstance(0);

    // Once the first is killed, its changes are offered, and only those.
    QVERIFY2(KillDesigner(first), first.readAllStandardError().constData());
    // The list of questions was found empty above, so one entry after this start is this start's
    // question.
    prompts.answers = {true};
    QVERIFY(App().InitInstance(NoSplash()));
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY2(prompts.asked.first().startsWith(QStringLiteral(
                 "ask|ZQTesselThemeDesigner|Unsaved changes to ZQ Smart were kept from ")),
             qPrintable(prompts.asked.first()));
    QCOMPARE(App().Document()->EditedColours(), SmartWithTwoPicks());
    App().ExitInstance(0);

    // The second's changes survive its own end as well.
    QVERIFY2(KillDesigner(second), second.readAllStandardError().constData());
    // Still two: the first child's picks were restored but never saved, so they are kept after
    // App() ended, and the killed second child left its own.
    kept = KeptColours(state);
    QCOMPARE(kept.size(), 2);
    QVERIFY(kept.contains(SmartWithTwoPicks()));
    QVERIFY(kept.contains(SmartWithOtherPick()));
}

void TestApplication::copiesAreOfferedNewestFirst()
{
    const QString state = m_dir->filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(state));
    const QDateTime now = QDateTime::currentDateTime();
    // The names sort the other way round from the ages.
    const struct
    {
        QString name;
        QString title;
        QDateTime keptAt;
    } copies[] = {
        {QStringLiteral("Recovery-a.json"), QStringLiteral("Newer.thm"), now.addSecs(-60)},
        {QStringLiteral("Recovery-b.json"), QStringLiteral("Older.thm"), now.addSecs(-3600)},
    };
    for (const auto& kept : copies) {
        RecoveryCopy copy;
        copy.title = kept.title;
        copy.pathName = m_dir->filePath(kept.title);
        copy.colours = BuiltInThemes()[0].colours;
        // The same time goes into the copy and, below, onto the file, so content and file agree
        // about which copy is newer.
        copy.keptAt = kept.keptAt;
        const QString file = QDir(state).filePath(kept.name);
        QVERIFY(TestHelpers::WriteBytes(file, FormatRecoveryCopy(copy)));
        QFile written(file);
        // setFileTime needs an open file. ReadWrite keeps the contents, while WriteOnly alone
        // would empty the copy just written.
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(kept.keptAt, QFileDevice::FileModificationTime));
    }
    App().SetRecoveryFolder(state);
    ScriptedPrompts prompts;
    // One No for each copy; both files must be gone afterwards.
    prompts.answers = {false, false};
    App().SetPrompts(&prompts);

    QVERIFY(App().InitInstance(NoSplash()));
    QCOMPARE(prompts.asked.size(), 2);
    QVERIFY2(prompts.asked.at(0).contains(QStringLiteral("Unsaved changes to Newer.thm ")),
             qPrintable(prompts.asked.at(0)));
    QVERIFY2(prompts.asked.at(1).contains(QStringLiteral("Unsaved changes to Older.thm ")),
             qPrintable(prompts.asked.at(1)));
    QVERIFY(RecoveryCopyFiles(state).isEmpty());
    App().ExitInstance(0);
}

// Both rows show the same moment, 7 March 2026 at 14:05: English puts the month first and uses a
// twelve-hour clock, German puts the day first and uses twenty-four hours.
void TestApplication::restoreQuestionDateInTheSpokenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::newRow("English")
        << "en"
        << "Unsaved changes to ZQ Smart were kept from 3/7/26 2:05 PM. Restore them?";
    QTest::newRow("German") << "de"
                            << "Ungespeicherte Änderungen an ZQ Smart wurden am 07.03.26 14:05 "
                               "aufbewahrt. Wiederherstellen?";
}

// The date in the question is written as people of the question's language write it, whatever
// the machine's own locale.
void TestApplication::restoreQuestionDateInTheSpokenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, question);
    const QString state = m_dir->filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(state));
    RecoveryCopy copy;
    copy.title = QStringLiteral("ZQ Smart");
    copy.builtInLoaded = true;
    copy.themeName = copy.title;
    copy.colours = BuiltInThemes()[0].colours;
    // Local time, as no time zone is given, so the question must show this same hour wherever the
    // test runs.
    copy.keptAt = QDateTime(QDate(2026, 3, 7), QTime(14, 5));
    QVERIFY(TestHelpers::WriteBytes(QDir(state).filePath(QStringLiteral("Recovery-a.json")),
                                    FormatRecoveryCopy(copy)));

    // A named object, so that it lives until the end of the test and thus through InitInstance,
    // where the question is asked.
    const SpokenLanguage spoken{QLocale(language)};
    App().SetRecoveryFolder(state);
    ScriptedPrompts prompts;
    prompts.answers = {false};
    App().SetPrompts(&prompts);
    QVERIFY(App().InitInstance(NoSplash()));
    // Comparing the whole list checks the full wording and also that nothing else was asked.
    QCOMPARE(prompts.asked, QStringList{"ask|ZQTesselThemeDesigner|" + question});
    App().ExitInstance(0);
}

void TestApplication::statusBarSaysWhenChangesCannotBeKept_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("state folder is a file") << false;
    QTest::newRow("state folder is full") << true;
}

// Follows one failure from start to end: the notice appears, gives way to a status tip, is not
// repeated by further failures, and is replaced once writing works again.
void TestApplication::statusBarSaysWhenChangesCannotBeKept()
{
    QFETCH(bool, full);
    // Declared out here so that the small file system outlives the block that creates it and lasts
    // for the whole test.
    std::unique_ptr<TestHelpers::FullFileSystem> disk;
    QString state = m_dir->filePath(QStringLiteral("state"));
    if (full) {
        disk = std::make_unique<TestHelpers::FullFileSystem>();
        if (!disk->IsMounted())
            QSKIP("mounting a small file system needs root");
        state = disk->FilePath(QStringLiteral("state"));
        // The folder is made before the disk is filled, as there might be no room for it
        // afterwards.
        QVERIFY(QDir().mkpath(state));
        QVERIFY(disk->Fill());
    } else {
        // With a plain file where the folder belongs, no copy can be created inside it. This row
        // needs no special rights.
        QVERIFY(TestHelpers::WriteBytes(state, "not a folder"));
    }
    App().SetRecoveryFolder(state);
    App().SetLogFolder(LogFolder());
    ScriptedPrompts prompts;
    App().SetPrompts(&prompts);
    QVERIFY(App().InitInstance(NoSplash()));
    CMainFrame& frame = *App().MainFrame();
    QCOMPARE(MessagePane(frame), QStringLiteral("Ready"));

    // The write follows the edit after a delay, so the notice is awaited, for up to ten times that
    // delay.
    PickTwoColours(frame.DesignerView());
    QTRY_VERIFY_WITH_TIMEOUT(
        MessagePane(frame).startsWith(QStringLiteral("Unsaved changes cannot be kept: ")),
        10 * RecoveryKeeper::WriteDelayMs);
    // Kept for the comparisons below. The exact reason is checked only for the full disk.
    const QString notice = MessagePane(frame);
    if (full)
        QCOMPARE(notice, QStringLiteral("Unsaved changes cannot be kept: No space left on device"));

    // A status tip shows over the notice, which comes back after it.
    QStatusTipEvent tip(QStringLiteral("Open an existing document"));
    // sendEvent delivers the event before it returns, so the status bar can be checked straight
    // away.
    QCoreApplication::sendEvent(&frame, &tip);
    QCOMPARE(frame.statusBar()->currentMessage(), QStringLiteral("Open an existing document"));
    QCOMPARE(MessagePane(frame), QString());
    // An empty tip clears the message and uncovers the pane.
    QStatusTipEvent tipGone{QString()};
    QCoreApplication::sendEvent(&frame, &tipGone);
    QCOMPARE(MessagePane(frame), notice);

    // Later failed writes say nothing new.
    PickOtherColour(frame.DesignerView());
    // Writes now instead of after the delay, so the failure has happened by the next check.
    App().Recovery()->WritePending();
    QCOMPARE(MessagePane(frame), notice);

    if (full)
        QVERIFY(QFile::remove(disk->FilePath(QStringLiteral("filler"))));
    else
        QVERIFY(QFile::remove(state));
    // A new change gives the keeper something to write now that the obstacle is gone. In the row
    // with the plain file nothing is left at that path, so the designer has to create the folder
    // itself.
    frame.DesignerView().SelectRole(3);
    frame.DesignerView().ColourBar()->SetCurrentColour(FirstPick);
    frame.DesignerView().ApplyPickedColour();
    App().Recovery()->WritePending();
    QCOMPARE(MessagePane(frame), QStringLiteral("Unsaved changes are kept again."));
    // One copy with all edits so far, including those whose writes failed: roles 1 and 3 hold
    // FirstPick, role 2 OtherPick and role 4 SecondPick.
    QCOMPARE(KeptColours(state), QList<ThemeColours>{App().Document()->EditedColours()});
    App().ExitInstance(0);

    const QStringList messages = LogMessages();
    // Several writes failed, yet the log has the notice once, followed by the recovery.
    QCOMPARE(messages.filter(QStringLiteral("Unsaved changes")),
             (QStringList{notice, QStringLiteral("Unsaved changes are kept again.")}));
}

void TestApplication::unusableCopyIsIgnoredAndLogged_data()
{
    QTest::addColumn<bool>("link");
    // Left empty where only the beginning of the log line is checked.
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged copy") << false << QString();
    QTest::newRow("link to a copy") << true << QStringLiteral("it is a symbolic link");
}

void TestApplication::unusableCopyIsIgnoredAndLogged()
{
    QFETCH(bool, link);
    QFETCH(QString, reason);
    const QString state = m_dir->filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(state));
    const QString copy = state + QStringLiteral("/Recovery-20261215-093000000-abcd.json");
    if (link) {
        // A whole copy, but not one the designer wrote where it keeps them.
        RecoveryCopy elsewhere;
        elsewhere.title = QStringLiteral("Elsewhere");
        elsewhere.colours = BuiltInThemes()[0].colours;
        elsewhere.keptAt = QDateTime::currentDateTime();
        const QString target = m_dir->filePath(QStringLiteral("elsewhere.json"));
        QVERIFY(TestHelpers::WriteBytes(target, FormatRecoveryCopy(elsewhere)));
        QVERIFY(QFile::link(target, copy));
    } else {
        // Breaks off inside a string, so it cannot be parsed as JSON.
        QVERIFY(TestHelpers::WriteBytes(copy, "{\"format\": \"ZQ Tessel"));
    }
    App().SetRecoveryFolder(state);
    App().SetLogFolder(LogFolder());
    ScriptedPrompts prompts;
    App().SetPrompts(&prompts);

    QVERIFY(App().InitInstance(NoSplash()));
    QVERIFY(prompts.asked.isEmpty());
    QVERIFY(!App().Document()->IsModified());
    App().ExitInstance(0);
    const QStringList ignored = LogMessages().filter(QStringLiteral("Recovery copy "));
    // An ignored copy raises no question, so this single log line is what tells of it.
    QCOMPARE(ignored.size(), 1);
    const QString start =
        QStringLiteral("Recovery copy ") + copy + QStringLiteral(" was ignored: ");
    QVERIFY2(ignored.first().startsWith(start), qPrintable(ignored.first()));
    if (!reason.isEmpty())
        QCOMPARE(ignored.first(), start + reason);
}
