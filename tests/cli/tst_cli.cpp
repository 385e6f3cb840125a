/*
 * Runs the zqtheme program as a child process and checks its exit status, its two output streams
 * and the files it leaves behind. Data functions supply the rows for the test of the same name,
 * and the tests share no state, so they can run in any order. Across the cases status 0 stands for
 * success, 1 for a check that finds failures or a file that cannot be written, and 2 for refused
 * arguments or input. Most runs go through one helper; the test of parallel writers starts its
 * processes itself, because they have to overlap.
 */
#include "common/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Run = TestHelpers::ProgramRun;
using TestHelpers::ExpectZqthemeFailure;
using TestHelpers::ReadBytes;
using TestHelpers::ThemeLineWithFields;
using TestHelpers::WriteBytes;
using TestHelpers::Zqtheme;
using TestHelpers::ZqthemeSetup;

// In the order the builtins command prints them. As a source on the command line a name needs
// "Internal - " in front.
const QStringList BuiltInNames{"ZQ Smart",
                               "ZQ Colour Blind",
                               "ZQ Candy",
                               "ZQ Monochrome Black",
                               "ZQ Monochrome White",
                               "ZQ Monochrome Green"};

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void builtins();
    void exportThenLineRoundTrips();
    void exportWritesThePinnedLine();
    void lineIsTheFilesBytes();
    void lineOfACraftedFile();
    void badSources_data();
    void badSources();
    void wrongArguments_data();
    void wrongArguments();
    void versionAndHelp();
    void helpOfOneCommand_data();
    void helpOfOneCommand();
    void helpRefuses_data();
    void helpRefuses();
    void unwritableExport();
    void parallelExportsToOneFile();
    void check();
    void checkSeveralSources_data();
    void checkSeveralSources();
    void commandsThatDoNotDrawNeedNoGui();
    void uploadSeriesAndDecode();
    void uploadDefaultsToTargetDirectorySetting();
    void uploadFailures_data();
    void uploadFailures();
    void decodeRefuses_data();
    void decodeRefuses();
    void unreadableInputsAnswerAtOnce_data();
    void unreadableInputsAnswerAtOnce();
    void render_data();
    void render();
};

void TestCli::builtins()
{
    const Run run = Zqtheme({QStringLiteral("builtins")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, BuiltInNames.join(QLatin1Char('\n')).toLatin1() + '\n');
    QVERIFY(run.err.isEmpty());
}

void TestCli::exportThenLineRoundTrips()
{
    QTemporaryDir dir;
    for (const QString& name : BuiltInNames) {
        const QString source = QStringLiteral("Internal - ") + name;
        // The file is called after the theme because export takes the name it stores from the file
        // name. Under another name the second field would differ and the two lines would not
        // match.
        const QString file = dir.filePath(name + QStringLiteral(".thm"));
        QCOMPARE(Zqtheme({QStringLiteral("export"), source, file}).exitCode, 0);
        const Run fromFile = Zqtheme({QStringLiteral("line"), file});
        const Run fromBuiltIn = Zqtheme({QStringLiteral("line"), source});
        QCOMPARE(fromFile.exitCode, 0);
        QCOMPARE(fromFile.out, fromBuiltIn.out);
        // The file ends without a line break; the one at the end of the output is added by the
        // line command.
        QCOMPARE(fromFile.out, ReadBytes(file) + '\n');
    }
}

void TestCli::lineIsTheFilesBytes()
{
    // A name beyond ASCII: line prints the one byte a character the file holds.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Gr\u00FCn.thm"));
    QCOMPARE(
        Zqtheme({QStringLiteral("export"), QStringLiteral("Internal - ZQ Candy"), file}).exitCode,
        0);
    const Run run = Zqtheme({QStringLiteral("line"), file});
    QCOMPARE(run.exitCode, 0);
    // The letter U+00FC is the single byte FC in Latin-1, where UTF-8 would give the two bytes C3
    // BC.
    QVERIFY(run.out.startsWith("ZQ,Gr\xFCn,"));
    QCOMPARE(run.out, ReadBytes(file) + '\n');
}

void TestCli::exportWritesThePinnedLine()
{
    QTemporaryDir dir;
    // A relative file name is resolved against the child's working folder, so the file lands in
    // dir.
    const Run run = Zqtheme({QStringLiteral("export"), QStringLiteral("Internal - ZQ Smart"),
                             QStringLiteral("Smart.thm")},
                            ZqthemeSetup().InFolder(dir.path()));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty());
    // The line has 66 fields: the tag, the name and 64 numbers. The name is "Smart", from the
    // file, and not the built-in's "ZQ Smart". The text is pinned in full, so any change to this
    // theme's colours or to the format shows here.
    QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("Smart.thm"))),
             QByteArray("ZQ,Smart,0,0,0,255,255,255,255,0,0,255,255,255,184,184,184,184,184,184,0,"
                        "255,0,255,0,0,0,255,0,255,0,0,255,221,0,0,0,0,144,144,144,255,255,255,0,"
                        "255,0,255,221,0,255,100,0,0,0,255,0,0,0,0,0,0,0,0,0,0"));
}

void TestCli::lineOfACraftedFile()
{
    // Another tag, numbers out of range, a 67th field: the line is rebuilt from what a reader sees.
    QByteArray crafted = "XY,Crafted,256,300,-1";
    // The five fields so far, these sixty and the 0 after them make 66; "extra" is the 67th.
    for (int i = 0; i < 60; ++i)
        crafted += ",1";
    crafted += ",0,extra\r\nsecond line";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("c.thm"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(crafted);
    // Closing flushes the buffered bytes, which the child process could otherwise miss.
    out.close();

    // Numbers wrap at 256: 256 becomes 0, 300 becomes 300 - 256 = 44 and -1 becomes 255. The tag
    // turns into ZQ, while the extra field and the second line are dropped. The name comes from
    // the line, not from the file name c.thm.
    QByteArray expected = "ZQ,Crafted,0,44,255";
    for (int i = 0; i < 60; ++i)
        expected += ",1";
    expected += ",0\n";
    const Run run = Zqtheme({QStringLiteral("line"), file});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
}

void TestCli::badSources_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("messageHolds");

    // The tag, the name and 63 numbers make 65 fields, one fewer than a full theme line has.
    QByteArray fields65 = "ZQ,Short";
    for (int i = 0; i < 63; ++i)
        fields65 += ",0";
    QTest::newRow("missing file") << QByteArray() << "missing.thm" << QByteArray("missing.thm");
    QTest::newRow("65 fields") << fields65 << "short.thm" << QByteArray("65");
    // Guards the building of the message: if the path were put in before a later value, that value
    // could replace the %2 inside the path.
    QTest::newRow("a path that holds a placeholder")
        << fields65 << "50%2 off.thm"
        << QByteArray("theme file \"50%2 off.thm\" has 65 fields in its first line");
    QTest::newRow("unknown built-in")
        << QByteArray() << "Internal - ZQ Nothing" << QByteArray("\"ZQ Nothing\"");
    QTest::newRow("built-in name is case-sensitive")
        << QByteArray() << "Internal - zq smart" << QByteArray("zq smart");
}

void TestCli::badSources()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, source);
    QFETCH(QByteArray, messageHolds);

    QTemporaryDir dir;
    if (!content.isEmpty())
        QVERIFY(WriteBytes(dir.filePath(source), content));
    // Both commands read a source, so both have to refuse it with status 2 and the same reason.
    // For export it also matters that no target file appears.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("line"), source},
          QStringList{QStringLiteral("export"), source, QStringLiteral("out.thm")}}) {
        QVERIFY(ExpectZqthemeFailure(Zqtheme(arguments, ZqthemeSetup().InFolder(dir.path())), 2,
                                     messageHolds));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.thm"))));
    }
}

void TestCli::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"frobnicate"};
    QTest::newRow("unknown option") << QStringList{"builtins", "--colourful"};
    QTest::newRow("line without source") << QStringList{"line"};
    QTest::newRow("line with two sources") << QStringList{"line", "a.thm", "b.thm"};
    QTest::newRow("export without file") << QStringList{"export", "Internal - ZQ Smart"};
    // The source is a valid one, which leaves the option as the sole ground for refusal.
    QTest::newRow("option of another command")
        << QStringList{"line", "Internal - ZQ Smart", "--thumbnail"};
    QTest::newRow("upload with one source") << QStringList{"upload", "Internal - ZQ Smart"};
    QTest::newRow("upload with a fourth argument")
        << QStringList{"upload", "Internal - ZQ Smart", "Internal - ZQ Candy", ".", "x"};
    QTest::newRow("decode without file") << QStringList{"decode"};
    QTest::newRow("decode with two files") << QStringList{"decode", "a.ccr", "b.ccr"};
}

void TestCli::wrongArguments()
{
    QFETCH(QStringList, arguments);
    QVERIFY(ExpectZqthemeFailure(Zqtheme(arguments), 2, "", true));
}

void TestCli::versionAndHelp()
{
    const Run version = Zqtheme({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    // The version is pinned, so this line has to change together with the program's version.
    QCOMPARE(version.out, QByteArray("zqtheme 1.0.3.2\n"));
    const Run help = Zqtheme({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: zqtheme"));
}

void TestCli::helpOfOneCommand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("usage");
    QTest::newRow("help COMMAND") << QStringList{"help", "check"} << QByteArray("check SOURCE");
    QTest::newRow("COMMAND --help") << QStringList{"line", "--help"} << QByteArray("line SOURCE");
    // Help wins over the other arguments: screen 9 would be refused in a real run, as screen 5 is
    // in render_data, yet the status expected here is 0.
    QTest::newRow("COMMAND ARGUMENTS --help")
        << QStringList{"render", "x.thm", "--screen", "9", "--help"}
        << QByteArray("render SOURCE -o PNG");
    QTest::newRow("help help") << QStringList{"help", "help"} << QByteArray("help [COMMAND]");
}

void TestCli::helpOfOneCommand()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, usage);
    const Run run = Zqtheme(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QVERIFY2(run.out.startsWith("Usage: zqtheme " + usage), run.out.constData());
    // The heading of the command list marks the general help, which the help of one command must
    // not print.
    QVERIFY2(!run.out.contains("Commands:"), run.out.constData());

    // Without a command, help is --help.
    const Run all = Zqtheme({QStringLiteral("help")});
    QCOMPARE(all.exitCode, 0);
    QCOMPARE(all.out, Zqtheme({QStringLiteral("--help")}).out);
    QVERIFY(all.out.contains("Commands:"));
}

void TestCli::helpRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unknown command")
        << QStringList{"help", "frobnicate"} << QByteArray("frobnicate");
    // Asking for help does not excuse an unknown command: the run still fails and names it.
    QTest::newRow("unknown command with --help")
        << QStringList{"frobnicate", "--help"} << QByteArray("frobnicate");
    QTest::newRow("two commands") << QStringList{"help", "line", "check"} << QByteArray("check");
    QTest::newRow("an option") << QStringList{"help", "line", "--device"} << QByteArray("--device");
}

void TestCli::helpRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QVERIFY(ExpectZqthemeFailure(Zqtheme(arguments), 2, message, true));
}

void TestCli::unwritableExport()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("no such folder/x.thm"));
    const Run run =
        Zqtheme({QStringLiteral("export"), QStringLiteral("Internal - ZQ Candy"), target});
    // A target that cannot be written gives status 1; a source that cannot be read gives 2. The
    // missing parent folder is not created on the way.
    QVERIFY(ExpectZqthemeFailure(run, 1, "x.thm"));
    QVERIFY(!QFile::exists(target));
}

// Many writers of one file at once: none may take another's file in progress for the leftover of
// a killed write.
void TestCli::parallelExportsToOneFile()
{
    QTemporaryDir dir;
    const QString reference = dir.filePath(QStringLiteral("reference/same.thm"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("reference"))));
    // A single export without competition provides the bytes that the shared file has to match at
    // the end. It is kept in a folder of its own, so that the listing of the shared one stays free
    // of it.
    QCOMPARE(Zqtheme({QStringLiteral("export"), QStringLiteral("Internal - ZQ Smart"), reference})
                 .exitCode,
             0);
    const QString folder = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(folder));

    constexpr int Writers = 100;
    // A QProcess can be neither copied nor moved, so the vector holds pointers and may grow while
    // earlier children are already running.
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < Writers; ++i) {
        auto& writer = writers.emplace_back(std::make_unique<QProcess>());
        writer->setWorkingDirectory(folder);
        // start returns without waiting for the child to finish, so the hundred runs overlap.
        // Waiting inside this loop would turn them into a sequence and the test would lose its
        // point.
        writer->start(QStringLiteral(ZQTHEME_PATH),
                      {QStringLiteral("export"), QStringLiteral("Internal - ZQ Smart"),
                       QStringLiteral("same.thm")});
    }
    int failures = 0;
    QByteArray reasons;
    for (const auto& writer : writers) {
        QVERIFY(writer->waitForFinished(60000));
        // The exit code has a meaning only after a normal exit, so a crash is tested for first.
        // Failures are collected instead of ending the loop, and the message then gives their
        // number and the first 300 bytes of the reasons.
        if (writer->exitStatus() != QProcess::NormalExit || writer->exitCode() != 0) {
            ++failures;
            reasons += writer->readAllStandardError();
        }
    }
    QVERIFY2(failures == 0, qPrintable(QString::number(failures) + QStringLiteral(" failed: ") +
                                       QString::fromLocal8Bit(reasons.left(300))));
    QCOMPARE(ReadBytes(QDir(folder).filePath(QStringLiteral("same.thm"))), ReadBytes(reference));
    // Hidden and system entries are listed too, so a temporary file left behind by one of the
    // writers would show up next to same.thm.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("same.thm")});
}

void TestCli::check()
{
    const Run valid = Zqtheme({QStringLiteral("check"), QStringLiteral("Internal - ZQ Smart")});
    QCOMPARE(valid.exitCode, 0);
    const QList<QByteArray> lines = valid.out.split('\n');
    QCOMPARE(lines.size(), 16); // 15 lines and the empty tail after the last line end
    QCOMPARE(lines[0], QByteArray("Colour Distance Checks"));
    // A pair that passes narrowly: its distance of 16 is just above the limit of 15. Together with
    // the black theme below, whose distance is 0, it shows that a larger distance is the better
    // one.
    QCOMPARE(lines[11], QByteArray("Main background R 000 G 000 B 000 - Menu annunciator "
                                   "foreground R 000 G 000 B 255 - Distance 16 - Limit 15"));

    // Every colour black: every pair fails.
    QTemporaryDir dir;
    const QString black = dir.filePath(QStringLiteral("black.thm"));
    QVERIFY(WriteBytes(black, ThemeLineWithFields(66, "Black", "ZQ", "0")));
    // A theme that fails still gets its full report of 15 lines; the verdict is in the exit
    // status.
    const Run invalid = Zqtheme({QStringLiteral("check"), black});
    QCOMPARE(invalid.exitCode, 1);
    QCOMPARE(invalid.out.count('\n'), 15);
    QVERIFY(invalid.out.contains("Distance 0 - Limit 15"));
}

void TestCli::checkSeveralSources_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("errorLines");

    const QString smart = QStringLiteral("Internal - ZQ Smart");
    const QString candy = QStringLiteral("Internal - ZQ Candy");
    const QString black = QStringLiteral("black.thm");
    const QString missing = QStringLiteral("missing.thm");
    QTest::newRow("all valid") << QStringList{smart, candy} << QStringList{} << 0 << 0;
    QTest::newRow("an invalid one") << QStringList{smart, black, candy} << QStringList{} << 1 << 0;
    // The statuses rank by severity. Alone these sources give 1, 2 and 0, and the run over all
    // three must give the highest, 2. The missing file adds one line to the error output and does
    // not stop the sources after it.
    QTest::newRow("an unreadable one beats an invalid one")
        << QStringList{black, missing, smart} << QStringList{} << 2 << 1;
    QTest::newRow("unreadable first") << QStringList{missing, smart} << QStringList{} << 2 << 1;
    // The options add to the report; the status is still 1, from the black theme.
    QTest::newRow("with every option")
        << QStringList{candy, black, smart}
        << QStringList{QStringLiteral("--device"), QStringLiteral("--advice"),
                       QStringLiteral("--readable")}
        << 1 << 0;
}

void TestCli::checkSeveralSources()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(int, errorLines);

    // Every colour black: every pair fails.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("black.thm")),
                       ThemeLineWithFields(66, "Black", "ZQ", "0")));
    // The same options go to the single runs and to the joint one, otherwise their blocks could
    // not be compared.
    const auto checkOf = [&](const QStringList& checked) {
        return Zqtheme(QStringList{QStringLiteral("check")} + checked + options,
                       ZqthemeSetup().InFolder(dir.path()));
    };

    // Each source's block as a run of its own prints it, in the order given.
    QByteArray blocks;
    int worst = 0;
    for (const QString& source : sources) {
        const Run alone = checkOf({source});
        blocks += alone.out;
        worst = std::max(worst, alone.exitCode);
    }
    const Run run = checkOf(sources);
    QCOMPARE(run.out, blocks);
    QCOMPARE(run.exitCode, exitCode);
    // The expected status is checked against the joint run and against the worst of the single
    // runs, so the row, the rule of the highest status and the program have to agree.
    QCOMPARE(worst, exitCode);
    QCOMPARE(run.err.count('\n'), errorLines);
    if (errorLines > 0)
        QVERIFY2(run.err.startsWith("zqtheme: cannot open theme file \"missing.thm\""),
                 run.err.constData());
}

// zqtheme starts the GUI only to draw: every other command runs where no platform can be loaded
// at all, which would end any program that starts the GUI.
void TestCli::commandsThatDoNotDrawNeedNoGui()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    const ZqthemeSetup noGui = ZqthemeSetup().InFolder(dir.path()).WithEnvironment(environment);
    const QString smart = QStringLiteral("Internal - ZQ Smart");
    const QString candy = QStringLiteral("Internal - ZQ Candy");
    const QString upload = QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy.ccr");
    // The order matters: Candy.thm is exported before check reads it, and upload writes the .ccr
    // file that decode and verify open afterwards.
    const QList<QStringList> commands{
        {QStringLiteral("builtins")},
        {QStringLiteral("line"), smart},
        {QStringLiteral("export"), candy, QStringLiteral("Candy.thm")},
        {QStringLiteral("export"), candy, QStringLiteral("-")},
        {QStringLiteral("check"), smart, QStringLiteral("Candy.thm"), QStringLiteral("--device"),
         QStringLiteral("--advice"), QStringLiteral("--readable")},
        {QStringLiteral("suggest"), smart, QStringLiteral("4")},
        {QStringLiteral("fix"), smart, QStringLiteral("Fixed.thm")},
        {QStringLiteral("upload"), smart, candy, QStringLiteral(".")},
        {QStringLiteral("decode"), upload},
        {QStringLiteral("verify"), upload, smart, candy},
        {QStringLiteral("help")},
    };
    for (const QStringList& arguments : commands) {
        const Run run = Zqtheme(arguments, noGui);
        // Status 1 is accepted too, since check uses it to report a theme that fails. The empty
        // error output then shows that nothing went wrong in the run itself.
        QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(arguments.join(' ')));
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    }

    // Drawing does start the GUI, so the platform that is not there stops it.
    const Run render = Zqtheme(
        {QStringLiteral("render"), smart, QStringLiteral("-o"), QStringLiteral("smart.png")},
        noGui);
    QVERIFY(render.exitCode != 0);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("smart.png"))));
}

void TestCli::uploadSeriesAndDecode()
{
    QTemporaryDir dir;
    // An existing file is not overwritten. The first run takes the plain name, the second finds it
    // in use and adds 0000, and the third adds 0001.
    const QStringList names{
        QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy.ccr"),
        QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy - 0000.ccr"),
        QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy - 0001.ccr"),
    };
    // The three files are compared with the same stored bytes, so the content must not depend on
    // the number in the file name.
    const QByteArray expected = ReadBytes(
        QDir::cleanPath(QStringLiteral(ZQ_TEST_DATA_DIR "/../../upload/data/smart-candy.ccr")));
    QVERIFY(!expected.isEmpty());
    for (const QString& name : names) {
        const Run run = Zqtheme({QStringLiteral("upload"), QStringLiteral("Internal - ZQ Smart"),
                                 QStringLiteral("Internal - ZQ Candy"), dir.path()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        const QString path = dir.path() + QLatin1Char('/') + name;
        QCOMPARE(run.out, "Created file " + path.toLocal8Bit() + " for upload.\n");
        QCOMPARE(ReadBytes(path), expected);
    }

    const Run decoded = Zqtheme({QStringLiteral("decode"), dir.filePath(names[0])});
    QCOMPARE(decoded.exitCode, 0);
    const QList<QByteArray> lines = decoded.out.split('\n');
    // A theme takes 23 lines: its heading, its tag and the colours 0 to 20. In the first block
    // colour n is therefore at index 2 + n. The second block starts at 24, after the empty line,
    // so there it is at 26 + n: colour 6 at 32 and colour 20 at 46.
    QCOMPARE(lines.size(), 2 * 23 + 1 + 1); // two themes, the empty line between, the tail
    QCOMPARE(lines[0], QByteArray("Custom 1: ZQ Smart"));
    QCOMPARE(lines[1], QByteArray("tag ZQ"));
    QCOMPARE(lines[2], QByteArray("0 Background #000000"));
    // The upload file stores colours more coarsely than a theme file: the 184,184,184 of the
    // exported line comes back as 181,182,181.
    QCOMPARE(lines[6], QByteArray("4 Setpoint, Icons & Frames #B5B6B5"));
    // Here 255,100,0 comes back with a green of 101, which is hexadecimal 65.
    QCOMPARE(lines[18], QByteArray("16 Menu Item Text #FF6500"));
    QCOMPARE(lines[22], QByteArray("20 #000000"));
    QVERIFY(lines[23].isEmpty());
    QCOMPARE(lines[24], QByteArray("Custom 2: ZQ Candy"));
    QCOMPARE(lines[32], QByteArray("6 Battery Block Normal #EF3C94"));
    QCOMPARE(lines[46], QByteArray("20 #424142"));
}

void TestCli::uploadDefaultsToTargetDirectorySetting()
{
#ifndef Q_OS_LINUX
    QSKIP("the child's settings are redirected through XDG_CONFIG_HOME, a Linux convention");
#endif
    // The child gets its own home and configuration folders: the user's settings stay untouched.
    QTemporaryDir home;
    QTemporaryDir config;
    QTemporaryDir target;
    QVERIFY(home.isValid() && config.isValid() && target.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    const QStringList arguments{QStringLiteral("upload"), QStringLiteral("Internal - ZQ Smart"),
                                QStringLiteral("Internal - ZQ Candy")};
    // The leading slash lets the name be appended to a folder's path; the listing at the end cuts
    // it off again with mid(1).
    const QString fileName = QStringLiteral("/Colour Theme - ZQ Smart - ZQ Candy.ccr");

    // No setting yet: its default, the home folder.
    Run run = Zqtheme(arguments, ZqthemeSetup().WithEnvironment(environment));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, "Created file " + (home.path() + fileName).toLocal8Bit() + " for upload.\n");
    QVERIFY(QFile::exists(home.path() + fileName));

    {
        // The block ends the life of the settings object, whose destructor writes pending changes
        // to disk. The child started next would otherwise still read the old state.
        QSettings stored(config.filePath(QStringLiteral("ZQ/ZQTesselThemeDesigner.conf")),
                         QSettings::IniFormat);
        stored.setValue(QStringLiteral("Settings/Target Directory"), target.path());
    }
    run = Zqtheme(arguments, ZqthemeSetup().WithEnvironment(environment));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out,
             "Created file " + (target.path() + fileName).toLocal8Bit() + " for upload.\n");
    QVERIFY(QFile::exists(target.path() + fileName));

    // An emptied setting is refused, not taken for the file-system root.
    {
        QSettings stored(config.filePath(QStringLiteral("ZQ/ZQTesselThemeDesigner.conf")),
                         QSettings::IniFormat);
        stored.setValue(QStringLiteral("Settings/Target Directory"), QString());
    }
    // The run starts in the home folder, so a file written to the current folder by mistake would
    // show in the listing below.
    QVERIFY(ExpectZqthemeFailure(
        Zqtheme(arguments, ZqthemeSetup().InFolder(home.path()).WithEnvironment(environment)), 2,
        "\"Target Directory\" setting is empty"));
    // Home holds the file of the first run alone: the second run wrote to the target folder and
    // the third wrote nothing.
    QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{fileName.mid(1)});
}

void TestCli::uploadFailures_data()
{
    QTest::addColumn<QStringList>("arguments"); // run in a directory holding short.thm
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("messageHolds");

    const QString smart = QStringLiteral("Internal - ZQ Smart");
    QTest::newRow("missing theme file")
        << QStringList{"upload", smart, "missing.thm", "."} << 2 << QByteArray("missing.thm");
    QTest::newRow("65 fields") << QStringList{"upload", "short.thm", smart, "."} << 2
                               << QByteArray("65");
    QTest::newRow("unknown built-in") << QStringList{"upload", smart, "Internal - ZQ Nothing", "."}
                                      << 2 << QByteArray("\"ZQ Nothing\"");
    // A folder that does not exist is a failed write and gives 1, whereas the empty argument in
    // the next row is refused as a wrong argument with 2.
    QTest::newRow("missing directory") << QStringList{"upload", smart, smart, "no such folder"} << 1
                                       << QByteArray("no such folder");
    QTest::newRow("empty directory") << QStringList{"upload", smart, smart, ""} << 2
                                     << QByteArray("DIRECTORY argument is empty");
}

void TestCli::uploadFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, messageHolds);

    QTemporaryDir dir;
    QVERIFY(
        WriteBytes(dir.filePath(QStringLiteral("short.thm")), ThemeLineWithFields(65, "Short")));

    QVERIFY(ExpectZqthemeFailure(Zqtheme(arguments, ZqthemeSetup().InFolder(dir.path())), exitCode,
                                 messageHolds));
    // The folder is the child's working folder and the "." of several rows, so a partly written
    // upload file would appear beside short.thm.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("short.thm")});
}

void TestCli::decodeRefuses_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("a theme file") << QByteArray("ZQ,A,0,0,0\r\n");
    QTest::newRow("line feeds only") << QByteArray(":QKV\n:QKVBC,ZQ,A,ZQ,B,ZQ\n00\n");
}

void TestCli::decodeRefuses()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ccr"));
    if (!content.isEmpty())
        QVERIFY(WriteBytes(path, content));
    QVERIFY(ExpectZqthemeFailure(Zqtheme({QStringLiteral("decode"), path}), 2, "x.ccr"));
}

void TestCli::unreadableInputsAnswerAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("messageHolds");

    QTest::newRow("directory") << "directory" << QByteArray("not a regular file");
    QTest::newRow("long first line") << "long" << QByteArray("longer than 65536 bytes");
#ifdef Q_OS_UNIX
    // Opening a FIFO for reading normally waits for a writer, and reading /dev/zero has no end.
    // The expected message shows that the kind of file is found out instead of its content being
    // read.
    QTest::newRow("FIFO without a writer") << "fifo" << QByteArray("not a regular file");
    QTest::newRow("endless device") << "device" << QByteArray("not a regular file");
#endif
}

void TestCli::unreadableInputsAnswerAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, messageHolds);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("input"));
    // The long input is 1 << 20 = 1,048,576 commas without a line end. That is above both limits,
    // 65536 bytes for the first line of a theme file and 262144 bytes for an upload file. The last
    // branch makes the FIFO.
    if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("long"))
        QVERIFY(WriteBytes(path, QByteArray(1 << 20, ',')));
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
    else
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path}), 0);

    for (const QString& command : {QStringLiteral("line"), QStringLiteral("check")}) {
        QVERIFY(ExpectZqthemeFailure(Zqtheme({command, path}), 2, messageHolds));
    }
    // An upload file is never that long, so a long file is refused for its size.
    QVERIFY(ExpectZqthemeFailure(
        Zqtheme({QStringLiteral("decode"), path}), 2,
        kind == QLatin1String("long") ? QByteArray("larger than 262144 bytes") : messageHolds));
}

// Width and height from a PNG's header chunk; an invalid size when the bytes are no PNG.
QSize PngSize(const QByteArray& png)
{
    // A PNG starts with an 8-byte signature, followed by the first chunk's length (bytes 8 to 11)
    // and type (12 to 15). The width is at 16 and the height at 20, so 24 bytes are the least that
    // can be read.
    if (!png.startsWith("\x89PNG\r\n\x1a\n") || png.size() < 24 || png.mid(12, 4) != "IHDR")
        return {};
    // The casts keep bytes from 80 upwards positive where char is signed. A width of 480 is stored
    // as 00 00 01 E0: 256 + 224 = 480. Without the cast, E0 could count as -32 and set the higher
    // bits.
    const auto bigEndian = [&png](int at) {
        return int(quint8(png[at]) << 24 | quint8(png[at + 1]) << 16 | quint8(png[at + 2]) << 8 |
                   quint8(png[at + 3]));
    };
    return {bigEndian(16), bigEndian(20)};
}

void TestCli::render_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QSize>("size"); // of the image written, when the run succeeds

    QTest::newRow("default screen") << QStringList{} << 0 << QSize(480, 320);
    // The highest values accepted, 4 for the screen and 17 for the selection; the rows below try 5
    // and 18, the first ones refused.
    QTest::newRow("screen 4 with a ring")
        << QStringList{"--screen", "4", "--select", "17"} << 0 << QSize(480, 320);
    QTest::newRow("thumbnail") << QStringList{"--screen", "2", "--thumbnail"} << 0
                               << QSize(200, 120);
    QTest::newRow("screen 5") << QStringList{"--screen", "5"} << 2 << QSize();
    QTest::newRow("screen not a number") << QStringList{"--screen", "one"} << 2 << QSize();
    QTest::newRow("select 18") << QStringList{"--select", "18"} << 2 << QSize();
    // Joined with an equals sign, so that -1 is read as the option's value and not as an option of
    // its own.
    QTest::newRow("select -1") << QStringList{"--select=-1"} << 2 << QSize();
    // This row brings its own -o, and render then adds no default. The arguments are in order and
    // the write fails, hence status 1 and not 2.
    QTest::newRow("unwritable image") << QStringList{"-o", "missing folder/x.png"} << 1 << QSize();
}

void TestCli::render()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QSize, size);

    QTemporaryDir dir;
    QStringList arguments{QStringLiteral("render"), QStringLiteral("Internal - ZQ Candy")};
    if (!options.contains(QStringLiteral("-o")))
        arguments << QStringLiteral("-o") << QStringLiteral("shot.png");
    const Run run = Zqtheme(arguments + options, ZqthemeSetup().InFolder(dir.path()));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.out.isEmpty());
    if (exitCode == 0) {
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QCOMPARE(PngSize(ReadBytes(dir.filePath(QStringLiteral("shot.png")))), size);
    } else {
        QVERIFY2(run.err.startsWith("zqtheme: "), run.err.constData());
        // A refused or failed run leaves nothing in its working folder, not even an unfinished
        // image.
        QVERIFY(QDir(dir.path()).isEmpty());
    }
}

// The test process has no GUI of its own: drawing happens in the child, and the images are checked
// as plain bytes.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
