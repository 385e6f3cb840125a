/*
 * Checks how much ambient light each colour pair of a theme stands before its contrast drops below
 * target, and how colours look once reflected light is added. Small helpers build palettes, either
 * copied from the built-in themes or set to plain white on black, and the tests pass these to the
 * assessment and colour functions. Expected values come from three sources: fixed figures, a
 * closed formula, and an independent recomputation of contrast that brackets each reported figure
 * between two 100 lx steps. Rows are addressed by their index in DistanceCheckPairs, so the fixed
 * indices and expected figures here depend on the order of that table.
 */
#include "advice/Contrast.h"
#include "advice/Daylight.h"
#include "advice/DeviceColour.h"
#include "advice/Readability.h"
#include "model/HandsetColour.h"
#include "validation/ColourDistance.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

// addColumn and QFETCH carry test data by metatype, which these two types need before they can be
// used as columns.
Q_DECLARE_METATYPE(ThemeColours)
Q_DECLARE_METATYPE(DisplayModel)

namespace {

ThemeColours BuiltIn(int index)
{
    const ThemeTable& table = BuiltInThemes();
    return table[index].colours;
}

QString BuiltInName(int index)
{
    const ThemeTable& table = BuiltInThemes();
    return table[index].name;
}

// Takes the palette by value and returns the changed copy, so a test can derive many variants from
// one base theme without altering it.
ThemeColours With(ThemeColours colours, ColourRole role, ColourValue colour)
{
    colours[RoleIndex(role)] = colour;
    return colours;
}

constexpr ColourValue White = MakeColour(255, 255, 255);
constexpr ColourValue Black = MakeColour(0, 0, 0);
// Index into DistanceCheckPairs, and so into the report rows and belowTarget. The tests change
// this row through ColourRole::DiluentLabel, so that role has to stay the second colour of the
// pair at this index, with the background as the first.
constexpr int DiluentRow = 10;

// Every row white on black: the four first colours black, all others white.
ThemeColours WhiteOnBlack()
{
    ThemeColours colours{};
    // Fill first, then blacken the backgrounds. Each pair's first role has to be among the four
    // below: a pair with another first role would be white on white, and closedForm would find it
    // illegible.
    colours.fill(White);
    for (ColourRole role :
         {ColourRole::Background, ColourRole::WarningBackground,
          ColourRole::InformationIconsBackground, ColourRole::CellErrorBackground})
        colours[RoleIndex(role)] = Black;
    return colours;
}

// A row's contrast with the flare and the light the display reflects at `lux`, on device colours.
double ContrastInDaylight(const ThemeColours& colours, int row, double lux,
                          const DisplayModel& display)
{
    // The ambient term is added to both luminances, so more light pulls the ratio towards 1. White
    // on black is 1.05 / 0.05 = 21 in the dark; on the default display at 10000 lx the term is
    // about 0.255, which leaves 1.305 / 0.305, about 4.3.
    const double ambient = AmbientLuminance(lux, display);
    const double y1 =
        RelativeLuminance(DeviceColour(colours[RoleIndex(DistanceCheckPairs[row].first)]));
    const double y2 =
        RelativeLuminance(DeviceColour(colours[RoleIndex(DistanceCheckPairs[row].second)]));
    return (std::max(y1, y2) + 0.05 + ambient) / (std::min(y1, y2) + 0.05 + ambient);
}

// Checks every row of a report against the theme: skipped exactly when the stored colours are
// equal, legible in the dark exactly when the readability check finds the device colours
// readable, and each figure the last step of 100 lx at which the row still reaches its target.
void VerifyReport(const ThemeColours& colours, const DisplayModel& display)
{
    const DaylightReport report = AssessDaylight(colours, display);
    const ReadabilityReport device = AssessReadability(DeviceColours(colours));
    int weakest = -1;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const DaylightRow& daylight = report.rows[row];
        // Compares the stored colours, not the device ones: two different colours that the device
        // shows alike still count as drawn, and then fail on legibility instead.
        const bool drawn = colours[RoleIndex(DistanceCheckPairs[row].first)] !=
                           colours[RoleIndex(DistanceCheckPairs[row].second)];
        QCOMPARE(daylight.drawn, drawn);
        QCOMPARE(daylight.legibleInDark, drawn && !device.belowTarget[row]);
        if (!daylight.legibleInDark) {
            QCOMPARE(daylight.lux, 0);
            continue;
        }
        const double target = RowTargets()[row].contrast;
        QCOMPARE(daylight.lux % 100, 0);
        QVERIFY(daylight.lux >= 0);
        // The two checks bracket the figure: the target is met at lux and missed one step later.
        // The tiny tolerance allows for rounding when the limit falls right on a step. lux + 100
        // is int arithmetic, so use this only with displays whose figures stay at least 100 below
        // the largest int.
        QVERIFY2(ContrastInDaylight(colours, row, daylight.lux, display) >= target * (1 - 1e-12),
                 qPrintable(QString::number(row)));
        QVERIFY2(ContrastInDaylight(colours, row, daylight.lux + 100, display) < target,
                 qPrintable(QString::number(row)));
        // The strict comparison keeps the first of equal rows, and the continue above keeps
        // illegible rows, whose lux is 0, out of the running. With no legible row the result stays
        // -1.
        if (weakest < 0 || daylight.lux < report.rows[weakest].lux)
            weakest = row;
    }
    QCOMPARE(report.weakest, weakest);
}

} // namespace

// Qt Test runs each slot ending in _data before the slot of the same name and then calls the
// latter once per data row, so the paired names must match.
class TestDaylight : public QObject
{
    Q_OBJECT

private slots:
    void smartRows_data();
    void smartRows();
    void closedForm_data();
    void closedForm();
    void builtInThemes_data();
    void builtInThemes();
    void agreesWithReadability();
    void skippedRows();
    void weakestRow();
    void ambientLuminance();
    void daylightColour_data();
    void daylightColour();
    void noLightIsIdentity();
    void daylightTheme();
};

void TestDaylight::smartRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("legible");
    QTest::addColumn<int>("lux");

    QTest::newRow("main background - normal foreground") << 0 << true << 17600;
    QTest::newRow("main background - battery conditional block") << 4 << true << 2200;
    QTest::newRow("main background - scrubber conditional bar") << 6 << true << 2200;
    QTest::newRow("main background - menu annunciator foreground") << DiluentRow << false << 0;
    QTest::newRow("cell error background - cell error foreground") << 13 << true << 500;
}

void TestDaylight::smartRows()
{
    // QFETCH looks columns up by name, so the variable names and types here have to match those
    // given to addColumn.
    QFETCH(int, row);
    QFETCH(bool, legible);
    QFETCH(int, lux);

    const DaylightReport report = AssessDaylight(BuiltIn(0));
    QVERIFY(report.rows[row].drawn);
    QCOMPARE(report.rows[row].legibleInDark, legible);
    QCOMPARE(report.rows[row].lux, lux);
    // Row 13 is the weakest with 500 lx. The diluent row reports 0 lx but is illegible in the
    // dark, so it doesn't count.
    QCOMPARE(report.weakest, 13);
}

void TestDaylight::closedForm_data()
{
    QTest::addColumn<double>("white");
    QTest::addColumn<double>("reflectance");
    QTest::addColumn<int>("lux");

    // White on black at 3:1 is legible up to pi W / R (1.05 - 3 * 0.05) / 2 = 0.45 pi W / R.
    QTest::newRow("defaults: 17671") << DefaultDisplayWhite << DefaultDisplayReflectance << 17600;
    QTest::newRow("1000 cd/m², 2 %: 70686") << 1000.0 << 0.02 << 70600;
    QTest::newRow("250 cd/m², 8 %: 4418") << 250.0 << 0.08 << 4400;
    // Rounded down to a step of 100, never up.
    const double perWhite = 0.45 * std::numbers::pi / DefaultDisplayReflectance;
    // perWhite is the limit in lux for each cd/m² of display white, about 35.3 at the default
    // reflectance. Dividing a wanted limit by it gives the white that produces it: 17699.9 needs
    // about 500.8 cd/m². The last case has its limit just under the first step, so the row is
    // legible yet reports 0.
    QTest::newRow("17699.9") << 17699.9 / perWhite << DefaultDisplayReflectance << 17600;
    QTest::newRow("17700.1") << 17700.1 / perWhite << DefaultDisplayReflectance << 17700;
    QTest::newRow("99.9") << 99.9 / perWhite << DefaultDisplayReflectance << 0;
    // A display that reflects next to nothing stops at the last step an int holds.
    QTest::newRow("1e-9 reflectance") << DefaultDisplayWhite << 1e-9 << 2147483600;
}

void TestDaylight::closedForm()
{
    QFETCH(double, white);
    QFETCH(double, reflectance);
    QFETCH(int, lux);

    const DaylightReport report = AssessDaylight(WhiteOnBlack(), {white, reflectance});
    for (const DaylightRow& row : report.rows) {
        QVERIFY(row.legibleInDark);
        QCOMPARE(row.lux, lux);
    }
    // All rows tie here, so the first one is reported.
    QCOMPARE(report.weakest, 0);
}

void TestDaylight::builtInThemes_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<DisplayModel>("display");

    for (int index = 0; index < BuiltInThemeCount; ++index) {
        // The theme name is passed as an argument to a "%s" format, so a percent sign in a name
        // would be printed as it is.
        QTest::addRow("%s", qPrintable(BuiltInName(index))) << BuiltIn(index) << DisplayModel{};
        QTest::addRow("%s, 1200 cd/m², 1.5 %%", qPrintable(BuiltInName(index)))
            << BuiltIn(index) << DisplayModel{1200.0, 0.015};
    }
}

void TestDaylight::builtInThemes()
{
    QFETCH(ThemeColours, colours);
    QFETCH(DisplayModel, display);

    VerifyReport(colours, display);
}

void TestDaylight::agreesWithReadability()
{
    // Every device colour as the label on black, and a spread of colours the device rounds.
    const ThemeColours smart = BuiltIn(0);
    // Runs through the device colours themselves and compares only the legibility flag; the
    // coarser loop below checks whole reports, including the lux figures.
    for (int handset = 0; handset < DeviceColourCount; ++handset) {
        const ThemeColours colours =
            With(smart, ColourRole::DiluentLabel, WidenHandsetColour(quint16(handset)));
        const DaylightRow row = AssessDaylight(colours).rows[DiluentRow];
        QCOMPARE(row.legibleInDark,
                 !AssessReadability(DeviceColours(colours)).belowTarget[DiluentRow]);
    }
    // The odd step makes the low byte run through all its values instead of repeating a few,
    // across about 4100 colours.
    for (ColourValue colour = 0; colour <= 0xFFFFFF; colour += 4099)
        VerifyReport(With(smart, ColourRole::DiluentLabel, colour), {});
    // Just above 3:1 on black, legible in the dark but not at 100 lx.
    const ThemeColours grey = With(smart, ColourRole::DiluentLabel, MakeColour(90, 90, 90));
    const DaylightReport report = AssessDaylight(grey);
    QVERIFY(report.rows[DiluentRow].legibleInDark);
    QCOMPARE(report.rows[DiluentRow].lux, 0);
    // A figure of 0 lx still counts as the weakest when the row is legible in the dark, unlike the
    // 0 of an illegible row.
    QCOMPARE(report.weakest, DiluentRow);
}

void TestDaylight::skippedRows()
{
    // The label in the background's colour is not drawn at all; one that the handset shows like
    // the background is drawn, and illegible.
    const ThemeColours hidden = With(BuiltIn(0), ColourRole::DiluentLabel, Black);
    QVERIFY(!AssessDaylight(hidden).rows[DiluentRow].drawn);
    QVERIFY(!AssessDaylight(hidden).rows[DiluentRow].legibleInDark);
    const ThemeColours nearBlack = With(BuiltIn(0), ColourRole::DiluentLabel, MakeColour(0, 0, 1));
    QCOMPARE(DeviceColour(MakeColour(0, 0, 1)), Black);
    QVERIFY(AssessDaylight(nearBlack).rows[DiluentRow].drawn);
    QVERIFY(!AssessDaylight(nearBlack).rows[DiluentRow].legibleInDark);

    // A theme in one colour draws nothing.
    ThemeColours blank{};
    blank.fill(White);
    const DaylightReport report = AssessDaylight(blank);
    for (const DaylightRow& row : report.rows)
        QVERIFY(!row.drawn);
    QCOMPARE(report.weakest, -1);
}

void TestDaylight::weakestRow()
{
    // Equal figures go to the first row; a row illegible in the dark is never the weakest.
    ThemeColours colours = WhiteOnBlack();
    QCOMPARE(AssessDaylight(colours).weakest, 0);
    // Makes row 0 illegible, so the tie among the remaining rows moves on to row 1.
    colours[RoleIndex(ColourRole::GeneralForegroundText)] = MakeColour(0, 0, 1);
    QCOMPARE(AssessDaylight(colours).weakest, 1);
    // A greyer text lowers the limit of row 13: before device rounding it bears an added luminance
    // of about 0.24, against 0.45 for white.
    colours[RoleIndex(ColourRole::CellErrorText)] = MakeColour(200, 200, 200);
    QCOMPARE(AssessDaylight(colours).weakest, 13);

    ThemeColours dark{};
    dark.fill(MakeColour(0, 0, 1));
    for (ColourRole role :
         {ColourRole::Background, ColourRole::WarningBackground,
          ColourRole::InformationIconsBackground, ColourRole::CellErrorBackground})
        dark[RoleIndex(role)] = Black;
    // Unlike the one-colour theme in skippedRows, rows here are drawn, but none is legible, which
    // gives -1 as well.
    QCOMPARE(AssessDaylight(dark).weakest, -1);
}

void TestDaylight::ambientLuminance()
{
    // Comparing doubles with 0.0 leaves the fuzzy comparison no margin, so the result has to be
    // exactly zero.
    QCOMPARE(AmbientLuminance(0.0, {}), 0.0);
    QVERIFY(
        qFuzzyCompare(AmbientLuminance(10000.0, {}), 0.04 * 10000.0 / (std::numbers::pi * 500)));
    QVERIFY(qFuzzyCompare(AmbientLuminance(10000.0, {}), 0.25464790894703254));
    // Light and display white doubled together cancel out, while doubling the reflectance doubles
    // the result.
    QCOMPARE(AmbientLuminance(20000.0, {1000.0, 0.04}), AmbientLuminance(10000.0, {}));
    QCOMPARE(AmbientLuminance(10000.0, {500.0, 0.08}), 2 * AmbientLuminance(10000.0, {}));
}

void TestDaylight::daylightColour_data()
{
    QTest::addColumn<double>("lux");
    QTest::addColumn<QList<int>>("channels"); // what 0, 64, 128, 200 and 255 become

    QTest::newRow("office") << 500.0 << QList<int>{29, 71, 131, 201, 255};
    // The figures fit adding the ambient luminance to each linear channel and dividing by 1 plus
    // it, which keeps white at 255. For black at 10000 lx, 0.2546 / 1.2546 is about 0.203, which
    // encodes to 124.
    QTest::newRow("daylight") << 10000.0 << QList<int>{124, 135, 165, 213, 255};
    QTest::newRow("sunlight") << 100000.0 << QList<int>{220, 222, 228, 241, 255};
}

void TestDaylight::daylightColour()
{
    QFETCH(double, lux);
    QFETCH(QList<int>, channels);

    const QList<int> from{0, 64, 128, 200, 255};
    for (int i = 0; i < from.size(); ++i) {
        const int c = from[i];
        const int lit = channels[i];
        QCOMPARE(DaylightColour(MakeColour(c, c, c), lux), MakeColour(lit, lit, lit));
        // Each channel on its own, beside black and white.
        QCOMPARE(DaylightColour(MakeColour(c, 0, 255), lux), MakeColour(lit, channels[0], 255));
        QCOMPARE(DaylightColour(MakeColour(255, c, 0), lux), MakeColour(255, lit, channels[0]));
        QCOMPARE(DaylightColour(MakeColour(0, 255, c), lux), MakeColour(channels[0], 255, lit));
    }
    // The same added luminance looks the same whatever display gives it.
    const ColourValue colour = MakeColour(10, 120, 230);
    QCOMPARE(DaylightColour(colour, 2 * lux, {2 * DefaultDisplayWhite, DefaultDisplayReflectance}),
             DaylightColour(colour, lux));
}

void TestDaylight::noLightIsIdentity()
{
    for (int c = 0; c < 256; ++c) {
        for (const ColourValue colour :
             {MakeColour(c, 0, 0), MakeColour(0, c, 0), MakeColour(0, 0, c), MakeColour(c, c, c),
              MakeColour(c, 255 - c, c / 2)})
            QCOMPARE(DaylightColour(colour, 0.0), colour);
    }
    // A coarse walk through the colour range on another display: without light, the display's
    // white and reflectance must not matter.
    for (ColourValue colour = 0; colour <= 0xFFFFFF; colour += 251)
        QCOMPARE(DaylightColour(colour, 0.0, {1200.0, 0.015}), colour);
}

void TestDaylight::daylightTheme()
{
    const ThemeColours smart = BuiltIn(0);
    QCOMPARE(DaylightColours(smart, 0.0), smart);
    // A display other than the default shows that the model reaches the conversion of each role.
    const ThemeColours lit = DaylightColours(smart, 10000.0, {800.0, 0.03});
    for (int role = 0; role < ColourRoleCount; ++role)
        QCOMPARE(lit[role], DaylightColour(smart[role], 10000.0, {800.0, 0.03}));
}

// Runs without a GUI application, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestDaylight)
#include "tst_daylight.moc"
