/*
 * Checks how the readability of a theme is judged, improved and repaired. The contrast targets
 * come first, for the handset's rows and for text of a given size, followed by the findings that
 * AssessReadability gives for known themes. SuggestReadableColour is then held to a search through
 * the device colours, and FixTheme has to return a valid, readable theme that differs only in the
 * roles expected. Themes are plain values that each test changes in its own copy.
 */
#include "advice/CieLab.h"
#include "advice/ColourSuggestion.h"
#include "advice/Contrast.h"
#include "advice/DeviceColour.h"
#include "advice/Readability.h"
#include "advice/ThemeFix.h"
#include "model/HandsetColour.h"
#include "validation/ColourDistance.h"

#include "AdviceTestThemes.h"

#include <QTest>

#include <limits>

// The nested enums are declared by their full names at global scope. The alias Kind below names
// the same type, so columns declared with it work as well.
Q_DECLARE_METATYPE(ThemeColours)
Q_DECLARE_METATYPE(ReadabilityTarget::Kind)
Q_DECLARE_METATYPE(ReadableSuggestion::Level)

namespace {

using Kind = ReadabilityTarget::Kind;

// Bounds the loops over the built-in themes in this file. A seventh theme would not be visited
// until this is raised.
constexpr int BuiltInCount = 6;

// The texts stay in report order, so the expected lists have to follow it too.
QStringList FindingTexts(const ReadabilityReport& report)
{
    QStringList texts;
    for (const ReadabilityFinding& finding : report.Findings())
        texts << finding.text;
    return texts;
}

} // namespace

// As in the other tests, a _data slot supplies the rows for its namesake. The two tests without
// one, suggestionThatOnlyPasses and fixRejectedTheme, run once.
class TestReadability : public QObject
{
    Q_OBJECT

private slots:
    void rowTargets_data();
    void rowTargets();
    void textTargets_data();
    void textTargets();
    void builtInThemes_data();
    void builtInThemes();
    void suggestionAgainstBruteForce_data();
    void suggestionAgainstBruteForce();
    void suggestionThatOnlyPasses();
    void fixBuiltInThemes_data();
    void fixBuiltInThemes();
    void fixRejectedTheme();
};

void TestReadability::rowTargets_data()
{
    QTest::addColumn<int>("row"); // 1 to 14, as the check log numbers them
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("contrast");
    QTest::addColumn<QString>("description");

    // The smallest screen text, 22 points, has an em of 29.3 handset pixels: large text.
    const QString small = QStringLiteral("large text, 29 px");
    // At 4/3 pixel a point, 22 points make 29.3 pixels. That is over the 24 from which text counts
    // as large, so the target is 3.0 and not 4.5; the description shows the size rounded to 29.
    QTest::newRow("1 normal foreground: 0:49") << 1 << Kind::LargeText << 3.0 << small;
    QTest::newRow("2 icon frame: setpoint, 2.8m") << 2 << Kind::LargeText << 3.0 << small;
    // Graphics have one fixed target, whatever their size, so their description gives no pixels.
    QTest::newRow("3 battery master: frame") << 3 << Kind::Graphics << 3.0 << "graphics";
    QTest::newRow("4 battery normal: O2") << 4 << Kind::LargeText << 3.0 << small;
    QTest::newRow("5 battery low: block") << 5 << Kind::Graphics << 3.0 << "graphics";
    QTest::newRow("6 scrubber normal: bar") << 6 << Kind::Graphics << 3.0 << "graphics";
    QTest::newRow("7 scrubber low: bar") << 7 << Kind::Graphics << 3.0 << "graphics";
    QTest::newRow("8 deco NST: NST") << 8 << Kind::LargeText << 3.0 << small;
    QTest::newRow("9 deco TTS: TTS") << 9 << Kind::LargeText << 3.0 << small;
    QTest::newRow("10 menu parameter: Gradual")
        << 10 << Kind::LargeText << 3.0 << "large text, 48 px";
    QTest::newRow("11 menu annunciator: DIL") << 11 << Kind::LargeText << 3.0 << small;
    QTest::newRow("12 error: CELL WARNING") << 12 << Kind::LargeText << 3.0 << "large text, 48 px";
    QTest::newRow("13 annunciator: DIL1, badges, bold") << 13 << Kind::LargeText << 3.0 << small;
    QTest::newRow("14 cell error: 1.01") << 14 << Kind::LargeText << 3.0 << "large text, 64 px";
}

void TestReadability::rowTargets()
{
    QFETCH(int, row);
    QFETCH(Kind, kind);
    QFETCH(double, contrast);
    QFETCH(QString, description);

    // Rows are numbered from 1 and the targets from 0: row 13 is element 12.
    const ReadabilityTarget& target = RowTargets()[row - 1];
    QCOMPARE(target.kind, kind);
    QCOMPARE(target.contrast, contrast);
    QCOMPARE(target.Description(), description);
}

void TestReadability::textTargets_data()
{
    QTest::addColumn<double>("em");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("contrast");
    QTest::addColumn<QString>("description");

    QTest::newRow("15 px") << 15.0 << false << Kind::Text << 4.5 << "text, 15 px";
    // The size is judged before it is rounded. 23.9 is printed as 24 px and yet remains ordinary
    // text with the stricter target, so the same printed size can go with either target.
    QTest::newRow("just under 24 px") << 23.9 << false << Kind::Text << 4.5 << "text, 24 px";
    QTest::newRow("24 px") << 24.0 << false << Kind::LargeText << 3.0 << "large text, 24 px";
    // Bold text counts as large from a smaller size: 19.0 is enough and 18.9 is not, while regular
    // text of 19 pixels still needs 4.5.
    QTest::newRow("19 px bold") << 19.0 << true << Kind::LargeText << 3.0 << "large text, 19 px";
    QTest::newRow("19 px regular") << 19.0 << false << Kind::Text << 4.5 << "text, 19 px";
    QTest::newRow("just under 19 px bold") << 18.9 << true << Kind::Text << 4.5 << "text, 19 px";
}

void TestReadability::textTargets()
{
    QFETCH(double, em);
    QFETCH(bool, bold);
    QFETCH(Kind, kind);
    QFETCH(double, contrast);
    QFETCH(QString, description);

    const ReadabilityTarget target = TextTarget(em, bold);
    QCOMPARE(target.kind, kind);
    QCOMPARE(target.contrast, contrast);
    QCOMPARE(target.Description(), description);
}

// Expected texts include the measured figures, so a change in a colour formula shows up here as
// well as a change in wording. In the last row grey 89 on black gives (0.0999 + 0.05) / 0.05 =
// 2.998, which rounding would print as 3.00 next to a target of 3:1 that it misses; cutting gives
// 2.99.
void TestReadability::builtInThemes_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QString>("summary");

    // Smart and Candy share this confusion. One pair gives two findings, one for each kind of
    // colour vision, but the summary counts the pair once: 2 of 3 status pairs, not 1 of 3.
    const QStringList decoConfused{
        "Hard to tell apart for protanopia: Deco NST Text - Deco TTS Text - CIEDE2000 3.2 - "
        "needs 10",
        "Hard to tell apart for deuteranopia: Deco NST Text - Deco TTS Text - CIEDE2000 3.6 - "
        "needs 10"};
    // The contrast finding comes before the status findings. It takes one of the 14 pairs from the
    // summary, and the two findings together take one status pair.
    QTest::newRow("ZQ Smart") << BuiltIn(0)
                              << QStringList{"Hard to read: Main background - Menu annunciator "
                                             "foreground - contrast 2.44:1 - needs 3:1 (large "
                                             "text, 29 px)"} +
                                     decoConfused
                              << "Readable: 13 of 14 pairs, 2 of 3 status pairs";
    QTest::newRow("ZQ Colour Blind")
        << BuiltIn(1) << QStringList{} << "Readable: 14 of 14 pairs, 3 of 3 status pairs";
    QTest::newRow("ZQ Candy") << BuiltIn(2) << decoConfused
                              << "Readable: 14 of 14 pairs, 2 of 3 status pairs";
    // The monochrome themes give both states one colour: shapes tell them apart, not colour.
    for (int index = 3; index < BuiltInCount; ++index)
        QTest::addRow("%s", qPrintable(BuiltInName(index)))
            << BuiltIn(index) << QStringList{} << "Readable: 14 of 14 pairs, 3 of 3 status pairs";
    // A contrast just under its target is cut, never rounded up to the target.
    QTest::newRow("grey label just under 3:1")
        << With(BuiltIn(1), ColourRole::DiluentLabel, MakeColour(89, 89, 89))
        << QStringList{"Hard to read: Main background - Menu annunciator foreground - contrast "
                       "2.99:1 - needs 3:1 (large text, 29 px)"}
        << "Readable: 13 of 14 pairs, 3 of 3 status pairs";
}

void TestReadability::builtInThemes()
{
    QFETCH(ThemeColours, colours);
    QFETCH(QStringList, findings);
    QFETCH(QString, summary);

    const ReadabilityReport report = AssessReadability(colours);
    QCOMPARE(FindingTexts(report), findings);
    QCOMPARE(report.Summary(), summary);
    // Readable has to agree with the list, so a caller may use either of them.
    QCOMPARE(report.Readable(), findings.isEmpty());
}

void TestReadability::suggestionAgainstBruteForce_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<int>("role");

    const ThemeColours smart = BuiltIn(0);
    // A row need not start from a finding: monochrome green has none, and the suggestion for it
    // must still be the nearest readable colour.
    QTest::newRow("smart: blue diluent label") << smart << RoleIndex(ColourRole::DiluentLabel);
    QTest::newRow("smart: NST beside TTS") << smart << RoleIndex(ColourRole::DecoNstText);
    QTest::newRow("smart: TTS beside NST") << smart << RoleIndex(ColourRole::DecoTtsText);
    // The warning bar in its own text's white: the rule's nearest fix was hard to read.
    QTest::newRow("smart: white warning background")
        << With(smart, ColourRole::WarningBackground, MakeColour(255, 255, 255))
        << RoleIndex(ColourRole::WarningBackground);
    QTest::newRow("candy: scrubber low") << BuiltIn(2) << RoleIndex(ColourRole::ScrubberLow);
    QTest::newRow("colour blind: dark grey frames")
        << With(BuiltIn(1), ColourRole::SetpointIconsFrames, MakeColour(60, 60, 60))
        << RoleIndex(ColourRole::SetpointIconsFrames);
    QTest::newRow("monochrome green: battery low")
        << BuiltIn(5) << RoleIndex(ColourRole::BatteryBlockLow);
}

void TestReadability::suggestionAgainstBruteForce()
{
    QFETCH(ThemeColours, colours);
    QFETCH(int, role);

    const ReadableSuggestion suggestion = SuggestReadableColour(colours, role);
    // Checked first because the search below looks for a readable colour; a suggestion of a lower
    // level would answer another question.
    QCOMPARE(suggestion.level, ReadableSuggestion::Level::Readable);

    // Every device colour is tried; the nearest readable one wins, ties to the lowest value.
    const NearestColour best = NearestDeviceColourWhere(colours[role], [&](ColourValue candidate) {
        return ReadableWith(colours, role, candidate);
    });
    QCOMPARE(suggestion.colour, best.colour);
    QCOMPARE(suggestion.difference, best.difference);
    ThemeColours fixed = colours;
    fixed[role] = suggestion.colour;
    // Only this role has to be free of findings. Others may remain: fixing Smart's diluent label
    // leaves the NST and TTS texts hard to tell apart.
    for (const ReadabilityFinding& finding : AssessReadability(fixed).Findings())
        QVERIFY2(finding.role != role, qPrintable(finding.text));
}

void TestReadability::suggestionThatOnlyPasses()
{
    // Black background with a pure blue label: no background is 3:1 from blue and from white.
    const ThemeColours smart = BuiltIn(0);
    // Blue has a luminance of 0.0722. A darker background cannot reach 3:1, as black gives only
    // 0.1222 / 0.05 = 2.44. A lighter one needs at least 3 x 0.1222 - 0.05 = 0.317, and white
    // against that is just 1.05 / 0.367 = 2.86.
    const int background = RoleIndex(ColourRole::Background);
    const ReadableSuggestion suggestion = SuggestReadableColour(smart, background);
    QCOMPARE(suggestion.level, ReadableSuggestion::Level::PassesRule);
    // With nothing readable to offer, the suggestion must be the very colour that the plain
    // distance rule suggests.
    const ColourSuggestion passing = SuggestColour(smart, background);
    QCOMPARE(suggestion.colour, passing.colour);
    QCOMPARE(suggestion.difference, passing.difference);

    // No colour that passes the rule does better against its worst pair than the one named.
    double bestShare = 0.0;
    for (int handset = 0; handset < DeviceColourCount; ++handset) {
        const ColourValue candidate = WidenHandsetColour(quint16(handset));
        ThemeColours tried = smart;
        tried[background] = candidate;
        const DistanceCheckResult check = EvaluateColourDistances(tried).result;
        // The share is the contrast divided by the target of its row, so rows with different
        // targets can be compared; 1 or more means readable. Starting at infinity lets the first
        // row set it.
        double share = std::numeric_limits<double>::infinity();
        bool passes = true;
        // The first eleven pairs are taken as those with the background on one side, so only the
        // second role of each is looked up as the partner.
        for (int row = 0; row < 11; ++row) {
            passes = passes && !check.failed[row];
            share = std::min(
                share, ContrastRatio(candidate, tried[RoleIndex(DistanceCheckPairs[row].second)]) /
                           RowTargets()[row].contrast);
        }
        // A background that fails the rule is no option, however good its contrast, and must not
        // raise the best share.
        if (passes)
            bestShare = std::max(bestShare, share);
    }
    QCOMPARE(suggestion.bestAgainst, RoleIndex(ColourRole::DiluentLabel));
    // Multiplying by the label's target of 3.0 turns the share back into a contrast: 2.44 is a
    // share of about 0.81.
    QCOMPARE(suggestion.bestContrast, bestShare * 3.0);
    QCOMPARE(QString::number(suggestion.bestContrast, 'f', 2), QStringLiteral("2.44"));
}

void TestReadability::fixBuiltInThemes_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<QList<int>>("changedRoles");

    for (int index = 0; index < BuiltInCount; ++index) {
        QList<int> changed;
        // One change is enough to part the confused pair, so NST is listed and TTS is not. The
        // roles stand in the order in which the fix reports them. Themes without findings get an
        // empty list: the fix must leave them untouched.
        if (index == 0)
            changed = {RoleIndex(ColourRole::DecoNstText), RoleIndex(ColourRole::DiluentLabel)};
        else if (index == 2)
            changed = {RoleIndex(ColourRole::DecoNstText)};
        QTest::addRow("%s", qPrintable(BuiltInName(index))) << BuiltIn(index) << changed;
    }
}

void TestReadability::fixBuiltInThemes()
{
    QFETCH(ThemeColours, colours);
    QFETCH(QList<int>, changedRoles);

    const ThemeFix fix = FixTheme(colours);
    QVERIFY(fix.valid);
    QVERIFY(fix.readable);
    // The two flags are the fix's own claim; the next two checks measure the colours it returned.
    QVERIFY(EvaluateColourDistances(fix.colours).result.valid);
    QVERIFY(AssessReadability(fix.colours).Readable());
    QList<int> changed;
    for (const RoleChange& change : fix.changes) {
        changed << change.role;
        // A change records the colour as it was stored, not its device version, and measures the
        // difference from there to the new device colour.
        QCOMPARE(change.from, colours[change.role]);
        QCOMPARE(change.to, fix.colours[change.role]);
        QCOMPARE(DeviceColour(change.to), change.to);
        QCOMPARE(change.difference, Ciede2000(LabOf(change.from), LabOf(change.to)));
    }
    QCOMPARE(changed, changedRoles);
    // Runs over all roles, not just the named ones, so a colour altered without being listed as a
    // change is caught.
    for (int role = 0; role < ColourRoleCount; ++role) {
        if (!changed.contains(role))
            QCOMPARE(fix.colours[role], colours[role]);
    }
}

void TestReadability::fixRejectedTheme()
{
    // Black text on the black background and a white label on the white warning bar.
    ThemeColours colours = With(BuiltIn(1), ColourRole::GeneralForegroundText, 0);
    // Giving the text the bar's own colour brings their distance to nothing, which no limit
    // accepts.
    colours =
        With(colours, ColourRole::WarningText, colours[RoleIndex(ColourRole::WarningBackground)]);
    // Confirms that the theme is rejected at the start; otherwise a fix that did nothing could
    // pass as valid.
    QVERIFY(!EvaluateColourDistances(colours).result.valid);

    const ThemeFix fix = FixTheme(colours);
    QVERIFY(fix.valid);
    QVERIFY(fix.readable);
    // One change for each rejected pair, none for the background the other nine pairs share.
    QCOMPARE(fix.changes.size(), std::size_t(2));
    // Moving the background would mend the first pair too, but it would also disturb the pairs
    // that already pass, so the text has to give way.
    for (const RoleChange& change : fix.changes)
        QVERIFY(change.role != RoleIndex(ColourRole::Background));
}

QTEST_GUILESS_MAIN(TestReadability)
#include "tst_readability.moc"
