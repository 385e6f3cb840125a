/*
 * Runs the zqtheme program with its generate command and compares the exit code, both output
 * streams and the files on disk with what is expected. The expected theme is not stored here:
 * GenerateTheme and FormatThemeLine compute it inside the test, so the program is held to the same
 * library code. Slots whose names end in _data fill tables, and the slot of the same name without
 * that ending runs once per row. Each test that writes works in temporary storage of its own, so
 * no test depends on another having run. The failure tests also compare the folder's entries,
 * because a refused or failed run must leave no stray file.
 */
#include "advice/ThemeGenerator.h"
#include "common/TestHelpers.h"
#include "model/ThemeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// QTest keeps table cells in QVariant, so the enum must be a known metatype before addColumn and
// QFETCH name it. The macro has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(ThemePolarity)

// zqtheme generate: the theme it writes, the one line it prints, and what it refuses or cannot
// write, leaving nothing behind.
namespace {

using Run = TestHelpers::ProgramRun;
using TestHelpers::EntriesOf;
using TestHelpers::ExpectZqthemeFailure;
using TestHelpers::FullFileSystem;
using TestHelpers::ReadBytes;
using TestHelpers::WriteBytes;
using TestHelpers::Zqtheme;
using TestHelpers::ZqthemeSetup;

} // namespace

class TestCliGenerate : public QObject
{
    Q_OBJECT

private slots:
    void writesGeneratedTheme_data();
    void writesGeneratedTheme();
    void sameArgumentsSameBytes();
    void wrongArguments_data();
    void wrongArguments();
    void cannotWrite_data();
    void cannotWrite();
    void fullDiskKeepsOldFile();
    void reportLostOnFullStandardOutput();
    void usage();
};

// The polarity and accent columns hold what the options should lead to, not what is passed. The
// row without options therefore pins both defaults, and the "light" row shows that --light leaves
// the accent alone.
void TestCliGenerate::writesGeneratedTheme_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<ThemePolarity>("polarity");
    QTest::addColumn<ColourValue>("accent");

    QTest::newRow("default: dark, ZQ Smart's accent")
        << QStringList{} << "Night Dive.thm" << ThemePolarity::Dark << DefaultThemeAccent();
    QTest::newRow("light") << QStringList{"--light"} << "Day.thm" << ThemePolarity::Light
                           << DefaultThemeAccent();
    QTest::newRow("accent") << QStringList{"--accent", "#0055CC"} << "Blue.thm"
                            << ThemePolarity::Dark << MakeColour(0x00, 0x55, 0xCC);
    // Two spellings in one row: lower-case hex digits must give the same colour as upper-case
    // ones, and an upper-case .THM extension must be accepted.
    QTest::newRow("accent in lower case, light")
        << QStringList{"--light", "--accent", "#ff8800"} << "Orange.THM" << ThemePolarity::Light
        << MakeColour(0xFF, 0x88, 0x00);
    QTest::newRow("no extension") << QStringList{"--accent", "#C00000"} << "reef"
                                  << ThemePolarity::Dark << MakeColour(0xC0, 0x00, 0x00);
}

void TestCliGenerate::writesGeneratedTheme()
{
    QFETCH(QStringList, options);
    QFETCH(QString, fileName);
    QFETCH(ThemePolarity, polarity);
    QFETCH(ColourValue, accent);

    QTemporaryDir dir;
    const QString file = dir.filePath(fileName);
    // The options come after the file, so every row also shows that the program accepts them in
    // that position.
    const Run run = Zqtheme(QStringList{QStringLiteral("generate"), file} + options);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());

    // The file holds the generated theme under the file's own name, as export writes it.
    const GeneratedTheme expected = GenerateTheme(polarity, accent);
    // The result converts to false when no theme could be generated. This must be checked before
    // its colours and lux are used below.
    QVERIFY(expected);
    const QString name = ThemeNameForPath(file);
    // Comparing the whole content as bytes makes a missing or additional character fail too, a
    // line ending included.
    QCOMPARE(ReadBytes(file), FormatThemeLine(name, expected.colours).toLatin1());
    QCOMPARE(
        run.out,
        QStringLiteral("Generated %1: legible up to %2 lx\n").arg(name).arg(expected.lux).toUtf8());
    // The written file must be the folder's only entry, so a temporary file left beside it fails
    // here.
    QCOMPARE(EntriesOf(dir.path()), QStringList{fileName});

    // The checks find nothing in it, and the daylight figure is the one printed.
    const Run check = Zqtheme({"check", "--readable", "--meaning", "--daylight", file});
    QCOMPARE(check.exitCode, 0);
    // The daylight report has a line for each row before its summary, all starting with "Daylight:
    // ", so the last occurrence is the summary. If there is none, lastIndexOf gives -1, mid
    // returns the whole output, and the check below fails and shows it.
    const QByteArray summary = check.out.mid(check.out.lastIndexOf("Daylight: "));
    // The comparison stops at the opening bracket because the row named after it depends on the
    // colours.
    QVERIFY2(summary.startsWith(
                 QStringLiteral("Daylight: legible up to %1 lx (").arg(expected.lux).toUtf8()),
             summary.constData());
    QVERIFY(check.out.contains("Meaning: every colour keeps its meaning\n"));
    QVERIFY(check.out.contains("Readable: 14 of 14 pairs, 3 of 3 status pairs\n"));
}

// The two runs use different folders but the same file name. The name goes into both the theme
// line and the printed line, so different names would make the outputs differ for a legitimate
// reason.
void TestCliGenerate::sameArgumentsSameBytes()
{
    QTemporaryDir first;
    QTemporaryDir second;
    const QStringList options{QStringLiteral("--accent"), QStringLiteral("#40A040"),
                              QStringLiteral("--light")};
    const QString firstFile = first.filePath(QStringLiteral("Kelp.thm"));
    const QString secondFile = second.filePath(QStringLiteral("Kelp.thm"));
    const Run one = Zqtheme(QStringList{QStringLiteral("generate"), firstFile} + options);
    const Run two = Zqtheme(QStringList{QStringLiteral("generate"), secondFile} + options);
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(two.exitCode, 0);
    QCOMPARE(one.out, two.out);
    // Without this, two empty files would satisfy the comparison that follows.
    QVERIFY(!ReadBytes(firstFile).isEmpty());
    QCOMPARE(ReadBytes(firstFile), ReadBytes(secondFile));

    // An existing file is replaced as a whole.
    QVERIFY(WriteBytes(secondFile, QByteArray(2000, 'x')));
    QCOMPARE(Zqtheme(QStringList{QStringLiteral("generate"), secondFile} + options).exitCode, 0);
    QCOMPARE(ReadBytes(secondFile), ReadBytes(firstFile));
}

// Each row is a full command line and the text its error must carry. The file names are relative,
// which is why wrongArguments runs the program inside a temporary folder.
void TestCliGenerate::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("no file") << QStringList{"generate"} << QByteArray("too few arguments");
    QTest::newRow("two files") << QStringList{"generate", "a.thm", "b.thm"}
                               << QByteArray("unexpected argument \"b.thm\"");
    QTest::newRow("standard output")
        << QStringList{"generate", "-"} << QByteArray("FILE cannot be \"-\"");
    QTest::newRow("another command's option") << QStringList{"generate", "a.thm", "--readable"}
                                              << QByteArray("option \"--readable\" does not apply");
    QTest::newRow("display options") << QStringList{"generate", "a.thm", "--nits", "1000"}
                                     << QByteArray("option \"--nits\" does not apply");
    QTest::newRow("accent without a value")
        << QStringList{"generate", "a.thm", "--accent"} << QByteArray("--accent");
    // Each value breaks the #RRGGBB form in its own way: a colour name, five digits, seven digits,
    // no leading #, or letters that are not hex digits. "#12 456" has the right length of seven
    // characters, so counting them would not be enough to reject it.
    const char* const badAccents[] = {"red",     "#12345",  "#1234567", "123456",
                                      "#GG0000", "#12 456", ""};
    for (const char* accent : badAccents)
        QTest::addRow("accent \"%s\"", accent)
            << QStringList{"generate", "a.thm", "--accent", accent}
            << QStringLiteral("--accent must be a colour #RRGGBB, not \"%1\"")
                   .arg(QLatin1String(accent))
                   .toUtf8();
    // --light belongs to generate and must not cause a following option of check to be let
    // through.
    QTest::newRow("an option of check beside --light")
        << QStringList{"generate", "a.thm", "--light", "--device"}
        << QByteArray("option \"--device\" does not apply");
}

void TestCliGenerate::wrongArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    const Run run = Zqtheme(arguments, ZqthemeSetup().InFolder(dir.path()));
    QVERIFY(ExpectZqthemeFailure(run, 2, message, true));
    // An empty folder shows that the arguments are refused before a.thm is created.
    QVERIFY(EntriesOf(dir.path()).isEmpty());
}

// The kind column says what cannotWrite must create at the target path before the run; "none"
// leaves the path free.
void TestCliGenerate::cannotWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("folder that does not exist")
        << "none"
        << "no such folder/Night.thm" << QByteArray("cannot write theme file");
    // The theme's name is taken from the file name, and a theme line separates its fields with
    // commas, so a comma in the name would split it into two fields.
    QTest::newRow("a name with a comma") << "none"
                                         << "Night, deep.thm" << QByteArray("holds a comma");
    QTest::newRow("a directory") << "directory"
                                 << "target" << QByteArray("not a regular file");
    QTest::newRow("a FIFO") << "fifo"
                            << "target" << QByteArray("not a regular file");
}

void TestCliGenerate::cannotWrite()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    const QString target = dir.filePath(fileName);
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkdir(target));
    } else if (kind == QLatin1String("fifo")) {
#ifdef Q_OS_UNIX
        // mkfifo takes a path in the file system's own encoding, hence encodeName. It returns 0 on
        // success, and mode 0600 lets only the owner read and write.
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
#else
        QSKIP("FIFOs are a Unix matter");
#endif
    }
    // Taken after the set-up, so the directory or FIFO is part of the list. Comparing again after
    // the run then catches both a leftover file and a target that was removed.
    const QStringList before = EntriesOf(dir.path());

    const Run run = Zqtheme({QStringLiteral("generate"), target});
    QVERIFY(ExpectZqthemeFailure(run, 1, message));
    QCOMPARE(EntriesOf(dir.path()), before);
    // The entries are only names, so a directory or FIFO replaced by a regular file called
    // "target" would pass the comparison above. This looks at the type as well.
    if (kind != QLatin1String("none"))
        QVERIFY(!QFileInfo(target).isFile());
}

void TestCliGenerate::fullDiskKeepsOldFile()
{
    FullFileSystem disk;
    if (!disk.IsMounted())
        QSKIP("mounting a small file system needs root");
    const QString target = disk.FilePath(QStringLiteral("Night.thm"));
    // The old file has to be written before Fill uses up the remaining space.
    QVERIFY(WriteBytes(target, "what was there before"));
    QVERIFY(disk.Fill());

    const Run run = Zqtheme({QStringLiteral("generate"), target, QStringLiteral("--light")});
    QVERIFY(ExpectZqthemeFailure(run, 1, "No space left on device"));
    QCOMPARE(ReadBytes(target), QByteArray("what was there before"));
    QCOMPARE(EntriesOf(disk.FilePath(QString())), QStringList{QStringLiteral("Night.thm")});
}

// On Linux, /dev/full refuses each write with "No space left on device". The theme is written
// before the report line is printed, so the run ends with exit code 1 although the file is whole.
void TestCliGenerate::reportLostOnFullStandardOutput()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Night.thm"));
    const Run run = Zqtheme({QStringLiteral("generate"), file},
                            ZqthemeSetup().OutputTo(QStringLiteral("/dev/full")));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(
        run.err.endsWith("zqtheme: cannot write to standard output: No space left on device\n"),
        run.err.constData());
    // The theme itself is complete.
    QCOMPARE(ReadBytes(file),
             FormatThemeLine(QStringLiteral("Night"),
                             GenerateTheme(ThemePolarity::Dark, DefaultThemeAccent()).colours)
                 .toLatin1());
}

// Both ways of asking for help must print the same text, and the general help must list the
// command with the same synopsis. The leading newline and two spaces in the last check tie it to
// the start of a line in that list.
void TestCliGenerate::usage()
{
    const Run help = Zqtheme({QStringLiteral("help"), QStringLiteral("generate")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.startsWith("Usage: zqtheme generate FILE [--accent #RRGGBB] [--light]\n"),
             help.out.constData());
    QCOMPARE(Zqtheme({QStringLiteral("generate"), QStringLiteral("--help")}).out, help.out);
    const Run all = Zqtheme({QStringLiteral("--help")});
    QVERIFY(all.out.contains("\n  generate FILE [--accent #RRGGBB] [--light]"));
}

// Provides a main with QCoreApplication only, so the tests need no display. The .moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCliGenerate)
#include "tst_cli_generate.moc"
