/*
 * Makes zqtheme's writes fail or points them at unusual targets, then checks the exit status, the
 * error text and what is left on disk. initTestCase first makes an upload file and a theme that
 * fails its check, which rows of the standard output test then read. The tests with a target file
 * put something in its place, run the command and compare the target and the folder's entries with
 * what was there before. Cases that need a mount or a device node are skipped when it cannot be
 * made.
 */
#include "common/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

// Where zqtheme's output goes when writing it fails: a full disk, a file-size limit, standard
// output that takes nothing, a device or FIFO at the target. Nothing may be lost or replaced,
// and every failure is reported.
namespace {

using Run = TestHelpers::ProgramRun;
using TestHelpers::EntriesOf;
using TestHelpers::ExpectZqthemeFailure;
using TestHelpers::FullFileSystem;
using TestHelpers::ReadBytes;
using TestHelpers::WriteBytes;
using TestHelpers::Zqtheme;
using TestHelpers::ZqthemeSetup;

const QString Candy = QStringLiteral("Internal - ZQ Candy");

} // namespace

class TestCliOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fullStandardOutput_data();
    void fullStandardOutput();
    void dashIsStandardOutput();
    void targetThatIsNoRegularFile_data();
    void targetThatIsNoRegularFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void fileSizeLimitKeepsOldFile();
    void uploadOnFullDiskLeavesNothing();

private:
    // Lives as long as the test object, so the files made in initTestCase are there for the tests
    // that follow.
    QTemporaryDir m_dir;
    QString m_uploadFile;
    QString m_invalidTheme;
};

// Qt Test runs this before the other slots and runs none of them if it fails.
void TestCliOutput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const Run upload = Zqtheme({QStringLiteral("upload"), Candy, Candy, m_dir.path()});
    QCOMPARE(upload.exitCode, 0);
    m_uploadFile = m_dir.filePath(QStringLiteral("Colour Theme - ZQ Candy - ZQ Candy.ccr"));
    QVERIFY(QFile::exists(m_uploadFile));
    // Every colour the same: every pair fails.
    m_invalidTheme = m_dir.filePath(QStringLiteral("Invalid.thm"));
    QVERIFY(WriteBytes(m_invalidTheme, TestHelpers::ThemeLineWithFields(66)));
}

// The names between percent signs stand for paths that fullStandardOutput puts in; the folder for
// %dir% does not exist until a row runs. Commands that otherwise succeed have to end with 1 here.
void TestCliOutput::fullStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("builtins") << QStringList{"builtins"} << 1;
    QTest::newRow("line") << QStringList{"line", Candy} << 1;
    QTest::newRow("check of a valid theme") << QStringList{"check", Candy} << 1;
    QTest::newRow("decode") << QStringList{"decode", "%upload%"} << 1;
    QTest::newRow("export to -") << QStringList{"export", Candy, "-"} << 1;
    QTest::newRow("render to -") << QStringList{"render", Candy, "-o", "-"} << 1;
    QTest::newRow("help") << QStringList{"--help"} << 1;
    QTest::newRow("version") << QStringList{"--version"} << 1;
    // The upload file itself is written; only the message is lost.
    QTest::newRow("upload's message") << QStringList{"upload", Candy, Candy, "%dir%"} << 1;
    // The verdict is the status already; the lost output is reported all the same.
    QTest::newRow("check of an invalid theme") << QStringList{"check", "%invalid%"} << 1;
}

void TestCliOutput::fullStandardOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    arguments.replaceInStrings(QStringLiteral("%dir%"), dir.path());
    arguments.replaceInStrings(QStringLiteral("%invalid%"), m_invalidTheme);
    arguments.replaceInStrings(QStringLiteral("%upload%"), m_uploadFile);
    // /dev/full opens like a normal file and fails each write with "No space left on device".
    // Where output is buffered, the error may not come before the last flush, so success cannot be
    // reported until that has been checked too.
    const Run run = Zqtheme(arguments, ZqthemeSetup().OutputTo(QStringLiteral("/dev/full")));
    QCOMPARE(run.exitCode, exitCode);
    // Looks at the end, since a command may report something else first.
    QVERIFY2(
        run.err.endsWith("zqtheme: cannot write to standard output: No space left on device\n"),
        run.err.constData());
}

void TestCliOutput::dashIsStandardOutput()
{
    const Run line = Zqtheme({QStringLiteral("line"), Candy});
    QCOMPARE(line.exitCode, 0);
    const Run exported = Zqtheme({QStringLiteral("export"), Candy, QStringLiteral("-")});
    QCOMPARE(exported.exitCode, 0);
    QVERIFY(exported.err.isEmpty());
    // The theme file's bytes: the line without a line end.
    QCOMPARE(exported.out + '\n', line.out);

    const Run rendered = Zqtheme({QStringLiteral("render"), Candy, QStringLiteral("--thumbnail"),
                                  QStringLiteral("-o"), QStringLiteral("-")});
    QCOMPARE(rendered.exitCode, 0);
    // Data that is no readable PNG gives a null image of size 0 by 0, so this covers the content
    // too.
    QCOMPARE(QImage::fromData(rendered.out, "PNG").size(), QSize(200, 120));
    QVERIFY(!QFile::exists(QStringLiteral("-")));
}

void TestCliOutput::targetThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("command");
    QTest::newRow("export to a FIFO") << "fifo"
                                      << "export";
    QTest::newRow("render to a FIFO") << "fifo"
                                      << "render";
    QTest::newRow("export to a device") << "device"
                                        << "export";
    QTest::newRow("render to a device") << "device"
                                        << "render";
    QTest::newRow("export to a directory") << "directory"
                                           << "export";
}

void TestCliOutput::targetThatIsNoRegularFile()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QFETCH(QString, command);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    const QByteArray encoded = QFile::encodeName(target);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkdir(target));
    } else if (::mknod(encoded.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        QSKIP("making a device node needs root");
    }

    const QStringList arguments = command == QLatin1String("export")
                                      ? QStringList{command, Candy, target}
                                      : QStringList{command, Candy, QStringLiteral("-o"), target};
    // A plain open of a FIFO for writing blocks while nothing reads from it. The program has to
    // find out the kind of the target without such an open, or this run would hang.
    const Run run = Zqtheme(arguments);
    QVERIFY(ExpectZqthemeFailure(run, 1, "not a regular file"));
    // Saving through a temporary file that is renamed over the target would leave a regular file
    // here.
    QVERIFY(!QFileInfo(target).isFile());
    // The target is still there and no temporary file stands beside it.
    QCOMPARE(EntriesOf(dir.path()), QStringList{QStringLiteral("target")});
#else
    QSKIP("FIFOs and device nodes are a Unix matter");
#endif
}

void TestCliOutput::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("export") << QStringList{"export", Candy, "%target%"} << "Night.thm";
    QTest::newRow("render") << QStringList{"render", Candy, "-o", "%target%"} << "shot.png";
    QTest::newRow("render a thumbnail")
        << QStringList{"render", Candy, "--thumbnail", "-o", "%target%"} << "shot.png";
}

void TestCliOutput::fullDiskKeepsOldFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileName);
    FullFileSystem disk;
    if (!disk.IsMounted())
        QSKIP("mounting a small file system needs root");
    const QString target = disk.FilePath(fileName);
    // The old file has to be written before the disk is filled, as it would not fit afterwards.
    QVERIFY(WriteBytes(target, "what was there before"));
    QVERIFY(disk.Fill());

    const Run run = Zqtheme(arguments.replaceInStrings(QStringLiteral("%target%"), target));
    QVERIFY(ExpectZqthemeFailure(run, 1, "No space left on device"));
    QCOMPARE(ReadBytes(target), QByteArray("what was there before"));
    // A half-written temporary file would show up as a second entry.
    QCOMPARE(EntriesOf(disk.FilePath(QString())), QStringList{fileName});
}

void TestCliOutput::fileSizeLimitKeepsOldFile()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Night.thm"));
    // The test itself writes this file, outside the limit, which holds just for the shell and the
    // program it starts.
    QVERIFY(WriteBytes(target, "old"));
    // No block may be written: the new line does not fit, the old one must stay.
    const Run run = Zqtheme({QStringLiteral("export"), Candy, target},
                            ZqthemeSetup().UnderShell(QStringLiteral("ulimit -f 0")));
    // Writing past the limit raises SIGXFSZ, which ends a process by default. Exit status 1 with a
    // message shows that the program outlives the signal and reports the failed write.
    QVERIFY(ExpectZqthemeFailure(run, 1, "Night.thm"));
    QCOMPARE(ReadBytes(target), QByteArray("old"));
    QCOMPARE(EntriesOf(dir.path()), QStringList{QStringLiteral("Night.thm")});
}

void TestCliOutput::uploadOnFullDiskLeavesNothing()
{
    FullFileSystem disk;
    if (!disk.IsMounted())
        QSKIP("mounting a small file system needs root");
    QVERIFY(disk.Fill());
    const Run run = Zqtheme({QStringLiteral("upload"), Candy, Candy, disk.FilePath(QString())});
    QVERIFY(ExpectZqthemeFailure(run, 1, "No space left on device"));
    // No file stood here before, so not even an empty or cut-off upload file may remain.
    QVERIFY(EntriesOf(disk.FilePath(QString())).isEmpty());
}

QTEST_GUILESS_MAIN(TestCliOutput)
#include "tst_cli_output.moc"
