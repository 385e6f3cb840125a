/*
 * Tests the theme file code: the built-in table, the field splitter, reading and writing of .thm
 * files, and the widening of handset colours. A theme is one comma-separated line of 66 fields: a
 * tag, a name, 21 colours of three numbers each, and a closing 0. Tests that need files work in a
 * temporary folder of their own, and the name in a written line comes from the file name. Many
 * cases write a file, read it back and compare the name, the colours and the field count, while
 * others check that bad names, lines or file kinds are refused.
 */
#include "model/CSParser.h"
#include "model/HandsetColour.h"
#include "model/ThemeFile.h"
#include "model/ThemeRecord.h"
#include "support/FileWriting.h"

#include "common/TestHelpers.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using TestHelpers::ReadBytes;
using TestHelpers::ThemeLineWithFields;
using TestHelpers::WriteBytes;

// The adjacent literals join into one line without a break. It has 66 fields: two for tag and
// name, 63 for the colours, and the closing 0.
const char SmartLine[] =
    "ZQ,Smart,0,0,0,255,255,255,255,0,0,255,255,255,184,184,184,184,184,184,0,255,0,255,0,0,0,"
    "255,0,255,0,0,255,221,0,0,0,0,144,144,144,255,255,255,0,255,0,255,221,0,255,100,0,0,0,255,"
    "0,0,0,0,0,0,0,0,0,0";

// A theme whose 21 colours all differ, the unnamed roles included.
ThemeColours DistinctColours()
{
    ThemeColours colours{};
    // Role 0 gives (0, 255, 1) and role 20 gives (240, 115, 61). The numbers stay within a byte
    // and change with the role, so two roles or channels that change places are noticed.
    for (int role = 0; role < ColourRoleCount; ++role)
        colours[role] = MakeColour(role * 12, 255 - role * 7, role * 3 + 1);
    return colours;
}

// The colour fields of a theme line with one field replaced, for the conversion cases.
QByteArray LineWithRed0(const QByteArray& red0)
{
    QByteArray line = "ZQ,Case," + red0;
    // The loop adds 62 sevens. With the tag, the name, the tested field and the closing 0 that
    // makes 66, just enough for the line to be accepted.
    for (int i = 1; i < 63; ++i)
        line += ",7";
    return line + ",0";
}

} // namespace

// Qt Test runs a slot ending in _data before the slot of the same name without it and calls the
// latter once for each row. The pairs must keep matching names, or the fetches in the test find no
// columns.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void widenHandsetColour_data();
    void widenHandsetColour();
    void builtInTable();
    void roleLabels();

    void tokenizer_data();
    void tokenizer();
    void tokenizerFieldAccess();

    void smartLineIsPinned();
    void builtInThemeLines_data();
    void builtInThemeLines();
    void everyBuiltInRoundTrips();
    void fieldConversion_data();
    void fieldConversion();
    void fieldCount_data();
    void fieldCount();
    void onlyFirstLineCounts_data();
    void onlyFirstLineCounts();
    void nameFromPath_data();
    void nameFromPath();
    void refusedNames_data();
    void refusedNames();
    void failedSaveKeepsOldFile();
    void firstLineIsBounded_data();
    void firstLineIsBounded();
    void nonRegularThemeFiles_data();
    void nonRegularThemeFiles();
};

void TestModel::builtInTable()
{
    const QStringList names{"ZQ Smart",
                            "ZQ Colour Blind",
                            "ZQ Candy",
                            "ZQ Monochrome Black",
                            "ZQ Monochrome White",
                            "ZQ Monochrome Green"};
    const ThemeTable& table = BuiltInThemes();
    // The loop covers the whole table, so the slots after the built-in themes are also checked to
    // be unused and without a name.
    for (int slot = 0; slot < ThemeTableSize; ++slot) {
        QCOMPARE(table[slot].used, slot < BuiltInThemeCount);
        QCOMPARE(table[slot].name, slot < BuiltInThemeCount ? names[slot] : QString());
    }
    // Red is the lowest byte of a colour value: 0x00E5AE21 is red 0x21 = 33, green 0xAE = 174 and
    // blue 0xE5 = 229, the 33,174,229 of the theme line.
    QCOMPARE(table[1].colours[RoleIndex(ColourRole::DiluentLabel)], ColourValue(0x00E5AE21));
    QCOMPARE(table[0].colours[RoleIndex(ColourRole::DiluentLabel)], ColourValue(0x00FF0000));
    QCOMPARE(table[0].colours[RoleIndex(ColourRole::DecoTtsText)], ColourValue(0x0000DDFF));
    QCOMPARE(table[5].colours[RoleIndex(ColourRole::Background)], MakeColour(225, 255, 0));
    // The unnamed roles are carried, not zero.
    QCOMPARE(table[2].colours[RoleIndex(ColourRole::Extra3)], MakeColour(63, 63, 63));
    QCOMPARE(table[4].colours[RoleIndex(ColourRole::Extra1)], MakeColour(255, 255, 255));
}

void TestModel::roleLabels()
{
    // The resource name keeps the doubled ampersand, which Qt shows as a single one in button and
    // menu texts; the label has it already reduced.
    QCOMPARE(RoleResourceName(4), QStringLiteral("Setpoint, Icons && Frames"));
    QCOMPARE(RoleLabel(4), QStringLiteral("Setpoint, Icons & Frames"));
    QCOMPARE(RoleLabel(17), QStringLiteral("Diluent Label"));
    // Index 18 is a valid role without a name. It gives an empty label, not an error text.
    QCOMPARE(RoleLabel(18), QString());
}

void TestModel::tokenizer_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("fields");

    // A line with n separators has n + 1 fields, so separators at an end or side by side yield
    // empty fields, and an empty line still has one.
    QTest::newRow("plain") << "a,b,c" << ',' << QStringList{"a", "b", "c"};
    QTest::newRow("trailing separator") << "a,b," << ',' << QStringList{"a", "b", ""};
    QTest::newRow("leading separator") << ",a" << ',' << QStringList{"", "a"};
    QTest::newRow("double separator") << "a,,b" << ',' << QStringList{"a", "", "b"};
    QTest::newRow("separator alone") << "," << ',' << QStringList{"", ""};
    QTest::newRow("empty line") << "" << ',' << QStringList{""};
    QTest::newRow("no separator") << "abc" << ',' << QStringList{"abc"};
    QTest::newRow("blanks kept") << " a , b" << ',' << QStringList{" a ", " b"};
    // A separator of 0 turns splitting off: the commas stay and the line is its own single field.
    QTest::newRow("separator 0") << "a,b,c" << '\0' << QStringList{"a,b,c"};
    QTest::newRow("separator 0, empty") << "" << '\0' << QStringList{""};
}

void TestModel::tokenizer()
{
    QFETCH(QString, line);
    QFETCH(char, separator);
    QFETCH(QStringList, fields);

    const CSParser parser(line, separator);
    QCOMPARE(parser.GetCount(), fields.size());
    // Fields are numbered from 1, hence the i + 1. Number 0 returns the whole line, and the first
    // number past the end returns an error text in place of a field.
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(parser.GetField(i + 1), fields[i]);
    QCOMPARE(parser.GetField(0), line);
    QCOMPARE(parser.GetLine(), line);
    QCOMPARE(parser.GetField(int(fields.size()) + 1),
             QStringLiteral("ERROR: Array index out of range."));
}

void TestModel::tokenizerFieldAccess()
{
    CSParser parser(QString::fromLatin1(SmartLine), ',');
    QCOMPARE(parser.GetCount(), 66);
    QCOMPARE(parser.GetField(2), QStringLiteral("Smart"));
    QCOMPARE(parser.GetField(66), QStringLiteral("0"));

    // SetLine replaces the line and the separator together, and the count drops from 66 to 2, so
    // no field of the earlier line stays reachable.
    parser.SetLine(QStringLiteral("x;y"), ';');
    QCOMPARE(parser.GetCount(), 2);
    QCOMPARE(parser.GetField(2), QStringLiteral("y"));
    QCOMPARE(parser.GetField(3), CSParser::OutOfRangeText);
    // A caller that converts the error text gets 0.
    QCOMPARE(ThemeFieldValue(parser.GetField(3)), 0);
}

void TestModel::smartLineIsPinned()
{
    QTemporaryDir dir;
    // The name in the file comes from this path, so the line says "Smart" although the table calls
    // the theme "ZQ Smart".
    const QString path = dir.filePath(QStringLiteral("Smart.thm"));
    QVERIFY(WriteThemeFile(path, BuiltInThemes()[0].colours));
    const QByteArray bytes = ReadBytes(path);
    // The size is checked on its own, so an added line break at the end shows up as 199 bytes.
    QCOMPARE(bytes.size(), 198);
    QCOMPARE(bytes, QByteArray(SmartLine));
}

void TestModel::builtInThemeLines_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("line");

    QTest::newRow("ZQ Smart")
        << 0
        << QStringLiteral(
               "ZQ,ZQ "
               "Smart,0,0,0,255,255,255,255,0,0,255,255,255,184,184,184,184,184,184,0,255,0,255,"
               "0,0,0,255,0,255,0,0,255,221,0,0,0,0,144,144,144,255,255,255,0,255,0,255,221,0,255,"
               "100,"
               "0,0,0,255,0,0,0,0,0,0,0,0,0,0");
    // The literals are cut for width, even inside a number: "22" and "9" join to 229. Only the
    // joined line matters when one is edited.
    QTest::newRow("ZQ Colour Blind")
        << 1
        << QStringLiteral(
               "ZQ,ZQ Colour "
               "Blind,0,0,0,255,255,255,255,221,0,0,0,0,184,184,184,184,184,184,33,174,22"
               "9,255,221,0,33,174,229,255,221,0,183,184,186,0,0,0,144,144,144,255,255,255,33,174,"
               "229,"
               "255,221,0,255,221,0,33,174,229,0,0,0,0,0,0,0,0,0,0");
    // The nine numbers before the closing 0 are the three unnamed roles. Here they are 63, so a
    // writer that filled them with zeros would fail on this row.
    QTest::newRow("ZQ Candy")
        << 2
        << QStringLiteral(
               "ZQ,ZQ "
               "Candy,0,0,0,255,255,255,255,0,0,255,255,255,184,184,184,184,184,184,237,60,150,2"
               "55,0,0,255,221,0,255,0,0,112,204,218,63,63,63,144,144,144,255,255,255,0,255,0,255,"
               "221,"
               "0,255,100,0,112,204,218,63,63,63,63,63,63,63,63,63,0");
    QTest::newRow("ZQ Monochrome Black")
        << 3
        << QStringLiteral("ZQ,ZQ Monochrome "
                          "Black,0,0,0,255,255,255,255,0,0,255,255,255,255,255,255,255,255,255,2"
                          "55,255,255,255,0,0,255,255,255,255,0,0,255,255,255,0,0,0,255,255,255,0,"
                          "0,0,255,255,255"
                          ",255,255,255,255,255,255,255,255,255,0,0,0,0,0,0,0,0,0,0");
    QTest::newRow("ZQ Monochrome White")
        << 4
        << QStringLiteral("ZQ,ZQ Monochrome "
                          "White,255,255,255,0,0,0,0,0,0,255,255,255,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
                          ",0,0,0,0,0,0,0,255,255,255,0,0,0,255,255,255,0,0,0,0,0,0,0,0,0,0,0,0,"
                          "255,255,255,255,2"
                          "55,255,255,255,255,0");
    QTest::newRow("ZQ Monochrome Green")
        << 5
        << QStringLiteral(
               "ZQ,ZQ Monochrome "
               "Green,225,255,0,0,0,0,0,0,0,225,255,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
               ",0,0,0,0,0,225,255,0,0,0,0,225,255,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

void TestModel::builtInThemeLines()
{
    QFETCH(int, slot);
    QFETCH(QString, line);
    const ThemeTable table = BuiltInThemes();
    QCOMPARE(FormatThemeLine(table[slot].name, table[slot].colours), line);
}

void TestModel::everyBuiltInRoundTrips()
{
    QTemporaryDir dir;
    for (const ThemeRecord& record : BuiltInThemes()) {
        if (!record.used)
            continue;
        // The file is named after the theme, since reading returns the name held in the line and
        // writing takes that from the path.
        const QString path = dir.filePath(record.name + QStringLiteral(".thm"));
        QVERIFY(WriteThemeFile(path, record.colours));
        const ThemeFileReadResult read = ReadThemeFile(path);
        QVERIFY(read);
        QCOMPARE(read.fieldCount, 66);
        QCOMPARE(read.name, record.name);
        QVERIFY(read.colours == record.colours);
    }
    // The built-in themes use the same colour for several roles, so mixed-up roles could go
    // unnoticed there. With 21 different colours they cannot.
    const QString path = dir.filePath(QStringLiteral("Distinct.thm"));
    QVERIFY(WriteThemeFile(path, DistinctColours()));
    QVERIFY(ReadThemeFile(path).colours == DistinctColours());
    QVERIFY(!ReadBytes(path).endsWith('\n'));
}

void TestModel::fieldConversion_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << QByteArray("200") << 200;
    // The value keeps its low byte: 256 becomes 0, 300 becomes 300 - 256 = 44, and -1 becomes 255.
    QTest::newRow("256 wraps") << QByteArray("256") << 0;
    QTest::newRow("300 wraps") << QByteArray("300") << 44;
    QTest::newRow("-1") << QByteArray("-1") << 255;
    QTest::newRow("trailing text") << QByteArray("12abc") << 12;
    QTest::newRow("no digits") << QByteArray("abc") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("leading blanks") << QByteArray("  \t9") << 9;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("saturates high") << QByteArray("99999999999") << 255;
    // Numbers too large are held at the limits of a 32-bit int before the low byte is taken:
    // 0x7FFFFFFF gives 255 and 0x80000000 gives 0. Without that limit the low byte of -99999999999
    // would be 1.
    QTest::newRow("saturates low") << QByteArray("-99999999999") << 0;
    // A line feed is left out of these characters because it would end the line.
    QTest::newRow("every C white space") << QByteArray("\r\v\f 9") << 9;
    // Twenty digits do not fit in 64 bits either, so these rows also cover a number that overflows
    // the wider type.
    QTest::newRow("20 digits saturate high") << QByteArray("99999999999999999999") << 255;
    QTest::newRow("20 digits saturate low") << QByteArray("-99999999999999999999") << 0;
}

void TestModel::fieldConversion()
{
    QFETCH(QByteArray, field);
    QFETCH(int, value);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.thm"));
    QVERIFY(WriteBytes(path, LineWithRed0(field)));
    const ThemeFileReadResult read = ReadThemeFile(path);
    QVERIFY(read);
    QCOMPARE(RedOf(read.colours[0]), value);
    // The neighbouring field must still be 7, which shows that an odd first field does not shift
    // the ones after it.
    QCOMPARE(GreenOf(read.colours[0]), 7);
}

void TestModel::fieldCount_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<bool>("accepted");

    // With 65 fields the 63 colour numbers are complete and just the closing field is lacking, yet
    // the line is refused. Fields beyond 66 do no harm.
    QTest::newRow("65 fields") << 65 << false;
    QTest::newRow("66 fields") << 66 << true;
    QTest::newRow("67 fields") << 67 << true;
    QTest::newRow("empty file") << 0 << false;
}

void TestModel::fieldCount()
{
    QFETCH(int, fields);
    QFETCH(bool, accepted);

    QByteArray line;
    if (fields > 0) {
        QList<QByteArray> parts{"ZQ", "Count"};
        // Field number i + 1 holds i. Role 20 starts at field 3 + 3 * 20 = 63, so its colour is
        // 62, 63, 64.
        for (int i = 2; i < fields; ++i)
            parts << QByteArray::number(i);
        line = parts.join(',');
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("count.thm"));
    QVERIFY(WriteBytes(path, line));
    const ThemeFileReadResult read = ReadThemeFile(path);
    QCOMPARE(bool(read), accepted);
    // An empty file counts as one empty field, in keeping with the tokenizer, so 0 turns into 1
    // here.
    QCOMPARE(read.fieldCount, qMax(fields, 1));
    if (accepted) {
        // Fields 3, 4, 5 hold 2, 3, 4; the 66th field carries no colour.
        QCOMPARE(read.colours[0], MakeColour(2, 3, 4));
        QCOMPARE(read.colours[20], MakeColour(62, 63, 64));
    } else {
        QCOMPARE(read.status, ThemeFileReadResult::Status::TooFewFields);
    }
}

void TestModel::onlyFirstLineCounts_data()
{
    QTest::addColumn<QByteArray>("tail");

    // Read as a single line, this file would have 68 fields, so a count of 66 proves that the line
    // feed ends it.
    QTest::newRow("LF and a second line") << QByteArray("\n1,2,3");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR LF and a second line") << QByteArray("\r\nZQ,Other,9,9,9");
}

void TestModel::onlyFirstLineCounts()
{
    QFETCH(QByteArray, tail);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.thm"));
    QVERIFY(WriteBytes(path, QByteArray(SmartLine) + tail));
    const ThemeFileReadResult read = ReadThemeFile(path);
    QVERIFY(read);
    QCOMPARE(read.fieldCount, 66);
    QVERIFY(read.colours == BuiltInThemes()[0].colours);
}

void TestModel::nameFromPath_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");

    QTest::newRow("extension") << "Night Dive.thm"
                               << "Night Dive";
    // The name ends at the last dot, so earlier dots belong to it. A name that starts with its
    // only dot comes out empty.
    QTest::newRow("two dots") << "a.b.thm"
                              << "a.b";
    QTest::newRow("no dot") << "Night"
                            << "Night";
    QTest::newRow("dot first") << ".thm"
                               << "";
    QTest::newRow("Latin-1") << QStringLiteral("Tauchgang Gr\u00FCn.thm")
                             << QStringLiteral("Tauchgang Gr\u00FCn");
    // U+00FF is the highest character that fits in one Latin-1 byte; U+0100 is refused in the
    // cases further down.
    QTest::newRow("last one-byte character")
        << QStringLiteral("Night \u00ff.thm") << QStringLiteral("Night \u00ff");
}

void TestModel::nameFromPath()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QCOMPARE(ThemeNameForPath(path), name);
    QVERIFY(WriteThemeFile(path, BuiltInThemes()[2].colours));
    const QByteArray bytes = ReadBytes(path);
    // For the file ".thm" the name is empty and the line starts with "ZQ,,": the field is kept, so
    // the colours stay at their places.
    QVERIFY(bytes.startsWith("ZQ," + name.toLatin1() + ','));
    QVERIFY(bytes.endsWith(",0"));
    QCOMPARE(ReadThemeFile(path).name, name);
}

void TestModel::refusedNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reasonHolds");

    // A comma in the name would become a separator and move the colours one field on; a line feed
    // would end the first line before them.
    QTest::newRow("comma") << "Night,Dive.thm"
                           << "comma";
    QTest::newRow("beyond one byte") << QStringLiteral("Night \u20AC.thm") << "\u20AC";
    QTest::newRow("first beyond one byte") << QStringLiteral("Night \u0100.thm") << "\u0100";
    QTest::newRow("line feed") << "Night\nDive.thm"
                               << "line break";
    QTest::newRow("refused path") << "Night?.thm"
                                  << "cannot be used";
}

void TestModel::refusedNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, reasonHolds);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    const ThemeFileWriteResult written = WriteThemeFile(path, BuiltInThemes()[0].colours);
    QVERIFY(!written);
    QVERIFY2(written.error.contains(reasonHolds), qPrintable(written.error));
    // The name has to be refused before anything is created, so neither the theme file nor another
    // file may appear in the folder.
    QVERIFY(!QFile::exists(path));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestModel::failedSaveKeepsOldFile()
{
    // A file name of the longest length a directory entry allows, on a disk that reports its
    // trouble only when the new file is to take the old one's name.
    QTemporaryDir dir;
    // 251 letters and the 4 of the extension make 255, which leaves no room for a longer name
    // derived from this one for a side file.
    const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".thm");
    const QString path = dir.filePath(name);
    const QByteArray before = QByteArray(SmartLine);
    QVERIFY(WriteBytes(path, before));
    QCOMPARE(ReadBytes(path), before);

    // The probe returns an error number for the step it is asked about, and 0 lets the step go on.
    // Failing at the rename means the new content has been prepared but must not take the old
    // file's place.
    SetLateWriteProbe(
        [](LateWriteStep step, const QString&) { return step == LateWriteStep::Rename ? EIO : 0; });
    const ThemeFileWriteResult written = WriteThemeFile(path, BuiltInThemes()[1].colours);
    // The probe stays set beyond the call, so it is cleared before the checks: a failing QVERIFY
    // leaves the function at once and would hand the probe on to later tests.
    SetLateWriteProbe({});
    QVERIFY(!written);
    QVERIFY(written.error.contains(path));
    QCOMPARE(ReadBytes(path), before);
    // Hidden entries are listed too, so a side file with a leading dot that was left behind would
    // be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});
}

void TestModel::firstLineIsBounded_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("fieldCount");

    const QByteArray line = ThemeLineWithFields(66, "Long");
    // The name is padded by the bytes still lacking, one per letter, which brings the line to
    // exactly the limit. The size is then compared with a plain number, so a changed limit does
    // not pass silently.
    const QByteArray atLimit =
        ThemeLineWithFields(66, "Long" + QByteArray(ThemeLineByteLimit - line.size(), 'n'));
    QCOMPARE(atLimit.size(), 65536);
    QTest::newRow("first line at the limit") << atLimit << true << 66;
    // The line end does not count towards the limit, and neither does anything after it, as the
    // long second line shows.
    QTest::newRow("first line at the limit, then CR LF") << atLimit + "\r\n" << true << 66;
    QTest::newRow("first line one byte over") << atLimit + "n" << false << 0;
    QTest::newRow("long second line")
        << QByteArray(SmartLine) + "\n" + QByteArray(200000, ',') << true << 66;
    // 65535 commas separate 65536 empty fields, the most that a line within the limit can hold.
    QTest::newRow("commas only, up to the limit") << QByteArray(65535, ',') << true << 65536;
    QTest::newRow("a megabyte of commas") << QByteArray(1 << 20, ',') << false << 0;
}

void TestModel::firstLineIsBounded()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QFETCH(int, fieldCount);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.thm"));
    QVERIFY(WriteBytes(path, content));
    const ThemeFileReadResult read = ReadThemeFile(path);
    QCOMPARE(bool(read), accepted);
    QCOMPARE(read.fieldCount, fieldCount);
    if (!accepted) {
        // A line that is too long reports CannotOpen with a text of its own and a count of 0, not
        // TooFewFields, because it is never split.
        QCOMPARE(read.status, ThemeFileReadResult::Status::CannotOpen);
        QCOMPARE(read.error, QStringLiteral("the first line is longer than 65536 bytes"));
    }
}

void TestModel::nonRegularThemeFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
#ifdef Q_OS_UNIX
    // Opening a FIFO for reading normally waits for a writer and /dev/zero never ends, so a reader
    // that did not look at the kind of file first could hang here.
    QTest::newRow("FIFO without a writer") << "fifo";
    QTest::newRow("endless device") << "device";
#endif
}

void TestModel::nonRegularThemeFiles()
{
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("odd.thm"));
    // The last else of this chain is compiled on Unix only. Elsewhere the directory is the single
    // row, so the first branch is enough.
    if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
#ifdef Q_OS_UNIX
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif

    const ThemeFileReadResult read = ReadThemeFile(path);
    QCOMPARE(read.status, ThemeFileReadResult::Status::CannotOpen);
    QCOMPARE(read.error, QStringLiteral("not a regular file"));
}

void TestModel::widenHandsetColour_data()
{
    QTest::addColumn<int>("handset");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    // The 16 bits hold 5 for red, 6 for green and 5 for blue, and full steps must reach 255, not
    // 248 or 252.
    QTest::newRow("white") << 0xFFFF << 255 << 255 << 255;
    QTest::newRow("black") << 0x0000 << 0 << 0 << 0;
    QTest::newRow("red") << 0xF800 << 255 << 0 << 0;
    QTest::newRow("green") << 0x07E0 << 0 << 255 << 0;
    QTest::newRow("blue") << 0x001F << 0 << 0 << 255;
    // Repeating the top bits below gives these values: red 16 becomes 128 + 4 = 0x84, while green
    // 32 becomes 128 + 2 = 0x82. Equal-looking halves therefore differ slightly.
    QTest::newRow("grey") << 0x8410 << 0x84 << 0x82 << 0x84;
    QTest::newRow("lowest steps") << 0x0821 << 0x08 << 0x04 << 0x08;
}

void TestModel::widenHandsetColour()
{
    QFETCH(int, handset);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QCOMPARE(WidenHandsetColour(quint16(handset)), MakeColour(red, green, blue));
}

// This main creates a QCoreApplication, so the tests run without a display. The moc output is
// included after it because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
