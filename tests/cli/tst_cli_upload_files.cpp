/*
 * Checks how zqtheme reads back the upload files it writes. Before each test function and data
 * row, init makes a new temporary folder and has the program write one upload file there from two
 * built-in themes. The tests pass that file, a copy or an altered version to the program's
 * commands and compare status, output and written files. Under verify, status 1 means an upload
 * file that differs from its themes or does not decode, while status 2 marks wrong arguments and
 * sources that cannot be read.
 */
#include "common/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = TestHelpers::ProgramRun;
using TestHelpers::ExpectZqthemeFailure;
using TestHelpers::ReadBytes;
using TestHelpers::WriteBytes;
using TestHelpers::Zqtheme;
using TestHelpers::ZqthemeSetup;

const QString Smart = QStringLiteral("Internal - ZQ Smart");
const QString Candy = QStringLiteral("Internal - ZQ Candy");
// Smart comes first and Candy second, in the order init passes them; the "Internal - " prefix is
// not part of the name.
const QString UploadName = QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy.ccr");

// Width and height from a PNG's header chunk; an invalid size when the bytes are no PNG.
QSize PngSize(const QByteArray& png)
{
    // The signature takes bytes 0 to 7, the chunk length 8 to 11 and the chunk type 12 to 15.
    // Width and height follow at 16 and 20, so 24 bytes are the least that can be read without
    // running past the end.
    if (!png.startsWith("\x89PNG\r\n\x1a\n") || png.size() < 24 || png.mid(12, 4) != "IHDR")
        return {};
    const auto bigEndian = [&png](int at) {
        // The casts to quint8 matter where char is signed: a byte of 0x80 or more would otherwise
        // turn negative and spoil the higher bits. For example, 00 00 01 E0 gives 256 + 224 = 480.
        return int(quint8(png[at]) << 24 | quint8(png[at + 1]) << 16 | quint8(png[at + 2]) << 8 |
                   quint8(png[at + 3]));
    };
    return {bigEndian(16), bigEndian(20)};
}

} // namespace

// Upload files as zqtheme reads them: as theme sources, checked against their themes by verify,
// and the thumbnail size of render.
class TestCliUploadFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a test may
    // change the upload file without affecting the next one.
    void init();

    void verifyAcceptsWhatUploadWrote();
    void verifyRefusesAChangedByte_data();
    void verifyRefusesAChangedByte();
    void verifyWrongInput_data();
    void verifyWrongInput();
    void uploadFileSources_data();
    void uploadFileSources();
    void uploadFromUploadFilesRewritesTheSameBytes();
    void badUploadFileSources_data();
    void badUploadFileSources();
    void renderSize_data();
    void renderSize();
    void helpNamesTheForms();

private:
    QString Upload() const { return m_dir->filePath(UploadName); }

    // Held by pointer so that init can swap in a new folder; the old QTemporaryDir removes its
    // folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCliUploadFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const Run run = Zqtheme({QStringLiteral("upload"), Smart, Candy, m_dir->path()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFile::exists(Upload()));
}

void TestCliUploadFiles::verifyAcceptsWhatUploadWrote()
{
    // The sources are the two built-ins, both themes read back from the upload file itself, and a
    // mix of the two. A path without a mark means the first theme, the same as #1.
    for (const QStringList& sources :
         {QStringList{Smart, Candy}, QStringList{Upload(), Upload() + QStringLiteral("#2")},
          QStringList{Upload() + QStringLiteral("#1"), Candy}}) {
        const Run run = Zqtheme(QStringList{QStringLiteral("verify"), Upload()} + sources);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "Verified " + Upload().toLocal8Bit() + '\n');
        QVERIFY(run.err.isEmpty());
    }
}

void TestCliUploadFiles::verifyRefusesAChangedByte_data()
{
    // The offset counts from 0 over the whole file, and one character is overwritten in place, so
    // the positions of the others do not move.
    QTest::addColumn<qsizetype>("at");
    QTest::addColumn<char>("by");
    QTest::addColumn<QByteArray>("out"); // empty: the file no longer decodes

    // Line 3 starts at byte 107; role 1 of Custom 1 (white, FF,FF,17,) at 116.
    QTest::newRow("a colour's high byte")
        << qsizetype(116) << '7'
        << QByteArray("Custom 1 General Foreground Text: file #7BFFFF, "
                      "theme #FFFFFF\n");
    QTest::newRow("a colour's low byte")
        << qsizetype(120) << 'E'
        << QByteArray("Custom 1 General Foreground Text: file #FFFFF7, "
                      "theme #FFFFFF\n");
    QTest::newRow("a letter of Custom 2's name")
        << qsizetype(72 + 25) << 'K'
        << QByteArray("Custom 2 name: file \"ZQ Kandy\", theme \"ZQ Candy\"\n");
    // For this row and the next, decoding itself must fail, so there is no list of differences to
    // expect.
    QTest::newRow("the header") << qsizetype(3) << 'W' << QByteArray();
    QTest::newRow("a constant byte") << qsizetype(107 + 6) << '8' << QByteArray();
}

void TestCliUploadFiles::verifyRefusesAChangedByte()
{
    QFETCH(qsizetype, at);
    QFETCH(char, by);
    QFETCH(QByteArray, out);

    QByteArray bytes = ReadBytes(Upload());
    // Guards the row itself: if the byte already had the new value, the file would stay unchanged
    // and the test would prove nothing.
    QVERIFY(bytes.at(at) != by);
    bytes[at] = by;
    QVERIFY(WriteBytes(Upload(), bytes));

    const Run run = Zqtheme({QStringLiteral("verify"), Upload(), Smart, Candy});
    // A file that does not decode is reported as an error, whereas a decoded difference goes to
    // standard output and leaves standard error empty. Both end with status 1.
    if (out.isEmpty()) {
        QVERIFY(ExpectZqthemeFailure(run, 1, "is not an upload file"));
        return;
    }
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, out);
    QVERIFY(run.err.isEmpty());
}

void TestCliUploadFiles::verifyWrongInput_data()
{
    QTest::addColumn<QStringList>("arguments"); // UPLOAD stands for the upload file
    QTest::addColumn<QByteArray>("messageHolds");
    // True where the command line itself is wrong, false where it is well formed but names
    // something that cannot be found.
    QTest::addColumn<bool>("withUsage");

    QTest::newRow("one source") << QStringList{"UPLOAD", Smart} << QByteArray("too few") << true;
    QTest::newRow("an option") << QStringList{"UPLOAD", Smart, Candy, "--device"}
                               << QByteArray("--device") << true;
    QTest::newRow("missing upload file")
        << QStringList{"missing.ccr", Smart, Candy} << QByteArray("missing.ccr") << false;
    QTest::newRow("unknown built-in") << QStringList{"UPLOAD", Smart, "Internal - ZQ Nothing"}
                                      << QByteArray("ZQ Nothing") << false;
}

void TestCliUploadFiles::verifyWrongInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, messageHolds);
    QFETCH(bool, withUsage);
    arguments.replaceInStrings(QStringLiteral("UPLOAD"), Upload());
    // Running in the temporary folder makes the relative name missing.ccr point to a place where
    // no such file exists.
    QVERIFY(ExpectZqthemeFailure(Zqtheme(QStringList{QStringLiteral("verify")} + arguments,
                                         ZqthemeSetup().InFolder(m_dir->path())),
                                 2, messageHolds, withUsage));
}

void TestCliUploadFiles::uploadFileSources_data()
{
    // The different spellings of the extension check that its case does not matter.
    QTest::addColumn<QString>("fileName"); // a copy of the upload file
    QTest::addColumn<QString>("mark");     // after the file's path in the source
    QTest::addColumn<QByteArray>("lineStart");

    // Roles 0 to 2 of each theme as the handset shows them.
    const QByteArray smart("ZQ,ZQ Smart,0,0,0,255,255,255,255,0,0,");
    const QByteArray candy("ZQ,ZQ Candy,0,0,0,255,255,255,255,0,0,");
    QTest::newRow(".ccr") << "upload.ccr"
                          << "" << smart;
    QTest::newRow(".ccr#1") << "upload.ccr"
                            << "#1" << smart;
    QTest::newRow(".CCR#2") << "upload.CCR"
                            << "#2" << candy;
    QTest::newRow(".Ccr") << "upload.Ccr"
                          << "" << smart;
}

void TestCliUploadFiles::uploadFileSources()
{
    QFETCH(QString, fileName);
    QFETCH(QString, mark);
    QFETCH(QByteArray, lineStart);

    const QString copy = m_dir->filePath(fileName);
    // QFile::copy refuses to overwrite, which is no obstacle here because init has just made a new
    // folder.
    QVERIFY(QFile::copy(Upload(), copy));
    const QString source = copy + mark;

    const Run line = Zqtheme({QStringLiteral("line"), source});
    QCOMPARE(line.exitCode, 0);
    QVERIFY2(line.out.startsWith(lineStart), line.out.constData());
    // Candy's Battery Block Normal (237, 60, 150) as the handset shows it.
    if (mark == QLatin1String("#2"))
        QVERIFY(line.out.contains(",239,60,148,"));

    const QString exported = m_dir->filePath(QStringLiteral("Shown.thm"));
    QCOMPARE(Zqtheme({QStringLiteral("export"), source, exported}).exitCode, 0);
    // The exported line lacks the final newline and takes its theme name from the file name
    // Shown.thm. Searching for a comma from index 3 skips the one after "ZQ" and finds the one
    // after the name, so "ZQ,ZQ Smart" is what gets replaced by "ZQ,Shown".
    QCOMPARE(ReadBytes(exported),
             line.out.chopped(1).replace(lineStart.left(lineStart.indexOf(',', 3)), "ZQ,Shown"));

    const Run check = Zqtheme({QStringLiteral("check"), source});
    QCOMPARE(check.exitCode, 0);
    QCOMPARE(check.out.count('\n'), 15);
    const Run suggest = Zqtheme({QStringLiteral("suggest"), source, QStringLiteral("0")});
    // Status 2 is the one that refused sources give, so any other outcome of suggest is accepted
    // here.
    QVERIFY2(suggest.exitCode != 2, suggest.err.constData());
    const QString png = m_dir->filePath(QStringLiteral("shot.png"));
    QCOMPARE(Zqtheme({QStringLiteral("render"), source, QStringLiteral("-o"), png}).exitCode, 0);
    QCOMPARE(PngSize(ReadBytes(png)), QSize(480, 320));
}

void TestCliUploadFiles::uploadFromUploadFilesRewritesTheSameBytes()
{
    // The colours as the handset shows them pack to the same handset colours again.
    QTemporaryDir again;
    QVERIFY(again.isValid());
    // Battery Block Normal shows why this holds: 237, 60, 150 keeps 5, 6 and 5 bits as 29, 15, 18
    // and is shown as 239, 60, 148, which reduces to 29, 15, 18 again. The separate folder keeps
    // the source file from being overwritten by the result.
    const Run run = Zqtheme(
        {QStringLiteral("upload"), Upload(), Upload() + QStringLiteral("#2"), again.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ReadBytes(again.filePath(UploadName)), ReadBytes(Upload()));
}

void TestCliUploadFiles::badUploadFileSources_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QByteArray>("messageHolds");

    QTest::newRow("missing") << QByteArray() << QByteArray("cannot open upload file");
    QTest::newRow("a theme file named .ccr")
        << QByteArray("ZQ,A,0,0,0") << QByteArray("is not an upload file: ");
}

void TestCliUploadFiles::badUploadFileSources()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, messageHolds);

    const QString path = m_dir->filePath(QStringLiteral("bad.ccr"));
    if (!content.isEmpty())
        QVERIFY(WriteBytes(path, content));
    // The bad file is tried as a source in each of these commands, including second place in
    // upload and verify, where the first source is valid.
    const QList<QStringList> commands{
        {QStringLiteral("line"), path + QStringLiteral("#2")},
        {QStringLiteral("check"), path},
        {QStringLiteral("render"), path, QStringLiteral("-o"), QStringLiteral("x.png")},
        {QStringLiteral("upload"), Smart, path, m_dir->path()},
        {QStringLiteral("verify"), Upload(), Smart, path},
    };
    // Taken after bad.ccr is written, so the later comparison shows that no command added or
    // removed a file, such as x.png.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);
    for (const QStringList& arguments : commands) {
        QVERIFY(ExpectZqthemeFailure(Zqtheme(arguments, ZqthemeSetup().InFolder(m_dir->path())), 2,
                                     messageHolds));
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
}

void TestCliUploadFiles::renderSize_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size"); // invalid: refused as a wrong argument

    // The height follows the thumbnail's 200 x 120 shape and is rounded, not cut: 256 * 0.6 =
    // 153.6 gives 154, and 128 * 0.6 = 76.8 gives 77.
    QTest::newRow("thumbnail at 256")
        << QStringList{"--thumbnail", "--size", "256"} << QSize(256, 154);
    QTest::newRow("thumbnail at 128")
        << QStringList{"--thumbnail", "--size", "128"} << QSize(128, 77);
    // The large preview keeps the shape of its default 480 x 320, so 960 gives 640.
    QTest::newRow("large preview at 960") << QStringList{"--size", "960"} << QSize(960, 640);
    QTest::newRow("size 0") << QStringList{"--size", "0"} << QSize();
    // One above the largest accepted value.
    QTest::newRow("size beyond 4096") << QStringList{"--size", "4097"} << QSize();
    QTest::newRow("size not a number") << QStringList{"--size", "large"} << QSize();
}

void TestCliUploadFiles::renderSize()
{
    QFETCH(QStringList, options);
    QFETCH(QSize, size);

    const Run run = Zqtheme(QStringList{QStringLiteral("render"), Candy, QStringLiteral("-o"),
                                        QStringLiteral("shot.png")} +
                                options,
                            ZqthemeSetup().InFolder(m_dir->path()));
    const QString png = m_dir->filePath(QStringLiteral("shot.png"));
    if (!size.isValid()) {
        QVERIFY(ExpectZqthemeFailure(run, 2, "--size", true));
        // The size must be refused before an output file is created.
        QVERIFY(!QFile::exists(png));
        return;
    }
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(PngSize(ReadBytes(png)), size);
}

void TestCliUploadFiles::helpNamesTheForms()
{
    const Run help = Zqtheme({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // Searches standard output for fragments, so the rest of the help text can change without
    // breaking this test.
    for (const QByteArray& text :
         {QByteArray("PATH.ccr#2"), QByteArray("verify UPLOAD SOURCE1 SOURCE2"),
          QByteArray("--size N")})
        QVERIFY2(help.out.contains(text), text.constData());
}

QTEST_GUILESS_MAIN(TestCliUploadFiles)
#include "tst_cli_upload_files.moc"
