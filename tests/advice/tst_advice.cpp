/*
 * Checks the colour advice from its basic measures up to its suggestions. Lab values, CIEDE2000,
 * contrast, device colours and colour-vision views are compared with fixed tables of expected
 * numbers. The two searches that suggest a colour are compared with a brute-force walk over the
 * device colours, judged by the distance rule itself, so that an error in a search cannot hide in
 * its own test. Most fixtures start from a built-in theme and change a few roles until chosen
 * pairs break the rule, and helpers shared by the tests find a role's rows and tell whether they
 * pass.
 */
#include "advice/CieLab.h"
#include "advice/ColourSuggestion.h"
#include "advice/ColourVision.h"
#include "advice/Contrast.h"
#include "advice/DeviceColour.h"
#include "advice/PairAdvice.h"
#include "advice/Readability.h"
#include "model/HandsetColour.h"
#include "validation/ColourDistance.h"

#include "AdviceTestThemes.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

// Lets these types travel through addColumn and QFETCH, which look them up by their Qt metatype.
// The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ColourView)
Q_DECLARE_METATYPE(ThemeColours)
Q_DECLARE_METATYPE(ReadableSuggestion::Level)

namespace {

// A grey background with Setpoint, Icons & Frames and Battery Master Frame in the same grey: the
// two pairs of those roles with the background fail, everything else passes.
ThemeColours GreyLikeTheme()
{
    // The three pairs without Background are untouched and keep the built-in theme's colours.
    ThemeColours colours = BuiltIn(0);
    const ColourValue grey = MakeColour(184, 184, 184);
    colours[RoleIndex(ColourRole::Background)] = grey;
    colours[RoleIndex(ColourRole::SetpointIconsFrames)] = grey;
    colours[RoleIndex(ColourRole::BatteryMasterFrame)] = grey;
    // Black lies about 261 from grey 184, well over the limit of 70, so these nine pairs pass. The
    // two roles left in grey are at distance 0.
    for (ColourRole role :
         {ColourRole::GeneralForegroundText, ColourRole::BatteryBlockNormal,
          ColourRole::BatteryBlockLow, ColourRole::ScrubberNormal, ColourRole::ScrubberLow,
          ColourRole::DecoNstText, ColourRole::DecoTtsText, ColourRole::MenuItemText,
          ColourRole::DiluentLabel})
        colours[RoleIndex(role)] = MakeColour(0, 0, 0);
    return colours;
}

// The eleven colours drawn on the background sit on a 3 x 3 grid of red and green, closer than
// the limit of 70 to every point of the red-green square: no background can pass them all.
ThemeColours CrowdedTheme()
{
    ThemeColours colours = BuiltIn(0);
    // The worst case is the corner (0, 0), 43 x 1.414 or about 61 from the nearest grid point.
    // Blue is at most 128 away, which raises that to sqrt(3698 + 128), about 62, still under 70.
    // Red and green of a grid point sum to at least 86, so the lower limit of 15 does not apply.
    const int steps[] = {43, 128, 213};
    const ColourRole onBackground[] = {
        ColourRole::GeneralForegroundText, ColourRole::SetpointIconsFrames,
        ColourRole::BatteryMasterFrame,    ColourRole::BatteryBlockNormal,
        ColourRole::BatteryBlockLow,       ColourRole::ScrubberNormal,
        ColourRole::ScrubberLow,           ColourRole::DecoNstText,
        ColourRole::DecoTtsText,           ColourRole::MenuItemText,
        ColourRole::DiluentLabel};
    int next = 0;
    for (ColourRole role : onBackground) {
        // The remainder walks along red and the quotient along green: the fifth role, with next at
        // 4, gets (128, 128). Eleven roles fill all nine points, and the last two repeat the first
        // two points.
        colours[RoleIndex(role)] = MakeColour(steps[next % 3], steps[next / 3 % 3], 128);
        ++next;
    }
    return colours;
}

double GreyLuminance(int grey)
{
    // Clamped so that a caller may ask for the step below black or above white and get the end of
    // the scale.
    grey = std::clamp(grey, 0, 255);
    return RelativeLuminance(MakeColour(grey, grey, grey));
}

// The rows of the check table that hold the role.
QList<int> RowsOf(int role)
{
    // The role may be on either side of a pair. Background gives eleven rows, a role in no pair an
    // empty list.
    QList<int> rows;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        if (RoleIndex(DistanceCheckPairs[row].first) == role ||
            RoleIndex(DistanceCheckPairs[row].second) == role)
            rows << row;
    }
    return rows;
}

// Looks at the role's own rows alone, since a new colour for this role cannot change the others. A
// role without rows passes. The verdict comes from the real check, not from the advice code under
// test.
bool RowsOfRolePass(const ThemeColours& colours, int role)
{
    const DistanceCheckResult result = EvaluateColourDistances(colours).result;
    for (int row : RowsOf(role)) {
        if (result.failed[row])
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name without the ending, which then runs once per row.
class TestAdvice : public QObject
{
    Q_OBJECT

private slots:
    void ciede2000_data();
    void ciede2000();
    void lightnessBoundsTheDifference();
    void labOfKnownColours_data();
    void labOfKnownColours();
    void contrast_data();
    void contrast();
    void deviceColour_data();
    void deviceColour();
    void everyDeviceColourIsShownAsItself();
    void colourVision_data();
    void colourVision();
    void achromatopsiaKeepsLuminance();
    void viewKeys();
    void adviceOfPairs_data();
    void adviceOfPairs();
    void roleAdviceText();
    void suggestionIsNearestPassingDeviceColour_data();
    void suggestionIsNearestPassingDeviceColour();
    void noColourCanPass();
    void readableSuggestionKeepsTheRule_data();
    void readableSuggestionKeepsTheRule();
};

// The test pairs of Sharma, Wu and Dalal (2005), with their published CIEDE2000 to four places.
void TestAdvice::ciede2000_data()
{
    QTest::addColumn<double>("L1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("L2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("expected");

    struct Pair
    {
        double L1, a1, b1, L2, a2, b2, expected;
    };
    // Some neighbours differ by 0.0001 in one coordinate yet have distinct results, such as pairs
    // 10 and 11 with 7.1792 and 7.2195. Their hues are almost opposite, and the mean hue jumps to
    // the other side between them. Pairs 7 and 8 are the same two colours swapped, one of them
    // neutral and so without a hue.
    const Pair pairs[] = {
        {50.0000, 2.6772, -79.7751, 50.0000, 0.0000, -82.7485, 2.0425},
        {50.0000, 3.1571, -77.2803, 50.0000, 0.0000, -82.7485, 2.8615},
        {50.0000, 2.8361, -74.0200, 50.0000, 0.0000, -82.7485, 3.4412},
        {50.0000, -1.3802, -84.2814, 50.0000, 0.0000, -82.7485, 1.0000},
        {50.0000, -1.1848, -84.8006, 50.0000, 0.0000, -82.7485, 1.0000},
        {50.0000, -0.9009, -85.5211, 50.0000, 0.0000, -82.7485, 1.0000},
        {50.0000, 0.0000, 0.0000, 50.0000, -1.0000, 2.0000, 2.3669},
        {50.0000, -1.0000, 2.0000, 50.0000, 0.0000, 0.0000, 2.3669},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0009, 7.1792},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0010, 7.1792},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0011, 7.2195},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0012, 7.2195},
        {50.0000, -0.0010, 2.4900, 50.0000, 0.0009, -2.4900, 4.8045},
        {50.0000, -0.0010, 2.4900, 50.0000, 0.0010, -2.4900, 4.8045},
        {50.0000, -0.0010, 2.4900, 50.0000, 0.0011, -2.4900, 4.7461},
        {50.0000, 2.5000, 0.0000, 50.0000, 0.0000, -2.5000, 4.3065},
        {50.0000, 2.5000, 0.0000, 73.0000, 25.0000, -18.0000, 27.1492},
        {50.0000, 2.5000, 0.0000, 61.0000, -5.0000, 29.0000, 22.8977},
        {50.0000, 2.5000, 0.0000, 56.0000, -27.0000, -3.0000, 31.9030},
        {50.0000, 2.5000, 0.0000, 58.0000, 24.0000, 15.0000, 19.4535},
        {50.0000, 2.5000, 0.0000, 50.0000, 3.1736, 0.5854, 1.0000},
        {50.0000, 2.5000, 0.0000, 50.0000, 3.2972, 0.0000, 1.0000},
        {50.0000, 2.5000, 0.0000, 50.0000, 1.8634, 0.5757, 1.0000},
        {50.0000, 2.5000, 0.0000, 50.0000, 3.2592, 0.3350, 1.0000},
        {60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644},
        {63.0109, -31.0961, -5.8663, 62.8187, -29.7946, -4.0864, 1.2630},
        {61.2901, 3.7196, -5.3901, 61.4292, 2.2480, -4.9620, 1.8731},
        {35.0831, -44.1164, 3.7933, 35.0232, -40.0716, 1.5901, 1.8645},
        {22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373},
        {36.4612, 47.8580, 18.3852, 36.2715, 50.5065, 21.2231, 1.4146},
        {90.8027, -2.0831, 1.4410, 91.1528, -1.6435, 0.0447, 1.4441},
        {90.9257, -0.5406, -0.9208, 88.6381, -0.8985, -0.7239, 1.5381},
        {6.7747, -0.2908, -2.4247, 5.8714, -0.0985, -2.2286, 0.6377},
        {2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082},
    };
    // Numbered from 1, so a failure in "pair 7" points to the seventh entry above.
    int number = 1;
    for (const Pair& p : pairs) {
        QTest::addRow("pair %d", number++)
            << p.L1 << p.a1 << p.b1 << p.L2 << p.a2 << p.b2 << p.expected;
    }
}

void TestAdvice::ciede2000()
{
    QFETCH(double, L1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, L2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, expected);

    const LabColour first{L1, a1, b1};
    const LabColour second{L2, a2, b2};
    const double forth = Ciede2000(first, second);
    // Half a unit in the fourth decimal place: whatever rounds to the expected figure is accepted.
    QVERIFY2(std::abs(forth - expected) < 0.5e-4, qPrintable(QString::number(forth, 'f', 6)));
    QVERIFY(std::abs(Ciede2000(second, first) - forth) < 1e-12);
    // QCOMPARE compares doubles relatively, which against 0.0 leaves no tolerance: a colour's
    // difference from itself must be exactly zero.
    QCOMPARE(Ciede2000(first, first), 0.0);

    // A search's cut-off changes nothing below it and never gives less than it above.
    QCOMPARE(Ciede2000(first, second, forth), forth);
    QCOMPARE(Ciede2000(first, second, 2.0 * forth), forth);
    // With a cut-off under the true difference the exact value is not demanded, just one above the
    // cut-off, which is enough for a search to drop the candidate. The cut-off of 0.01 is below
    // every expected value in the table, the smallest being 0.6377.
    QVERIFY(Ciede2000(first, second, 0.5 * forth) > 0.5 * forth);
    QVERIFY(Ciede2000(first, second, 0.01) > 0.01);
}

// The search for a fix ends each side of its walk at the first colour whose lightness term
// exceeds the best difference found; that needs the term to bound the difference and to grow
// with the lightness gap on both sides of any starting lightness.
void TestAdvice::lightnessBoundsTheDifference()
{
    // 2.5 and 0.25 are exact in binary, so the loops land on 100.0 itself and the end of the scale
    // is tested too.
    for (double from = 0.0; from <= 100.0; from += 2.5) {
        double previousDown = 0.0;
        double previousUp = 0.0;
        for (double gap = 0.25; gap <= 100.0; gap += 0.25) {
            // The two directions are followed apart because the term need not be the same for an
            // equal gap up and down. Lightness outside 0 to 100 is skipped: from 0 there is just
            // the way up. Starting from 0.0 also demands that the first small gap gives more than
            // nothing.
            if (from - gap >= 0.0) {
                const double down = Ciede2000Lightness(from, from - gap);
                QVERIFY(down > previousDown);
                previousDown = down;
            }
            if (from + gap <= 100.0) {
                const double up = Ciede2000Lightness(from, from + gap);
                QVERIFY(up > previousUp);
                previousUp = up;
            }
        }
    }
    // A neutral colour against a vivid one adds chroma to the lightness gap, and the total must
    // not drop below the lightness term. Where both lightnesses are equal, as with 0 and 0, the
    // lower bound is 0.
    for (double L : {0.0, 25.0, 50.0, 75.0, 100.0}) {
        const LabColour grey{L, 0.0, 0.0};
        for (double other : {0.0, 10.0, 60.0, 100.0}) {
            const LabColour vivid{other, 60.0, -40.0};
            QVERIFY(Ciede2000(grey, vivid) >= Ciede2000Lightness(L, other));
        }
    }
}

void TestAdvice::labOfKnownColours_data()
{
    QTest::addColumn<ColourValue>("colour");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");

    // Black and white fix the ends of the lightness scale. White comes out with a and b at 0 only
    // if the conversion uses the white point of sRGB. The three primaries then test each channel's
    // share on its own.
    QTest::newRow("black") << MakeColour(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("white") << MakeColour(255, 255, 255) << 100.0 << 0.0 << 0.0;
    QTest::newRow("red") << MakeColour(255, 0, 0) << 53.2408 << 80.0925 << 67.2032;
    QTest::newRow("green") << MakeColour(0, 255, 0) << 87.7347 << -86.1827 << 83.1793;
    QTest::newRow("blue") << MakeColour(0, 0, 255) << 32.2970 << 79.1875 << -107.8602;
}

void TestAdvice::labOfKnownColours()
{
    QFETCH(ColourValue, colour);
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);

    const LabColour lab = LabOf(colour);
    // The expected figures are rounded to four places, an error of up to 0.00005; the tolerance is
    // twenty times that.
    QVERIFY2(std::abs(lab.L - L) < 1e-3, qPrintable(QString::number(lab.L, 'f', 5)));
    QVERIFY2(std::abs(lab.a - a) < 1e-3, qPrintable(QString::number(lab.a, 'f', 5)));
    QVERIFY2(std::abs(lab.b - b) < 1e-3, qPrintable(QString::number(lab.b, 'f', 5)));
}

void TestAdvice::contrast_data()
{
    QTest::addColumn<ColourValue>("first");
    QTest::addColumn<ColourValue>("second");
    QTest::addColumn<double>("expected");

    const ColourValue black = MakeColour(0, 0, 0);
    const ColourValue white = MakeColour(255, 255, 255);
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so white on black is
    // 1.05 / 0.05 = 21. Swapping the colours must not change it, and equal colours give 1 whatever
    // their luminance.
    QTest::newRow("black on white") << black << white << 21.0;
    QTest::newRow("white on black") << white << black << 21.0;
    QTest::newRow("equal greys") << MakeColour(184, 184, 184) << MakeColour(184, 184, 184) << 1.0;
    QTest::newRow("equal blacks") << black << black << 1.0;
    QTest::newRow("equal reds") << MakeColour(255, 0, 0) << MakeColour(255, 0, 0) << 1.0;
    // The lightest grey that WCAG's 4.5:1 allows on white.
    QTest::newRow("grey 118 on white") << MakeColour(118, 118, 118) << white << 4.5422;
    // Blue carries just 0.0722 of the luminance: 0.1222 / 0.05 = 2.444. Red carries 0.2126, which
    // on white gives 1.05 / 0.2626 = 3.9985.
    QTest::newRow("pure blue on black") << MakeColour(0, 0, 255) << black << 2.444;
    QTest::newRow("red on white") << MakeColour(255, 0, 0) << white << 3.9985;
}

void TestAdvice::contrast()
{
    QFETCH(ColourValue, first);
    QFETCH(ColourValue, second);
    QFETCH(double, expected);

    const double ratio = ContrastRatio(first, second);
    QVERIFY2(std::abs(ratio - expected) < 1e-4, qPrintable(QString::number(ratio, 'f', 6)));
}

void TestAdvice::deviceColour_data()
{
    QTest::addColumn<ColourValue>("chosen");
    QTest::addColumn<ColourValue>("shown");

    QTest::newRow("white") << MakeColour(255, 255, 255) << MakeColour(255, 255, 255);
    QTest::newRow("black") << MakeColour(0, 0, 0) << MakeColour(0, 0, 0);
    QTest::newRow("red") << MakeColour(255, 0, 0) << MakeColour(255, 0, 0);
    // 84 10: red 16, green 32, blue 16, widened by repeating the high bits.
    QTest::newRow("mid grey") << MakeColour(128, 128, 128) << MakeColour(132, 130, 132);
    // Separates rounding from cutting off bits. Red 184 x 31 / 255 is 22.4, so step 22, widened to
    // 176 + 5 = 181; dropping the low three bits would give step 23 and 189.
    QTest::newRow("grey 184") << MakeColour(184, 184, 184) << MakeColour(181, 182, 181);
    QTest::newRow("blue at the limit") << MakeColour(0, 0, 225) << MakeColour(0, 0, 222);
    // The three channels fill the low 24 bits, so a set top byte must leave no trace in the
    // result. 8 and 4 are the first steps above zero for five and six bits.
    QTest::newRow("bits above blue") << (MakeColour(8, 4, 8) | 0xFF000000u) << MakeColour(8, 4, 8);
}

void TestAdvice::deviceColour()
{
    QFETCH(ColourValue, chosen);
    QFETCH(ColourValue, shown);
    QCOMPARE(DeviceColour(chosen), shown);
}

// Widening a 16-bit colour and reducing it again must give the same value back. The suggestion
// tests rely on this when they recognise a device colour by DeviceColour leaving it unchanged.
void TestAdvice::everyDeviceColourIsShownAsItself()
{
    for (int handset = 0; handset < DeviceColourCount; ++handset) {
        const ColourValue shown = WidenHandsetColour(quint16(handset));
        QCOMPARE(HandsetColour(shown), quint16(handset));
        QCOMPARE(DeviceColour(shown), shown);
    }
}

// Expected values worked out separately from the published matrices, sRGB decoded and encoded.
void TestAdvice::colourVision_data()
{
    QTest::addColumn<ColourView>("view");
    QTest::addColumn<ColourValue>("colour");
    QTest::addColumn<ColourValue>("seen");

    const ColourValue red = MakeColour(255, 0, 0);
    const ColourValue green = MakeColour(0, 255, 0);
    const ColourValue blue = MakeColour(0, 0, 255);
    const ColourValue orange = MakeColour(255, 128, 0);
    QTest::newRow("protanopia red") << ColourView::Protanopia << red << MakeColour(109, 95, 0);
    QTest::newRow("protanopia green") << ColourView::Protanopia << green << MakeColour(255, 229, 0);
    QTest::newRow("protanopia blue") << ColourView::Protanopia << blue << MakeColour(0, 89, 255);
    QTest::newRow("protanopia orange")
        << ColourView::Protanopia << orange << MakeColour(166, 145, 0);
    QTest::newRow("deuteranopia red") << ColourView::Deuteranopia << red << MakeColour(163, 144, 0);
    QTest::newRow("deuteranopia green")
        << ColourView::Deuteranopia << green << MakeColour(239, 214, 58);
    QTest::newRow("deuteranopia blue")
        << ColourView::Deuteranopia << blue << MakeColour(0, 61, 251);
    QTest::newRow("tritanopia red") << ColourView::Tritanopia << red << MakeColour(255, 0, 15);
    QTest::newRow("tritanopia green") << ColourView::Tritanopia << green << MakeColour(0, 247, 217);
    QTest::newRow("tritanopia blue") << ColourView::Tritanopia << blue << MakeColour(0, 107, 150);
    QTest::newRow("tritanopia orange")
        << ColourView::Tritanopia << orange << MakeColour(255, 98, 109);
    // Red has a luminance of 0.2126; encoded for sRGB that is about 0.4985, or 127 of 255. Green
    // and blue follow the same way from 0.7152 and 0.0722.
    QTest::newRow("achromatopsia red")
        << ColourView::Achromatopsia << red << MakeColour(127, 127, 127);
    QTest::newRow("achromatopsia green")
        << ColourView::Achromatopsia << green << MakeColour(220, 220, 220);
    QTest::newRow("achromatopsia blue")
        << ColourView::Achromatopsia << blue << MakeColour(76, 76, 76);
    // Greys, white and black must survive the remaining views unaltered, as they hold no hue to
    // lose. Device is left out because it rounds greys to its own steps: the row after the loop
    // has 128 becoming (132, 130, 132).
    for (ColourView view : ColourViews) {
        if (view == ColourView::Device)
            continue;
        // Kept in a variable so that the characters behind constData() stay alive while both the
        // format and the row name are built.
        const QByteArray key = ColourViewKey(view).toLatin1();
        QTest::addRow("%s keeps grey 184", key.constData())
            << view << MakeColour(184, 184, 184) << MakeColour(184, 184, 184);
        QTest::addRow("%s keeps white", key.constData())
            << view << MakeColour(255, 255, 255) << MakeColour(255, 255, 255);
        QTest::addRow("%s keeps black", key.constData())
            << view << MakeColour(0, 0, 0) << MakeColour(0, 0, 0);
    }
    QTest::newRow("device grey") << ColourView::Device << MakeColour(128, 128, 128)
                                 << MakeColour(132, 130, 132);
    QTest::newRow("normal orange") << ColourView::Normal << orange << orange;
}

void TestAdvice::colourVision()
{
    QFETCH(ColourView, view);
    QFETCH(ColourValue, colour);
    QFETCH(ColourValue, seen);

    QCOMPARE(ViewColour(colour, view), seen);
    // Every role gets the same colour, so the whole array must come out converted; a role left out
    // by ViewColours would still hold the original colour.
    ThemeColours theme{};
    theme.fill(colour);
    ThemeColours expected{};
    expected.fill(seen);
    QCOMPARE(ViewColours(theme, view), expected);
}

void TestAdvice::achromatopsiaKeepsLuminance()
{
    // Takes 586 colours spread over the cube. The odd factors 37 and 11 make red and green run out
    // of step with blue: step 7 gives (3, 77, 7).
    for (int step = 0; step < 4096; step += 7) {
        const ColourValue colour = MakeColour((step * 37) & 0xFF, (step * 11) & 0xFF, step & 0xFF);
        const ColourValue seen = ViewColour(colour, ColourView::Achromatopsia);
        QCOMPARE(RedOf(seen), GreenOf(seen));
        QCOMPARE(GreenOf(seen), BlueOf(seen));
        // The 8-bit grey is the luminance rounded to the nearest step.
        const double luminance = RelativeLuminance(colour);
        // The bounds are one whole grey step to each side. For a black result the lower one would
        // be step -1, which GreyLuminance turns into 0.
        QVERIFY(luminance >= GreyLuminance(RedOf(seen) - 1));
        QVERIFY(luminance <= GreyLuminance(RedOf(seen) + 1));
    }
}

void TestAdvice::viewKeys()
{
    QStringList keys;
    for (ColourView view : ColourViews) {
        keys << ColourViewKey(view);
        // Turning a view into its key and back must give the same view, so no two views may share
        // a key.
        QCOMPARE(ColourViewFromKey(ColourViewKey(view)), view);
        QVERIFY(!ColourViewName(view).isEmpty());
    }
    // Pins both the spelling of the keys and the order of ColourViews; renaming or moving a view
    // shows up here.
    QCOMPARE(keys, QStringList({"normal", "device", "protanopia", "deuteranopia", "tritanopia",
                                "achromatopsia"}));
    // The lookup distinguishes upper and lower case, and an unknown or empty key gives no view
    // instead of a default one.
    QVERIFY(!ColourViewFromKey(QStringLiteral("Protanopia")));
    QVERIFY(!ColourViewFromKey(QString()));
    // Device changes colours as well, but through the panel and not through the eye, so it must
    // not count as a deficiency.
    QVERIFY(!IsColourVisionDeficiency(ColourView::Device));
    QVERIFY(IsColourVisionDeficiency(ColourView::Achromatopsia));
}

void TestAdvice::adviceOfPairs_data()
{
    QTest::addColumn<ColourValue>("first");
    QTest::addColumn<ColourValue>("second");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<bool>("devicePasses");
    QTest::addColumn<bool>("hardToRead");

    const ColourValue black = MakeColour(0, 0, 0);
    QTest::newRow("white on black") << black << MakeColour(255, 255, 255) << true << true << false;
    // The distance is sqrt(255), about 15.97, over the limit of 15 that applies without red and
    // green, while the contrast is low. Passing the rule and being readable are separate answers.
    QTest::newRow("pure blue on black: passes, 2.44:1")
        << black << MakeColour(0, 0, 255) << true << true << true;
    // Distance exactly 15 passes; the panel shows blue 222, distance under 15.
    QTest::newRow("blue at the limit's edge")
        << black << MakeColour(0, 0, 225) << true << false << true;
    // sqrt(224) is about 14.97, just short of 15. This row and the next expect hardToRead to be
    // false in spite of their poor contrast: the flag is for pairs that pass the rule.
    QTest::newRow("blue just under the limit")
        << black << MakeColour(0, 0, 224) << false << false << false;
    QTest::newRow("equal colours")
        << MakeColour(184, 184, 184) << MakeColour(184, 184, 184) << false << false << false;
}

void TestAdvice::adviceOfPairs()
{
    QFETCH(ColourValue, first);
    QFETCH(ColourValue, second);
    QFETCH(bool, passes);
    QFETCH(bool, devicePasses);
    QFETCH(bool, hardToRead);

    const PairAdvice advice = AdvisePair(first, second);
    QCOMPARE(advice.passes, passes);
    QCOMPARE(advice.devicePasses, devicePasses);
    QCOMPARE(advice.HardToRead(), hardToRead);
    // The advice has to carry the same figures that the separate functions give for the pair, not
    // rounded or recomputed in another way.
    QCOMPARE(advice.contrast, ContrastRatio(first, second));
    QCOMPARE(advice.difference, Ciede2000(LabOf(first), LabOf(second)));

    // The theme's advice follows the check table and agrees with the rule row by row.
    const ThemeColours smart = BuiltIn(0);
    // Entry n of the advice belongs to row n of the check table, so the two can be compared by
    // index.
    const ThemeAdvice all = AdviseTheme(smart);
    const DistanceCheckResult result = EvaluateColourDistances(smart).result;
    for (int row = 0; row < DistanceCheckPairCount; ++row)
        QCOMPARE(all[row].passes, !result.failed[row]);
}

void TestAdvice::roleAdviceText()
{
    const ThemeColours smart = BuiltIn(0);
    // Diluent Label is pure blue on black: it passes the rule, yet reads poorly.
    QCOMPARE(
        RoleAdviceText(smart, RoleIndex(ColourRole::DiluentLabel)),
        QStringLiteral("Against Background: contrast 2.44:1, CIEDE2000 %1, passes on the "
                       "device, hard to read")
            .arg(Ciede2000(LabOf(MakeColour(0, 0, 0)), LabOf(MakeColour(0, 0, 255))), 0, 'f', 2));
    // The background has a line for each of its eleven pairs, named after the other role.
    const QStringList lines =
        RoleAdviceText(smart, RoleIndex(ColourRole::Background)).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 11);
    // The lines follow the order of the check table but use the names of the roles, not the
    // table's labels: row 0 is "Normal foreground" in the check log and General Foreground Text
    // here.
    QVERIFY(lines.first().startsWith(QStringLiteral("Against General Foreground Text: ")));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Against Setpoint, Icons & Frames: ")));
    // Extra1 is in none of the checked pairs, so there is nothing to say about it.
    QVERIFY(RoleAdviceText(smart, RoleIndex(ColourRole::Extra1)).isEmpty());
}

void TestAdvice::suggestionIsNearestPassingDeviceColour_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<int>("role");

    const ThemeColours grey = GreyLikeTheme();
    // Background has to clear all eleven of its pairs with one colour, while the two frame roles
    // below have a single pair each. The same theme thus tests a crowded search and a simple one.
    QTest::newRow("grey-like: background") << grey << RoleIndex(ColourRole::Background);
    QTest::newRow("grey-like: icon frames") << grey << RoleIndex(ColourRole::SetpointIconsFrames);
    QTest::newRow("grey-like: battery master") << grey << RoleIndex(ColourRole::BatteryMasterFrame);
    ThemeColours warning = BuiltIn(2);
    // Text in exactly its background's colour has distance 0, the furthest a pair can be from
    // passing.
    warning[RoleIndex(ColourRole::WarningText)] = warning[RoleIndex(ColourRole::WarningBackground)];
    QTest::newRow("candy: warning text on its own background")
        << warning << RoleIndex(ColourRole::WarningText);
    ThemeColours darkBlue = BuiltIn(0);
    // sqrt(200) is about 14.1, less than the 15 needed on black, so the search starts close to the
    // limit.
    darkBlue[RoleIndex(ColourRole::DiluentLabel)] = MakeColour(0, 0, 200);
    QTest::newRow("smart: dark blue label on black")
        << darkBlue << RoleIndex(ColourRole::DiluentLabel);
}

void TestAdvice::suggestionIsNearestPassingDeviceColour()
{
    QFETCH(ThemeColours, colours);
    QFETCH(int, role);

    // The fixture must break the rule at the outset; otherwise the chosen colour might already do
    // and the search would have nothing to prove.
    QVERIFY(!RowsOfRolePass(colours, role));
    const ColourSuggestion suggestion = SuggestColour(colours, role);
    QVERIFY2(suggestion, qPrintable(suggestion.reason));
    QCOMPARE(DeviceColour(suggestion.colour), suggestion.colour);
    const LabColour chosen = LabOf(colours[role]);
    QCOMPARE(suggestion.difference, Ciede2000(chosen, LabOf(suggestion.colour)));

    // Just this role changes and the rest of the theme stays as it is, so the suggested colour
    // must satisfy the role's rows together.
    ThemeColours fixed = colours;
    fixed[role] = suggestion.colour;
    QVERIFY(RowsOfRolePass(fixed, role));

    // No passing device colour lies nearer: every device colour is tried by brute force.
    for (int handset = 0; handset < DeviceColourCount; ++handset) {
        const ColourValue candidate = WidenHandsetColour(quint16(handset));
        const double difference = Ciede2000(chosen, LabOf(candidate));
        // Skips colours that are no nearer before the costlier check of the theme. Equally near
        // ones are skipped too: which of several equals is suggested is left open here.
        if (difference >= suggestion.difference)
            continue;
        ThemeColours tried = colours;
        tried[role] = candidate;
        QVERIFY2(!RowsOfRolePass(tried, role),
                 qPrintable(QStringLiteral("colour %1 is nearer").arg(handset, 4, 16)));
    }
}

void TestAdvice::noColourCanPass()
{
    const ThemeColours crowded = CrowdedTheme();
    const ColourSuggestion suggestion = SuggestColour(crowded, RoleIndex(ColourRole::Background));
    QVERIFY(!suggestion);
    // The 11 in the text is the number of rows that hold Background, rows 0 to 10 of the check
    // table, so a pair added there for Background changes the expected message.
    QCOMPARE(suggestion.reason, QStringLiteral("no device colour for Background passes all 11 of "
                                               "its checked pairs: the other colours leave no "
                                               "room between them"));
    // Each foreground on its own still has a fix.
    QVERIFY(SuggestColour(crowded, RoleIndex(ColourRole::DiluentLabel)));
}

void TestAdvice::readableSuggestionKeepsTheRule_data()
{
    QTest::addColumn<ThemeColours>("colours");
    QTest::addColumn<int>("role");
    QTest::addColumn<ReadableSuggestion::Level>("level");

    // A black background under a dark blue label and a ladder of greys up to white: black has the
    // most contrast against everything drawn on it, but is too close to the blue by the rule's
    // measure, which counts blue for little.
    ThemeColours ladder = BuiltIn(0);
    const ColourRole onBackground[] = {
        ColourRole::GeneralForegroundText, ColourRole::SetpointIconsFrames,
        ColourRole::BatteryMasterFrame,    ColourRole::BatteryBlockNormal,
        ColourRole::BatteryBlockLow,       ColourRole::ScrubberNormal,
        ColourRole::ScrubberLow,           ColourRole::DecoNstText,
        ColourRole::DecoTtsText,           ColourRole::MenuItemText};
    // Handed out in turn to the ten roles: 110 to the first, 172 to the second, 255 to the third,
    // then 110 again.
    const int greys[] = {110, 172, 255};
    int next = 0;
    for (ColourRole role : onBackground) {
        const int grey = greys[next++ % 3];
        ladder[RoleIndex(role)] = MakeColour(grey, grey, grey);
    }
    // Black is sqrt(200), about 14.1, from this blue and fails the limit of 15. One device step of
    // red is enough to get past it: (8, 0, 0) gives sqrt(64 + 200), about 16.2, at the price of a
    // little contrast.
    ladder[RoleIndex(ColourRole::DiluentLabel)] = MakeColour(0, 0, 200);
    ladder[RoleIndex(ColourRole::Background)] = MakeColour(0, 0, 0);
    QTest::newRow("black background: the most contrast breaks the rule")
        << ladder << RoleIndex(ColourRole::Background) << ReadableSuggestion::Level::PassesRule;

    // Icon frames on black in a blue with a little green: 3:1 already, but closer to black than
    // the rule's limit of 70.
    ThemeColours frames = BuiltIn(0);
    // sqrt(3600 + 255) is about 62, and with green at 60 the limit is 70. The luminance is about
    // 0.104, so the contrast on black is 0.154 / 0.05, or 3.1.
    frames[RoleIndex(ColourRole::SetpointIconsFrames)] = MakeColour(0, 60, 255);
    QTest::newRow("blue icon frames: the nearest with contrast breaks the rule")
        << frames << RoleIndex(ColourRole::SetpointIconsFrames)
        << ReadableSuggestion::Level::Readable;
}

void TestAdvice::readableSuggestionKeepsTheRule()
{
    QFETCH(ThemeColours, colours);
    QFETCH(int, role);
    QFETCH(ReadableSuggestion::Level, level);

    // How far the worst of the role's pairs gets towards its contrast target with a colour.
    const QList<int> rows = RowsOf(role);
    // The smallest ratio of contrast to target over the role's rows, so 1.0 or more means that
    // every target is reached. For example, a contrast of 3 towards a target of 4.5 counts as
    // 0.67, and better pairs cannot make up for it.
    const auto share = [&](ColourValue candidate) {
        double worst = std::numeric_limits<double>::infinity();
        for (int row : rows) {
            const DistanceCheckPair& pair = DistanceCheckPairs[row];
            const int other =
                RoleIndex(pair.first) == role ? RoleIndex(pair.second) : RoleIndex(pair.first);
            worst = std::min(worst,
                             ContrastRatio(candidate, colours[other]) / RowTargets()[row].contrast);
        }
        return worst;
    };
    // Judges a candidate by the distance rule on a copy of the theme, whatever its contrast.
    const auto passes = [&](ColourValue candidate) {
        ThemeColours tried = colours;
        tried[role] = candidate;
        return RowsOfRolePass(tried, role);
    };

    // The colour that contrast alone picks: the nearest that reaches every target, or, where none
    // does, the one that comes closest. The fixture is one where that colour breaks the rule.
    const LabColour chosen = LabOf(colours[role]);
    ColourValue byContrast = 0;
    double bestShare = -1.0;
    double nearest = std::numeric_limits<double>::infinity();
    double bestPassingShare = -1.0;
    for (int handset = 0; handset < DeviceColourCount; ++handset) {
        const ColourValue candidate = WidenHandsetColour(quint16(handset));
        const double reached = share(candidate);
        // The two levels need different winners. For Readable it is the nearest colour with a
        // share of 1.0 or more; otherwise it is the highest share, noted once over all device
        // colours and once over those that pass the rule.
        if (level == ReadableSuggestion::Level::Readable) {
            const double difference = Ciede2000(chosen, LabOf(candidate));
            if (reached >= 1.0 && difference < nearest) {
                nearest = difference;
                byContrast = candidate;
            }
        } else {
            if (reached > bestShare) {
                bestShare = reached;
                byContrast = candidate;
            }
            // The share is compared first, since passes() evaluates the whole check table and
            // formats its log lines, which would be slow for every device colour.
            if (reached > bestPassingShare && passes(candidate))
                bestPassingShare = reached;
        }
    }
    // Guards the fixture: if the colour picked by contrast alone kept the rule, a search that
    // ignored the rule could still get through this test.
    QVERIFY(!passes(byContrast));

    const ReadableSuggestion suggestion = SuggestReadableColour(colours, role);
    QCOMPARE(suggestion.level, level);
    QCOMPARE(DeviceColour(suggestion.colour), suggestion.colour);
    // A failure prints the colour as six hexadecimal digits, with leading zeros.
    QVERIFY2(passes(suggestion.colour),
             qPrintable(QString::number(suggestion.colour, 16).rightJustified(6, u'0')));
    if (level == ReadableSuggestion::Level::Readable) {
        QVERIFY(share(suggestion.colour) >= 1.0);
    } else {
        // The best contrast it names is one that a colour within the rule reaches, not that of
        // the colour that breaks it.
        QVERIFY(bestShare < 1.0);
        // Strictly less, because the rule has to cost some contrast here; with equal shares the
        // last comparison could not tell which of the two was reported.
        QVERIFY(bestPassingShare < bestShare);
        QVERIFY(suggestion.bestAgainst >= 0);
        // Finds the target of the row that pairs the role with bestAgainst. If no row did, the
        // target would stay 0 and the division below would not give the expected share.
        double target = 0.0;
        for (int row : rows) {
            const DistanceCheckPair& pair = DistanceCheckPairs[row];
            if (RoleIndex(pair.first) == suggestion.bestAgainst ||
                RoleIndex(pair.second) == suggestion.bestAgainst)
                target = RowTargets()[row].contrast;
        }
        // The reported contrast, as a share of its own target, must equal the best worst-pair
        // share found by brute force among colours within the rule.
        QCOMPARE(suggestion.bestContrast / target, bestPassingShare);
    }
}

// Starts a core application without a GUI, as the tests work on numbers and strings and open no
// window. The moc output is included after it because the Q_OBJECT class is defined in this source
// and not in a header.
QTEST_GUILESS_MAIN(TestAdvice)
#include "tst_advice.moc"
