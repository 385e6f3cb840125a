/*
 * Runs zqtheme with different argument lists and compares its exit status, standard output and
 * error text with what each command should give. Where a test method has a partner ending in
 * _data, Qt Test runs that first and then calls the method once per row, and QFETCH reads the
 * row's columns. Theme files come from WriteTheme and live in a QTemporaryDir per run or test, so
 * no state passes between tests. Expected colours come partly from fixed text and partly from
 * calling the advice functions directly, which checks the command line's output against them.
 * Status 0 stands for success or a pass, 1 for a negative verdict and 2 for a refused command.
 */
#include "CliTestThemes.h"
#include "advice/ColourSuggestion.h"
#include "advice/ColourVision.h"
#include "advice/Readability.h"
#include "advice/ThemeFix.h"
#include "common/TestHelpers.h"
#include "model/ThemeFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Qt Test keeps the values of a data column as meta-types, so both types are declared here before
// addColumn and QFETCH use them. ColourView occurs in the columns only as the element of a QList.
Q_DECLARE_METATYPE(ThemeColours)
Q_DECLARE_METATYPE(ColourView)

namespace {

using Run = TestHelpers::ProgramRun;
using TestHelpers::Zqtheme;
using TestHelpers::ZqthemeSetup;

// Takes the first entry of the built-in table. The tests use it as the colours behind "Internal -
// ZQ Smart", so that theme has to stay first in the table.
ThemeColours Smart()
{
    const ThemeTable& table = BuiltInThemes();
    return table[0].colours;
}

// Gives the background and both frame roles one identical grey, so that their pairs have no
// difference at all: contrast 1.00:1 and CIEDE2000 0.00. A plain check rejects this theme with
// status 1, which gives suggest and fix something to repair.
ThemeColours GreyLike()
{
    const ColourValue grey = MakeColour(184, 184, 184);
    ThemeColours colours = With(Smart(), ColourRole::Background, grey);
    colours = With(colours, ColourRole::SetpointIconsFrames, grey);
    return With(colours, ColourRole::BatteryMasterFrame, grey);
}

// everyBuiltInTheme picks a colour vision deficiency from a name's position here, so the order
// decides which theme is drawn with which kind. The names are written out by hand: a new built-in
// theme is not covered by that test until it is added, while fixEveryBuiltInTheme reads the table
// itself.
const QStringList BuiltInSources{"Internal - ZQ Smart",
                                 "Internal - ZQ Colour Blind",
                                 "Internal - ZQ Candy",
                                 "Internal - ZQ Monochrome Black",
                                 "Internal - ZQ Monochrome White",
                                 "Internal - ZQ Monochrome Green"};

} // namespace

// Qt Test finds the tests as private slots and pairs a method with its data by name alone:
// suggest_data feeds suggest. A data method whose name no longer matches would leave its test
// without rows to fetch.
class TestCliAdvice : public QObject
{
    Q_OBJECT

private slots:
    void checkOnTheDevice_data();
    void checkOnTheDevice();
    void checkWithAdvice();
    void everyBuiltInTheme();
    void checkReadable_data();
    void checkReadable();
    void suggest_data();
    void suggest();
    void suggestFindsNothing();
    void fixEveryBuiltInTheme_data();
    void fixEveryBuiltInTheme();
    void fixRejectedTheme();
    void fixRefusals_data();
    void fixRefusals();
    void usageNamesReadability();
    void everyListedRoleNameIsTaken();
    void renderSelectsByName_data();
    void renderSelectsByName();
    void renderViews_data();
    void renderViews();
    void refusals_data();
    void refusals();
};

void TestCliAdvice::checkOnTheDevice_data()
{
    // The column names given here must match the variable names in the QFETCH lines, and the types
    // must match exactly, since both are looked up at run time.
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("markedRow"); // 1 to 14, or 0 when no row differs
    QTest::addColumn<QByteArray>("markedLine");

    QTest::newRow("built-in theme as it is") << Smart() << 0 << 0 << QByteArray();
    // Distance exactly 15 passes; the panel shows blue 222, which is under 15.
    QTest::newRow("blue at the limit's edge")
        << With(Smart(), ColourRole::DiluentLabel, MakeColour(0, 0, 225)) << 0 << 11
        << QByteArray("Main background R 000 G 000 B 000 - Menu annunciator foreground R 000 G 000 "
                      "B 222 - Distance 15 - Limit 15 - device fails, chosen colours pass");
    // Red 25 takes the high limit and fails; the panel shows red 24, under the low limit's sum.
    QTest::newRow("red at the limit's switch")
        << With(Smart(), ColourRole::DecoNstText, MakeColour(25, 0, 0)) << 1 << 8
        << QByteArray("Main background R 000 G 000 B 000 - Deco NST foreground R 024 G 000 B 000 - "
                      "Distance 24 - Limit 15 - device passes, chosen colours fail");
}

// The two edge rows show that the exit status follows the chosen colours and not the device's:
// "device fails, chosen colours pass" still exits 0, and the reverse exits 1.
void TestCliAdvice::checkOnTheDevice()
{
    QFETCH(ThemeColours, colours);
    QFETCH(int, exitCode);
    QFETCH(int, markedRow);
    QFETCH(QByteArray, markedLine);

    QTemporaryDir dir;
    const Run run = Zqtheme({"check", "--device", WriteTheme(dir, "Edge", colours)});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QByteArray> lines = Lines(run.out);
    // One title line and 14 check rows. With the title at index 0, a row's number is also its
    // index in the list.
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.first(), QByteArray("Colour Distance Checks"));
    // Every row is looked at, not just the marked one, so a remark added to a row where both
    // verdicts agree fails too. With markedRow 0 no row matches and all 14 must be free of
    // remarks.
    for (int row = 1; row <= 14; ++row) {
        if (row == markedRow)
            QCOMPARE(lines.at(row), markedLine);
        else
            QVERIFY2(!lines.at(row).contains("chosen colours"), lines.at(row).constData());
    }
}

// With --advice each check row is followed by a line of figures. Row r then stands at index 2r - 1
// and its figures at 2r: row 11 is at 21 and its figures at 22.
void TestCliAdvice::checkWithAdvice()
{
    const Run smart = Zqtheme({"check", "--advice", "Internal - ZQ Smart"});
    QCOMPARE(smart.exitCode, 0);
    const QList<QByteArray> lines = Lines(smart.out);
    // One title line and 14 pairs of lines: 1 + 2 * 14 = 29.
    QCOMPARE(lines.size(), 29);
    const Run plain = Zqtheme({"check", "Internal - ZQ Smart"});
    const QList<QByteArray> plainLines = Lines(plain.out);
    // Advice may add lines but must leave the check rows themselves as the plain command prints
    // them.
    for (int row = 1; row <= 14; ++row)
        QCOMPARE(lines.at(2 * row - 1), plainLines.at(row));
    // The figures for row 1. 21:1 is the highest contrast ratio there is, that of white against
    // black.
    QCOMPARE(lines.at(2), QByteArray("  contrast 21.00:1 - CIEDE2000 100.00"));
    // Pure blue on black passes the rule at 2.44:1.
    QVERIFY2(lines.at(22).startsWith("  contrast 2.44:1 - CIEDE2000 "), lines.at(22).constData());
    // The remark appears although the theme passes with status 0, so advice informs without
    // changing the verdict.
    QVERIFY(lines.at(22).endsWith(" - hard to read"));

    // The exit status stays the rule's verdict.
    QTemporaryDir dir;
    const Run grey = Zqtheme({"check", "--advice", WriteTheme(dir, "Grey", GreyLike())});
    QCOMPARE(grey.exitCode, 1);
    // Index 4 holds the figures of row 2, a pair that is the same grey on both sides.
    QCOMPARE(Lines(grey.out).at(4), QByteArray("  contrast 1.00:1 - CIEDE2000 0.00"));
}

// Smoke test of check, suggest and render over all listed themes. A failed Qt Test macro returns
// from the method, so the first theme to fail ends the loop; the messages carry the source name to
// show which one it was.
void TestCliAdvice::everyBuiltInTheme()
{
    QTemporaryDir dir;
    for (const QString& source : BuiltInSources) {
        const Run check = Zqtheme({"check", "--device", "--advice", source});
        QVERIFY2(check.exitCode == 0, qPrintable(source));
        // The same 29 lines as with --advice alone: --device extends the text of a row and adds no
        // line.
        QCOMPARE(Lines(check.out).size(), 29);
        const Run suggest = Zqtheme({"suggest", source, "0"});
        QVERIFY2(suggest.exitCode == 0, qPrintable(source + suggest.err));
        // Spreads the themes over four kinds of deficiency. Index 1 gives the second kind, while
        // index 4 gives 4 % 4 = 0 and so Protanopia again. The sum below relies on the four kinds
        // being consecutive in ColourView, starting at Protanopia.
        const int kind = int(BuiltInSources.indexOf(source) % 4);
        const Run render = Zqtheme({"render", source, "-o", "shot.png", "--device", "--cvd",
                                    ColourViewKey(ColourView(int(ColourView::Protanopia) + kind))},
                                   ZqthemeSetup().InFolder(dir.path()));
        QVERIFY2(render.exitCode == 0, qPrintable(source + render.err));
        // The relative name shot.png lands in the temporary folder because the program is started
        // there. Each theme writes to the same name, so the status is checked before the image is
        // read.
        QCOMPARE(QImage(dir.filePath("shot.png")).size(), QSize(480, 320));
    }
}

void TestCliAdvice::checkReadable_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QList<QByteArray>>("readability"); // the lines after the 15 check lines

    // This theme passes the plain check with status 0, as the last row shows, yet exits 1 with
    // --readable: the option makes the verdict stricter. Both "tell apart" lines concern the same
    // two Deco colours, so they cost one status pair and the summary says 2 of 3.
    const QString smart = QStringLiteral("Internal - ZQ Smart");
    const QList<QByteArray> smartLines{
        "Hard to read: Main background - Menu annunciator foreground - contrast 2.44:1 - needs "
        "3:1 (large text, 29 px)",
        "Hard to tell apart for protanopia: Deco NST Text - Deco TTS Text - CIEDE2000 3.2 - needs "
        "10",
        "Hard to tell apart for deuteranopia: Deco NST Text - Deco TTS Text - CIEDE2000 3.6 - "
        "needs 10",
        "Readable: 13 of 14 pairs, 2 of 3 status pairs"};
    QTest::newRow("ZQ Smart") << QStringList{"check", smart, "--readable"} << 1 << smartLines;
    // The figures follow the colours shown: the panel shows the TTS yellow as #FFDF00.
    QList<QByteArray> deviceLines = smartLines;
    // The list is a copy, and replace changes its lines in place. Only the two CIEDE2000 figures
    // differ on the device; the contrast line and the summary stay equal.
    deviceLines[1].replace("3.2", "2.7");
    deviceLines[2].replace("3.6", "3.8");
    QTest::newRow("ZQ Smart on the device")
        << QStringList{"check", "--readable", "--device", smart} << 1 << deviceLines;
    QTest::newRow("ZQ Colour Blind")
        << QStringList{"check", "Internal - ZQ Colour Blind", "--readable"} << 0
        << QList<QByteArray>{"Readable: 14 of 14 pairs, 3 of 3 status pairs"};
    QTest::newRow("ZQ Monochrome Green")
        << QStringList{"check", "Internal - ZQ Monochrome Green", "--readable"} << 0
        << QList<QByteArray>{"Readable: 14 of 14 pairs, 3 of 3 status pairs"};
    QTest::newRow("without --readable nothing changes")
        << QStringList{"check", smart} << 0 << QList<QByteArray>{};
}

void TestCliAdvice::checkReadable()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QList<QByteArray>, readability);

    const Run run = Zqtheme(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QByteArray> lines = Lines(run.out);
    // Everything after the title and the 14 rows. If the output ends there, mid(15) gives an empty
    // list, which is what the row without --readable expects.
    QCOMPARE(lines.mid(15), readability);
    // The check lines themselves stay as they are without --readable.
    QStringList plainArguments = arguments;
    // Only --readable is taken out. --device has to stay, since it can change the check lines as
    // well.
    plainArguments.removeAll(QStringLiteral("--readable"));
    QCOMPARE(lines.mid(0, 15), Lines(Zqtheme(plainArguments).out));
}

// The last column is the role number that the argument must resolve to. The rows cover numbers,
// names and check row labels, in differing letter case, because suggest accepts all of them.
void TestCliAdvice::suggest_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<QString>("roleArgument");
    QTest::addColumn<int>("role");

    QTest::newRow("grey-like background") << GreyLike() << "0" << 0;
    QTest::newRow("grey-like frames by number") << GreyLike() << "4" << 4;
    QTest::newRow("grey-like frames by name") << GreyLike() << "setpoint, icons & frames" << 4;
    QTest::newRow("battery master") << GreyLike() << "Battery Master Frame" << 5;
    QTest::newRow("a passing role keeps its device colour") << Smart() << "1" << 1;
    QTest::newRow("blue label made readable") << Smart() << "Diluent Label" << 17;
    QTest::newRow("blue label by its check row's label")
        << Smart() << "Menu annunciator foreground" << 17;
    QTest::newRow("check row's label in another case") << GreyLike() << "ICON FRAME" << 4;
    // "Main background" labels many check rows but stands for role 0 in each of them, so it is not
    // ambiguous. A label that covers two roles is refused, as refusals_data shows.
    QTest::newRow("the label of eleven rows names one role")
        << GreyLike() << "main background" << 0;
    QTest::newRow("white warning background made readable")
        << With(Smart(), ColourRole::WarningBackground, MakeColour(255, 255, 255)) << "2" << 2;
}

// The program gets the role as text and the expected answer is computed from its number. A name
// resolved to the wrong role therefore shows up as a different line, without any suggested colour
// being fixed here.
void TestCliAdvice::suggest()
{
    QFETCH(ThemeColours, colours);
    QFETCH(QString, roleArgument);
    QFETCH(int, role);

    QTemporaryDir dir;
    const Run run = Zqtheme({"suggest", WriteTheme(dir, "Theme", colours), roleArgument});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const ReadableSuggestion expected = SuggestReadableColour(colours, role);
    // Makes sure that there is a suggestion before its fields are used to build the expected line.
    QVERIFY(expected);
    // Two upper-case hex digits for each channel, so a blue of 222 would be written as #0000DE.
    QString line =
        QString::asprintf("#%02X%02X%02X CIEDE2000 %.2f", RedOf(expected.colour),
                          GreenOf(expected.colour), BlueOf(expected.colour), expected.difference);
    // A suggestion below the Readable level still exits 0. It names the role against which its
    // best contrast is reached, so the reader can see what limits it.
    if (expected.level == ReadableSuggestion::Level::Readable)
        line += QStringLiteral(" - readable");
    else
        line += QStringLiteral(" - passes the rule only: best contrast %1:1 against %2")
                    .arg(expected.bestContrast, 0, 'f', 2)
                    .arg(RoleLabel(expected.bestAgainst));
    QCOMPARE(run.out, line.toLatin1() + '\n');
}

// Covers the case where the theme is valid but no colour fits: status 1 with an explanation on the
// error output, as opposed to 2 for a command that is refused.
void TestCliAdvice::suggestFindsNothing()
{
    // Eleven colours on a 3 x 3 grid of red and green crowd out every background.
    ThemeColours crowded = Smart();
    // The eleven roles that are checked against the background, which is why the message below
    // speaks of 11 pairs. All of them have to be set, or the crowding would depend on the colours
    // of the built-in theme.
    const ColourRole onBackground[] = {
        ColourRole::GeneralForegroundText, ColourRole::SetpointIconsFrames,
        ColourRole::BatteryMasterFrame,    ColourRole::BatteryBlockNormal,
        ColourRole::BatteryBlockLow,       ColourRole::ScrubberNormal,
        ColourRole::ScrubberLow,           ColourRole::DecoNstText,
        ColourRole::DecoTtsText,           ColourRole::MenuItemText,
        ColourRole::DiluentLabel};
    const int steps[] = {43, 128, 213};
    int next = 0;
    for (ColourRole role : onBackground) {
        // Red moves fastest and green changes after every third role. For next = 5, red is
        // steps[2] = 213 and green steps[1] = 128. The grid has nine cells, so next = 9 and 10
        // start over with the first two colours.
        crowded[RoleIndex(role)] = MakeColour(steps[next % 3], steps[next / 3 % 3], 128);
        ++next;
    }
    QTemporaryDir dir;
    const Run run = Zqtheme({"suggest", WriteTheme(dir, "Crowded", crowded), "Background"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, QByteArray("zqtheme: no device colour for Background passes all 11 of its "
                                 "checked pairs: the other colours leave no room between them\n"));
}

void TestCliAdvice::fixEveryBuiltInTheme_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<ThemeColours>("colours");
    const ThemeTable& table = BuiltInThemes();
    for (const ThemeRecord& record : table) {
        // Entries of the table that are not in use are skipped, as they hold no theme to name.
        if (record.used)
            QTest::addRow("%s", qPrintable(record.name))
                << QStringLiteral("Internal - ") + record.name << record.colours;
    }
}

// Compares the written file and the printed changes with FixTheme's result for the same colours,
// then feeds the file back to check, so both the report and the file are covered.
void TestCliAdvice::fixEveryBuiltInTheme()
{
    QFETCH(QString, source);
    QFETCH(ThemeColours, colours);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Fixed.thm"));
    const Run run = Zqtheme({"fix", source, file});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());

    // The file holds the fixed theme under the file's own name, as export writes it.
    const ThemeFix expected = FixTheme(colours);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The whole file is compared, so extra bytes would fail as well. The theme's name comes from
    // the file name Fixed.thm without its ending, not from the source.
    QCOMPARE(written.readAll(),
             FormatThemeLine(QStringLiteral("Fixed"), expected.colours).toLatin1());
    // One line per changed role, in the order in which FixTheme returns them. The order is part of
    // the comparison.
    QList<QByteArray> changes;
    for (const RoleChange& change : expected.changes)
        changes << QString::asprintf("%s: #%02X%02X%02X -> #%02X%02X%02X (CIEDE2000 %.2f)",
                                     qPrintable(RoleLabel(change.role)), RedOf(change.from),
                                     GreenOf(change.from), BlueOf(change.from), RedOf(change.to),
                                     GreenOf(change.to), BlueOf(change.to), change.difference)
                       .toLatin1();
    QCOMPARE(Lines(run.out), changes);

    // What fix writes, check --readable passes.
    const Run check = Zqtheme({"check", "--readable", file});
    QCOMPARE(check.exitCode, 0);
    QCOMPARE(Lines(check.out).last(), QByteArray("Readable: 14 of 14 pairs, 3 of 3 status pairs"));
}

// A theme that fails the check is still valid input for fix, which must report changes and write a
// file that passes the stricter --readable check.
void TestCliAdvice::fixRejectedTheme()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Fixed.thm"));
    const Run run = Zqtheme({"fix", WriteTheme(dir, "Grey", GreyLike()), file});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.out.isEmpty());
    QCOMPARE(Zqtheme({"check", "--readable", file}).exitCode, 0);
    // Confirms the starting point: the same colours are rejected by the plain check, so the pass
    // above is the result of the fix.
    QCOMPARE(Zqtheme({"check", WriteTheme(dir, "Grey", GreyLike())}).exitCode, 1);
}

// The messages are fragments that must occur in the error text. The relative paths are resolved in
// an empty temporary folder, so missing.thm cannot exist there by chance.
void TestCliAdvice::fixRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    const QString smart = QStringLiteral("Internal - ZQ Smart");
    QTest::newRow("no file") << QStringList{"fix", smart} << QByteArray("too few arguments");
    // --readable belongs to check; fix has to refuse it instead of ignoring it.
    QTest::newRow("an option") << QStringList{"fix", smart, "out.thm", "--readable"}
                               << QByteArray("option \"--readable\" does not apply");
    QTest::newRow("missing source")
        << QStringList{"fix", "missing.thm", "out.thm"} << QByteArray("cannot open theme file");
    QTest::newRow("unknown built-in") << QStringList{"fix", "Internal - ZQ Sky", "out.thm"}
                                      << QByteArray("no built-in theme is named");
    QTest::newRow("folder that does not exist")
        << QStringList{"fix", smart, "no such folder/out.thm"}
        << QByteArray("cannot write theme file");
}

void TestCliAdvice::fixRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    const Run run = Zqtheme(arguments, ZqthemeSetup().InFolder(dir.path()));
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith("zqtheme: "), run.err.constData());
    QVERIFY2(run.err.contains(message), run.err.constData());
    // The folder was empty at the start and has to be so afterwards: a refused fix leaves neither
    // an output file nor a newly made subfolder.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestCliAdvice::usageNamesReadability()
{
    const Run help = Zqtheme({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("check SOURCE... [--device] [--advice] [--readable]"));
    // The two leading spaces tie the match to the command's own entry in the list, not to a
    // mention elsewhere in the text.
    QVERIFY(help.out.contains("  fix SOURCE FILE "));
}

// `help suggest` lists, for each role, its number, its name and its check rows' labels; suggest
// takes each of them for that role.
void TestCliAdvice::everyListedRoleNameIsTaken()
{
    const Run help = Zqtheme({"help", "suggest"});
    QCOMPARE(help.exitCode, 0);
    // Captures the number, the name and the labels in brackets. A line such as "  17  Diluent
    // Label (Menu annunciator foreground)" gives 17, "Diluent Label" and "Menu annunciator
    // foreground". Exactly two spaces must follow the number; lines of any other form are passed
    // over.
    static const QRegularExpression roleLine(
        QStringLiteral("^ *(\\d+)  ([^(]+?)(?: \\(([^)]*)\\))?$"));
    int listed = 0;
    QTemporaryDir dir;
    const QString theme = WriteTheme(dir, "Theme", GreyLike());
    for (const QString& line : QString::fromUtf8(help.out).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = roleLine.match(line);
        if (!match.hasMatch())
            continue;
        const int role = match.captured(1).toInt();
        // Listed roles must count up from 0 without a gap, a repeat or a change of order.
        QCOMPARE(role, listed++);
        QCOMPARE(match.captured(2), RoleLabel(role));
        // Without brackets the capture is empty, and SkipEmptyParts turns that into an empty list,
        // which the next check rejects. Only the labels are split, so the comma in "Setpoint,
        // Icons & Frames" does no harm, but a label containing a comma and a space would be torn
        // apart.
        const QStringList labels =
            match.captured(3).split(QStringLiteral(", "), Qt::SkipEmptyParts);
        QVERIFY2(!labels.isEmpty(), qPrintable(line));
        const Run byNumber = Zqtheme({"suggest", theme, QString::number(role)});
        // Either outcome is fine here, a suggestion or none to be found. What matters is that the
        // role was understood, and a refusal would give 2.
        QVERIFY2(byNumber.exitCode == 0 || byNumber.exitCode == 1, byNumber.err.constData());
        for (const QString& name :
             QStringList{match.captured(2), match.captured(2).toUpper()} + labels) {
            const Run byName = Zqtheme({"suggest", theme, name});
            // A name has to behave exactly like the number in error text, status and output. The
            // error text comes first because it tells most about a name that was not taken.
            QVERIFY2(byName.err == byNumber.err, qPrintable(name + ": " + byName.err));
            QCOMPARE(byName.exitCode, byNumber.exitCode);
            QCOMPARE(byName.out, byNumber.out);
        }
    }
    // Guards the loop itself: if the layout of the help changed and no line matched, the loop
    // would pass without having tested anything.
    QCOMPARE(listed, NamedRoleCount);
    const Run renderHelp = Zqtheme({"help", "render"});
    // The explanation of ROLE, from "A ROLE is" to the end of the text, has to appear word for
    // word in the help of render too.
    QVERIFY(renderHelp.out.contains(help.out.mid(help.out.indexOf("A ROLE is"))));
}

void TestCliAdvice::renderSelectsByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("role name") << "Diluent Label" << 17;
    QTest::newRow("check row's label") << "menu annunciator foreground" << 17;
    QTest::newRow("name with an ampersand") << "Information & Icons Background" << 10;
}

// The name and the number must select the same role, which is seen by comparing the images that
// the program writes to standard output.
void TestCliAdvice::renderSelectsByName()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    // --select stands last so that its value can be appended, and so that dropping the final
    // element gives the same command without a selection.
    const QStringList render{"render",  "Internal - ZQ Smart", "-o", "-", "--screen", "4",
                             "--select"};
    const Run byName = Zqtheme(render + QStringList{name});
    const Run byNumber = Zqtheme(render + QStringList{QString::number(role)});
    const Run unselected = Zqtheme(render.mid(0, render.size() - 1));
    QCOMPARE(byName.exitCode, 0);
    QVERIFY(!byName.out.isEmpty());
    QCOMPARE(byName.out, byNumber.out);
    // Without this, a --select that had no effect would pass the comparison above. A role added to
    // the data must therefore visibly change screen 4 when it is selected.
    QVERIFY(byName.out != unselected.out);
}

void TestCliAdvice::renderViews_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<ColourView>>("views"); // applied in order to the theme's colour

    for (ColourView view : ColourViews) {
        // Device is a view as well but has an option of its own, so only the deficiencies become
        // --cvd rows here.
        if (IsColourVisionDeficiency(view))
            QTest::addRow("%s", qPrintable(ColourViewKey(view)))
                << QStringList{"--cvd", ColourViewKey(view)} << QList<ColourView>{view};
    }
    QTest::newRow("device") << QStringList{"--device"} << QList<ColourView>{ColourView::Device};
    // The options are given with --cvd first while the expected views start with the device: the
    // order on the command line must not matter, as the device's rounding comes before the
    // simulated eye.
    QTest::newRow("device, then deuteranopia")
        << QStringList{"--cvd", "deuteranopia", "--device"}
        << QList<ColourView>{ColourView::Device, ColourView::Deuteranopia};
    QTest::newRow("as chosen") << QStringList{} << QList<ColourView>{};
}

// One colour in every role fills the whole thumbnail, so each pixel is that colour as viewed.
void TestCliAdvice::renderViews()
{
    QFETCH(QStringList, options);
    QFETCH(QList<ColourView>, views);

    for (ColourValue colour : {MakeColour(255, 128, 0), MakeColour(30, 160, 90)}) {
        ThemeColours colours{};
        colours.fill(colour);
        // A new folder for each colour, so the image read below can only come from this run.
        QTemporaryDir dir;
        const Run run = Zqtheme(QStringList{"render", WriteTheme(dir, "One", colours), "-o",
                                            "shot.png", "--thumbnail"} +
                                    options,
                                ZqthemeSetup().InFolder(dir.path()));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        // Applies the views one after another, each to the result of the one before. With no views
        // the colour must come through unchanged.
        ColourValue seen = colour;
        for (ColourView view : views)
            seen = ViewColour(seen, view);
        const QImage image(dir.filePath("shot.png"));
        QCOMPARE(image.size(), QSize(200, 120));
        // Both outermost corners, the centre and one point off any symmetry; (199, 119) is the
        // last pixel of a 200 x 120 image.
        for (const QPoint& at : {QPoint(0, 0), QPoint(100, 60), QPoint(199, 119), QPoint(37, 81)})
            QCOMPARE(image.pixelColor(at), QColor(RedOf(seen), GreenOf(seen), BlueOf(seen)));
    }
}

void TestCliAdvice::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");

    const QString smart = QStringLiteral("Internal - ZQ Smart");
    QTest::newRow("unknown kind")
        << QStringList{"render", smart, "-o", "x.png", "--cvd", "red"} << 2
        << QByteArray("zqtheme: --cvd must be one of protanopia, deuteranopia, tritanopia, "
                      "achromatopsia, not \"red\"");
    QTest::newRow("device is no deficiency")
        << QStringList{"render", smart, "-o", "x.png", "--cvd", "device"} << 2
        << QByteArray("not \"device\"");
    // The kinds are matched with exact case, unlike role names, which suggest accepts in any case.
    QTest::newRow("kind in capitals")
        << QStringList{"render", smart, "-o", "x.png", "--cvd", "Protanopia"} << 2
        << QByteArray("not \"Protanopia\"");
    QTest::newRow("check draws nothing")
        << QStringList{"check", smart, "--cvd", "tritanopia"} << 2
        << QByteArray("zqtheme: option \"--cvd\" does not apply to this command");
    QTest::newRow("advice is not a render option")
        << QStringList{"render", smart, "-o", "x.png", "--advice"} << 2
        << QByteArray("zqtheme: option \"--advice\" does not apply to this command");
    QTest::newRow("suggest takes no options")
        << QStringList{"suggest", smart, "0", "--device"} << 2
        << QByteArray("zqtheme: option \"--device\" does not apply to this command");
    // 18 is the first number past the last role, 17.
    QTest::newRow("unnamed role") << QStringList{"suggest", smart, "18"} << 2
                                  << QByteArray("zqtheme: ROLE must be a number from 0 to 17, a "
                                                "role's name or a check row's label, not \"18\"");
    // The full text of a check row covers both of its roles, so the program lists them and asks
    // for one instead of choosing.
    QTest::newRow("a check row names two roles")
        << QStringList{"suggest", smart, "Main background - Normal foreground"} << 2
        << QByteArray("zqtheme: ROLE \"Main background - Normal foreground\" names 2 roles "
                      "(Background, General Foreground Text); give one of them");
    // The same name with a single ampersand is accepted and gives role 4, see suggest_data.
    QTest::newRow("a doubled ampersand is no name")
        << QStringList{"suggest", smart, "Setpoint, Icons && Frames"} << 2
        << QByteArray("not \"Setpoint, Icons && Frames\"");
    QTest::newRow("render selects no such role")
        << QStringList{"render", smart, "-o", "x.png", "--select", "Sky"} << 2
        << QByteArray("zqtheme: --select must be a number from 0 to 17, a role's name or a check "
                      "row's label, not \"Sky\"");
    QTest::newRow("no such role name")
        << QStringList{"suggest", smart, "Sky"} << 2 << QByteArray("not \"Sky\"");
    QTest::newRow("suggest without a role")
        << QStringList{"suggest", smart} << 2 << QByteArray("zqtheme: too few arguments");
    QTest::newRow("suggest on a missing file") << QStringList{"suggest", "missing.thm", "0"} << 2
                                               << QByteArray("zqtheme: cannot open theme file");
}

// Refusals must keep standard output empty, so that a caller reading results from it gets nothing,
// and must start the error text with the program's name.
void TestCliAdvice::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    const Run run = Zqtheme(arguments, ZqthemeSetup().InFolder(dir.path()));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith("zqtheme: "), run.err.constData());
    QVERIFY2(run.err.contains(message), run.err.constData());
    // Several rows name x.png as output; a refused command must not create it.
    QVERIFY(QDir(dir.path()).isEmpty());
}

// Starts the tests with a QCoreApplication and no GUI; QImage and QColor work without one. The moc
// output is included after it because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCliAdvice)
#include "tst_cli_advice.moc"
