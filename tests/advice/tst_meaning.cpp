/*
 * Pins down the rules that tie the hue family of a colour to the role it plays. Colours close to
 * each boundary fix HueFamilyOf; whole themes, built in or with some roles replaced, then go
 * through AssessMeaning, whose findings are compared as text and role numbers, order included. Two
 * more tests hold other functions to those findings: MeaningAllows has to agree with them role by
 * role, and SuggestMeaningfulColour has to give the nearest device colour that clears a finding,
 * adds none and stays readable. Most rows start from a built-in theme and replace roles through
 * With.
 */
#include "advice/CieLab.h"
#include "advice/ColourMeaning.h"
#include "advice/ColourSuggestion.h"
#include "advice/Contrast.h"
#include "advice/DeviceColour.h"
#include "advice/Readability.h"
#include "model/HandsetColour.h"
#include "validation/ColourDistance.h"

#include "AdviceTestThemes.h"

#include <QTest>

#include <limits>

// Both types are used as data columns, which needs them known to Qt's meta-type system before the
// test slots name them.
Q_DECLARE_METATYPE(ThemeColours)
Q_DECLARE_METATYPE(HueFamily)

namespace {

constexpr ColourValue Hex(quint32 rgb)
{
    // The channels are passed without masking: 0xDE3800 goes in as 0xDE, 0xDE38 and 0xDE3800. The
    // result depends on the extra high bits having no effect in MakeColour.
    return MakeColour(int(rgb >> 16), int(rgb >> 8), int(rgb));
}

// Keeps the order of the report, so a comparison with an expected list also checks the order of
// the findings.
QStringList Texts(const MeaningReport& report)
{
    QStringList texts;
    for (const MeaningFinding& finding : report.findings)
        texts << finding.text;
    return texts;
}

// Runs parallel to Texts: entry n of both lists comes from finding n. A role with two findings
// would appear twice.
QList<int> Roles(const MeaningReport& report)
{
    QList<int> roles;
    for (const MeaningFinding& finding : report.findings)
        roles << finding.role;
    return roles;
}

// Whether the candidate clears the role's meaning finding and gives no other role a new one.
bool KeepsMeaningWith(const ThemeColours& colours, int role, ColourValue candidate)
{
    const QList<int> before = Roles(AssessMeaning(colours));
    const QList<int> after = Roles(AssessMeaning(With(colours, ColourRole(role), candidate)));
    // A role that was flagged before may stay flagged. With roles 5 and 9 flagged before and role
    // 5 being changed, an outcome of 9 alone passes, while 5 and 9, or 9 and 11, fail.
    for (int flagged : after) {
        if (flagged == role || !before.contains(flagged))
            return false;
    }
    return true;
}

} // namespace

// The class has no fields, and each test builds its themes afresh, so the tests do not depend on
// one another or on their order.
class TestMeaning : public QObject
{
    Q_OBJECT

private slots:
    void hueFamilies_data();
    void hueFamilies();
    void familyDescriptions();
    void builtInThemes_data();
    void builtInThemes();
    void rules_data();
    void rules();
    void summaries();
    void allowsAgreesWithFindings_data();
    void allowsAgreesWithFindings();
    void suggestionFixesBuiltIns_data();
    void suggestionFixesBuiltIns();
    void suggestionWithoutRoom();
};

// Taken together the rows put the hue boundaries at about 45, 105, 200 and 330 degrees: caution,
// then green, then calm, with warning running from 330 through 0 up to 45. Below a chroma of about
// 20 a colour is neutral whatever its hue.
void TestMeaning::hueFamilies_data()
{
    QTest::addColumn<ColourValue>("colour");
    QTest::addColumn<HueFamily>("family");

    // Device colours nearest each boundary of hue (degrees) and of chroma, either side of it.
    QTest::newRow("h 44.9905") << Hex(0xDE3800) << HueFamily::Warning;
    // With the row before, this brackets the first boundary within about a hundredth of a degree,
    // so a small shift of the limit in the code is noticed.
    QTest::newRow("h 45.0006") << Hex(0xAD3C18) << HueFamily::Caution;
    QTest::newRow("h 104.9978") << Hex(0x8C8E29) << HueFamily::Caution;
    QTest::newRow("h 105.0035") << Hex(0xEFF710) << HueFamily::Green;
    QTest::newRow("h 199.9995") << Hex(0x6BFBFF) << HueFamily::Green;
    QTest::newRow("h 200.0816") << Hex(0x39A2A5) << HueFamily::Calm;
    QTest::newRow("h 329.9998") << Hex(0xAD2CA5) << HueFamily::Calm;
    QTest::newRow("h 330.0110") << Hex(0xB518AD) << HueFamily::Warning;
    // From here the pairs vary chroma instead of hue. At 19.998 a reddish colour is still neutral;
    // at 20.030 it already counts as a warning.
    QTest::newRow("reddish C 19.998") << Hex(0xAD7D84) << HueFamily::Neutral;
    QTest::newRow("reddish C 20.030") << Hex(0x391810) << HueFamily::Warning;
    QTest::newRow("pink C 19.971") << Hex(0xD6A6B5) << HueFamily::Neutral;
    QTest::newRow("pink C 20.036") << Hex(0xEFBECE) << HueFamily::Warning;
    QTest::newRow("amber C 19.989") << Hex(0x423418) << HueFamily::Neutral;
    QTest::newRow("amber C 20.018") << Hex(0xAD8A73) << HueFamily::Caution;
    QTest::newRow("green C 19.997") << Hex(0x5A8A7B) << HueFamily::Neutral;
    QTest::newRow("green C 20.008") << Hex(0xA5DBCE) << HueFamily::Green;
    QTest::newRow("blue C 19.997") << Hex(0x5A7594) << HueFamily::Neutral;
    QTest::newRow("blue C 20.022") << Hex(0xB5EFFF) << HueFamily::Calm;
    // The greys have no hue at all; the primaries lie well inside their families.
    QTest::newRow("black") << Hex(0x000000) << HueFamily::Neutral;
    QTest::newRow("grey") << Hex(0x909090) << HueFamily::Neutral;
    QTest::newRow("white") << Hex(0xFFFFFF) << HueFamily::Neutral;
    QTest::newRow("red") << Hex(0xFF0000) << HueFamily::Warning;
    QTest::newRow("orange") << Hex(0xFF6400) << HueFamily::Caution;
    QTest::newRow("yellow") << Hex(0xFFDD00) << HueFamily::Caution;
    QTest::newRow("green") << Hex(0x00FF00) << HueFamily::Green;
    // Pure cyan lies at 196 degrees, short of the 200 where calm begins, and so counts as green
    // although the description of the calm family mentions cyan. Magenta at 328 is calm by a
    // similarly narrow margin.
    QTest::newRow("cyan, h 196") << Hex(0x00FFFF) << HueFamily::Green;
    QTest::newRow("blue") << Hex(0x0000FF) << HueFamily::Calm;
    QTest::newRow("magenta, h 328") << Hex(0xFF00FF) << HueFamily::Calm;
}

void TestMeaning::hueFamilies()
{
    QFETCH(ColourValue, colour);
    QFETCH(HueFamily, family);

    QCOMPARE(HueFamilyOf(colour), family);
}

// The findings reuse these words, as in "is a warning colour (red) but shows a normal state", so a
// change of wording here also changes the texts expected by builtInThemes and rules.
void TestMeaning::familyDescriptions()
{
    QCOMPARE(HueFamilyDescription(HueFamily::Warning), QStringLiteral("warning colour (red)"));
    QCOMPARE(HueFamilyDescription(HueFamily::Caution),
             QStringLiteral("caution colour (amber/yellow)"));
    QCOMPARE(HueFamilyDescription(HueFamily::Green), QStringLiteral("green colour"));
    QCOMPARE(HueFamilyDescription(HueFamily::Calm),
             QStringLiteral("calm colour (cyan/blue/violet)"));
    QCOMPARE(HueFamilyDescription(HueFamily::Neutral), QStringLiteral("neutral colour"));
}

void TestMeaning::builtInThemes_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<QStringList>("findings");
    // roles and findings are parallel lists: the first role belongs to the first text, and so on.
    QTest::addColumn<QList<int>>("roles");

    QTest::newRow("ZQ Smart") << BuiltIn(0) << QStringList{} << QList<int>{};
    // The banner of this theme is itself amber, so yellow menu text, which would be fine under a
    // red banner, is taken for part of the alarm.
    QTest::newRow("ZQ Colour Blind")
        << BuiltIn(1)
        << QStringList{"Menu Item Text #FFDD00 shares the warning banner's colour family "
                       "(amber/yellow)"}
        << QList<int>{RoleIndex(ColourRole::MenuItemText)};
    QTest::newRow("ZQ Candy")
        << BuiltIn(2)
        << QStringList{"Battery Block Normal #ED3C96 is a warning colour (red) but shows a normal "
                       "state",
                       "Scrubber Normal #FFDD00 is a caution colour (amber/yellow) but shows a "
                       "normal state"}
        << QList<int>{RoleIndex(ColourRole::BatteryBlockNormal),
                      RoleIndex(ColourRole::ScrubberNormal)};
    // The remaining themes must give no finding at all, and each is named by its own label.
    for (int index = 3; index < BuiltInThemeCount; ++index)
        QTest::addRow("%s", qPrintable(BuiltInName(index)))
            << BuiltIn(index) << QStringList{} << QList<int>{};
}

void TestMeaning::builtInThemes()
{
    QFETCH(ThemeColours, colours);
    QFETCH(QStringList, findings);
    QFETCH(QList<int>, roles);

    const MeaningReport report = AssessMeaning(colours);
    QCOMPARE(Texts(report), findings);
    QCOMPARE(Roles(report), roles);
    // KeepsMeaning has to be true exactly when the list of findings is empty.
    QCOMPARE(report.KeepsMeaning(), findings.isEmpty());
}

void TestMeaning::rules_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<QStringList>("findings");

    // ZQ Smart keeps every meaning: a red banner, green normal and red low states.
    const ThemeColours smart = BuiltIn(0);
    // Smart has no findings of its own, so whatever a row reports comes from the roles replaced in
    // it.
    QTest::newRow("good state in caution")
        << With(smart, ColourRole::ScrubberNormal, Hex(0xFFDD00))
        << QStringList{"Scrubber Normal #FFDD00 is a caution colour (amber/yellow) but shows a "
                       "normal state"};
    // 0xED3C96 is in the red banner's family too, but a normal state that differs from its low
    // state is reported under the state rule and not a second time for sharing. In the row for
    // equal states 0xFF0000 matches the low colour, the state rule falls away and the sharing rule
    // speaks instead.
    QTest::newRow("good state in the banner's family: the state rule only")
        << With(smart, ColourRole::BatteryBlockNormal, Hex(0xED3C96))
        << QStringList{"Battery Block Normal #ED3C96 is a warning colour (red) but shows a normal "
                       "state"};
    QTest::newRow("bad state calm")
        << With(smart, ColourRole::BatteryBlockLow, Hex(0x21AEE5))
        << QStringList{"Battery Block Low #21AEE5 is a calm colour (cyan/blue/violet) but shows a "
                       "low state"};
    // Neutral is wrong for a low state even though it claims no other meaning: a low state has to
    // stand out as an alarm or a caution.
    QTest::newRow("bad state neutral")
        << With(smart, ColourRole::ScrubberLow, Hex(0x909090))
        << QStringList{"Scrubber Low #909090 is a neutral colour but shows a low state"};
    QTest::newRow("decompression in green")
        << With(smart, ColourRole::DecoTtsText, Hex(0x00C000))
        << QStringList{"Deco TTS Text #00C000 is a green colour but shows a decompression "
                       "obligation"};
    // Both states in red: no longer a pair told apart, yet the normal one shares the alarm's red.
    QTest::newRow("equal states: only the banner's family")
        << With(smart, ColourRole::BatteryBlockNormal, Hex(0xFF0000))
        << QStringList{"Battery Block Normal #FF0000 shares the warning banner's colour family "
                       "(red)"};
    // A grey banner claims no family, so nothing else can share it.
    QTest::newRow("neutral banner")
        << With(With(smart, ColourRole::WarningBackground, Hex(0x808080)), ColourRole::MenuItemText,
                Hex(0x808080))
        << QStringList{"Warning Background #808080 is a neutral colour but is the warning banner"};
    // Smart's normal states are green as well, yet only the banner is named. A banner outside the
    // alarm families does not reserve its family, so one wrong banner does not set off a finding
    // for each role that resembles it.
    QTest::newRow("green banner")
        << With(smart, ColourRole::WarningBackground, Hex(0x00FF00))
        << QStringList{"Warning Background #00FF00 is a green colour but is the warning banner"};
    {
        // Eight roles take the same red at once, and each must be named exactly once. Sharing is a
        // matter of family, so the red need not be the banner's own value.
        ThemeColours alarm = smart;
        for (ColourRole role :
             {ColourRole::Background, ColourRole::GeneralForegroundText,
              ColourRole::SetpointIconsFrames, ColourRole::BatteryMasterFrame,
              ColourRole::InformationIconsBackground, ColourRole::InformationIconsForeground,
              ColourRole::MenuItemText, ColourRole::DiluentLabel})
            alarm[RoleIndex(role)] = Hex(0xC00000);
        QStringList findings;
        // The names stand in the order in which the report lists its findings. rules compares
        // lists, not sets, so another order would fail.
        for (const char* name :
             {"General Foreground Text", "Setpoint, Icons & Frames", "Battery Master Frame",
              "Information & Icons Background", "Information & Icons Foreground", "Menu Item Text",
              "Diluent Label"})
            findings << QStringLiteral("%1 #C00000 shares the warning banner's colour family (red)")
                            .arg(QLatin1String(name));
        // Background comes first in the report, ahead of the names gathered in the loop.
        findings.prepend(
            QStringLiteral("Background #C00000 shares the warning banner's colour family (red)"));
        QTest::newRow("every role kept from the banner's red") << alarm << findings;
    }
    // The alarm's own roles may wear its colour.
    ThemeColours alarmRoles = smart;
    // Text on the banner and both cell error colours belong to the alarm itself, so sharing its
    // red is no finding.
    for (ColourRole role :
         {ColourRole::WarningText, ColourRole::CellErrorBackground, ColourRole::CellErrorText})
        alarmRoles[RoleIndex(role)] = Hex(0xFF0000);
    QTest::newRow("alarm roles in red") << alarmRoles << QStringList{};
    // Only the banner and the diluent label are replaced. The other two findings come from colours
    // Smart already has, #FFDD00 and #FF6400, which were harmless under red and clash once the
    // banner turns amber. Red low states are not reported, as they may keep their red under an
    // amber banner.
    QTest::newRow("amber banner keeps amber")
        << With(With(smart, ColourRole::WarningBackground, Hex(0xFFDD00)), ColourRole::DiluentLabel,
                Hex(0xFFB000))
        << QStringList{"Information & Icons Background #FFDD00 shares the warning banner's colour "
                       "family (amber/yellow)",
                       "Menu Item Text #FF6400 shares the warning banner's colour family "
                       "(amber/yellow)",
                       "Diluent Label #FFB000 shares the warning banner's colour family "
                       "(amber/yellow)"};

    // Themes whose states share one colour are left alone, however their banner looks.
    const ThemeColours white = BuiltIn(4);
    // The red menu text would stand out in a theme that is judged. Here the states share one
    // colour, so colour carries no meaning and no rule is applied.
    QTest::newRow("monochrome with a red menu")
        << With(white, ColourRole::MenuItemText, Hex(0xFF0000)) << QStringList{};
    // Two stored colours that the handset shows alike still tell the states apart in the theme,
    // so the whole theme is judged.
    QTest::newRow("states differing only as stored")
        << With(white, ColourRole::BatteryBlockLow, Hex(0x000001))
        << QStringList{"Warning Background #000000 is a neutral colour but is the warning banner",
                       "Battery Block Low #000001 is a neutral colour but shows a low state"};

    // The family is the device colour's; the colour named is the stored one.
    QTest::newRow("calm as stored, warning on the device")
        << With(smart, ColourRole::BatteryBlockNormal, Hex(0xA726A0))
        << QStringList{"Battery Block Normal #A726A0 is a warning colour (red) but shows a normal "
                       "state"};
    // The stored colour lies just on the caution side of 105 degrees and its device colour on the
    // green side. The device side decides, because that is what is seen.
    QTest::newRow("caution as stored, green on the device")
        << With(smart, ColourRole::ScrubberLow, Hex(0x868823))
        << QStringList{"Scrubber Low #868823 is a green colour but shows a low state"};
    // The same stored colour as two rows earlier, now on a role without a state: the device colour
    // is red, so it is the sharing rule that catches it.
    QTest::newRow("calm as stored, the banner's red on the device")
        << With(smart, ColourRole::DiluentLabel, Hex(0xA726A0))
        << QStringList{"Diluent Label #A726A0 shares the warning banner's colour family (red)"};
}

void TestMeaning::rules()
{
    QFETCH(ThemeColours, colours);
    QFETCH(QStringList, findings);

    QCOMPARE(Texts(AssessMeaning(colours)), findings);
}

void TestMeaning::summaries()
{
    // The first three built-in themes have no, one and two findings, which covers the three
    // wordings: the sentence for none, the singular and the plural.
    QCOMPARE(AssessMeaning(BuiltIn(0)).Summary(), QStringLiteral("every colour keeps its meaning"));
    QCOMPARE(AssessMeaning(BuiltIn(1)).Summary(), QStringLiteral("1 finding"));
    QCOMPARE(AssessMeaning(BuiltIn(2)).Summary(), QStringLiteral("2 findings"));
}

void TestMeaning::allowsAgreesWithFindings_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<ColourValue>("banner");
    QTest::addColumn<HueFamily>("bannerFamily");

    // The banner itself decides the family it keeps; every other role is tried under a red and
    // under an amber banner.
    for (int role = 0; role < NamedRoleCount; ++role) {
        if (role == RoleIndex(ColourRole::WarningBackground))
            continue;
        // Each role gets two rows because the answer for some families depends on the banner: red
        // is kept for the alarm under a red banner, amber under an amber one.
        QTest::addRow("%s, red banner", qPrintable(RoleLabel(role)))
            << role << Hex(0xFF0000) << HueFamily::Warning;
        QTest::addRow("%s, amber banner", qPrintable(RoleLabel(role)))
            << role << Hex(0xFFB000) << HueFamily::Caution;
    }
}

void TestMeaning::allowsAgreesWithFindings()
{
    QFETCH(int, role);
    QFETCH(ColourValue, banner);
    QFETCH(HueFamily, bannerFamily);

    // One colour of each family, none of them a colour of ZQ Smart, so every state pair keeps
    // two different colours.
    const std::pair<ColourValue, HueFamily> tried[] = {
        {Hex(0x808080), HueFamily::Neutral}, {Hex(0xD02040), HueFamily::Warning},
        {Hex(0xE0A000), HueFamily::Caution}, {Hex(0x20C040), HueFamily::Green},
        {Hex(0x2060E0), HueFamily::Calm},
    };
    const ThemeColours base = With(BuiltIn(0), ColourRole::WarningBackground, banner);
    // Guards the table itself. If rounding to a device colour moved the banner into another
    // family, MeaningAllows would be asked about a banner the theme does not have.
    QCOMPARE(HueFamilyOf(DeviceColour(banner)), bannerFamily);
    for (const auto& [colour, family] : tried) {
        QCOMPARE(HueFamilyOf(DeviceColour(colour)), family);
        const MeaningReport report = AssessMeaning(With(base, ColourRole(role), colour));
        // Only the role on trial is looked up. Under the amber banner Smart's badge background and
        // menu text are flagged as well, and those findings say nothing about this role.
        const bool flagged = Roles(report).contains(role);
        // Exactly one of the two may be true: either the role is flagged or its family is allowed.
        // Comparing the booleans with != catches a disagreement in both directions.
        QVERIFY2(flagged != MeaningAllows(role, family, bannerFamily),
                 qPrintable(HueFamilyDescription(family)));
    }
}

void TestMeaning::suggestionFixesBuiltIns_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<int>("role");

    // Every row starts with a finding for its role; suggestionFixesBuiltIns checks that before it
    // judges the fix.
    QTest::newRow("candy: battery normal")
        << BuiltIn(2) << RoleIndex(ColourRole::BatteryBlockNormal);
    QTest::newRow("candy: scrubber normal") << BuiltIn(2) << RoleIndex(ColourRole::ScrubberNormal);
    QTest::newRow("colour blind: menu item text")
        << BuiltIn(1) << RoleIndex(ColourRole::MenuItemText);
    QTest::newRow("smart: grey banner")
        << With(BuiltIn(0), ColourRole::WarningBackground, Hex(0x808080))
        << RoleIndex(ColourRole::WarningBackground);
    QTest::newRow("smart: calm scrubber low")
        << With(BuiltIn(0), ColourRole::ScrubberLow, Hex(0x21AEE5))
        << RoleIndex(ColourRole::ScrubberLow);
}

void TestMeaning::suggestionFixesBuiltIns()
{
    QFETCH(ThemeColours, colours);
    QFETCH(int, role);

    const ReadableSuggestion suggestion = SuggestMeaningfulColour(colours, role);
    QCOMPARE(suggestion.level, ReadableSuggestion::Level::Readable);
    // The suggestion must already be a device colour, so that storing it and showing it give the
    // same result.
    QCOMPARE(DeviceColour(suggestion.colour), suggestion.colour);

    // One step fixes the role without a new finding and keeps the role readable.
    ThemeColours fixed = colours;
    fixed[role] = suggestion.colour;
    const MeaningReport before = AssessMeaning(colours);
    const MeaningReport after = AssessMeaning(fixed);
    QVERIFY(Roles(before).contains(role));
    // What remains must be the old list less this role, in the same order. Candy starts with
    // findings for battery and scrubber normal; fixing the battery must leave the scrubber's
    // finding and nothing else.
    QList<int> expected = Roles(before);
    expected.removeAll(role);
    QCOMPARE(Roles(after), expected);
    QVERIFY(ReadableWith(colours, role, suggestion.colour));
    for (const ReadabilityFinding& finding : AssessReadability(fixed).Findings())
        QVERIFY2(finding.role != role, qPrintable(finding.text));

    // No device colour nearer does all of that; ties go to the lowest value.
    const NearestColour best = NearestDeviceColourWhere(colours[role], [&](ColourValue candidate) {
        // The readability test comes first, so KeepsMeaningWith, which assesses two whole themes,
        // runs only for candidates that passed it.
        return ReadableWith(colours, role, candidate) && KeepsMeaningWith(colours, role, candidate);
    });
    // Equal colours also prove that ties are broken the same way; the difference alone could match
    // for another colour.
    QCOMPARE(suggestion.colour, best.colour);
    QCOMPARE(suggestion.difference, best.difference);
}

void TestMeaning::suggestionWithoutRoom()
{
    // A red background under white text and a pure blue label: no background is readable
    // against both, whatever its family.
    const ThemeColours colours = With(BuiltIn(0), ColourRole::Background, Hex(0xC00000));
    const int background = RoleIndex(ColourRole::Background);
    // Makes sure there is a finding to fix, so that a result of None is not merely due to a theme
    // that needed no change.
    QVERIFY(Roles(AssessMeaning(colours)).contains(background));
    const ReadableSuggestion suggestion = SuggestMeaningfulColour(colours, background);
    // No colour that merely passes the distance rule is offered in its place, unlike the
    // PassesRule level that SuggestReadableColour gives for a background. The reason has to tell
    // the user why.
    QCOMPARE(suggestion.level, ReadableSuggestion::Level::None);
    QCOMPARE(suggestion.reason, QStringLiteral("no device colour for Background keeps its meaning "
                                               "while every pair of it stays readable"));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included at the
// end, after the class is complete.
QTEST_GUILESS_MAIN(TestMeaning)
#include "tst_meaning.moc"
