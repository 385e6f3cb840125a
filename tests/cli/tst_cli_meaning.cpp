/*
 * Runs the zqtheme program and compares its exit status, output and pictures with what check
 * --meaning, check --daylight and render --daylight should give. In the check tests a built-in
 * name or a theme written to a temporary folder goes in, AfterChecks cuts off the leading check
 * lines, and the rest is compared line by line. Many of the daylight lines are worked out a second
 * time by ClosedFormDaylight from the theme's colours. The render tests compare whole PNG streams
 * or read single pixels. The tests share no state and work in temporary folders of their own.
 */
#include "CliTestThemes.h"
#include "advice/ColourVision.h"
#include "advice/Contrast.h"
#include "advice/Daylight.h"
#include "advice/DeviceColour.h"
#include "advice/Readability.h"
#include "common/TestHelpers.h"
#include "model/ThemeFile.h"
#include "validation/ColourDistance.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(ThemeColours)
Q_DECLARE_METATYPE(ColourView)

namespace {

using Run = TestHelpers::ProgramRun;
using TestHelpers::ExpectZqthemeFailure;
using TestHelpers::Zqtheme;
using TestHelpers::ZqthemeSetup;

// Lines the plain check prints for one source. meaningOfEveryBuiltIn compares this many leading
// lines with the plain check's whole output, so a check line added or removed fails there until
// the number follows.
constexpr qsizetype CheckLineCount = 15;

const QString Smart = QStringLiteral("Internal - ZQ Smart");
const QString Candy = QStringLiteral("Internal - ZQ Candy");

ThemeColours BuiltIn(int slot)
{
    // The slot is not range-checked, so callers pass an index that exists. The colours come back
    // as a copy that a test can alter without touching the built-in theme.
    return BuiltInThemes()[size_t(slot)].colours;
}

// The lines a run prints after the check lines of its one source.
QList<QByteArray> AfterChecks(const Run& run, qsizetype checkLines = CheckLineCount)
{
    return Lines(run.out).mid(checkLines);
}

QByteArray RowName(int row)
{
    const DistanceCheckPair& pair = DistanceCheckPairs[size_t(row)];
    return QByteArray(pair.firstLabel) + " - " + pair.secondLabel;
}

// The daylight lines of a theme worked out here from the closed form: the relative luminances of
// the device colours, each row's readability target, and E = pi W / R ((Y1 + 0.05) - T (Y2 +
// 0.05)) / (T - 1) rounded down to a multiple of 100.
QList<QByteArray> ClosedFormDaylight(const ThemeColours& colours, double white = 500.0,
                                     double reflectance = 0.04)
{
    QList<QByteArray> lines;
    int weakest = -1;
    int weakestLux = 0;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const DistanceCheckPair& pair = DistanceCheckPairs[size_t(row)];
        const ColourValue first = colours[RoleIndex(pair.first)];
        const ColourValue second = colours[RoleIndex(pair.second)];
        // A pair drawn in one colour gets no line, so the list can be shorter than the number of
        // pairs. The theme's own colours are compared, before the device step, so two colours that
        // the device shows alike still get a line.
        if (first == second)
            continue;
        // The 0.05 of the contrast ratio is added here, so the ratio below is simply lighter /
        // darker. The colours go through DeviceColour first, so the figures hold for what the
        // device shows.
        const double y1 = RelativeLuminance(DeviceColour(first)) + 0.05;
        const double y2 = RelativeLuminance(DeviceColour(second)) + 0.05;
        const double lighter = std::max(y1, y2);
        const double darker = std::min(y1, y2);
        const double target = RowTargets()[size_t(row)].contrast;
        QByteArray line = "Daylight: " + RowName(row) + " - ";
        // The contrast without added light is already below the target. The formula below would
        // give a negative illuminance, so the row gets words instead. Exact equality passes on and
        // yields 0 lx.
        if (lighter < target * darker) {
            lines << line + "not legible even in the dark";
            continue;
        }
        // Reflected light adds the same amount a = R E / (pi W) to both luminances; solving
        // (lighter + a) / (darker + a) = T for E gives this. It needs a target above 1. With
        // luminances 1 and 0 and a target of 3, (1.05 - 0.15) / 2 = 0.45, times pi * 500 / 0.04 =
        // 39270, is about 17671 lx.
        const double lux =
            std::numbers::pi * white / reflectance * (lighter - target * darker) / (target - 1.0);
        // Rounding down keeps the printed figure from promising more than was worked out: 17671
        // becomes 176, then 17600.
        const int figure = int(std::floor(lux / 100.0)) * 100;
        lines << line + "legible up to " + QByteArray::number(figure) + " lx";
        // The first legible row sets the minimum whatever its figure; a later one replaces it only
        // when strictly lower, so on a tie the earlier row is named. Rows illegible in the dark do
        // not get this far and do not count towards the summary.
        if (weakest < 0 || figure < weakestLux) {
            weakest = row;
            weakestLux = figure;
        }
    }
    lines << (weakest < 0 ? QByteArray("Daylight: no row is legible even in the dark")
                          : "Daylight: legible up to " + QByteArray::number(weakestLux) + " lx (" +
                                RowName(weakest) + ")");
    return lines;
}

// Every role grey: each pair draws two different colours, none of them legible.
ThemeColours AllGrey()
{
    ThemeColours colours{};
    // Fills the whole theme before the four backgrounds are set apart. The small step matters:
    // equal greys would be skipped as one colour, while 140 on 128, a contrast of about 1.17 to 1,
    // still gets a line but misses its target.
    colours.fill(MakeColour(140, 140, 140));
    for (ColourRole behind :
         {ColourRole::Background, ColourRole::WarningBackground,
          ColourRole::InformationIconsBackground, ColourRole::CellErrorBackground})
        colours[RoleIndex(behind)] = MakeColour(128, 128, 128);
    return colours;
}

// The text with its line breaks and runs of spaces as single spaces, as a reader takes wrapped
// usage.
QString Unwrapped(const QByteArray& text)
{
    return QString::fromUtf8(text).simplified();
}

} // namespace

// Qt Test pairs the slots by name: x_data fills a table, then x runs once for each row. QFETCH
// finds a column by name and exact type, so both slots must change together.
class TestCliMeaning : public QObject
{
    Q_OBJECT

private slots:
    void meaningOfEveryBuiltIn_data();
    void meaningOfEveryBuiltIn();
    void meaningRules_data();
    void meaningRules();
    void linesStayEnglish();
    void daylightOfZqSmart();
    void daylightOfEveryBuiltIn_data();
    void daylightOfEveryBuiltIn();
    void daylightModel_data();
    void daylightModel();
    void linesComeInOneOrder();
    void combinesWithDeviceAndAdvice();
    void severalSources();
    void exitStatus_data();
    void exitStatus();
    void wrongArguments_data();
    void wrongArguments();
    void renderAtNoLightIsUnchanged_data();
    void renderAtNoLightIsUnchanged();
    void renderInDaylight_data();
    void renderInDaylight();
    void renderFollowsTheDisplayModel_data();
    void renderFollowsTheDisplayModel();
    void usageNamesTheOptions();
};

// A theme with findings prints a line for each and then their number; a theme without prints one
// sentence instead. The status follows: 1 with findings, 0 without.
void TestCliMeaning::meaningOfEveryBuiltIn_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QList<QByteArray>>("meaning");

    const QList<QByteArray> keeps{"Meaning: every colour keeps its meaning"};
    QTest::newRow("ZQ Smart") << Smart << 0 << keeps;
    QTest::newRow("ZQ Colour Blind")
        << "Internal - ZQ Colour Blind" << 1
        << QList<QByteArray>{"Meaning: Menu Item Text #FFDD00 shares the warning banner's colour "
                             "family (amber/yellow)",
                             "Meaning: 1 finding"};
    QTest::newRow("ZQ Candy") << Candy << 1
                              << QList<QByteArray>{"Meaning: Battery Block Normal #ED3C96 is a "
                                                   "warning colour (red) but shows a normal state",
                                                   "Meaning: Scrubber Normal #FFDD00 is a caution "
                                                   "colour (amber/yellow) but shows a normal state",
                                                   "Meaning: 2 findings"};
    for (const char* name : {"ZQ Monochrome Black", "ZQ Monochrome White", "ZQ Monochrome Green"})
        QTest::newRow(name) << QStringLiteral("Internal - ") + QLatin1String(name) << 0 << keeps;
}

void TestCliMeaning::meaningOfEveryBuiltIn()
{
    QFETCH(QString, source);
    QFETCH(int, exitCode);
    QFETCH(QList<QByteArray>, meaning);

    const Run run = Zqtheme({"check", source, "--meaning"});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(AfterChecks(run), meaning);
    // The block before them is the plain check's.
    QCOMPARE(Lines(run.out).mid(0, CheckLineCount), Lines(Zqtheme({"check", source}).out));
}

// The rows start from ZQ Smart, which meaningOfEveryBuiltIn shows to have no findings, so a
// finding comes from the role a row changes. Slot 0 has to remain that theme for this to hold.
void TestCliMeaning::meaningRules_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<QList<QByteArray>>("meaning");

    const ThemeColours smart = BuiltIn(0);
    QTest::newRow("low state in a calm colour")
        << With(smart, ColourRole::BatteryBlockLow, MakeColour(0x21, 0xAE, 0xE5))
        << QList<QByteArray>{"Meaning: Battery Block Low #21AEE5 is a calm colour "
                             "(cyan/blue/violet) but shows a low state",
                             "Meaning: 1 finding"};
    QTest::newRow("decompression in green")
        << With(With(smart, ColourRole::DecoNstText, MakeColour(255, 255, 255)),
                ColourRole::DecoTtsText, MakeColour(0, 255, 0))
        << QList<QByteArray>{"Meaning: Deco TTS Text #00FF00 is a green colour but shows a "
                             "decompression obligation",
                             "Meaning: 1 finding"};
    QTest::newRow("grey banner")
        << With(smart, ColourRole::WarningBackground, MakeColour(0x80, 0x80, 0x80))
        << QList<QByteArray>{"Meaning: Warning Background #808080 is a neutral colour but is the "
                             "warning banner",
                             "Meaning: 1 finding"};
    QTest::newRow("menu in the red banner's family")
        << With(smart, ColourRole::MenuItemText, MakeColour(255, 0, 0))
        << QList<QByteArray>{
               "Meaning: Menu Item Text #FF0000 shares the warning banner's colour family (red)",
               "Meaning: 1 finding"};
    // The normal battery breaks two rules; only the first is named, and the findings come in
    // role order.
    QTest::newRow("one finding a role, in role order")
        << With(With(smart, ColourRole::DiluentLabel, MakeColour(255, 0, 0)),
                ColourRole::BatteryBlockNormal, MakeColour(255, 0, 64))
        << QList<QByteArray>{"Meaning: Battery Block Normal #FF0040 is a warning colour (red) but "
                             "shows a normal state",
                             "Meaning: Diluent Label #FF0000 shares the warning banner's colour "
                             "family (red)",
                             "Meaning: 2 findings"};
    // Without colours for states a theme is left alone, even with a grey banner.
    ThemeColours shapes = With(smart, ColourRole::WarningBackground, MakeColour(0x80, 0x80, 0x80));
    // Gives both states of each pair one colour, so colour no longer tells them apart. The grey
    // banner, a finding in the row named for it, must then produce none.
    for (const StatusPair& pair : StatusPairs)
        shapes[RoleIndex(pair.second)] = shapes[RoleIndex(pair.first)];
    QTest::newRow("states told by shape")
        << shapes << QList<QByteArray>{"Meaning: every colour keeps its meaning"};
}

void TestCliMeaning::meaningRules()
{
    QFETCH(ThemeColours, colours);
    QFETCH(QList<QByteArray>, meaning);

    QTemporaryDir dir;
    const QString file = WriteTheme(dir, QStringLiteral("Crafted"), colours);
    const Run run = Zqtheme({"check", "--meaning", file});
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(AfterChecks(run), meaning);
    const int verdict = Zqtheme({"check", file}).exitCode;
    // A single expected line is the sentence that all is well, while findings take at least two
    // lines with their count. So the grey banner's two lines mean status 1, and the shapes row
    // falls back on the plain check's verdict.
    QCOMPARE(run.exitCode, meaning.size() > 1 ? 1 : verdict);
    // The same findings with --device: the rules judge the device colours and name the theme's.
    QCOMPARE(AfterChecks(Zqtheme({"check", "--meaning", "--device", file})), meaning);
}

// Scripts read the lines, so a German desktop gets them as they are.
void TestCliMeaning::linesStayEnglish()
{
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const QStringList arguments{"check", "--meaning", "--daylight", "Internal - ZQ Colour Blind"};
    const Run run = Zqtheme(arguments, ZqthemeSetup().WithEnvironment(german));
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.contains("\nMeaning: Menu Item Text #FFDD00 shares the warning banner's colour "
                             "family (amber/yellow)\nMeaning: 1 finding\n"));
    // Byte for byte the same as a run in the ordinary environment, which also covers the check and
    // daylight lines that are not spelt out above.
    QCOMPARE(run.out, Zqtheme(arguments).out);
}

// Holds literal figures where daylightOfEveryBuiltIn works them out. ClosedFormDaylight relies on
// the helpers for luminance, device colour and targets, so a mistake in one of those could pass
// there but would show here.
void TestCliMeaning::daylightOfZqSmart()
{
    const Run run = Zqtheme({"check", Smart, "--daylight"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QByteArray> daylight = AfterChecks(run);
    // One line for each pair and one summary: none of this theme's pairs has equal colours, or its
    // line would be missing.
    QCOMPARE(daylight.size(), DistanceCheckPairCount + 1);
    const QList<QByteArray> shown{
        "Daylight: Main background - Normal foreground - legible up to 17600 lx",
        "Daylight: Main background - Battery conditional block - legible up to 2200 lx",
        "Daylight: Main background - Menu annunciator foreground - not legible even in the dark",
        "Daylight: Cell error background - Cell error foreground - legible up to 500 lx",
    };
    // Each search starts from the last match, so the lines must come in this order, though others
    // may stand between them. A miss gives -1 and ends the test before it can serve as a start.
    qsizetype at = 0;
    for (const QByteArray& line : shown) {
        at = daylight.indexOf(line, at);
        QVERIFY2(at >= 0, line.constData());
    }
    QCOMPARE(daylight.last(), QByteArray("Daylight: legible up to 500 lx (Cell error background - "
                                         "Cell error foreground)"));
}

void TestCliMeaning::daylightOfEveryBuiltIn_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<ThemeColours>("colours");
    for (const ThemeRecord& record : BuiltInThemes()) {
        if (record.used)
            QTest::addRow("%s", qPrintable(record.name))
                << QStringLiteral("Internal - ") + record.name << record.colours;
    }
}

void TestCliMeaning::daylightOfEveryBuiltIn()
{
    QFETCH(QString, source);
    QFETCH(ThemeColours, colours);

    const Run run = Zqtheme({"check", "--daylight", source});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(AfterChecks(run), ClosedFormDaylight(colours));
}

// The options and the two numbers of a row say the same thing, once for the program and once for
// ClosedFormDaylight. The option takes a percentage and the formula a fraction: 0.5 is 0.005. A
// row that leaves an option out counts on the program's default.
void TestCliMeaning::daylightModel_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("white");
    QTest::addColumn<double>("reflectance");

    const ThemeColours smart = BuiltIn(0);
    const ThemeColours candy = BuiltIn(2);
    QTest::newRow("defaults spelt out")
        << smart << QStringList{"--nits", "500", "--reflectance", "4"} << 500.0 << 0.04;
    QTest::newRow("a brighter display") << smart << QStringList{"--nits", "1000"} << 1000.0 << 0.04;
    QTest::newRow("a dim display, a fraction")
        << candy << QStringList{"--nits", "212.5"} << 212.5 << 0.04;
    QTest::newRow("an anti-reflective coating")
        << candy << QStringList{"--reflectance", "0.5"} << 500.0 << 0.005;
    // The upper end of the accepted range. The factor pi W / R falls from 39270 to 7854, so the
    // figures are a fifth of the default ones before rounding.
    QTest::newRow("a mirror") << smart << QStringList{"--reflectance", "100", "--nits", "2500"}
                              << 2500.0 << 1.0;
    QTest::newRow("a row of equal colours is skipped")
        << With(smart, ColourRole::DiluentLabel, MakeColour(0, 0, 0)) << QStringList{} << 500.0
        << 0.04;
    QTest::newRow("no row legible") << AllGrey() << QStringList{} << 500.0 << 0.04;
}

void TestCliMeaning::daylightModel()
{
    QFETCH(ThemeColours, colours);
    QFETCH(QStringList, options);
    QFETCH(double, white);
    QFETCH(double, reflectance);

    QTemporaryDir dir;
    const QString file = WriteTheme(dir, QStringLiteral("Model"), colours);
    const Run run = Zqtheme(QStringList{"check", file, "--daylight"} + options);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(AfterChecks(run), ClosedFormDaylight(colours, white, reflectance));
    // Daylight never fails a theme of its own: the status is the rule's.
    QCOMPARE(run.exitCode, Zqtheme({"check", file}).exitCode);
}

void TestCliMeaning::linesComeInOneOrder()
{
    const QList<QByteArray> readable = AfterChecks(Zqtheme({"check", Smart, "--readable"}));
    const QList<QByteArray> meaning = AfterChecks(Zqtheme({"check", Smart, "--meaning"}));
    const QList<QByteArray> daylight = AfterChecks(Zqtheme({"check", Smart, "--daylight"}));
    // Empty blocks would make the comparisons below hold without proving an order.
    QVERIFY(!readable.isEmpty() && !meaning.isEmpty() && !daylight.isEmpty());

    for (const QStringList& options : {QStringList{"--readable", "--meaning", "--daylight"},
                                       QStringList{"--daylight", "--meaning", "--readable"},
                                       QStringList{"--meaning", "--daylight", "--readable"}}) {
        const Run run = Zqtheme(QStringList{"check"} + options + QStringList{Smart});
        QCOMPARE(run.exitCode, 1); // ZQ Smart has pairs below their targets
        QCOMPARE(AfterChecks(run), readable + meaning + daylight);
    }
    const Run both = Zqtheme({"check", Smart, "--daylight", "--meaning"});
    // Without --readable the status is 0, so the 1 above comes from the readability targets alone.
    QCOMPARE(both.exitCode, 0);
    QCOMPARE(AfterChecks(both), meaning + daylight);
}

void TestCliMeaning::combinesWithDeviceAndAdvice()
{
    const Run advised = Zqtheme({"check", "--device", "--advice", Candy});
    const Run run = Zqtheme({"check", "--device", "--advice", "--meaning", "--daylight", Candy});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // With --device and --advice the check block has its own length, twice the number of pairs and
    // one more, so CheckLineCount does not fit here. The comparison below fails if the advised run
    // prints a different number of lines.
    const qsizetype block = 2 * DistanceCheckPairCount + 1;
    QCOMPARE(Lines(run.out).mid(0, block), Lines(advised.out));
    // Meaning and daylight already judge the device colours: --device does not change them.
    QCOMPARE(AfterChecks(run, block),
             AfterChecks(Zqtheme({"check", "--meaning", "--daylight", Candy})));
}

void TestCliMeaning::severalSources()
{
    QTemporaryDir dir;
    const QStringList options{"--meaning", "--daylight"};
    // The missing file stands in the middle, so Candy's lines show that the run goes on after it.
    // Running in an empty folder makes sure that the relative name finds nothing.
    const Run run = Zqtheme(QStringList{"check", Smart, "missing.thm", Candy} + options,
                            ZqthemeSetup().InFolder(dir.path()));
    // The unreadable source's 2 outranks the 1 that Candy's findings give on their own.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("zqtheme: cannot open theme file \"missing.thm\""),
             run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(run.out, Zqtheme(QStringList{"check", Smart} + options).out +
                          Zqtheme(QStringList{"check", Candy} + options).out);
    // Without the missing file the worst is Candy's findings.
    QCOMPARE(Zqtheme(QStringList{"check", Smart, Candy} + options).exitCode, 1);
}

void TestCliMeaning::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("findings fail") << QStringList{"check", Candy, "--meaning"} << 1;
    QTest::newRow("daylight alone never fails") << QStringList{"check", Candy, "--daylight"} << 0;
    // At 1 nit the figures shrink to a 500th: the 17600 lx of the normal foreground on the main
    // background drops to about 35, which rounds down to 0. Even so the status stays 0.
    QTest::newRow("weak daylight does not fail")
        << QStringList{"check", Smart, "--daylight", "--nits", "1"} << 0;
    QTest::newRow("kept meaning passes")
        << QStringList{"check", "Internal - ZQ Monochrome Green", "--meaning", "--daylight"} << 0;
    QTest::newRow("with device, findings still fail")
        << QStringList{"check", "--device", "--meaning", "Internal - ZQ Colour Blind"} << 1;
}

void TestCliMeaning::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    const Run run = Zqtheme(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
}

// The message column holds a piece of the expected text. Several rows give just the quoted value,
// which shows that the refused text is repeated as typed.
void TestCliMeaning::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    const QStringList check{"check", Smart, "--daylight"};
    const QStringList render{"render", Smart, "-o", "shot.png"};
    QTest::newRow("nits not a number")
        << check + QStringList{"--nits", "bright"}
        << QByteArray("--nits must be a number above 0, not \"bright\"");
    QTest::newRow("nits zero") << check + QStringList{"--nits", "0"} << QByteArray("not \"0\"");
    // A value that begins with a dash is still read as the option's value and not as another
    // option.
    QTest::newRow("nits below zero")
        << check + QStringList{"--nits", "-500"} << QByteArray("not \"-500\"");
    // Infinity is above 0, so a plain comparison would let it through.
    QTest::newRow("nits infinite") << check + QStringList{"--nits", "inf"} << QByteArray("\"inf\"");
    // The lux formula divides by the reflectance, so 0 has no figure to give. The upper bound of
    // 100 itself is accepted, as daylightModel's mirror shows.
    QTest::newRow("reflectance zero")
        << check + QStringList{"--reflectance", "0"}
        << QByteArray("--reflectance must be a percentage above 0 and at most 100, not \"0\"");
    QTest::newRow("reflectance above 100")
        << check + QStringList{"--reflectance", "100.5"} << QByteArray("not \"100.5\"");
    QTest::newRow("reflectance with a sign")
        << check + QStringList{"--reflectance", "4%"} << QByteArray("not \"4%\"");
    QTest::newRow("nits without daylight")
        << QStringList{"check", Smart, "--nits", "800"}
        << QByteArray("option \"--nits\" applies only with --daylight");
    QTest::newRow("reflectance without daylight")
        << QStringList{"check", Smart, "--meaning", "--reflectance", "2"}
        << QByteArray("option \"--reflectance\" applies only with --daylight");
    // For render, --daylight takes a number, and 0 is allowed, as renderAtNoLightIsUnchanged
    // shows; check takes the option without one.
    QTest::newRow("render below no light")
        << render + QStringList{"--daylight", "-1"}
        << QByteArray("--daylight must be an illuminance of 0 lux or more, not \"-1\"");
    QTest::newRow("render lux not a number")
        << render + QStringList{"--daylight", "noon"} << QByteArray("not \"noon\"");
    QTest::newRow("render without lux")
        << render + QStringList{"--daylight"} << QByteArray("--daylight");
    QTest::newRow("render nits without daylight")
        << render + QStringList{"--nits", "800"}
        << QByteArray("option \"--nits\" applies only with --daylight");
    QTest::newRow("render has no findings")
        << render + QStringList{"--meaning"}
        << QByteArray("option \"--meaning\" does not apply to this command");
    QTest::newRow("suggest takes no daylight")
        << QStringList{"suggest", Smart, "0", "--daylight"}
        << QByteArray("option \"--daylight\" does not apply to this command");
}

void TestCliMeaning::wrongArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    const Run run = Zqtheme(arguments, ZqthemeSetup().InFolder(dir.path()));
    QVERIFY(ExpectZqthemeFailure(run, 2, message, true));
    // Bad arguments must be refused before an output file is created, so the relative shot.png may
    // not appear here even in part.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestCliMeaning::renderAtNoLightIsUnchanged_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("large preview") << QStringList{"--screen", "2", "--select", "12"};
    QTest::newRow("thumbnail, device colours") << QStringList{"--thumbnail", "--device"};
    QTest::newRow("deuteranopia, a dim display")
        << QStringList{"--cvd", "deuteranopia", "--nits", "50"};
}

void TestCliMeaning::renderAtNoLightIsUnchanged()
{
    QFETCH(QStringList, options);

    QTemporaryDir dir;
    const QStringList base{"render", Candy, "-o", "-"};
    // --nits is refused without --daylight, so the plain run drops the option and its value: from
    // --cvd deuteranopia --nits 50, removing two entries at index 2 leaves the first two.
    QStringList withoutDaylight = options;
    const qsizetype nits = withoutDaylight.indexOf(QStringLiteral("--nits"));
    if (nits >= 0)
        withoutDaylight.remove(nits, 2);
    const Run plain = Zqtheme(base + withoutDaylight);
    const Run dark = Zqtheme(base + options + QStringList{"--daylight", "0"});
    QCOMPARE(plain.exitCode, 0);
    QCOMPARE(dark.exitCode, 0);
    QVERIFY2(dark.err.isEmpty(), dark.err.constData());
    // Makes sure that a picture was written, since two empty outputs would also be equal.
    QVERIFY(plain.out.startsWith("\x89PNG"));
    QCOMPARE(dark.out, plain.out);
}

// The device, lux and vision columns repeat in typed form what the options say, so the test can
// work out the expected colour itself.
void TestCliMeaning::renderInDaylight_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("device");
    QTest::addColumn<double>("lux");
    QTest::addColumn<ColourView>("vision");

    QTest::newRow("overcast") << QStringList{"--daylight", "10000"} << false << 10000.0
                              << ColourView::Normal;
    QTest::newRow("sunlight, device colours")
        << QStringList{"--device", "--daylight", "1e5"} << true << 100000.0 << ColourView::Normal;
    // The options stand in another order than the steps they switch on; the result has to follow
    // the fixed order of steps.
    QTest::newRow("device, then daylight, then protanopia")
        << QStringList{"--cvd", "protanopia", "--daylight", "2500.5", "--device"} << true << 2500.5
        << ColourView::Protanopia;
}

// One colour in every role fills the whole thumbnail, so each pixel is that colour as viewed.
void TestCliMeaning::renderInDaylight()
{
    QFETCH(QStringList, options);
    QFETCH(bool, device);
    QFETCH(double, lux);
    QFETCH(ColourView, vision);

    for (ColourValue colour : {MakeColour(0, 0, 0), MakeColour(200, 30, 90)}) {
        ThemeColours colours{};
        colours.fill(colour);
        QTemporaryDir dir;
        const Run run = Zqtheme(QStringList{"render", WriteTheme(dir, "One", colours), "-o",
                                            "shot.png", "--thumbnail"} +
                                    options,
                                ZqthemeSetup().InFolder(dir.path()));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        // Device colour, then daylight, then colour vision. Each step works on the result of the
        // one before, so a different order could give another colour.
        const ColourValue shown = device ? DeviceColour(colour) : colour;
        const ColourValue seen = ViewColour(DaylightColour(shown, lux), vision);
        // Without this, a program that ignored the options could pass, as the expected colour
        // would equal the unlit one.
        QVERIFY(seen != shown);
        const QImage image(dir.filePath(QStringLiteral("shot.png")));
        QCOMPARE(image.size(), QSize(200, 120));
        for (const QPoint& at : {QPoint(0, 0), QPoint(100, 60), QPoint(199, 119)})
            QCOMPARE(image.pixelColor(at), QColor(RedOf(seen), GreenOf(seen), BlueOf(seen)));
    }
    // Black lit by daylight is the reflected light alone: a / (1 + a) of white in linear light.
    if (vision == ColourView::Normal) {
        // The reflected light as a part of display white. At 10000 lux it is 0.04 * 10000 / (pi *
        // 500) = 0.255, the linear value is 0.203, and the encoded grey is about 124 of 255.
        const double a = 0.04 * lux / (std::numbers::pi * 500.0);
        // Dividing by 1 + a scales the lit picture so that white stays at 1.
        const double linear = a / (1.0 + a);
        const double encoded =
            linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
        const ColourValue grey = DaylightColour(MakeColour(0, 0, 0), lux);
        // One step of tolerance allows for rounding to a whole channel value.
        QVERIFY2(std::abs(RedOf(grey) - 255.0 * encoded) <= 1.0,
                 qPrintable(QString::number(RedOf(grey))));
        QCOMPARE(GreenOf(grey), RedOf(grey));
        QCOMPARE(BlueOf(grey), RedOf(grey));
    }
}

void TestCliMeaning::renderFollowsTheDisplayModel_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("sameAs");

    // The reflected light goes with R E / W: what doubles one and halves another looks the same.
    QTest::newRow("twice as bright, twice the light")
        << QStringList{"--daylight", "20000", "--nits", "1000"}
        << QStringList{"--daylight", "10000"};
    // R E / W is 0.08 * 5000 / 500 = 0.8 on one side and 0.04 * 10000 / 500 = 0.8 on the other.
    QTest::newRow("twice the reflectance, half the light")
        << QStringList{"--daylight", "5000", "--reflectance", "8"}
        << QStringList{"--daylight", "10000", "--reflectance", "4"};
}

void TestCliMeaning::renderFollowsTheDisplayModel()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, sameAs);

    const QStringList base{"render", Smart, "-o", "-", "--screen", "1"};
    const Run run = Zqtheme(base + options);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, Zqtheme(base + sameAs).out);
    // Rules out that the two runs agree because daylight did nothing.
    QVERIFY(run.out != Zqtheme(base).out);
}

void TestCliMeaning::usageNamesTheOptions()
{
    const Run help = Zqtheme({"--help"});
    QCOMPARE(help.exitCode, 0);
    for (const QByteArray& line : Lines(help.out))
        QVERIFY2(QString::fromUtf8(line).size() <= 80, line.constData());
    for (const QByteArray& text :
         {QByteArray("check SOURCE... [--device] [--advice] [--readable] [--meaning] [--daylight]"),
          QByteArray("[--nits N]"), QByteArray("[--reflectance PERCENT]"),
          QByteArray("[--daylight LUX]")})
        QVERIFY2(help.out.contains(text), text.constData());

    const Run check = Zqtheme({"help", "check"});
    QCOMPARE(check.exitCode, 0);
    QVERIFY(check.out.startsWith("Usage: zqtheme check SOURCE... "));
    // Searched with the wrapping undone, so the help text may be broken at other places without
    // failing.
    for (const char* text : {"--meaning adds", "--daylight adds", "(default 500)", "(default 4)"})
        QVERIFY2(Unwrapped(check.out).contains(QLatin1String(text)), text);
    const Run render = Zqtheme({"render", "--help"});
    QVERIFY2(Unwrapped(render.out).contains(QLatin1String("then daylight, then colour vision")),
             render.out.constData());
}

QTEST_GUILESS_MAIN(TestCliMeaning)
#include "tst_cli_meaning.moc"
