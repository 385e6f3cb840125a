/*
 * Starts StatusLog objects in folders prepared with older logs and compares the files left behind
 * byte for byte. A start moves StatusLog.txt to 01 and each older generation up by one, and the
 * new file appears with its first line; a start beside a log still in use joins that log instead.
 * Some tests use several StatusLog objects in this process, others child programs driven by
 * LogRun, which are started, held at their first line and then released. HoldsRuns sorts a shared
 * log's lines by run to show that none is lost, torn or out of order.
 */
#include "tst_support.h"

#include "common/TestHelpers.h"
#include "support/StatusLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using TestHelpers::ReadBytes;
using TestHelpers::WriteBytes;

// Two digits with a leading zero: 1 gives StatusLog01.txt and 10 gives StatusLog10.txt.
QString NumberedName(int generation)
{
    return QString::asprintf("StatusLog%02d.txt", generation);
}

// Folders and hidden entries are left out. Sorted by name, StatusLog.txt comes before
// StatusLog01.txt, because the dot sorts before the digits; the expected lists rely on that order.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// One run of statuslog_run: a program of its own that writes its log in the folder.
class LogRun
{
public:
    // Passed to the child and also used by Expected(), so that both sides agree on the count.
    static constexpr int Lines = 100;

    // Returns without waiting for the child; a program that cannot be started shows up as a false
    // from WaitUntilStarted(). The name must hold no space, because the first word of a line tells
    // which run wrote it.
    LogRun(const QString& folder, const QString& name) : m_name(name)
    {
        m_process.start(QStringLiteral(STATUSLOG_RUN_PATH), {folder, name, QString::number(Lines)});
    }
    // A failed check leaves a test early, with the child still waiting. It is stopped here, so
    // that it does not go on using the log after its test.
    ~LogRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    LogRun(const LogRun&) = delete;
    LogRun& operator=(const LogRun&) = delete;

    // Waits until the run has begun its log and written its first line.
    bool WaitUntilStarted()
    {
        // Output may arrive in pieces, so the loop goes on until a whole line is there. The wait
        // also fails when the child ends early or stays silent for 20 seconds.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(20000))
                return false;
        }
        return m_process.readLine() == "ready\n";
    }
    // Lets the run write its other lines and end; true when it wrote them all.
    bool Finish()
    {
        // The end of its input is the child's signal to go on. Until then it stays alive with its
        // log in use, which lets a test decide which runs overlap.
        m_process.closeWriteChannel();
        return m_process.waitForFinished(30000) && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }

    // Every line the run writes, in order.
    QList<QByteArray> Expected() const
    {
        const QByteArray name = m_name.toLatin1();
        const QByteArray padding(200, '.');
        QList<QByteArray> lines{name + " start"};
        for (int line = 0; line < Lines; ++line)
            lines << name + " line " + QByteArray::number(line) + ' ' + padding;
        for (int line = 0; line < Lines; ++line)
            lines << name + " block " + QByteArray::number(line) + ' ' + padding;
        lines << name + " end";
        return lines;
    }

private:
    QString m_name;
    QProcess m_process;
};

// The lines of a log by the run that wrote them (the first word of each line).
QMap<QByteArray, QList<QByteArray>> LinesByRun(const QByteArray& log)
{
    // Lines are appended as they come, so each run's list keeps the order of the file however the
    // runs are mixed.
    QMap<QByteArray, QList<QByteArray>> runs;
    QList<QByteArray> lines = log.split('\n');
    // A log that ends with a line feed leaves an empty piece after the last split: "A x\r\n" gives
    // "A x\r" and an empty one, which is no line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        runs[line.left(line.indexOf(' '))] << line;
    }
    return runs;
}

// Whether the log holds exactly the runs' lines, each line whole and each run's lines in order;
// says what differs through QTest.
bool HoldsRuns(const QString& path, const std::vector<const LogRun*>& runs)
{
    // QCOMPARE leaves its function with a plain return when it fails, which a function returning
    // bool does not allow. The lambda returns nothing and takes that return; the outcome is read
    // from QTest afterwards.
    [&] {
        const QByteArray log = ReadBytes(path);
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(log.count("\r\n"), log.count('\n'));
        const QMap<QByteArray, QList<QByteArray>> written = LinesByRun(log);
        // A torn line would usually begin with a word that is no run's name and so add a key here.
        QCOMPARE(written.size(), qsizetype(runs.size()));
        for (const LogRun* run : runs) {
            const QList<QByteArray> expected = run->Expected();
            // Taken from the run's first line: "R1 start" gives "R1".
            const QByteArray name = expected.first().left(expected.first().indexOf(' '));
            // value() gives an empty list for a run that wrote nothing, so a missing run fails the
            // comparison like a wrong one.
            QCOMPARE(written.value(name), expected);
        }
    }();
    // Also false when the test had already failed before this call, since QTest keeps one state
    // for the whole test function.
    return !QTest::currentTestFailed();
}

} // namespace

QString TestSupport::LogFolder() const
{
    return m_dir->filePath(QStringLiteral("log"));
}

// Creates the folder itself and reports whether the log took the expected path, in native
// separators. The log file does not exist yet after this; tests rely on that to show that nothing
// was written.
bool TestSupport::StartLog(StatusLog& log)
{
    if (!QDir().mkpath(LogFolder()))
        return false;
    log.StartIn(LogFolder());
    return log.LogPath() == QDir::toNativeSeparators(LogFolder() + "/StatusLog.txt");
}

void TestSupport::defaultLogFolder()
{
#ifdef Q_OS_LINUX
    // The shared data folder of the test mode, below HOME.
    QCOMPARE(StatusLog::DefaultFolder(),
             m_home.path() + QStringLiteral("/.qttest/share/ZQ/ZQ Tessel Theme Designer"));
#endif
    // This holds only while no test in the program starts the global log, so the other tests use
    // StatusLog objects of their own.
    QVERIFY(!StatusLog::Global().WriteLine(QStringLiteral("not started")));
    QCOMPARE(&StatusLog::Global(), &StatusLog::Global());
}

void TestSupport::rotationWithAllGenerations()
{
    QVERIFY(QDir().mkpath(LogFolder()));
    const QDir folder(LogFolder());
    QVERIFY(WriteBytes(folder.filePath("StatusLog.txt"), "current run\r\n"));
    // With the current log and generations 1 to 10 present, every place is taken and the rotation
    // has to drop one.
    for (int generation = 1; generation <= 10; ++generation)
        QVERIFY(WriteBytes(folder.filePath(NumberedName(generation)),
                           "run " + QByteArray::number(generation)));

    StatusLog log;
    log.StartIn(LogFolder());

    // The start moves the current log away but does not create a new one; that is left to the
    // first line.
    QVERIFY(!QFile::exists(folder.filePath("StatusLog.txt")));
    QCOMPARE(ReadBytes(folder.filePath("StatusLog01.txt")), QByteArray("current run\r\n"));
    // Each generation holds what the one below it had: 02 holds "run 1" and 10 holds "run 9". The
    // old "run 10" is gone.
    for (int generation = 2; generation <= 10; ++generation)
        QCOMPARE(ReadBytes(folder.filePath(NumberedName(generation))),
                 "run " + QByteArray::number(generation - 1));

    QVERIFY(log.WriteLine(QStringLiteral("ZQ Tessel Theme Designer Startup")));
    QCOMPARE(ReadBytes(folder.filePath("StatusLog.txt")),
             QByteArray("ZQ Tessel Theme Designer Startup\r\n"));
    // The new current log and ten generations: the number of files does not grow beyond 11.
    QCOMPARE(FilesIn(LogFolder()).size(), 11);
}

void TestSupport::rotationWithOnlyCurrentLog()
{
    QVERIFY(QDir().mkpath(LogFolder()));
    const QDir folder(LogFolder());
    QVERIFY(WriteBytes(folder.filePath("StatusLog.txt"), "last run\r\n"));

    StatusLog log;
    log.StartIn(LogFolder());
    QCOMPARE(FilesIn(LogFolder()), QStringList{"StatusLog01.txt"});
    QCOMPARE(ReadBytes(folder.filePath("StatusLog01.txt")), QByteArray("last run\r\n"));

    QVERIFY(log.WriteLine(QStringLiteral("this run")));
    // The new line went to a file of its own and left the rotated one as it was.
    QCOMPARE(FilesIn(LogFolder()), (QStringList{"StatusLog.txt", "StatusLog01.txt"}));
    QCOMPARE(ReadBytes(folder.filePath("StatusLog.txt")), QByteArray("this run\r\n"));
}

void TestSupport::rotationWithAGapRemovesTheOldest()
{
    // Generation 09 is missing: nothing moves onto 10, and the old 10 must still go.
    QVERIFY(QDir().mkpath(LogFolder()));
    const QDir folder(LogFolder());
    QVERIFY(WriteBytes(folder.filePath("StatusLog.txt"), "current run"));
    // Leaves out 9, so that the rotation has a hole just below the last place.
    for (int generation : {1, 2, 3, 4, 5, 6, 7, 8, 10})
        QVERIFY(WriteBytes(folder.filePath(NumberedName(generation)),
                           "run " + QByteArray::number(generation)));

    StatusLog log;
    log.StartIn(LogFolder());

    // 08 has moved to 09 and the current log to 01, which makes nine files. A rotation that relied
    // on overwriting 10 would have left the old one standing as a tenth.
    QCOMPARE(FilesIn(LogFolder()),
             (QStringList{"StatusLog01.txt", "StatusLog02.txt", "StatusLog03.txt",
                          "StatusLog04.txt", "StatusLog05.txt", "StatusLog06.txt",
                          "StatusLog07.txt", "StatusLog08.txt", "StatusLog09.txt"}));
    QCOMPARE(ReadBytes(folder.filePath("StatusLog01.txt")), QByteArray("current run"));
    QCOMPARE(ReadBytes(folder.filePath("StatusLog09.txt")), QByteArray("run 8"));
}

void TestSupport::startCreatesMissingFolders()
{
    // None of the three levels exists yet, so the whole chain has to be made and not just the last
    // folder.
    const QString folder = m_dir->filePath(QStringLiteral("a/b/c"));
    StatusLog log;
    log.StartIn(folder);
    QVERIFY(log.WriteLine(QStringLiteral("line")));
    QCOMPARE(ReadBytes(folder + "/StatusLog.txt"), QByteArray("line\r\n"));
}

void TestSupport::writeBeforeStart()
{
    StatusLog log;
    // Switched on explicitly, so that the failures below come from the missing start and not from
    // a disabled log.
    log.SetEnabled(true);
    QVERIFY(!log.Write("%s", "line"));
    QVERIFY(!log.WriteLine(QStringLiteral("line")));
    QVERIFY(!log.WriteLines({QStringLiteral("line")}));
    QVERIFY(log.LogPath().isEmpty());
    QVERIFY(FilesIn(m_dir->path()).isEmpty());

    // A start without a folder name must leave the log as unusable as no start at all.
    log.StartIn(QString());
    QVERIFY(!log.WriteLine(QStringLiteral("line")));
    QVERIFY(FilesIn(m_dir->path()).isEmpty());
}

void TestSupport::emptyMessage()
{
    StatusLog log;
    QVERIFY(StartLog(log));
    QVERIFY(!log.Write("%s", ""));
    QVERIFY(!log.WriteLine(QString()));
    // A null format is turned down like an empty message and must not be read.
    QVERIFY(!log.Write(nullptr));
    // A rejected message must not even create the file; the line after this shows that the log is
    // still usable.
    QVERIFY(!QFile::exists(log.LogPath()));

    QVERIFY(log.WriteLine(QStringLiteral("after")));
    QCOMPARE(ReadBytes(log.LogPath()), QByteArray("after\r\n"));
}

void TestSupport::disabledLogWritesNothing()
{
    StatusLog log;
    QVERIFY(StartLog(log));
    log.SetEnabled(false);
    // A disabled log reports success, unlike one that was not started: being switched off is a
    // choice and not a failure.
    QVERIFY(log.Write("%s", "line"));
    QVERIFY(log.WriteLine(QStringLiteral("line")));
    QVERIFY(log.WriteLines({QStringLiteral("line")}));
    QVERIFY(!QFile::exists(log.LogPath()));
}

void TestSupport::lineBytes_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain") << QStringLiteral("ZQ Tessel Theme Designer Shutdown")
                           << QByteArray("ZQ Tessel Theme Designer Shutdown\r\n");
    // The message must not serve as a format string, or %s and %d would read arguments that are
    // not there.
    QTest::newRow("percent kept literally")
        << QStringLiteral("100% of %s and %d") << QByteArray("100% of %s and %d\r\n");
    QTest::newRow("Latin-1 as one byte")
        << QStringLiteral("Tiefe \u00e4 \u00ff") << QByteArray("Tiefe \xe4 \xff\r\n");
    QTest::newRow("beyond one byte") << QStringLiteral("\u03a9 \u20ac") << QByteArray("? ?\r\n");
    // The character takes two UTF-16 units; replacing unit by unit would give two question marks
    // instead of one.
    QTest::newRow("surrogate pair is one character")
        << QString::fromUtf8("a\xf0\x9f\x90\xa0z") << QByteArray("a?z\r\n");
    // A lone line feed within a message gets its carriage return too, so the file keeps one kind
    // of line end.
    QTest::newRow("inner line feed") << QStringLiteral("one\ntwo") << QByteArray("one\r\ntwo\r\n");
}

void TestSupport::lineBytes()
{
    QFETCH(QString, message);
    QFETCH(QByteArray, bytes);

    StatusLog log;
    QVERIFY(StartLog(log));
    QVERIFY(log.WriteLine(message));
    QCOMPARE(ReadBytes(log.LogPath()), bytes);
}

void TestSupport::timestampedLine()
{
    StatusLog log;
    QVERIFY(StartLog(log));
    log.SetTimestamp(true);
    // The stamp has whole seconds: a line written at 12:00:00.900 reads 12:00:00, which is before
    // the exact time of the call. The second of leeway allows for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(log.WriteLine(QStringLiteral("ZQ Tessel Theme Designer Startup")));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QString line = QString::fromLatin1(ReadBytes(log.LogPath()));
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d) : ZQ Tessel Theme Designer Startup\r\n$)"));
    const QRegularExpressionMatch match = pattern.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    // Read with the day first, as in the log; the window of a few seconds then tells whether the
    // stamp is the current local time.
    const QDateTime written =
        QDateTime::fromString(match.captured(1), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    QVERIFY2(written >= before && written <= after, qPrintable(match.captured(1)));
}

void TestSupport::formattedLine()
{
    StatusLog log;
    QVERIFY(StartLog(log));
    QVERIFY(log.Write("Program Version %s", "1.0.3.2"));
    QVERIFY(log.Write("%d of %d pairs at %.1f", 13, 14, 2.5));
    QCOMPARE(ReadBytes(log.LogPath()), QByteArray("Program Version 1.0.3.2\r\n"
                                                  "13 of 14 pairs at 2.5\r\n"));
}

void TestSupport::longMessageIsCut_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<qsizetype>("written");

    // The limit is 2999 bytes. The rows stand on both sides of it: 2999 passes whole, while 3000
    // loses one byte.
    QTest::newRow("2998 kept") << qsizetype(2998) << qsizetype(2998);
    QTest::newRow("2999 kept") << qsizetype(2999) << qsizetype(2999);
    QTest::newRow("3000 cut") << qsizetype(3000) << qsizetype(2999);
    QTest::newRow("10000 cut") << qsizetype(10000) << qsizetype(2999);
}

void TestSupport::longMessageIsCut()
{
    QFETCH(qsizetype, length);
    QFETCH(qsizetype, written);

    StatusLog log;
    QVERIFY(StartLog(log));
    const QString message(length, QLatin1Char('x'));
    QVERIFY(log.WriteLine(message));
    // The formatted path is checked with the same message, since it has to cut at the same place
    // as WriteLine.
    QVERIFY(log.Write("%s", qPrintable(message)));
    // The line end comes on top of the limit, so a cut line takes 2999 + 2 = 3001 bytes in the
    // file.
    const QByteArray line = QByteArray(written, 'x') + "\r\n";
    QCOMPARE(ReadBytes(log.LogPath()), line + line);
}

void TestSupport::linesAreAppendedOneByOne()
{
    StatusLog log;
    QVERIFY(StartLog(log));
    QVERIFY(log.WriteLine(QStringLiteral("first")));
    QVERIFY(log.WriteLine(QStringLiteral("second")));
    QCOMPARE(ReadBytes(log.LogPath()), QByteArray("first\r\nsecond\r\n"));

    // The file is not held open: once moved away, the next line begins a new one.
    QVERIFY(QFile::rename(log.LogPath(), LogFolder() + "/moved.txt"));
    QVERIFY(log.WriteLine(QStringLiteral("third")));
    QCOMPARE(ReadBytes(log.LogPath()), QByteArray("third\r\n"));
    // The moved file still has just its two lines; a handle kept open could have sent the third
    // one there.
    QCOMPARE(ReadBytes(LogFolder() + "/moved.txt"), QByteArray("first\r\nsecond\r\n"));
}

// A block reads in the file as its lines written one by one would, cut and timestamped alike.
void TestSupport::blockOfLines()
{
    StatusLog log;
    QVERIFY(StartLog(log));
    QVERIFY(log.WriteLine(QStringLiteral("before")));
    // One character over the limit, so the cut is seen to apply to each message and not to the
    // block as a whole.
    const QString longMessage(3000, QLatin1Char('x'));
    QVERIFY(log.WriteLines(
        {QStringLiteral("Colour Distance Checks"), longMessage, QStringLiteral("caf\u00e9")}));
    QCOMPARE(ReadBytes(log.LogPath()),
             "before\r\nColour Distance Checks\r\n" + QByteArray(2999, 'x') + "\r\ncaf\xe9\r\n");

    // An empty message is left out and reported; the others are still written.
    QVERIFY(!log.WriteLines({QStringLiteral("one"), QString(), QStringLiteral("two")}));
    // The leading line end shows that "one" begins a line of its own, and that nothing, not even a
    // blank line, stands between it and "two".
    QVERIFY(ReadBytes(log.LogPath()).endsWith("\r\none\r\ntwo\r\n"));

    log.SetTimestamp(true);
    QVERIFY(log.WriteLines({QStringLiteral("first"), QStringLiteral("second")}));
    // Anchored only at the end, because the lines written before the stamp was switched on have
    // none. Both lines of the block need a stamp of their own.
    static const QRegularExpression stamped(
        QStringLiteral(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d : first\r\n)"
                       R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d : second\r\n$)"));
    QVERIFY(stamped.match(QString::fromLatin1(ReadBytes(log.LogPath()))).hasMatch());
}

void TestSupport::unwritableLog()
{
    StatusLog log;
    QVERIFY(StartLog(log));
    // A folder in the log file's place cannot be opened for appending, not even by root.
    QVERIFY(QDir().mkpath(log.LogPath()));
    // The three ways of writing are tried in turn, as each has to pass the failed opening on to
    // its caller.
    QVERIFY(!log.WriteLine(QStringLiteral("line")));
    QVERIFY(!log.Write("%s", "line"));
    QVERIFY(!log.WriteLines({QStringLiteral("line")}));
}

void TestSupport::laterLogWhileOneRunsDoesNotRotate()
{
    QVERIFY(QDir().mkpath(LogFolder()));
    const QDir folder(LogFolder());
    QVERIFY(WriteBytes(folder.filePath("StatusLog.txt"), "earlier run\r\n"));
    {
        // Both logs live in this block, so that they end at its closing brace, before the third
        // one starts.
        StatusLog first;
        first.StartIn(LogFolder());
        QVERIFY(first.WriteLine(QStringLiteral("first")));
        StatusLog second;
        // The first log is still in use, so this start must not rotate. If it did, "first" would
        // move to 01 and the earlier run to 02, and the two logs would be split over two files.
        second.StartIn(LogFolder());
        QVERIFY(second.WriteLine(QStringLiteral("second")));
        QVERIFY(first.WriteLine(QStringLiteral("first again")));
        QCOMPARE(FilesIn(LogFolder()), (QStringList{"StatusLog.txt", "StatusLog01.txt"}));
        QCOMPARE(ReadBytes(folder.filePath("StatusLog01.txt")), QByteArray("earlier run\r\n"));
        QCOMPARE(ReadBytes(folder.filePath("StatusLog.txt")),
                 QByteArray("first\r\nsecond\r\nfirst again\r\n"));
    }

    // Once both have ended, the next start begins a new log again.
    StatusLog third;
    third.StartIn(LogFolder());
    // There is no StatusLog.txt here, since the third log has rotated the files but not written a
    // line.
    QCOMPARE(FilesIn(LogFolder()), (QStringList{"StatusLog01.txt", "StatusLog02.txt"}));
    QCOMPARE(ReadBytes(folder.filePath("StatusLog01.txt")),
             QByteArray("first\r\nsecond\r\nfirst again\r\n"));
    QCOMPARE(ReadBytes(folder.filePath("StatusLog02.txt")), QByteArray("earlier run\r\n"));
}

void TestSupport::runsStartedTogetherShareOneLog()
{
    QVERIFY(QDir().mkpath(LogFolder()));
    const QDir folder(LogFolder());
    QVERIFY(WriteBytes(folder.filePath("StatusLog.txt"), "earlier run\r\n"));

    // A LogRun can be neither copied nor moved, so the vector holds pointers. They also end the
    // children when a check leaves the test early.
    std::vector<std::unique_ptr<LogRun>> runs;
    // The five are started without waiting in between, so that their starts can meet at the
    // rotation, which must take place just once.
    for (int run = 1; run <= 5; ++run)
        runs.push_back(std::make_unique<LogRun>(LogFolder(), QStringLiteral("R%1").arg(run)));
    // All must have started before the first is released; a run that ended too soon could let a
    // later start rotate.
    for (const auto& run : runs)
        QVERIFY(run->WaitUntilStarted());
    // Finish() waits for one run to end before the next is released, so the log is in use until
    // the last has gone.
    for (const auto& run : runs)
        QVERIFY(run->Finish());

    // One new log for the five, which were all running at once, and the earlier run kept whole.
    QCOMPARE(FilesIn(LogFolder()), (QStringList{"StatusLog.txt", "StatusLog01.txt"}));
    QCOMPARE(ReadBytes(folder.filePath("StatusLog01.txt")), QByteArray("earlier run\r\n"));
    // Borrowed pointers for the check; the runs stay owned by the vector above.
    std::vector<const LogRun*> all;
    for (const auto& run : runs)
        all.push_back(run.get());
    QVERIFY(HoldsRuns(folder.filePath("StatusLog.txt"), all));
}

void TestSupport::runBesideALaterOneIsNotSplit()
{
    QVERIFY(QDir().mkpath(LogFolder()));
    const QDir folder(LogFolder());
    QVERIFY(WriteBytes(folder.filePath("StatusLog.txt"), "earlier run\r\n"));

    // B starts beside A, and C beside B after A has ended: still no new log while B runs.
    LogRun a(LogFolder(), QStringLiteral("A"));
    // Each wait fixes the order of events: A must have its log in use before B starts, or B might
    // rotate first.
    QVERIFY(a.WaitUntilStarted());
    LogRun b(LogFolder(), QStringLiteral("B"));
    QVERIFY(b.WaitUntilStarted());
    // A has now ended, and B alone keeps the log in use. C then shows that any live run counts and
    // not just the one that began the file.
    QVERIFY(a.Finish());
    LogRun c(LogFolder(), QStringLiteral("C"));
    QVERIFY(c.WaitUntilStarted());
    QVERIFY(b.Finish());
    QVERIFY(c.Finish());
    QCOMPARE(FilesIn(LogFolder()), (QStringList{"StatusLog.txt", "StatusLog01.txt"}));
    // Three runs of 202 lines each, in one file although A and C never ran together.
    QVERIFY(HoldsRuns(folder.filePath("StatusLog.txt"), {&a, &b, &c}));

    // The first run after they have all ended begins a log of its own.
    LogRun d(LogFolder(), QStringLiteral("D"));
    QVERIFY(d.WaitUntilStarted());
    QVERIFY(d.Finish());
    QCOMPARE(FilesIn(LogFolder()),
             (QStringList{"StatusLog.txt", "StatusLog01.txt", "StatusLog02.txt"}));
    QVERIFY(HoldsRuns(folder.filePath("StatusLog.txt"), {&d}));
    // The shared log has moved to 01 in one piece, with the lines of its three runs complete.
    QVERIFY(HoldsRuns(folder.filePath("StatusLog01.txt"), {&a, &b, &c}));
    QCOMPARE(ReadBytes(folder.filePath("StatusLog02.txt")), QByteArray("earlier run\r\n"));
}
