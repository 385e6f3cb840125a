/*
 * Checks that the JSON output of zqtheme check carries everything its text output tells. A source
 * is checked twice with the same options, once as text and once with --json, and TextOf rebuilds
 * the text from the JSON object alone for comparison with the real one. After that, the verdicts
 * in the object are recomputed from its own figures. A second test passes many sources in one run,
 * among them a file that does not exist, and expects one object per source in the order given.
 */
#include "common/TestHelpers.h"
#include "model/ThemeRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = TestHelpers::ProgramRun;
using TestHelpers::Zqtheme;
using TestHelpers::ZqthemeSetup;

// "#RRGGBB" as the check lines print a colour: "R 255 G 000 B 016".
QString ChannelsOf(const QString& hex)
{
    bool ok = false;
    // For "#FF0010", mid(1) leaves "FF0010", and the shifts below split it into 255, 0 and 16.
    const uint rgb = hex.mid(1).toUInt(&ok, 16);
    // Seven characters mean at most six hex digits, which keeps the red part within 255. A
    // malformed colour becomes a marker that cannot match the program's output, so it shows up in
    // the failed text comparison.
    if (!hex.startsWith(QLatin1Char('#')) || hex.size() != 7 || !ok)
        return QStringLiteral("<not a colour: %1>").arg(hex);
    return QString::asprintf("R %03u G %03u B %03u", rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Gives the two labels joined as the daylight lines name a row, without the colours that the
// distance lines also show.
QString RowName(const QJsonObject& row)
{
    return row[QLatin1String("first")][QLatin1String("label")].toString() + QStringLiteral(" - ") +
           row[QLatin1String("second")][QLatin1String("label")].toString();
}

// The text check prints for a source, rebuilt from its JSON object alone: every figure and verdict
// the text shows must be in the object.
QString TextOf(const QJsonObject& check)
{
    QStringList lines{QStringLiteral("Colour Distance Checks")};
    // Kept outside the loop because the daylight section refers back to these rows by number.
    const QJsonArray rows = check[QLatin1String("rows")].toArray();
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        const QJsonObject first = row[QLatin1String("first")].toObject();
        const QJsonObject second = row[QLatin1String("second")].toObject();
        // The text shows whole numbers where the JSON may hold fractions: a distance of 15.03
        // prints as 15. Passing the strings to a single arg call replaces all places in one pass,
        // so a percent sign in a label is not taken for a place marker.
        QString line =
            QStringLiteral("%1 %2 - %3 %4 - Distance %5 - Limit %6")
                .arg(first[QLatin1String("label")].toString(),
                     ChannelsOf(first[QLatin1String("colour")].toString()),
                     second[QLatin1String("label")].toString(),
                     ChannelsOf(second[QLatin1String("colour")].toString()),
                     QString::asprintf("%.0f", row[QLatin1String("distance")].toDouble()),
                     QString::asprintf("%.0f", row[QLatin1String("limit")].toDouble()));
        const bool passed = row[QLatin1String("passed")].toBool();
        // The note appears only when the two verdicts differ. A row that passes as chosen but
        // fails on the device has chosenColoursPassed true and passed false, which gives "device
        // fails, chosen colours pass".
        if (row.contains(QLatin1String("chosenColoursPassed")) &&
            row[QLatin1String("chosenColoursPassed")].toBool() != passed)
            line += passed ? QStringLiteral(" - device passes, chosen colours fail")
                           : QStringLiteral(" - device fails, chosen colours pass");
        lines << line;
        // The second line depends on the key being present, not on its value. A missing hardToRead
        // reads as false and adds nothing.
        if (row.contains(QLatin1String("contrast"))) {
            line = QString::asprintf("  contrast %.2f:1 - CIEDE2000 %.2f",
                                     row[QLatin1String("contrast")].toDouble(),
                                     row[QLatin1String("ciede2000")].toDouble());
            if (row[QLatin1String("hardToRead")].toBool())
                line += QStringLiteral(" - hard to read");
            lines << line;
        }
    }
    // The sections must stay in this order, with findings before their summary, because the caller
    // compares the text as a whole.
    if (check.contains(QLatin1String("readability"))) {
        const QJsonObject readability = check[QLatin1String("readability")].toObject();
        for (const QJsonValue& finding : readability[QLatin1String("findings")].toArray())
            lines << finding[QLatin1String("text")].toString();
        lines << readability[QLatin1String("summary")].toString();
    }
    if (check.contains(QLatin1String("meaning"))) {
        const QJsonObject meaning = check[QLatin1String("meaning")].toObject();
        for (const QJsonValue& finding : meaning[QLatin1String("findings")].toArray())
            lines << QStringLiteral("Meaning: ") + finding[QLatin1String("text")].toString();
        lines << QStringLiteral("Meaning: ") + meaning[QLatin1String("summary")].toString();
    }
    if (check.contains(QLatin1String("daylight"))) {
        const QJsonObject daylight = check[QLatin1String("daylight")].toObject();
        for (const QJsonValue& value : daylight[QLatin1String("rows")].toArray()) {
            const QJsonObject figure = value.toObject();
            // Row numbers in the daylight section count from 1, so row 1 is rows[0]. The summary
            // below subtracts one for the same reason.
            const QJsonObject row = rows[figure[QLatin1String("row")].toInt() - 1].toObject();
            lines << QStringLiteral("Daylight: %1 - %2")
                         .arg(RowName(row), figure[QLatin1String("legibleInDark")].toBool()
                                                ? QStringLiteral("legible up to %1 lx")
                                                      .arg(figure[QLatin1String("lux")].toInt())
                                                : QStringLiteral("not legible even in the dark"));
        }
        // A JSON null here stands for the case where no row is legible even in the dark, so there
        // is no lux figure or row number to read.
        const QJsonValue weakest = daylight[QLatin1String("weakest")];
        if (weakest.isNull())
            lines << QStringLiteral("Daylight: no row is legible even in the dark");
        else
            lines << QStringLiteral("Daylight: legible up to %1 lx (%2)")
                         .arg(weakest[QLatin1String("lux")].toInt())
                         .arg(RowName(rows[weakest[QLatin1String("row")].toInt() - 1].toObject()));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The JSON array of a run; reports through QTest when standard output is no such array.
QJsonArray ArrayOf(const Run& run)
{
    // On failure the warning shows the parse error and the raw output, and the empty array
    // returned makes the caller's size comparison fail. Callers must therefore check the size
    // before they index.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qWarning("no JSON array: %s\n%s", qPrintable(error.errorString()), run.out.constData());
        return {};
    }
    return document.array();
}

} // namespace

// The first test compares JSON with text for one source at a time, with many option sets. The
// second looks at how several sources share one array and one exit code.
class TestCliJson : public QObject
{
    Q_OBJECT

private slots:
    void jsonTellsWhatTheTextTells_data();
    void jsonTellsWhatTheTextTells();
    void oneObjectPerSource();
};

void TestCliJson::jsonTellsWhatTheTextTells_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("options");

    const QStringList everything{"--advice", "--readable", "--meaning", "--daylight"};
    for (const ThemeRecord& record : BuiltInThemes()) {
        // Entries not marked as used are no themes to ask for by name. The second test skips them
        // in the same way.
        if (!record.used)
            continue;
        const QString source = QStringLiteral("Internal - ") + record.name;
        // The name goes through "%s" because addRow takes a printf format, in which a percent sign
        // within the name would be misread.
        QTest::addRow("%s", qPrintable(record.name)) << source << QStringList{};
        QTest::addRow("%s, every finding", qPrintable(record.name)) << source << everything;
        QTest::addRow("%s, device colours", qPrintable(record.name))
            << source << QStringList{"--device", "--advice", "--readable"};
    }
    // The two .thm sources are relative names of files that the test body writes into its
    // temporary folder before each run.
    QTest::newRow("rejected theme, another display")
        << QStringLiteral("black.thm")
        << QStringList{"--readable", "--meaning",     "--daylight", "--nits",
                       "800",        "--reflectance", "2"};
    QTest::newRow("passing as chosen, rejected on the device")
        << QStringLiteral("dark-blue.thm") << QStringList{"--device", "--daylight"};
}

void TestCliJson::jsonTellsWhatTheTextTells()
{
    QFETCH(QString, source);
    QFETCH(QStringList, options);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(TestHelpers::WriteBytes(dir.filePath(QStringLiteral("black.thm")),
                                    TestHelpers::ThemeLineWithFields(66, "Black", "ZQ", "0")));
    // Diluent Label (0, 0, 226) on black passes as chosen, 15.03 apart; the handset's 5-6-5
    // shows it as (0, 0, 222), which fails.
    ThemeColours colours = BuiltInThemes()[0].colours;
    // A colour keeps red in its lowest byte and blue in its third, so 226 << 16 is (0, 0, 226).
    // The loop below takes the bytes out in that order and writes the fields 0, 0, 226.
    colours[size_t(RoleIndex(ColourRole::DiluentLabel))] = 226 << 16;
    QStringList fields{QStringLiteral("ZQ"), QStringLiteral("Dark Blue")};
    for (ColourValue colour : colours)
        fields << QString::number(colour & 0xFF) << QString::number((colour >> 8) & 0xFF)
               << QString::number((colour >> 16) & 0xFF);
    fields << QStringLiteral("0");
    QVERIFY(TestHelpers::WriteBytes(dir.filePath(QStringLiteral("dark-blue.thm")),
                                    fields.join(QLatin1Char(',')).toLatin1()));

    // Both runs share the folder and the options, so --json is the only difference between them.
    const ZqthemeSetup inFolder = ZqthemeSetup().InFolder(dir.path());
    const Run text = Zqtheme(QStringList{QStringLiteral("check"), source} + options, inFolder);
    const Run json = Zqtheme(
        QStringList{QStringLiteral("check"), source, QStringLiteral("--json")} + options, inFolder);
    QVERIFY2(json.err.isEmpty(), json.err.constData());
    QCOMPARE(json.exitCode, text.exitCode);
    const QJsonArray array = ArrayOf(json);
    QCOMPARE(array.size(), 1);
    const QJsonObject check = array[0].toObject();
    QCOMPARE(check[QLatin1String("source")].toString(), source);
    // A missing status reads as -1 instead of 0, so it cannot pass for a successful check.
    QCOMPARE(check[QLatin1String("status")].toInt(-1), text.exitCode);
    QCOMPARE(check[QLatin1String("rows")].toArray().size(), 14);
    // The central comparison: a figure, verdict or finding that the text shows but the object
    // lacks or states differently makes the strings differ.
    QCOMPARE(TextOf(check), QString::fromUtf8(text.out));

    // The verdict is the rule's on the theme's own colours.
    bool allPass = true;
    for (const QJsonValue& row : check[QLatin1String("rows")].toArray()) {
        // With --device, passed speaks of the device's colours and the verdict on the chosen ones
        // has its own key. For Diluent Label in dark-blue.thm, passed is false but
        // chosenColoursPassed is true, so that row does not make the theme invalid.
        const bool passed =
            row[QLatin1String(options.contains(QStringLiteral("--device")) ? "chosenColoursPassed"
                                                                           : "passed")]
                .toBool();
        // This holds with and without --device: a distance exactly equal to the limit passes.
        QCOMPARE(row[QLatin1String("passed")].toBool(), row[QLatin1String("distance")].toDouble() >=
                                                            row[QLatin1String("limit")].toDouble());
        allPass = allPass && passed;
    }
    QCOMPARE(check[QLatin1String("valid")].toBool(), allPass);
    QCOMPARE(check[QLatin1String("colours")].toString(),
             options.contains(QStringLiteral("--device")) ? QStringLiteral("device")
                                                          : QStringLiteral("theme"));
    if (check.contains(QLatin1String("readability"))) {
        const QJsonObject readability = check[QLatin1String("readability")].toObject();
        int readable = 0;
        for (const QJsonValue& row : readability[QLatin1String("rows")].toArray()) {
            const bool below = row[QLatin1String("belowTarget")].toBool();
            // Strictly below: a contrast equal to its target still counts as a readable pair.
            QCOMPARE(below, row[QLatin1String("contrast")].toDouble() <
                                row[QLatin1String("target")].toDouble());
            readable += below ? 0 : 1;
        }
        QCOMPARE(readability[QLatin1String("readablePairs")].toInt(), readable);
        QCOMPARE(readability[QLatin1String("readable")].toBool(),
                 readability[QLatin1String("findings")].toArray().isEmpty());
    }
    // Only the findings asked for are there.
    for (const char* part : {"readability", "meaning", "daylight"})
        QCOMPARE(
            check.contains(QLatin1String(part)),
            options.contains(QStringLiteral("--") +
                             QLatin1String(part == QByteArray("readability") ? "readable" : part)));
}

void TestCliJson::oneObjectPerSource()
{
    QStringList sources;
    for (const ThemeRecord& record : BuiltInThemes()) {
        if (record.used)
            sources << QStringLiteral("Internal - ") + record.name;
    }
    // Placed third, with themes on both sides, the missing file shows that the run goes on after a
    // source it cannot open.
    sources.insert(2, QStringLiteral("missing.thm"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run run = Zqtheme(QStringList{QStringLiteral("check"), QStringLiteral("--json"),
                                        QStringLiteral("--meaning")} +
                                sources,
                            ZqthemeSetup().InFolder(dir.path()));
    // The unreadable source is the worst, and is reported on stderr as always.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("zqtheme: cannot open theme file \"missing.thm\""),
             run.err.constData());
    // One newline means one line on stderr, so the readable sources add no messages of their own.
    QCOMPARE(run.err.count('\n'), 1);
    const QJsonArray array = ArrayOf(run);
    QCOMPARE(array.size(), sources.size());
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const QJsonObject check = array[i].toObject();
        // Objects stand in the order of the command line, and the missing file keeps its place
        // instead of being left out.
        QCOMPARE(check[QLatin1String("source")].toString(), sources[i]);
        if (sources[i] == QLatin1String("missing.thm")) {
            QCOMPARE(check[QLatin1String("status")].toInt(), 2);
            QVERIFY(run.err.contains(check[QLatin1String("error")].toString().toUtf8()));
            // A source that could not be read has an error and status 2 but no rows, so a reader
            // of the JSON must look at the status before the rows.
            QVERIFY(!check.contains(QLatin1String("rows")));
            continue;
        }
        // "Internal - " is 11 characters long, so "Internal - ZQ Candy" leaves "ZQ Candy".
        QCOMPARE(check[QLatin1String("name")].toString(), sources[i].mid(11));
        QCOMPARE(check[QLatin1String("tag")].toString(), QStringLiteral("ZQ"));
        // ZQ Candy's two findings and ZQ Colour Blind's one, as --meaning finds them.
        const QJsonObject meaning = check[QLatin1String("meaning")].toObject();
        const int findings = meaning[QLatin1String("findings")].toArray().size();
        QCOMPARE(findings, sources[i].endsWith(QLatin1String("Candy"))          ? 2
                           : sources[i].endsWith(QLatin1String("Colour Blind")) ? 1
                                                                                : 0);
        // The status belongs to the single source: ZQ Candy's two findings give 1, and a theme
        // without findings gives 0, while the whole run still exits with 2.
        QCOMPARE(check[QLatin1String("status")].toInt(), findings > 0 ? 1 : 0);
        for (const QJsonValue& finding : meaning[QLatin1String("findings")].toArray()) {
            const int role = finding[QLatin1String("role")].toInt();
            // The finding's text opens with the role's name and its colour, and the separate keys
            // must repeat exactly those words.
            QVERIFY(finding[QLatin1String("text")].toString().startsWith(
                finding[QLatin1String("name")].toString() + QLatin1Char(' ') +
                finding[QLatin1String("colour")].toString()));
            QVERIFY(role >= 0 && role < 18);
        }
    }
}

// As in the generate tests, QCoreApplication is enough here, and the .moc include supplies the
// meta-object code for the class above.
QTEST_GUILESS_MAIN(TestCliJson)
#include "tst_cli_json.moc"
