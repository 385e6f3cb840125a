#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run Zqtheme(const QStringList& arguments, const QString& workingDirectory = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(ZQTHEME_PATH), arguments);
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    void lineOfACraftedFile();
    void badSources_data();
    void badSources();
    void wrongArguments_data();
    void wrongArguments();
    void versionAndHelp();
    void unwritableExport();
    void check();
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
        const QString file = dir.filePath(name + QStringLiteral(".thm"));
        QCOMPARE(Zqtheme({QStringLiteral("export"), source, file}).exitCode, 0);
        const Run fromFile = Zqtheme({QStringLiteral("line"), file});
        const Run fromBuiltIn = Zqtheme({QStringLiteral("line"), source});
        QCOMPARE(fromFile.exitCode, 0);
        QCOMPARE(fromFile.out, fromBuiltIn.out);
        QCOMPARE(fromFile.out, ReadBytes(file) + '\n');
    }
}

void TestCli::exportWritesThePinnedLine()
{
    QTemporaryDir dir;
    const Run run = Zqtheme({QStringLiteral("export"), QStringLiteral("Internal - ZQ Smart"),
                             QStringLiteral("Smart.thm")},
                            dir.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("Smart.thm"))),
             QByteArray("ZQ,Smart,0,0,0,255,255,255,255,0,0,255,255,255,184,184,184,184,184,184,0,"
                        "255,0,255,0,0,0,255,0,255,0,0,255,221,0,0,0,0,144,144,144,255,255,255,0,"
                        "255,0,255,221,0,255,100,0,0,0,255,0,0,0,0,0,0,0,0,0,0"));
}

void TestCli::lineOfACraftedFile()
{
    // Another tag, numbers out of range, a 67th field: the line is rebuilt from what a reader sees.
    QByteArray crafted = "XY,Crafted,256,300,-1";
    for (int i = 0; i < 60; ++i)
        crafted += ",1";
    crafted += ",0,extra\r\nsecond line";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("c.thm"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(crafted);
    out.close();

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

    QByteArray fields65 = "ZQ,Short";
    for (int i = 0; i < 63; ++i)
        fields65 += ",0";
    QTest::newRow("missing file") << QByteArray() << "missing.thm" << QByteArray("missing.thm");
    QTest::newRow("65 fields") << fields65 << "short.thm" << QByteArray("65");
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
    if (!content.isEmpty()) {
        QFile file(dir.filePath(source));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("line"), source},
          QStringList{QStringLiteral("export"), source, QStringLiteral("out.thm")}}) {
        const Run run = Zqtheme(arguments, dir.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith("zqtheme: "), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(messageHolds), run.err.constData());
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
    QTest::newRow("option of another command")
        << QStringList{"line", "Internal - ZQ Smart", "--thumbnail"};
}

void TestCli::wrongArguments()
{
    QFETCH(QStringList, arguments);
    const Run run = Zqtheme(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith("zqtheme: "), run.err.constData());
    QVERIFY(run.err.contains("Usage: zqtheme"));
}

void TestCli::versionAndHelp()
{
    const Run version = Zqtheme({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("zqtheme 1.0.3.2\n"));
    const Run help = Zqtheme({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: zqtheme"));
}

void TestCli::unwritableExport()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("no such folder/x.thm"));
    const Run run =
        Zqtheme({QStringLiteral("export"), QStringLiteral("Internal - ZQ Candy"), target});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.startsWith("zqtheme: "));
    QVERIFY(run.err.contains("x.thm"));
    QVERIFY(!QFile::exists(target));
}

void TestCli::check()
{
    const Run valid = Zqtheme({QStringLiteral("check"), QStringLiteral("Internal - ZQ Smart")});
    QCOMPARE(valid.exitCode, 0);
    const QList<QByteArray> lines = valid.out.split('\n');
    QCOMPARE(lines.size(), 16); // 15 lines and the empty tail after the last line end
    QCOMPARE(lines[0], QByteArray("Colour Distance Checks"));
    QCOMPARE(lines[11], QByteArray("Main background R 000 G 000 B 000 - Menu annunciator "
                                   "foreground R 000 G 000 B 255 - Distance 16 - Limit 15"));

    // Every colour black: every pair fails.
    QByteArray black = "ZQ,Black";
    for (int i = 0; i < 63; ++i)
        black += ",0";
    black += ",0";
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("black.thm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(black);
    file.close();
    const Run invalid = Zqtheme({QStringLiteral("check"), file.fileName()});
    QCOMPARE(invalid.exitCode, 1);
    QCOMPARE(invalid.out.count('\n'), 15);
    QVERIFY(invalid.out.contains("Distance 0 - Limit 15"));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
