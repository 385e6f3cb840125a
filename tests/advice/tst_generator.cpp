/*
 * Runs GenerateTheme over a grid of accents in both polarities and holds each result to the colour
 * distance, readability, meaning and daylight assessments. A second test finds the badge colour
 * again by trying the device colours one by one, using helpers built on the same assessment
 * functions, and compares it with the generator's choice. The other tests tie the default accent
 * to a built-in theme and check how the lux figure follows the display model. Rows come from the
 * _data slots, and a generated theme is tested for success before its colours are judged.
 */
#include "advice/CieLab.h"
#include "advice/ColourMeaning.h"
#include "advice/Contrast.h"
#include "advice/Daylight.h"
#include "advice/DeviceColour.h"
#include "advice/Readability.h"
#include "advice/ThemeGenerator.h"
#include "model/HandsetColour.h"
#include "model/ThemeFile.h"
#include "validation/ColourDistance.h"

#include <QTest>

#include <algorithm>
#include <vector>

// Lets a polarity be a data column and be read back with QFETCH. The macro has to stand at global
// scope, ahead of the first use of the type in a test.
Q_DECLARE_METATYPE(ThemePolarity)

namespace {

// The least lux a generated theme must reach in its weakest row. A light theme is held to twice
// the figure of a dark one.
constexpr int DarkLuxNeeded = 5000;
constexpr int LightLuxNeeded = 10000;
// Counted from zero, so 12 is the thirteenth entry of RowTargets(), the row that covers the
// badges.
constexpr int BadgeRow = 12;

int LuxNeeded(ThemePolarity polarity)
{
    return polarity == ThemePolarity::Dark ? DarkLuxNeeded : LightLuxNeeded;
}

const char* PolarityName(ThemePolarity polarity)
{
    return polarity == ThemePolarity::Dark ? "dark" : "light";
}

// Accents spread over the whole colour cube: six steps a channel, the corners and greys included.
std::vector<ColourValue> SpreadAccents()
{
    std::vector<ColourValue> accents;
    // The steps are 0, 51, 102, 153, 204 and 255, so the three loops give 6 x 6 x 6 = 216 accents.
    // As 5 x 51 is exactly 255, the full value of each channel is reached.
    for (int red = 0; red <= 255; red += 51) {
        for (int green = 0; green <= 255; green += 51) {
            for (int blue = 0; blue <= 255; blue += 51)
                accents.push_back(MakeColour(red, green, blue));
        }
    }
    return accents;
}

int DefaultAccentLux(ThemePolarity polarity)
{
    // Both figures are worked out once, on the first call, and then kept. Without the statics each
    // row of holdsEveryPoint would generate two more themes.
    static const int dark = GenerateTheme(ThemePolarity::Dark, DefaultThemeAccent()).lux;
    static const int light = GenerateTheme(ThemePolarity::Light, DefaultThemeAccent()).lux;
    return polarity == ThemePolarity::Dark ? dark : light;
}

bool IsDeviceColour(ColourValue colour)
{
    return DeviceColour(colour) == colour;
}

bool RulePasses(ColourValue a, ColourValue b)
{
    // A distance equal to the limit passes; only a smaller one fails.
    return !(ColourDistance(a, b) < DistanceLimit(a, b));
}

// The badge colour found by trying every device colour, nearest to the accent first: the first
// one that keeps the theme's meaning and with which some device colour on top of it passes the
// rule, keeps its own meaning and reaches the theme's figure in the badges' row.
ColourValue NearestQualifyingBadge(const GeneratedTheme& theme, ColourValue accent)
{
    const LabColour target = LabOf(accent);
    struct Candidate
    {
        double difference;
        ColourValue colour;
    };
    std::vector<Candidate> candidates;
    // These two vectors are indexed by handset value, apart from the candidates, so that they
    // still match their colours once the candidates have been sorted.
    std::vector<double> luminance(DeviceColourCount);
    std::vector<bool> foregroundKeepsMeaning(DeviceColourCount);
    const int foreground = RoleIndex(ColourRole::InformationIconsForeground);
    const int badge = RoleIndex(ColourRole::InformationIconsBackground);
    // The two start at the wrong ends of the luminance range, so the first foreground allowed
    // replaces both.
    double lightest = 0.0;
    double darkest = 1.0;
    for (int handset = 0; handset < DeviceColourCount; ++handset) {
        const ColourValue colour = WidenHandsetColour(quint16(handset));
        candidates.push_back({Ciede2000(target, LabOf(colour)), colour});
        luminance[handset] = RelativeLuminance(colour);
        // The foreground is judged once for each colour, with the theme's own badge in place, and
        // not again for each pairing of badge and foreground.
        ThemeColours changed = theme.colours;
        changed[foreground] = colour;
        foregroundKeepsMeaning[handset] = AssessMeaning(changed).KeepsMeaning();
        if (foregroundKeepsMeaning[handset]) {
            lightest = std::max(lightest, luminance[handset]);
            darkest = std::min(darkest, luminance[handset]);
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        // Equal differences are ordered by colour value. std::sort keeps no order among equals, so
        // without this the winner of a tie would not be settled.
        return x.difference < y.difference || (x.difference == y.difference && x.colour < y.colour);
    });
    const double rowTarget = RowTargets()[BadgeRow].contrast;
    for (const Candidate& candidate : candidates) {
        ThemeColours changed = theme.colours;
        changed[badge] = candidate.colour;
        if (!AssessMeaning(changed).KeepsMeaning())
            continue;
        const double own = RelativeLuminance(candidate.colour);
        // No partner can do better than the lightest or darkest one allowed.
        if (std::max(LegibleLux(own, lightest, rowTarget), LegibleLux(own, darkest, rowTarget)) <
            theme.lux)
            continue;
        // The lightest or darkest partner only shows that the figure may be reachable. That
        // partner can still fail the distance rule, so an actual one has to be found before the
        // badge counts.
        for (int handset = 0; handset < DeviceColourCount; ++handset) {
            const ColourValue partner = WidenHandsetColour(quint16(handset));
            if (foregroundKeepsMeaning[handset] && RulePasses(candidate.colour, partner) &&
                LegibleLux(own, luminance[handset], rowTarget) >= theme.lux)
                return candidate.colour;
        }
    }
    return 0xFFFFFFFF;
}

} // namespace

// Qt Test runs the private slots as tests and calls each one once for every row that its _data
// namesake adds.
class TestGenerator : public QObject
{
    Q_OBJECT

private slots:
    void holdsEveryPoint_data();
    void holdsEveryPoint();
    void badgeIsNearestQualifying_data();
    void badgeIsNearestQualifying();
    void defaultAccentIsSmartBadge();
    void figureFollowsDisplay_data();
    void figureFollowsDisplay();
};

void TestGenerator::holdsEveryPoint_data()
{
    QTest::addColumn<ThemePolarity>("polarity");
    QTest::addColumn<ColourValue>("accent");
    for (ThemePolarity polarity : {ThemePolarity::Dark, ThemePolarity::Light}) {
        // Two polarities by 216 accents make 432 rows, each named by polarity and colour so that a
        // failure points to its input.
        for (ColourValue accent : SpreadAccents())
            QTest::addRow("%s %s", PolarityName(polarity), qPrintable(HexColour(accent)))
                << polarity << accent;
    }
}

void TestGenerator::holdsEveryPoint()
{
    QFETCH(ThemePolarity, polarity);
    QFETCH(ColourValue, accent);

    const GeneratedTheme theme = GenerateTheme(polarity, accent);
    QVERIFY(theme);
    const ThemeColours& colours = theme.colours;
    for (int role = 0; role < NamedRoleCount; ++role)
        QVERIFY2(IsDeviceColour(colours[role]), qPrintable(HexColour(colours[role])));
    // The roles from NamedRoleCount on are not the generator's to choose: they must equal those of
    // the first built-in theme.
    for (int role = NamedRoleCount; role < ColourRoleCount; ++role)
        QCOMPARE(colours[role], BuiltInThemes()[0].colours[role]);

    QVERIFY(EvaluateColourDistances(colours).result.valid);
    const ReadabilityReport readability = AssessReadability(colours);
    // QVERIFY2 may build its message even when the check holds, so front() is kept behind a test
    // for an empty list.
    QVERIFY2(readability.Findings().empty(),
             qPrintable(readability.Findings().empty() ? QString()
                                                       : readability.Findings().front().text));
    const MeaningReport meaning = AssessMeaning(colours);
    QVERIFY2(meaning.KeepsMeaning(),
             qPrintable(meaning.KeepsMeaning() ? QString() : meaning.findings.front().text));
    // The states are told apart by colour, not left alike to dodge the meaning rules.
    for (const StatusPair& pair : StatusPairs)
        QVERIFY(
            StatusPairDistinct(colours[RoleIndex(pair.first)], colours[RoleIndex(pair.second)]));

    const DaylightReport daylight = AssessDaylight(colours);
    // weakest is used as an index on the next line, so a negative value has to stop the test here.
    QVERIFY(daylight.weakest >= 0);
    QCOMPARE(theme.lux, daylight.rows[daylight.weakest].lux);
    QVERIFY2(theme.lux >= LuxNeeded(polarity), qPrintable(QString::number(theme.lux)));
    const bool dark = polarity == ThemePolarity::Dark;
    const ColourValue background = colours[RoleIndex(ColourRole::Background)];
    QVERIFY(dark ? RelativeLuminance(background) < 0.5 : RelativeLuminance(background) > 0.5);
    // The badges follow the accent and never hold the figure down.
    QCOMPARE(theme.lux, DefaultAccentLux(polarity));

    // The same input must give the same theme again. Comparing formatted lines makes a failure
    // show the colours.
    const GeneratedTheme again = GenerateTheme(polarity, accent);
    QCOMPARE(FormatThemeLine(QStringLiteral("Generated"), again.colours),
             FormatThemeLine(QStringLiteral("Generated"), colours));
}

void TestGenerator::badgeIsNearestQualifying_data()
{
    QTest::addColumn<ThemePolarity>("polarity");
    QTest::addColumn<ColourValue>("accent");
    const ColourValue accents[] = {
        DefaultThemeAccent(),      MakeColour(255, 0, 0),   MakeColour(0, 90, 200),
        MakeColour(128, 128, 128), MakeColour(20, 160, 60), MakeColour(250, 140, 0),
    };
    // Twelve rows are enough to be slow: each one assesses every device colour in
    // NearestQualifyingBadge.
    for (ThemePolarity polarity : {ThemePolarity::Dark, ThemePolarity::Light}) {
        for (ColourValue accent : accents)
            QTest::addRow("%s %s", PolarityName(polarity), qPrintable(HexColour(accent)))
                << polarity << accent;
    }
}

void TestGenerator::badgeIsNearestQualifying()
{
    QFETCH(ThemePolarity, polarity);
    QFETCH(ColourValue, accent);
    const GeneratedTheme theme = GenerateTheme(polarity, accent);
    QVERIFY(theme);
    QCOMPARE(HexColour(theme.colours[RoleIndex(ColourRole::InformationIconsBackground)]),
             HexColour(NearestQualifyingBadge(theme, accent)));
}

void TestGenerator::defaultAccentIsSmartBadge()
{
    QCOMPARE(DefaultThemeAccent(),
             BuiltInThemes()[0].colours[RoleIndex(ColourRole::InformationIconsBackground)]);
}

void TestGenerator::figureFollowsDisplay_data()
{
    QTest::addColumn<ThemePolarity>("polarity");
    QTest::addRow("dark") << ThemePolarity::Dark;
    QTest::addRow("light") << ThemePolarity::Light;
}

void TestGenerator::figureFollowsDisplay()
{
    QFETCH(ThemePolarity, polarity);
    const GeneratedTheme usual = GenerateTheme(polarity, DefaultThemeAccent());
    QVERIFY(usual);

    // Twice the white lets every row take twice the light, less what rounding to steps loses.
    const DisplayModel bright{2 * DefaultDisplayWhite};
    const GeneratedTheme brighter = GenerateTheme(polarity, DefaultThemeAccent(), bright);
    QVERIFY(brighter);
    // The colours are assessed with the display they were generated for; the default display would
    // give another figure than the one in brighter.lux.
    const DaylightReport daylight = AssessDaylight(brighter.colours, bright);
    QCOMPARE(daylight.rows[daylight.weakest].lux, brighter.lux);
    // A usual figure of 5000 asks for 10000 or more here; the doubled figure may come out above
    // twice the usual one.
    QVERIFY(brighter.lux >= 2 * usual.lux);

    // A dim screen behind a mirror-like glass keeps no theme legible at the figure needed.
    const GeneratedTheme dim = GenerateTheme(polarity, DefaultThemeAccent(), DisplayModel{50, 0.5});
    // A theme that cannot reach its figure is reported by a result that tests false, not by a
    // theme with a lower lux.
    QVERIFY(!dim);
}

// The tests only compute colours, so they run without a GUI application or a display.
QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
