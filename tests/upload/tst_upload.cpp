/*
 * Makes upload files from two themes and reads them back, on real files in temporary folders. Two
 * source texts, each a built-in's name or a path, go into GenerateUploadFile; the UploadResult,
 * the bytes on disk and the folder's listing are then compared with what is expected. Some tests
 * also pass a function that is called between the writing and the read-back, to damage or move the
 * file at that moment. Candidate names, colour packing, the decoder and the comparison of themes
 * are tested on their own as well.
 */
#include "model/HandsetColour.h"
#include "model/ThemeFile.h"
#include "model/ThemeRecord.h"
#include "upload/FolderFile.h"
#include "upload/ThemeSource.h"
#include "upload/UploadFile.h"
#include "upload/UploadFileThemes.h"
#include "upload/UploadFormat.h"

#include "common/TestHelpers.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

using TestHelpers::ReadBytes;
using TestHelpers::ThemeLineWithFields;
using TestHelpers::WriteBytes;

// The build must define ZQ_TEST_DATA_DIR as a string literal, because QStringLiteral takes nothing
// else. The tests read fixtures from this folder and write nothing into it.
const QString DataDir = QStringLiteral(ZQ_TEST_DATA_DIR);
// Source texts as GenerateUploadFile takes them: the prefix marks a built-in theme, and the rest
// must match its name exactly, letter case included.
const QString Smart = QStringLiteral("Internal - ZQ Smart");
const QString Candy = QStringLiteral("Internal - ZQ Candy");
// The name the first upload of Smart and Candy gets in a folder; later ones carry a counter before
// the extension.
const QString SmartCandyName = QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy.ccr");

// Lists what a test left in its folder, in name order, for comparison with an exact list.
QStringList Entries(const QTemporaryDir& dir)
{
    // QDir::System brings in FIFOs and broken links; without it a folder holding only such an
    // entry would look empty.
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

// Joins with QDir::separator() and tidies nothing, because the result is compared as text with the
// path an upload reports.
QString InDir(const QTemporaryDir& dir, const QString& name)
{
    return dir.path() + QDir::separator() + name;
}

// A folder that does not exist gives an empty list. takenOverNameIsNeverTrusted relies on this in
// the rows that never create its "away" folder.
QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                                  QDir::Name);
}

// What a read-back tells when the name of the file written came to lead elsewhere.
QString ReplacedText(const QString& fileName, const QString& notRemovedBecause = {})
{
    // No reason means that the written file could be removed; a reason selects the text that says
    // it is still there.
    if (notRemovedBecause.isEmpty())
        return QStringLiteral("The upload file %1 was replaced, or its folder was, before it could "
                              "be read back. The file written was removed; what the name leads to "
                              "now was not written by this upload and was left as it is. Do not "
                              "upload it.")
            .arg(fileName);
    // Both values go in with one arg call, so a place marker that happens to be part of the file
    // name is not filled in by the second value.
    return QStringLiteral("The upload file %1 was replaced, or its folder was, before it could be "
                          "read back. The file written could not be removed (%2); what the name "
                          "leads to now was not written by this upload and was left as it is. Do "
                          "not upload it.")
        .arg(fileName, notRemovedBecause);
}

// A colour as the panel shows it: packed to 5-6-5 and widened back.
ColourValue Shown(ColourValue colour)
{
    // The trip loses detail: red 4 and red 0 both pack to 0 and come back equal. Theme colours
    // must pass through here before they are compared with widened colours from an upload file.
    return WidenHandsetColour(HandsetColour(colour));
}

QString Hex(ColourValue colour)
{
    // Two upper-case digits for each channel, the form in which a difference text prints a colour,
    // such as #FF0000.
    return QString::asprintf("#%02X%02X%02X", RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QByteArray ThemeFileBytes(const QString& name, const ThemeColours& colours)
{
    // Gives one byte for each character. Characters above U+00FF would be lost, so the callers use
    // plain ASCII names.
    return FormatThemeLine(name, colours).toLatin1();
}

} // namespace

// Qt Test calls the slots in the order declared here and takes the rows of a test from the slot of
// the same name ending in _data. The class has no members: a test that needs files makes its own
// temporary folders, which go when it returns, so no test depends on what another left behind.
class UploadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void colourEntry_data();
    void colourEntry();
    void candidateNames_data();
    void candidateNames();

    void builtInThemesMatchFixture();
    void themeFilesMatchFixture();
    void sameThemeTwice();
    void seriesNeverOverwrites();
    void silentFailuresWriteNothing_data();
    void silentFailuresWriteNothing();
    void unreadableFileStopsBeforeUnknownBuiltIn();
    void missingDirectoryReportsFailure();
    void namesAtTheOneByteEdge_data();
    void namesAtTheOneByteEdge();
    void nameCannotLeaveTargetDirectory_data();
    void nameCannotLeaveTargetDirectory();
    void longNamesShortenOnlyTheFileName_data();
    void longNamesShortenOnlyTheFileName();
    void longNamesAreGenerated();
    void emptyTargetDirectoryIsRefused();

    void createNeverTruncatesExistingFile();
    void nameTakenByNoFileMovesCounterOn_data();
    void nameTakenByNoFileMovesCounterOn();
    void failedWriteLeavesNoFile();

    void decodeReadsBackWhatWasWritten();
    void decodeRefusesDamagedFiles_data();
    void decodeRefusesDamagedFiles();
    void decodeReportsUnreadableFile();
    void decodeRefusesNonRegularFiles();

    void builtInThemesRoundTrip_data();
    void builtInThemesRoundTrip();
    void roundingEdgesRoundTrip_data();
    void roundingEdgesRoundTrip();
    void corruptedFileIsRemoved_data();
    void corruptedFileIsRemoved();
    void targetFolderMayBeALink();
    void takenOverNameIsNeverTrusted_data();
    void takenOverNameIsNeverTrusted();
    void unremovableFileIsToldAsLeft_data();
    void unremovableFileIsToldAsLeft();
    void uploadFileSources_data();
    void uploadFileSources();
    void uploadFileSourceFailures();
    void differencesNameTheRole();
    void offeredUploadThemes();
};

void UploadTest::initTestCase()
{
    // Test mode points QStandardPaths at separate locations, away from the user's own data and
    // settings. It has to be on before the first lookup, and initTestCase runs before the other
    // slots.
    QStandardPaths::setTestModeEnabled(true);
}

// An entry is the packed colour as two hex bytes, high byte first, then the constant 17, each
// followed by a comma. For grey 128, red and blue are 128 * 31 / 255 = 15.56, rounded to 16, and
// green is 128 * 63 / 255 = 31.62, rounded to 32; 16 << 11 | 32 << 5 | 16 is 0x8410, written
// "84,10,17,".
void UploadTest::colourEntry_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("entry");

    QTest::newRow("white") << 255 << 255 << 255 << "FF,FF,17,";
    QTest::newRow("black") << 0 << 0 << 0 << "00,00,17,";
    QTest::newRow("red") << 255 << 0 << 0 << "F8,00,17,";
    QTest::newRow("green") << 0 << 255 << 0 << "07,E0,17,";
    QTest::newRow("blue") << 0 << 0 << 255 << "00,1F,17,";
    QTest::newRow("grey") << 128 << 128 << 128 << "84,10,17,";
    QTest::newRow("yellow") << 255 << 255 << 0 << "FF,E0,17,";
    // 4 * 31 / 255 = 0.486 rounds down, 5 * 31 / 255 = 0.608 rounds up: no truncation.
    QTest::newRow("red rounds down") << 4 << 0 << 0 << "00,00,17,";
    // The 1 lands in the lowest red bit, bit 11 of the packed value, so the high byte reads 08.
    QTest::newRow("red rounds up") << 5 << 0 << 0 << "08,00,17,";
    // Green has six bits and so a scale of 63: 3 * 63 / 255 = 0.74 rounds up to 1, which sits at
    // bit 5 and gives 0x0020.
    QTest::newRow("green rounds up") << 0 << 3 << 0 << "00,20,17,";
    // Red 171 becomes 21, green 205 becomes 51 and blue 239 becomes 29: 0xA800 + 0x0660 + 0x001D =
    // 0xAE7D.
    QTest::newRow("hex letters upper-case") << 0xAB << 0xCD << 0xEF << "AE,7D,17,";
}

void UploadTest::colourEntry()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, entry);
    QCOMPARE(UploadColourEntry(MakeColour(red, green, blue)), entry);
}

// A counter of -1 stands for the plain name without a counter; 0 is the first one that is written
// out.
void UploadTest::candidateNames_data()
{
    const QString sep = QDir::separator();
    QTest::addColumn<QString>("directory");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "D" << -1 << "D" + sep + "Colour Theme - A - B.ccr";
    QTest::newRow("first counter") << "D" << 0 << "D" + sep + "Colour Theme - A - B - 0000.ccr";
    QTest::newRow("four digits") << "D" << 9999 << "D" + sep + "Colour Theme - A - B - 9999.ccr";
    // Four digits are a minimum width and not a limit, so 10000 is written in full.
    QTest::newRow("five digits") << "D" << 10000 << "D" + sep + "Colour Theme - A - B - 10000.ccr";
    // The directory is joined as text: one that already ends in a separator gives two in a row.
    QTest::newRow("directory kept as given")
        << "D" + sep << -1 << "D" + sep + sep + "Colour Theme - A - B.ccr";
}

void UploadTest::candidateNames()
{
    QFETCH(QString, directory);
    QFETCH(int, counter);
    QFETCH(QString, expected);
    QCOMPARE(UploadFileCandidate(directory, QStringLiteral("A"), QStringLiteral("B"), counter),
             expected);
}

// Checks one successful upload completely: name, message, caption, icon and every byte of the
// file.
void UploadTest::builtInThemesMatchFixture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const UploadResult result = GenerateUploadFile(BuiltInThemes(), Smart, Candy, dir.path());

    const QString expectedName =
        InDir(dir, QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy.ccr"));
    QVERIFY(result);
    QCOMPARE(result.fileName, expectedName);
    QCOMPARE(result.message, QStringLiteral("Created file %1 for upload.").arg(expectedName));
    QCOMPARE(result.caption, QStringLiteral("Upload File Creation"));
    QCOMPARE(result.icon, UploadResult::Icon::Information);

    const QByteArray written = ReadBytes(expectedName);
    QCOMPARE(written, ReadBytes(DataDir + QStringLiteral("/smart-candy.ccr")));
    // The bytes equal the fixture by now, so these checks pin the layout itself. Splitting at the
    // line feed leaves the carriage return on each piece, hence the + 1, and the final line end
    // yields an empty fourth piece.
    const QList<QByteArray> lines = written.split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0].size(), 70 + 1);
    // 383 is two blocks of 189 characters, each 21 entries of 9, with "00," between them and "00"
    // at the end.
    QCOMPARE(lines[2].size(), 383 + 1);
    QVERIFY(lines[3].isEmpty());
}

// Takes both themes from files, one of them with irregular fields, so one byte comparison covers
// the name, the tag and the reading of odd numbers.
void UploadTest::themeFilesMatchFixture()
{
    // odd.thm: tag "XY", field 2 " Odd Café" (not its file name), 67 fields, colour numbers
    // 256, 300, -1, "abc", " 12x", "+7", -256, 511, 1000.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const UploadResult result =
        GenerateUploadFile(BuiltInThemes(), DataDir + QStringLiteral("/alpha.thm"),
                           DataDir + QStringLiteral("/odd.thm"), dir.path());

    // The name comes from the theme's second field with its leading space kept, which makes two
    // spaces after the second dash.
    const QString expectedName =
        InDir(dir, QStringLiteral("Colour Theme - Alpha -  Odd Caf\u00e9.ccr"));
    QVERIFY(result);
    QCOMPARE(result.fileName, expectedName);
    QCOMPARE(ReadBytes(expectedName), ReadBytes(DataDir + QStringLiteral("/alpha-odd.ccr")));
}

// One theme may fill both places; the two colour blocks must then be identical.
void UploadTest::sameThemeTwice()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const UploadResult result = GenerateUploadFile(BuiltInThemes(), Smart, Smart, dir.path());
    QVERIFY(result);
    QCOMPARE(result.fileName, InDir(dir, QStringLiteral("Colour Theme - ZQ Smart - ZQ Smart.ccr")));

    // chopped(1) drops the carriage return left by the split. The first block covers characters 0
    // to 188, the separator 189 to 191, and the second block starts at 192.
    const QByteArray colours = ReadBytes(result.fileName).split('\n').at(2).chopped(1);
    QCOMPARE(colours.mid(0, 189), colours.mid(192, 189));
    QCOMPARE(colours.mid(189, 3), QByteArray("00,"));
    QVERIFY(colours.endsWith(",00"));
}

void UploadTest::seriesNeverOverwrites()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ThemeTable table = BuiltInThemes();

    const QStringList expected{
        QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy.ccr"),
        QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy - 0000.ccr"),
        QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy - 0001.ccr"),
    };
    // The first file is marked: a later generation that truncated it would show.
    const UploadResult first = GenerateUploadFile(table, Smart, Candy, dir.path());
    QVERIFY(first);
    QFile marked(first.fileName);
    QVERIFY(marked.open(QIODevice::Append));
    marked.write("mark");
    // Closed before the next upload, so that the mark is in the file and not still in the buffer.
    marked.close();

    // Starts at 1 because the first upload has already used the plain name.
    for (int i = 1; i < expected.size(); ++i) {
        const UploadResult result = GenerateUploadFile(table, Smart, Candy, dir.path());
        QVERIFY(result);
        QCOMPARE(result.fileName, InDir(dir, expected[i]));
    }
    // In name order the counted files come first: where the plain name has a full stop (0x2E) they
    // have a space (0x20).
    QCOMPARE(Entries(dir), QStringList({expected[1], expected[2], expected[0]}));
    QVERIFY(ReadBytes(first.fileName).endsWith("mark"));
    QCOMPARE(ReadBytes(InDir(dir, expected[2])),
             ReadBytes(DataDir + QStringLiteral("/smart-candy.ccr")));
}

// Rows for failures that carry no message, only an outcome, the number of the source at fault and,
// for a line that is too short, the count of fields found.
void UploadTest::silentFailuresWriteNothing_data()
{
    QTest::addColumn<QByteArray>("themeText"); // written to theme.thm; empty: no such file
    QTest::addColumn<QString>("source");       // "file" for theme.thm
    QTest::addColumn<int>("position");
    QTest::addColumn<UploadResult::Outcome>("outcome");
    QTest::addColumn<int>("fieldCount");

    const QString file = QStringLiteral("file");
    const auto tooFew = UploadResult::Outcome::TooFewFields;
    // 65 is one field short: nameCannotLeaveTargetDirectory uploads a line of 66 successfully.
    QTest::newRow("65 fields as Custom 1")
        << ThemeLineWithFields(65, "A", "ZQ") << file << 1 << tooFew << 65;
    QTest::newRow("65 fields as Custom 2")
        << ThemeLineWithFields(65, "A", "ZQ") << file << 2 << tooFew << 65;
    // An empty line counts as one field, since splitting an empty text gives one empty piece.
    QTest::newRow("empty first line") << QByteArray("\r\n") << file << 1 << tooFew << 1;
    // Only the first line is looked at. It has the two fields ZQ and A, and the full line below it
    // changes nothing.
    QTest::newRow("66 fields on line 2 only")
        << "ZQ,A\n" + ThemeLineWithFields(66, "A", "ZQ") << file << 2 << tooFew << 2;
    QTest::newRow("unreadable file")
        << QByteArray() << file << 1 << UploadResult::Outcome::CannotOpenSource << 0;
    QTest::newRow("unknown built-in")
        << QByteArray() << "Internal - ZQ Nowhere" << 2 << UploadResult::Outcome::NoSuchTheme << 0;
    QTest::newRow("built-in name is case-sensitive")
        << QByteArray() << "Internal - zq smart" << 1 << UploadResult::Outcome::NoSuchTheme << 0;
    // An empty slot has an empty name, which the bare prefix could match; it must be treated as an
    // unknown theme.
    QTest::newRow("empty slot's name")
        << QByteArray() << "Internal - " << 1 << UploadResult::Outcome::NoSuchTheme << 0;
}

// The source under test goes into the place given by position, and Smart fills the other, so just
// one source can be at fault.
void UploadTest::silentFailuresWriteNothing()
{
    QFETCH(QByteArray, themeText);
    QFETCH(QString, source);
    QFETCH(int, position);
    QFETCH(UploadResult::Outcome, outcome);
    QFETCH(int, fieldCount);

    QTemporaryDir themes;
    QTemporaryDir target;
    QVERIFY(themes.isValid() && target.isValid());
    if (source == QLatin1String("file")) {
        // QFETCH makes a local copy, so the marker word can be replaced by the real path.
        source = InDir(themes, QStringLiteral("theme.thm"));
        // With no text the file is not made at all, which is what the row for an unreadable file
        // needs.
        if (!themeText.isEmpty())
            QVERIFY(WriteBytes(source, themeText));
    }
    const QString first = position == 1 ? source : Smart;
    const QString second = position == 2 ? source : Smart;

    const UploadResult result = GenerateUploadFile(BuiltInThemes(), first, second, target.path());
    QVERIFY(!result);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.source, position);
    QCOMPARE(result.fieldCount, fieldCount);
    // No message and no icon: the caller can tell these failures apart only by the outcome, the
    // source number and the field count.
    QVERIFY(result.message.isEmpty());
    QCOMPARE(result.icon, UploadResult::Icon::None);
    QVERIFY(Entries(target).isEmpty());
}

void UploadTest::unreadableFileStopsBeforeUnknownBuiltIn()
{
    // Both sources are read before an empty line stops the run, so a file that cannot be read is
    // the one reported.
    QTemporaryDir target;
    // The first source alone would give NoSuchTheme. The missing file in second place must win,
    // with source 2.
    const UploadResult result =
        GenerateUploadFile(BuiltInThemes(), QStringLiteral("Internal - ZQ Nowhere"),
                           InDir(target, QStringLiteral("missing.thm")), target.path());
    QCOMPARE(result.outcome, UploadResult::Outcome::CannotOpenSource);
    QCOMPARE(result.source, 2);
    QVERIFY(Entries(target).isEmpty());
}

// A target folder that does not exist is not made on demand. The failure comes with a message and
// an error icon, and the empty listing at the end shows that no folder was created either.
void UploadTest::missingDirectoryReportsFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = InDir(dir, QStringLiteral("missing"));
    const UploadResult result = GenerateUploadFile(BuiltInThemes(), Smart, Candy, missing);
    QVERIFY(!result);
    QCOMPARE(result.outcome, UploadResult::Outcome::CannotCreate);
    QCOMPARE(result.message, QStringLiteral("Unable to create target file."));
    QCOMPARE(result.caption, QStringLiteral("Upload File Creation"));
    QCOMPARE(result.icon, UploadResult::Icon::Error);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(Entries(dir).isEmpty());
}

void UploadTest::namesAtTheOneByteEdge_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stored");
    QTest::newRow("last one-byte character") << QStringLiteral("Deep \u00ff") << true;
    QTest::newRow("first beyond one byte") << QStringLiteral("Deep \u0100") << false;
    QTest::newRow("far beyond one byte") << QStringLiteral("Deep \u03a9") << false;
    QTest::newRow("comma") << QStringLiteral("Deep,Blue") << false;
}

void UploadTest::namesAtTheOneByteEdge()
{
    QFETCH(QString, name);
    QFETCH(bool, stored);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ThemeTable table = BuiltInThemes();
    // The table is a local copy, so putting the name under test into slot 6 changes nothing for
    // other tests. The colours are borrowed from slot 0, as only the name matters.
    table[6] = {true, name, table[0].colours};

    const UploadResult result =
        GenerateUploadFile(table, Smart, ThemeSource::ForBuiltIn(name), dir.path());
    if (stored) {
        QVERIFY(result);
        QCOMPARE(ReadBytes(result.fileName).split('\n').at(1),
                 ":QKVBC,ZQ,ZQ Smart,ZQ," + name.toLatin1() + ",ZQ\r");
        return;
    }
    QVERIFY(!result);
    // Unlike the silent failures, this one has a message naming the theme. No file is made,
    // although the first source was in order.
    QCOMPARE(result.outcome, UploadResult::Outcome::NameNotStorable);
    QCOMPARE(result.source, 2);
    QVERIFY(result.message.contains(name));
    QCOMPARE(result.icon, UploadResult::Icon::Error);
    QVERIFY(Entries(dir).isEmpty());
}

void UploadTest::nameCannotLeaveTargetDirectory_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("one level up") << QByteArray("/../escaped");
    QTest::newRow("two levels up") << QByteArray("/../../escaped");
    // On Unix this equals the first row; where the native separator is a backslash it covers that
    // form too.
    QTest::newRow("native separators")
        << QDir::toNativeSeparators(QStringLiteral("/../escaped")).toLatin1();
}

void UploadTest::nameCannotLeaveTargetDirectory()
{
    QFETCH(QByteArray, name);
    QTemporaryDir themes;
    QTemporaryDir outer;
    QVERIFY(themes.isValid() && outer.isValid());
    // With the directory "Colour Theme - " present, a name taken as a path would really lead
    // out of the target directory.
    const QString target = InDir(outer, QStringLiteral("inner/target"));
    QVERIFY(QDir().mkpath(target + QStringLiteral("/Colour Theme - ")));
    const QString source = InDir(themes, QStringLiteral("x.thm"));
    // 66 fields make the line long enough to be accepted, so the name alone decides the result.
    QVERIFY(WriteBytes(source, ThemeLineWithFields(66, name)));

    const UploadResult result = GenerateUploadFile(BuiltInThemes(), source, Smart, target);
    QVERIFY(result);
    // Listing only files leaves out the folder made above. One file here means that the separators
    // in the name did not lead the upload into or past that folder.
    const QStringList inTarget = QDir(target).entryList(QDir::Files);
    QCOMPARE(inTarget.size(), 1);
    QCOMPARE(result.fileName, target + QDir::separator() + inTarget.first());
    // Nothing may appear beside or above the target: outer still holds just inner, and inner holds
    // no file.
    QCOMPARE(Entries(outer), QStringList{QStringLiteral("inner")});
    QCOMPARE(QDir(InDir(outer, QStringLiteral("inner"))).entryList(QDir::Files), QStringList());
    // The file's content keeps the name as read.
    QVERIFY(ReadBytes(result.fileName).split('\n').at(1).startsWith(":QKVBC,ZQ," + name + ",ZQ,"));
}

void UploadTest::longNamesShortenOnlyTheFileName_data()
{
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("fileName");

    // 255 bytes in all: "Colour Theme - " (15), " - " (3), ".ccr" (4) leave 233 for the names,
    // " - 0000.ccr" (11) leaves 226.
    const QString a150(150, QLatin1Char('A'));
    const QString b150(150, QLatin1Char('B'));
    // 116 + 117 = 233 fills the room exactly, so nothing is cut.
    QTest::newRow("fits") << QString(116, QLatin1Char('A')) << QString(117, QLatin1Char('B')) << -1
                          << "Colour Theme - " + QString(116, QLatin1Char('A')) + " - " +
                                 QString(117, QLatin1Char('B')) + ".ccr";
    // The odd byte goes to the second name: 233 is shared out as 116 and 117.
    QTest::newRow("both long, plain") << a150 << b150 << -1
                                      << "Colour Theme - " + QString(116, QLatin1Char('A')) +
                                             " - " + QString(117, QLatin1Char('B')) + ".ccr";
    // The counter leaves 226, shared out evenly as 113 and 113.
    QTest::newRow("both long, counter")
        << a150 << b150 << 0
        << "Colour Theme - " + QString(113, QLatin1Char('A')) + " - " +
               QString(113, QLatin1Char('B')) + " - 0000.ccr";
    // The fifth digit costs one more byte and leaves 225, shared out as 112 and 113.
    QTest::newRow("both long, five-digit counter")
        << a150 << b150 << 12345
        << "Colour Theme - " + QString(112, QLatin1Char('A')) + " - " +
               QString(113, QLatin1Char('B')) + " - 12345.ccr";
    // A short name passes its unused share to the other: 233 - 1 = 232.
    QTest::newRow("only the second long")
        << "A" << QString(300, QLatin1Char('B')) << -1
        << "Colour Theme - A - " + QString(232, QLatin1Char('B')) + ".ccr";
    // With the counter, 226 - 1 = 225 bytes are left for the first name.
    QTest::newRow("only the first long")
        << QString(300, QLatin1Char('A')) << "B" << 0
        << "Colour Theme - " + QString(225, QLatin1Char('A')) + " - B - 0000.ccr";
    // Latin-1 letters beyond ASCII take two bytes in a file name; none is cut in half.
    QTest::newRow("two-byte letters") << "A" << QString(150, QChar(0xE9)) << -1
                                      << "Colour Theme - A - " + QString(116, QChar(0xE9)) + ".ccr";
}

void UploadTest::longNamesShortenOnlyTheFileName()
{
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(int, counter);
    QFETCH(QString, fileName);

    const QString candidate = UploadFileCandidate(QStringLiteral("D"), name1, name2, counter);
    QCOMPARE(candidate, QStringLiteral("D") + QDir::separator() + fileName);
    // The limit is on encoded bytes, not characters: in UTF-8 the 116 two-byte letters take 232,
    // and 15 + 1 + 3 + 232 + 4 = 255.
    QVERIFY(QFile::encodeName(fileName).size() <= 255);
}

void UploadTest::longNamesAreGenerated()
{
    // Each name alone can be saved as a theme file; together they once made the upload file's
    // name too long for the file system.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Together the names have 240 bytes, more than the 233 there is room for, while each theme
    // file's own name has only 124 with its extension.
    const QByteArray name1(120, 'a');
    const QByteArray name2(120, 'b');
    const QString theme1 = InDir(dir, QString::fromLatin1(name1) + QStringLiteral(".thm"));
    const QString theme2 = InDir(dir, QString::fromLatin1(name2) + QStringLiteral(".thm"));
    // No name is passed in. The line compared below shows that the theme gets its name from the
    // file's base name.
    QVERIFY(WriteThemeFile(theme1, BuiltInThemes()[0].colours));
    QVERIFY(WriteThemeFile(theme2, BuiltInThemes()[2].colours));

    // The second pass finds the plain name taken by the first and gets a counter. Its longer
    // ending leaves less room, so the names are cut further.
    for (const QString& suffix : {QStringLiteral(".ccr"), QStringLiteral(" - 0000.ccr")}) {
        const UploadResult result = GenerateUploadFile(BuiltInThemes(), theme1, theme2, dir.path());
        QVERIFY2(result, qPrintable(result.error));
        QVERIFY(result.fileName.endsWith(suffix));
        // Exactly 255 in both passes: the names are cut no more than they need to be.
        QCOMPARE(QFile::encodeName(QFileInfo(result.fileName).fileName()).size(), 255);
        // The names inside the file are whole.
        QCOMPARE(ReadBytes(result.fileName).split('\n').at(1),
                 ":QKVBC,ZQ," + name1 + ",ZQ," + name2 + ",ZQ\r");
    }
}

void UploadTest::emptyTargetDirectoryIsRefused()
{
    // Taken as it stands, an empty directory text would put the file at the file-system root.
    const QString atRoot = QStringLiteral("/Colour Theme - ZQ Smart - ZQ Candy.ccr");
    // Remembered so that the clean-up below removes only a file that this test brought about.
    const bool rootHadOne = QFile::exists(atRoot);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString before = QDir::currentPath();
    // With the temporary folder as the current one, a file made under a relative path would show
    // in its listing.
    QVERIFY(QDir::setCurrent(dir.path()));
    const UploadResult result = GenerateUploadFile(BuiltInThemes(), Smart, Candy, QString());
    // Put back before the checks: a failing QVERIFY returns at once and would leave the process in
    // a folder about to be deleted.
    QDir::setCurrent(before);
    if (!rootHadOne && QFile::exists(atRoot))
        QFile::remove(atRoot);

    QVERIFY(!result);
    QCOMPARE(result.outcome, UploadResult::Outcome::NoTargetDirectory);
    QCOMPARE(result.message,
             QStringLiteral("No target directory is set. Choose the directory for upload files "
                            "first."));
    QCOMPARE(result.caption, QStringLiteral("Upload File Creation"));
    QCOMPARE(result.icon, UploadResult::Icon::Error);
    QVERIFY(result.fileName.isEmpty());
    QVERIFY(Entries(dir).isEmpty());
}

// Works one level below GenerateUploadFile. An OpenFolder stands for the target folder, and
// constructing a CreatedFile creates and writes the file, so the outcome has to be asked for
// afterwards with GetStatus.
void UploadTest::createNeverTruncatesExistingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = InDir(dir, QStringLiteral("taken.ccr"));
    QVERIFY(WriteBytes(path, "earlier upload"));
    const OpenFolder folder(dir.path());
    QVERIFY2(folder.IsOpen(), qPrintable(folder.Error()));

    const CreatedFile taken(folder, QStringLiteral("taken.ccr"), "new content");
    // A taken name has a status of its own, apart from Failed, so a caller can tell it from a real
    // error and try another name.
    QCOMPARE(taken.GetStatus(), CreatedFile::Status::NameTaken);
    QCOMPARE(ReadBytes(path), QByteArray("earlier upload"));

    const CreatedFile fresh(folder, QStringLiteral("fresh.ccr"), "new content");
    QCOMPARE(fresh.GetStatus(), CreatedFile::Status::Created);
    QCOMPARE(ReadBytes(InDir(dir, QStringLiteral("fresh.ccr"))), QByteArray("new content"));
}

void UploadTest::nameTakenByNoFileMovesCounterOn_data()
{
    QTest::addColumn<QString>("taker");
    // A name that cannot be opened for reading looks free but is taken: creation must not follow
    // the link, and the next counter is used instead.
    QTest::newRow("dangling link") << "link";
    // Opening a FIFO to see whether the name is taken would wait for a writer for ever.
    QTest::newRow("FIFO") << "fifo";
}

void UploadTest::nameTakenByNoFileMovesCounterOn()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, taker);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QVERIFY(dir.isValid() && elsewhere.isValid());
    const QString taken = InDir(dir, QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy.ccr"));
    const QString outside = InDir(elsewhere, QStringLiteral("outside.ccr"));
    if (taker == QLatin1String("link"))
        QVERIFY(QFile::link(outside, taken));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(taken).constData(), 0600), 0);

    const UploadResult result = GenerateUploadFile(BuiltInThemes(), Smart, Candy, dir.path());
    QVERIFY(result);
    // The counter moves on just as it does when a regular file holds the plain name.
    QCOMPARE(result.fileName,
             InDir(dir, QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy - 0000.ccr")));
    // The taker is left as it was, and nothing is written where a link points.
    const QFileInfo left(taken);
    // QFileInfo::exists follows links and is false for a dangling one, so that case is recognised
    // by isSymLink. A FIFO exists but is not a regular file.
    QVERIFY(left.isSymLink() || (QFileInfo::exists(taken) && !left.isFile()));
    QVERIFY(!QFile::exists(outside));
#else
    QSKIP("symbolic links and FIFOs are Unix facilities");
#endif
}

void UploadTest::failedWriteLeavesNoFile()
{
#ifdef Q_OS_UNIX
    // A file size limit makes the write fail after the file was created, as a full disk would.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = InDir(dir, QStringLiteral("partial.ccr"));
    const OpenFolder folder(dir.path());
    QVERIFY(folder.IsOpen());

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be set
    // again without privileges.
    small.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // At most 16 of the 4096 bytes can be written, so the failure meets a file that already exists
    // under its name.
    const CreatedFile file(folder, QStringLiteral("partial.ccr"), QByteArray(4096, 'x'));
    // Undone before the checks below, since a failing check returns from the function and the
    // limit would stay in force for the rest of the process.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(file.GetStatus(), CreatedFile::Status::Failed);
    QVERIFY(!file.Error().isEmpty());
    QVERIFY(!QFile::exists(path));
#else
    QSKIP("the file size limit is a Unix facility");
#endif
}

void UploadTest::decodeReadsBackWhatWasWritten()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString odd = DataDir + QStringLiteral("/odd.thm");
    const UploadResult written = GenerateUploadFile(BuiltInThemes(), odd, Candy, dir.path());
    QVERIFY(written);

    const UploadFileDecodeResult decoded = ReadUploadFile(written.fileName);
    QVERIFY2(decoded, qPrintable(decoded.error));

    const ThemeFileReadResult oddTheme = ReadThemeFile(odd);
    QVERIFY(oddTheme);
    QCOMPARE(decoded.themes[0].tag, QStringLiteral("XY"));
    QCOMPARE(decoded.themes[0].name, QStringLiteral(" Odd Caf\u00e9"));
    QCOMPARE(decoded.themes[1].tag, QStringLiteral("ZQ"));
    QCOMPARE(decoded.themes[1].name, QStringLiteral("ZQ Candy"));
    // The colours that went in, in the order of the two sources; slot 2 of the table is ZQ Candy.
    // The decoder returns packed handset colours, so these are packed too before the comparison.
    const std::array<ThemeColours, 2> sent{oddTheme.colours, BuiltInThemes()[2].colours};
    for (int t = 0; t < 2; ++t) {
        for (int role = 0; role < ColourRoleCount; ++role)
            QCOMPARE(decoded.themes[t].colours[role], HandsetColour(sent[t][role]));
    }
}

// Rows that start from a valid file and damage it in one respect, so that a refusal can be put
// down to that one change.
void UploadTest::decodeRefusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");

    const QByteArray good = ReadBytes(DataDir + QStringLiteral("/smart-candy.ccr"));
    // The unchanged fixture must decode; otherwise every row would be refused and the test would
    // prove nothing.
    QVERIFY(DecodeUploadFile(good));
    // Works on a copy, so the damage of one row does not reach the next. A replacement of another
    // length shifts the bytes after it, and an empty one deletes.
    const auto replaced = [&good](qsizetype at, qsizetype length, const QByteArray& by) {
        return QByteArray(good).replace(at, length, by);
    };
    const qsizetype line2 = good.indexOf('\n') + 1;
    const qsizetype line3 = good.indexOf('\n', line2) + 1;

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("line feeds only") << QByteArray(good).replace("\r\n", "\n");
    QTest::newRow("no final line end") << good.chopped(2);
    QTest::newRow("text after line 3") << good + "x";
    QTest::newRow("fourth line") << good + "\r\n";
    QTest::newRow("line 3 missing") << good.left(line3);
    QTest::newRow("header letter E instead of N") << replaced(24, 2, "45");
    QTest::newRow("header one zero short") << replaced(30, 1, "");
    // Seven bytes become six: the comma after the start mark goes, the first two fields run
    // together and five are left.
    QTest::newRow("line 2 with five fields") << replaced(line2, 7, ":QKVBC");
    QTest::newRow("line 2 start") << replaced(line2, 6, ":QKVBD");
    QTest::newRow("line 2 end") << replaced(line3 - 4, 2, "ZZ");
    QTest::newRow("line 3 one short") << replaced(line3, 1, "");
    // In an entry such as "FF,FF,17," the constant stands at offset 6.
    QTest::newRow("constant byte not 17") << replaced(line3 + 6, 2, "18");
    // Offset 9 is the first byte of the second entry. Lower-case digits are refused even where the
    // value would be a valid one.
    QTest::newRow("lower-case hex") << replaced(line3 + 9, 2, "ff");
    QTest::newRow("not hex") << replaced(line3, 2, "G0");
    QTest::newRow("comma missing") << replaced(line3 + 2, 1, ";");
    // 21 entries of 9 characters end at 189, where the separator between the two themes begins.
    QTest::newRow("separator not 00,") << replaced(line3 + 189, 3, "01,");
    // The line has 383 characters, so its closing "00" begins at 381.
    QTest::newRow("end not 00") << replaced(line3 + 381, 2, "0Z");
    QTest::newRow("bare LF inside line 2") << replaced(line2 + 10, 0, "\n");
    QTest::newRow("CR LF inside line 2 makes four lines") << replaced(line2 + 10, 0, "\r\n");
    // Well formed but for its size: the readers never take more than the limit.
    QTest::newRow("name beyond the size limit")
        << replaced(line2 + 10, 0, QByteArray(UploadFileByteLimit, 'n'));
}

void UploadTest::decodeRefusesDamagedFiles()
{
    QFETCH(QByteArray, content);
    const UploadFileDecodeResult result = DecodeUploadFile(content);
    QVERIFY(!result);
    QCOMPARE(result.status, UploadFileDecodeResult::Status::Malformed);
    QVERIFY(!result.error.isEmpty());
}

// A file that is not there is CannotOpen and not Malformed, so a caller can tell it from a damaged
// one.
void UploadTest::decodeReportsUnreadableFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const UploadFileDecodeResult result = ReadUploadFile(InDir(dir, QStringLiteral("none.ccr")));
    QCOMPARE(result.status, UploadFileDecodeResult::Status::CannotOpen);
    QVERIFY(!result.error.isEmpty());
}

void UploadTest::decodeRefusesNonRegularFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder is tried on every platform; the other two kinds are added where they exist.
    QStringList paths{dir.path()};
#ifdef Q_OS_UNIX
    const QString fifo = InDir(dir, QStringLiteral("fifo.ccr"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a FIFO for reading can wait for a writer, and /dev/zero never ends, so a reader that
    // took either for a file could hang here.
    paths << fifo << QStringLiteral("/dev/zero");
#endif
    for (const QString& path : paths) {
        const UploadFileDecodeResult result = ReadUploadFile(path);
        QCOMPARE(result.status, UploadFileDecodeResult::Status::CannotOpen);
        QCOMPARE(result.error, QStringLiteral("not a regular file"));
    }

    const QString large = InDir(dir, QStringLiteral("large.ccr"));
    // One byte over the limit. Bare line feeds would be malformed anyway, so it is the error text
    // that proves the size was the reason.
    QVERIFY(WriteBytes(large, QByteArray(UploadFileByteLimit + 1, '\n')));
    const UploadFileDecodeResult result = ReadUploadFile(large);
    QCOMPARE(result.status, UploadFileDecodeResult::Status::Malformed);
    QCOMPARE(result.error, QStringLiteral("the file is larger than 262144 bytes"));
}

void UploadTest::builtInThemesRoundTrip_data()
{
    QTest::addColumn<int>("slot");
    const ThemeTable table = BuiltInThemes();
    for (int slot = 0; slot < BuiltInThemeCount; ++slot)
        QTest::newRow(qPrintable(table[slot].name)) << slot;
}

void UploadTest::builtInThemesRoundTrip()
{
    // Each built-in goes out as Custom 1 and, beside the next one, as Custom 2; what comes back
    // through the upload file sources is every colour as the panel shows it, and uploading those
    // again writes the same bytes.
    QFETCH(int, slot);
    const ThemeTable table = BuiltInThemes();
    const ThemeRecord& theme = table[slot];
    // The slot after the last wraps round to slot 0, so over all rows each built-in is also sent
    // once as Custom 2.
    const ThemeRecord& other = table[(slot + 1) % BuiltInThemeCount];
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const UploadResult first = GenerateUploadFile(table, ThemeSource::ForBuiltIn(theme.name),
                                                  ThemeSource::ForBuiltIn(other.name), dir.path());
    QVERIFY2(first, qPrintable(first.message));
    QCOMPARE(first.logLine,
             QStringLiteral("Verified %1: both themes read back as written.").arg(first.fileName));

    const std::array<const ThemeRecord*, 2> sent{&theme, &other};
    // "#1" or "#2" after the path picks the theme inside the upload file. These numbers start at 1
    // and the array at 0, hence custom - 1.
    for (int custom = 1; custom <= 2; ++custom) {
        const ThemeSource::Line line =
            ThemeSource::ThemeLineOf(table, first.fileName + QStringLiteral("#%1").arg(custom));
        QVERIFY2(line, qPrintable(line.error));
        const ParsedThemeLine parsed = ParseThemeLine(line.text);
        QCOMPARE(parsed.tag, QStringLiteral("ZQ"));
        QCOMPARE(parsed.name, sent[custom - 1]->name);
        for (int role = 0; role < ColourRoleCount; ++role)
            QCOMPARE(parsed.colours[role], Shown(sent[custom - 1]->colours[role]));
    }

    QTemporaryDir again;
    QVERIFY(again.isValid());
    // A path without a suffix means Custom 1, so the two sources give the same pair in the same
    // order.
    const UploadResult second = GenerateUploadFile(
        table, first.fileName, first.fileName + QStringLiteral("#2"), again.path());
    QVERIFY2(second, qPrintable(second.message));
    // The bytes can only be equal if each widened colour packs back to the value it came from.
    QCOMPARE(ReadBytes(second.fileName), ReadBytes(first.fileName));
}

void UploadTest::roundingEdgesRoundTrip_data()
{
    // The colours on both sides of a 5-6-5 rounding step, where a packing or widening fault
    // (truncation, a wrong scale, swapped bytes) first shows.
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("handset");

    QTest::newRow("red 4 stays 0") << 4 << 0 << 0 << 0x0000;
    QTest::newRow("red 5 rounds to 1") << 5 << 0 << 0 << 0x0800;
    // 250 * 31 / 255 = 30.39 and 251 * 31 / 255 = 30.51, so the step to full red lies between
    // these two rows.
    QTest::newRow("red 250 rounds to 30") << 250 << 0 << 0 << 0xF000;
    QTest::newRow("red 251 rounds to 31") << 251 << 0 << 0 << 0xF800;
    QTest::newRow("green 2 stays 0") << 0 << 2 << 0 << 0x0000;
    QTest::newRow("green 3 rounds to 1") << 0 << 3 << 0 << 0x0020;
    // 127 * 63 / 255 = 31.38 and 128 * 63 / 255 = 31.62. Going from 31 to 32 flips all six green
    // bits and so changes both bytes of the packed value.
    QTest::newRow("green 127 rounds to 31") << 0 << 127 << 0 << 0x03E0;
    QTest::newRow("green 128 rounds to 32") << 0 << 128 << 0 << 0x0400;
    QTest::newRow("green 252 rounds to 62") << 0 << 252 << 0 << 0x07C0;
    QTest::newRow("green 253 rounds to 63") << 0 << 253 << 0 << 0x07E0;
    QTest::newRow("blue 4 stays 0") << 0 << 0 << 4 << 0x0000;
    QTest::newRow("blue 5 rounds to 1") << 0 << 0 << 5 << 0x0001;
    // Green 28 * 63 / 255 = 6.92 becomes 7, or 0x00E0, and full blue adds 0x001F. In the next row
    // full red gives 0xF800 and green 227 becomes 56, or 0x0700. Swapped bytes would turn one
    // row's value into the other's.
    QTest::newRow("low byte all ones") << 0 << 28 << 255 << 0x00FF;
    QTest::newRow("high byte all ones") << 255 << 227 << 0 << 0xFF00;
}

void UploadTest::roundingEdgesRoundTrip()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, handset);

    // The crafted colour in every role of Custom 2; Custom 1 its widened form, which must pack
    // to the same handset colour.
    const ColourValue colour = MakeColour(red, green, blue);
    // The packing is checked on its own first, so that a fault in it is not looked for in the file
    // code.
    QCOMPARE(HandsetColour(colour), quint16(handset));
    const ColourValue shown = WidenHandsetColour(quint16(handset));
    QCOMPARE(HandsetColour(shown), quint16(handset));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ThemeColours crafted{};
    ThemeColours widened{};
    crafted.fill(colour);
    widened.fill(shown);
    const QString craftedFile = InDir(dir, QStringLiteral("crafted.thm"));
    const QString widenedFile = InDir(dir, QStringLiteral("widened.thm"));
    QVERIFY(WriteBytes(craftedFile, ThemeFileBytes(QStringLiteral("Crafted"), crafted)));
    QVERIFY(WriteBytes(widenedFile, ThemeFileBytes(QStringLiteral("Widened"), widened)));

    const UploadResult result =
        GenerateUploadFile(BuiltInThemes(), widenedFile, craftedFile, dir.path());
    QVERIFY2(result, qPrintable(result.message));
    const UploadFileDecodeResult decoded = ReadUploadFile(result.fileName);
    QVERIFY(decoded);
    for (int t = 0; t < 2; ++t) {
        for (int role = 0; role < ColourRoleCount; ++role)
            QCOMPARE(decoded.themes[t].colours[role], quint16(handset));
        // Custom 2 started from the unrounded colour, yet both themes must look the same once
        // widened.
        QCOMPARE(ShownColours(decoded.themes[t]), widened);
    }
}

void UploadTest::corruptedFileIsRemoved_data()
{
    QTest::addColumn<qsizetype>("at"); // from the end of the file when negative
    QTest::addColumn<QByteArray>("by");

    // Line 3 of ZQ Smart - ZQ Candy starts at byte 107 (70 + 2 + 33 + 2).
    QTest::newRow("a colour's high byte") << qsizetype(107) << QByteArray("F");
    // Two digits, a comma and one more digit lead to the second digit of the low byte.
    QTest::newRow("a colour's low byte") << qsizetype(107 + 4) << QByteArray("1");
    // Back from the end: CR LF (2), the closing "00" (2) and the last entry (9) lead to that
    // entry's first digit, and + 1 to its second.
    QTest::newRow("Custom 2's last colour") << qsizetype(-2 - 2 - 9 + 1) << QByteArray("7");
    QTest::newRow("a letter of a name") << qsizetype(72 + 10) << QByteArray("X");
    QTest::newRow("the header") << qsizetype(3) << QByteArray("W");
    // Turns the closing CR LF into CR CR, so that only the line end is wrong.
    QTest::newRow("the last line end") << qsizetype(-1) << QByteArray("\r");
}

void UploadTest::corruptedFileIsRemoved()
{
    QFETCH(qsizetype, at);
    QFETCH(QByteArray, by);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString changed;
    // GenerateUploadFile calls this with the file's name after writing the file and before reading
    // it back. A failing QVERIFY in here leaves only the lambda, so changed is set last and
    // checked afterwards to show that the damage was done.
    const auto corrupt = [&](const QString& fileName) {
        QByteArray bytes = ReadBytes(fileName);
        const qsizetype position = at < 0 ? bytes.size() + at : at;
        // Replacing a byte by itself would damage nothing, and the upload would rightly succeed.
        QVERIFY(bytes.mid(position, 1) != by);
        bytes.replace(position, 1, by);
        QVERIFY(WriteBytes(fileName, bytes));
        changed = fileName;
    };
    const UploadResult result =
        GenerateUploadFile(BuiltInThemes(), Smart, Candy, dir.path(), corrupt);

    const QString expectedName =
        InDir(dir, QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy.ccr"));
    QCOMPARE(changed, expectedName);
    QVERIFY(!result);
    QCOMPARE(result.outcome, UploadResult::Outcome::NotVerified);
    QCOMPARE(result.fileName, expectedName);
    const QString told =
        QStringLiteral("The upload file %1 did not read back as written and was removed.")
            .arg(expectedName);
    QCOMPARE(result.message, told);
    QCOMPARE(result.logLine, told);
    QCOMPARE(result.caption, QStringLiteral("Upload File Creation"));
    QCOMPARE(result.icon, UploadResult::Icon::Error);
    QVERIFY(Entries(dir).isEmpty());
}

void UploadTest::targetFolderMayBeALink()
{
#ifdef Q_OS_UNIX
    // A folder chosen through a link stays the folder it led to when the upload began.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString real = InDir(root, QStringLiteral("real"));
    const QString link = InDir(root, QStringLiteral("link"));
    QVERIFY(QDir().mkpath(real));
    QVERIFY(QFile::link(real, link));

    const UploadResult result = GenerateUploadFile(BuiltInThemes(), Smart, Candy, link);
    QVERIFY2(result, qPrintable(result.message));
    // The path is reported as it was given, through the link, while the bytes are found in the
    // real folder.
    QCOMPARE(result.fileName, link + QDir::separator() + SmartCandyName);
    QCOMPARE(ReadBytes(real + QDir::separator() + SmartCandyName),
             ReadBytes(DataDir + QStringLiteral("/smart-candy.ccr")));
#else
    QSKIP("symbolic links are a Unix facility");
#endif
}

void UploadTest::takenOverNameIsNeverTrusted_data()
{
    QTest::addColumn<QString>("takeOver");
    QTest::addColumn<QByteArray>("stranger"); // what the name leads to afterwards; empty: nothing
    QTest::addColumn<bool>("ownLeft");        // the file written lives on under another name

    // Read back by its name, the other folder's file was removed as damaged.
    QTest::newRow("folder replaced by a link, another file under the name")
        << "link" << QByteArray("another folder's file\r\n") << false;
    // Read back by its name, this one passed and was announced as created.
    QTest::newRow("folder replaced by a link, the same upload under the name")
        << "link" << ReadBytes(DataDir + QStringLiteral("/smart-candy.ccr")) << false;
    QTest::newRow("folder replaced by a link, nothing under the name")
        << "link" << QByteArray() << false;
    QTest::newRow("folder moved away") << "move" << QByteArray() << false;
    // Moving another file over the name unlinks the one written. Nothing of it is left, so the
    // text for a removed file is expected.
    QTest::newRow("file replaced under its name")
        << "replace" << QByteArray("a stranger\r\n") << false;
    // The file lives on as kept.ccr, so the message has to say that it was not removed and why.
    QTest::newRow("file renamed in its folder") << "rename" << QByteArray() << true;
}

void UploadTest::takenOverNameIsNeverTrusted()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, takeOver);
    QFETCH(QByteArray, stranger);
    QFETCH(bool, ownLeft);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString target = InDir(root, QStringLiteral("target"));
    const QString away = InDir(root, QStringLiteral("away"));   // where the real folder goes
    const QString other = InDir(root, QStringLiteral("other")); // where the link leads
    QVERIFY(QDir().mkpath(target) && QDir().mkpath(other));
    const QString fileName = target + QDir::separator() + SmartCandyName;
    const QString kept = target + QStringLiteral("/kept.ccr");

    // Runs between the writing and the read-back and brings about the situation the row asks for.
    const auto takeOverName = [&](const QString& written) {
        QCOMPARE(written, fileName);
        if (takeOver == QLatin1String("link") || takeOver == QLatin1String("move")) {
            // The folder and the file in it stay the same under the new name; only the old path no
            // longer leads to them.
            QVERIFY(QDir().rename(target, away));
            if (takeOver == QLatin1String("move"))
                return;
            QVERIFY(QFile::link(other, target));
            if (!stranger.isEmpty())
                QVERIFY(WriteBytes(other + QDir::separator() + SmartCandyName, stranger));
        } else if (takeOver == QLatin1String("replace")) {
            const QString made = InDir(root, QStringLiteral("stranger.ccr"));
            QVERIFY(WriteBytes(made, stranger));
            // POSIX rename replaces an existing file in one step, whereas QFile::rename refuses to
            // overwrite one.
            QCOMPARE(::rename(QFile::encodeName(made).constData(),
                              QFile::encodeName(fileName).constData()),
                     0);
        } else {
            QVERIFY(QFile::rename(fileName, kept));
        }
    };
    const UploadResult result =
        GenerateUploadFile(BuiltInThemes(), Smart, Candy, target, takeOverName);

    QVERIFY(!result);
    // This holds even in the row where the name leads to the very same bytes: equal content is not
    // enough, it must be the file that was written.
    QCOMPARE(result.outcome, UploadResult::Outcome::NotVerified);
    QCOMPARE(result.fileName, fileName);
    const QString told =
        ownLeft ? ReplacedText(fileName, QStringLiteral("it is no longer under its name"))
                : ReplacedText(fileName);
    QCOMPARE(result.message, told);
    QCOMPARE(result.logLine, told);
    QCOMPARE(result.icon, UploadResult::Icon::Error);

    // What the name leads to now is exactly as the other party left it.
    if (stranger.isEmpty())
        QVERIFY(!QFileInfo::exists(fileName));
    else
        QCOMPARE(ReadBytes(fileName), stranger);
    // Of the upload, nothing is left but a file that lives on under a name of someone else's
    // choosing, and the message says so.
    QCOMPARE(EntriesOf(away), QStringList());
    // Only the rename row creates kept.ccr, and there the upload must leave it alone, whole as it
    // was written.
    QCOMPARE(QFileInfo::exists(kept), ownLeft);
    if (ownLeft)
        QCOMPARE(ReadBytes(kept), ReadBytes(DataDir + QStringLiteral("/smart-candy.ccr")));
#else
    QSKIP("folders replaced by links are a Unix facility");
#endif
}

void UploadTest::unremovableFileIsToldAsLeft_data()
{
    QTest::addColumn<bool>("swapFolder"); // the folder replaced; otherwise the file damaged
    QTest::newRow("file damaged") << false;
    QTest::newRow("folder replaced by a link") << true;
}

void UploadTest::unremovableFileIsToldAsLeft()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, swapFolder);
    // A file system of its own, because the test turns it read-only, which must not happen to the
    // one that holds the other temporary folders.
    TestHelpers::FullFileSystem disk;
    if (!disk.IsMounted())
        QSKIP("mounting a small file system needs root");
    QTemporaryDir other;
    QVERIFY(other.isValid());
    const QString target = disk.FilePath(QStringLiteral("target"));
    const QString away = disk.FilePath(QStringLiteral("away"));
    QVERIFY(QDir().mkpath(target));
    const QString fileName = target + QDir::separator() + SmartCandyName;
    const QByteArray stranger("another folder's file\r\n");
    QVERIFY(WriteBytes(InDir(other, SmartCandyName), stranger));

    // The file system turns read-only before the read-back, so nothing on it can be removed.
    const auto readOnlyAfter = [&](const QString&) {
        if (swapFolder) {
            // Both changes come before the remount, since a read-only file system allows neither a
            // rename nor a new link.
            QVERIFY(QDir().rename(target, away));
            QVERIFY(QFile::link(other.path(), target));
        } else {
            QByteArray bytes = ReadBytes(fileName);
            bytes[3] = 'W';
            QVERIFY(WriteBytes(fileName, bytes));
        }
        // The remount names the mount point, which is the folder above target. Linux refuses it
        // while a file there is open for writing, so the exit code 0 also depends on the upload
        // having closed its file for writing by now.
        QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                                   {QStringLiteral("-o"), QStringLiteral("remount,ro"),
                                    QFileInfo(target).path()}),
                 0);
    };
    const UploadResult result =
        GenerateUploadFile(BuiltInThemes(), Smart, Candy, target, readOnlyAfter);

    QCOMPARE(result.outcome, UploadResult::Outcome::NotVerified);
    // The system's text for EROFS, compared word for word, so the test expects English system
    // messages.
    const QString reason = QStringLiteral("Read-only file system");
    // A swapped folder calls for the text about a replaced file, damage for the one about a failed
    // read-back. Both carry the reason and say not to upload.
    const QString told =
        swapFolder ? ReplacedText(fileName, reason)
                   : QStringLiteral("The upload file %1 did not read back as written and could "
                                    "not be removed (%2). Do not upload it.")
                         .arg(fileName, reason);
    QCOMPARE(result.message, told);
    QCOMPARE(result.logLine, told);
    if (swapFolder) {
        QCOMPARE(ReadBytes(fileName), stranger);
        // The upload is still there, complete, in the folder that was moved away; the message must
        // not claim that it was removed.
        QCOMPARE(ReadBytes(away + QDir::separator() + SmartCandyName),
                 ReadBytes(DataDir + QStringLiteral("/smart-candy.ccr")));
    } else {
        QVERIFY(ReadBytes(fileName).startsWith(":QKW"));
    }
#else
    QSKIP("read-only remounts are a Unix facility");
#endif
}

// Rows for telling upload file paths from other sources. The extension counts in any letter case,
// and "#1" or "#2" may follow it; without either, Custom 1 is meant.
void UploadTest::uploadFileSources_data()
{
    QTest::addColumn<QString>("suffix"); // after the folder
    QTest::addColumn<QString>("file");   // the upload file's name, empty for none
    QTest::addColumn<int>("custom");

    QTest::newRow("plain") << "/x.ccr"
                           << "x.ccr" << 1;
    QTest::newRow("upper-case extension") << "/x.CCR"
                                          << "x.CCR" << 1;
    QTest::newRow("mixed case, Custom 1") << "/x.cCr#1"
                                          << "x.cCr" << 1;
    QTest::newRow("Custom 2") << "/x.ccr#2"
                              << "x.ccr" << 2;
    QTest::newRow("dots and blanks in the name") << "/a b.c.ccr#2"
                                                 << "a b.c.ccr" << 2;
    // An upload file holds two themes, so "#3" makes the text no upload file source at all rather
    // than falling back to one of them.
    QTest::newRow("no Custom 3") << "/x.ccr#3"
                                 << "" << 0;
    QTest::newRow("a theme file") << "/x.thm"
                                  << "" << 0;
    QTest::newRow("ccr inside the name") << "/x.ccr.thm"
                                         << "" << 0;
}

void UploadTest::uploadFileSources()
{
    QFETCH(QString, suffix);
    QFETCH(QString, file);
    QFETCH(int, custom);

    const QString folder = QStringLiteral("/themes");
    // Looks only at the text of the path, so the folder need not exist.
    const std::optional<ThemeSource::UploadPart> part =
        ThemeSource::UploadFilePart(folder + suffix);
    QCOMPARE(part.has_value(), !file.isEmpty());
    if (part) {
        QCOMPARE(part->path, folder + QLatin1Char('/') + file);
        QCOMPARE(part->custom, custom);
    }
    // A built-in's name is never a path, whatever it ends with.
    QVERIFY(!ThemeSource::UploadFilePart(ThemeSource::ForBuiltIn(suffix.mid(1))));
}

void UploadTest::uploadFileSourceFailures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = InDir(dir, QStringLiteral("missing.ccr"));
    const QString damaged = InDir(dir, QStringLiteral("damaged.ccr"));
    // A theme line under the .ccr extension: the name marks it as an upload file, but the content
    // is not one.
    QVERIFY(WriteBytes(damaged, ThemeLineWithFields(66)));

    const ThemeSource::Line unreadable = ThemeSource::ThemeLineOf(BuiltInThemes(), missing + "#2");
    QCOMPARE(unreadable.status, ThemeSource::Line::Status::CannotOpen);
    QVERIFY(!unreadable.error.isEmpty());
    const ThemeSource::Line refused = ThemeSource::ThemeLineOf(BuiltInThemes(), damaged);
    QCOMPARE(refused.status, ThemeSource::Line::Status::NotUploadFile);
    QVERIFY(!refused.error.isEmpty());

    // Neither stops the generation with a file left behind.
    UploadResult result = GenerateUploadFile(BuiltInThemes(), Smart, damaged, dir.path());
    QCOMPARE(result.outcome, UploadResult::Outcome::NotUploadFile);
    QCOMPARE(result.source, 2);
    result = GenerateUploadFile(BuiltInThemes(), missing, Smart, dir.path());
    QCOMPARE(result.outcome, UploadResult::Outcome::CannotOpenSource);
    QCOMPARE(result.source, 1);
    // Only the file made by the test itself is left, so neither failed run wrote anything.
    QCOMPARE(Entries(dir), QStringList{QStringLiteral("damaged.ccr")});
}

void UploadTest::differencesNameTheRole()
{
    const ThemeTable table = BuiltInThemes();
    const UploadTheme smart{QStringLiteral("ZQ"), table[0].name, table[0].colours};
    const UploadTheme candy{QStringLiteral("ZQ"), table[2].name, table[2].colours};
    // Formatted and decoded in memory without a file, so the differences found later are just the
    // ones put in by hand.
    UploadFileDecodeResult decoded = DecodeUploadFile(FormatUploadFile(smart, candy));
    QVERIFY(decoded);
    QVERIFY(CompareUploadThemes(decoded, smart, candy).isEmpty());

    // 0xF800 is full red and 0x001F full blue, which widen to #FF0000 and #0000FF in the texts.
    // Role 3 is printed by its name, Warning Text, and role 19 as a number.
    decoded.themes[1].colours[3] = 0xF800;
    decoded.themes[1].colours[19] = 0x001F;
    decoded.themes[0].name = QStringLiteral("ZQ Smarter");
    QStringList texts;
    for (const UploadDifference& difference : CompareUploadThemes(decoded, smart, candy))
        texts << difference.Text();
    // Custom 1 comes before Custom 2 and lower roles before higher ones, although the name of
    // Custom 1 was changed last. Both colours of a difference are printed as the panel shows them.
    QCOMPARE(texts, QStringList({
                        QStringLiteral("Custom 1 name: file \"ZQ Smarter\", theme \"ZQ Smart\""),
                        QStringLiteral("Custom 2 Warning Text: file #FF0000, theme ") +
                            Hex(Shown(table[2].colours[3])),
                        QStringLiteral("Custom 2 19: file #0000FF, theme ") +
                            Hex(Shown(table[2].colours[19])),
                    }));
}

void UploadTest::offeredUploadThemes()
{
    // No value at all means that the path is not that of an upload file, which differs from an
    // upload file that is refused.
    QVERIFY(!OfferUploadFileThemes(DataDir + QStringLiteral("/alpha.thm")));

    const std::optional<OfferedThemes> offered =
        OfferUploadFileThemes(DataDir + QStringLiteral("/alpha-odd.ccr"));
    QVERIFY(offered);
    QCOMPARE(offered->themes.size(), 2);
    QCOMPARE(offered->themes[0].choice, QStringLiteral("Custom 1: Alpha"));
    // Two spaces: one belongs to the label, the other begins the theme's own name.
    QCOMPARE(offered->themes[1].choice, QStringLiteral("Custom 2:  Odd Caf\u00e9"));
    QCOMPARE(offered->themes[1].name, QStringLiteral(" Odd Caf\u00e9"));
    const ThemeFileReadResult odd = ReadThemeFile(DataDir + QStringLiteral("/odd.thm"));
    QVERIFY(odd);
    for (int role = 0; role < ColourRoleCount; ++role)
        QCOMPARE(offered->themes[1].colours[role], Shown(odd.colours[role]));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString damaged = InDir(dir, QStringLiteral("damaged.CCR"));
    QVERIFY(WriteBytes(damaged, "not an upload file\r\n"));
    // The extension, here in upper case, marks the path as an upload file, so a value is returned.
    // It holds no themes but an error that starts with the path.
    const std::optional<OfferedThemes> refused = OfferUploadFileThemes(damaged);
    QVERIFY(refused);
    QVERIFY(refused->themes.isEmpty());
    QVERIFY2(refused->error.startsWith(damaged + QStringLiteral(" is not an upload file: ")),
             qPrintable(refused->error));
}

// Runs the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// declared in this source file, which is why its moc output is included below.
QTEST_GUILESS_MAIN(UploadTest)
#include "tst_upload.moc"
