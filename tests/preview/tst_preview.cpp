/*
 * Checks the drawing of the simulated handset screen in its two sizes, from single geometry
 * functions up to whole images compared pixel by pixel. The image tests draw into a QImage with a
 * theme whose named roles all have different colours, then look up which role's colour a pixel
 * shows. Markers drawn around the large preview are tested for visibility, hit testing and the
 * selection ring. The last tests cover partial redrawing: a ScreenLayout built from an image tells
 * which area a role touches, and redrawing just that area must give the same image as drawing
 * everything anew. Element positions are in canvas pixels of a 400 x 240 screen, to which a slot's
 * scale and origin are applied.
 */
#include "model/ColourRole.h"
#include "model/ThemeRecord.h"
#include "preview/RoleMarkers.h"
#include "preview/ScreenColours.h"
#include "preview/ScreenGeometry.h"
#include "preview/ScreenRenderer.h"
#include "preview/ScreenTables.h"
#include "preview/ScreenText.h"

#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

namespace {

// Where the large preview's screen starts in a 480 x 320 image, as zqtheme draws it.
const QPoint LargeOrigin(40, 40);

// Every named role gets a colour of its own, far from the others, so that an element drawn in
// the wrong role shows in its pixels.
ThemeColours DistinctColours()
{
    ThemeColours colours{};
    for (int role = 0; role < NamedRoleCount; ++role) {
        // Eighteen named roles spread hues from 0 to 340 in steps of 20, and alternating
        // brightness sets neighbours further apart. The unnamed roles keep 0, which is black.
        const QColor colour = QColor::fromHsv(role * 20, 255, role % 2 ? 255 : 170);
        colours[role] = MakeColour(colour.red(), colour.green(), colour.blue());
    }
    return colours;
}

// The image is just large enough to leave 40 pixels on each side of the 400 x 240 screen, which is
// where the markers go. A selectedRole of -1 draws no ring.
QImage RenderLarge(int screen, const ThemeColours& colours, int selectedRole)
{
    QImage image(480, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawHandsetScreen(painter, PreviewSlot::CentredIn(image.rect(), LargeScale), screen, colours,
                      selectedRole, true);
    return image;
}

QImage RenderThumbnail(int screen, const ThemeColours& colours, const QRect& placeholder)
{
    // The image reaches from (0, 0) to the placeholder's last pixel, so a placeholder away from
    // the origin keeps its own coordinates. QRect::right() is the last column inside, hence the +
    // 1.
    QImage image(placeholder.right() + 1, placeholder.bottom() + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawHandsetScreen(painter, PreviewSlot::CentredIn(placeholder, ThumbnailScale), screen, colours,
                      -1, false);
    return image;
}

// Draws one primitive on white with every role black.
template <typename Draw> QImage DrawOnWhite(const PreviewSlot& slot, QSize size, Draw draw)
{
    // Value-initialised colours are all 0, which is black, so the darkness of a pixel measures how
    // much of it the primitive covers.
    static const ThemeColours black{};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Smoothing must be switched on here because the primitives are called directly, without
    // DrawHandsetScreen. Without it each pixel would be fully inked or not at all, and fractional
    // widths could not be measured.
    painter.setRenderHint(QPainter::Antialiasing);
    draw(ScreenSurface{painter, slot, black, DpiFactor(image)});
    return image;
}

// How much of a pixel black ink covers on white, 0 to 1.
double Coverage(const QImage& image, int x, int y)
{
    return (255 - qGray(image.pixel(x, y))) / 255.0;
}

// Sums the ink over both end columns inclusive. Across a vertical line the sum is the line's width
// in pixels, even where it covers some pixels only in part.
double CoverageOfRow(const QImage& image, int y, int fromX, int toX)
{
    double sum = 0;
    for (int x = fromX; x <= toX; ++x)
        sum += Coverage(image, x, y);
    return sum;
}

int CountPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
}

// The stored value keeps red in its low byte; the pixel must show it as red.
QRgb RoleRgb(const ThemeColours& colours, int role)
{
    const ColourValue value = colours[role];
    return qRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace

// As in any Qt Test class, each _data slot feeds rows to the slot declared after it. The order
// runs from plain geometry over markers to whole images and partial redraws.
class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests and points the standard paths at test locations, so that the
    // user's own settings and data are left alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void scaledRect_data();
    void scaledRect();
    void textPoint_data();
    void textPoint();
    void slotCentring_data();
    void slotCentring();
    void roundedRectPath();
    void cornerTriangleLegs();
    void penWidthFollowsScale_data();
    void penWidthFollowsScale();
    void badgeTextPoint_data();
    void badgeTextPoint();
    void badgeTextIsCentred();
    void valueText();
    void textIsSetAtItsExactSize();
    void everyScreenTextEndsInsideTheScreen_data();
    void everyScreenTextEndsInsideTheScreen();
    void textStaysInItsBox_data();
    void textStaysInItsBox();

    void markerVisibility_data();
    void markerVisibility();
    void lowestScreenShowing_data();
    void lowestScreenShowing();
    void markerHit_data();
    void markerHit();
    void overlappingMarkersLastWins();

    void elementRoles_data();
    void elementRoles();
    void textRoles_data();
    void textRoles();
    void markersOnScreen2_data();
    void markersOnScreen2();
    void selectionRing();
    void thumbnailHasNoMarkers();
    void unnamedRolesChangeNothing();
    void sameOnEveryResolution();
    void roleAreaHoldsTheRolesPixels_data();
    void roleAreaHoldsTheRolesPixels();
    void partsDrawnExactlyOnlyAtWholeRatios_data();
    void partsDrawnExactlyOnlyAtWholeRatios();
    void partialDrawingMatchesFullDrawing_data();
    void partialDrawingMatchesFullDrawing();
};

void TestPreview::scaledRect_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("element");
    QTest::addColumn<QRect>("expected");

    // Each number is scaled and cut on its own: 13 * 0.5 = 6.5 gives 6, and 129 * 0.5 = 64.5 gives
    // 64. The origin is added to the cut position, so the moved box starts at 7 + 70 = 77 and 3 +
    // 6 = 9.
    QTest::newRow("thumbnail box")
        << QPoint(0, 0) << 0.5 << QRect(140, 13, 129, 24) << QRect(70, 6, 64, 12);
    QTest::newRow("thumbnail box, moved")
        << QPoint(7, 3) << 0.5 << QRect(140, 13, 129, 24) << QRect(77, 9, 64, 12);
    // Position and size truncate on their own: 0.5 + 1.5 would round to 2 if added first.
    QTest::newRow("odd position and size")
        << QPoint(0, 0) << 0.5 << QRect(1, 1, 3, 3) << QRect(0, 0, 1, 1);
    QTest::newRow("large") << QPoint(40, 40) << 1.0 << QRect(140, 13, 129, 24)
                           << QRect(180, 53, 129, 24);
}

void TestPreview::scaledRect()
{
    QFETCH(QPoint, origin);
    QFETCH(double, scale);
    QFETCH(QRect, element);
    QFETCH(QRect, expected);
    const PreviewSlot slot{QRect(), origin, scale};
    QCOMPARE(ScaledRect(slot, element.x(), element.y(), element.width(), element.height()),
             expected);
}

void TestPreview::textPoint_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPointF>("expected");

    // Text positions keep their fraction, unlike the rectangles: 25 * 0.5 stays 12.5, and with the
    // origin (100, 50) the point (50, 9) lands on (125, 54.5).
    QTest::newRow("thumbnail (25, 9)") << QPoint(0, 0) << QPoint(25, 9) << QPointF(12.5, 4.5);
    QTest::newRow("thumbnail setpoint") << QPoint(100, 50) << QPoint(50, 9) << QPointF(125, 54.5);
}

void TestPreview::textPoint()
{
    QFETCH(QPoint, origin);
    QFETCH(QPoint, point);
    QFETCH(QPointF, expected);
    QCOMPARE(TextPoint(PreviewSlot{QRect(), origin, ThumbnailScale}, point.x(), point.y()),
             expected);
}

void TestPreview::slotCentring_data()
{
    QTest::addColumn<QRect>("placeholder");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("origin");

    QTest::newRow("large in 480 x 320") << QRect(0, 0, 480, 320) << 1.0 << QPoint(40, 40);
    // The spare room is halved and cut: 405 - 400 leaves 5, so the screen starts 2 pixels in, at
    // 10 + 2 = 12. The thumbnail measures 200 x 120 and starts at 795 + 18 / 2 = 804.
    QTest::newRow("odd room truncates") << QRect(10, 20, 405, 245) << 1.0 << QPoint(12, 22);
    QTest::newRow("thumbnail") << QRect(795, 10, 218, 138) << 0.5 << QPoint(804, 19);
}

void TestPreview::slotCentring()
{
    QFETCH(QRect, placeholder);
    QFETCH(double, scale);
    QFETCH(QPoint, origin);
    const PreviewSlot slot = PreviewSlot::CentredIn(placeholder, scale);
    QCOMPARE(slot.origin, origin);
    QCOMPARE(slot.placeholder, placeholder);
    // The placeholder may be larger than the screen. The screen's own size depends on the scale
    // alone.
    QCOMPARE(ScreenRect(slot).size(), QSize(int(400 * scale), int(240 * scale)));
}

void TestPreview::roundedRectPath()
{
    // The corners are given in reverse, bottom right first. The bounds below show them put in
    // order, and the last comparison requires the same path for either order.
    const QPainterPath path = RoundedRectPath(150, 140, 100, 100, 5);
    QCOMPARE(path.fillRule(), Qt::OddEvenFill);
    // The figure starts at the top of its first corner arc; a stray start at (0, 0) would show
    // as a line from the surface's corner and widen the bounds.
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(147.5, 100));
    QCOMPARE(path.boundingRect(), QRectF(100, 100, 50, 40));
    QVERIFY(path.contains(QPointF(125, 120)));
    QVERIFY(path.contains(QPointF(100.5, 120)));
    // Points just inside the bounding corners must lie outside the figure: (100.2, 100.2) is about
    // 3.25 away from the arc's centre at (102.5, 102.5), more than the radius of 2.5.
    QVERIFY(!path.contains(QPointF(100.2, 100.2)));
    QVERIFY(!path.contains(QPointF(149.8, 139.8)));
    QCOMPARE(RoundedRectPath(100, 100, 150, 140, 5), path);
}

void TestPreview::cornerTriangleLegs()
{
    const PreviewSlot thumbnail{QRect(), QPoint(0, 0), ThumbnailScale};
    const QPainterPath path = CornerTrianglePath(thumbnail, 112, 18);
    // At half scale the position (112, 18) becomes (56, 9) and each leg measures 8 pixels. The
    // right angle is at the lower right, at (64, 17).
    QCOMPARE(path.boundingRect(), QRectF(56, 9, 8, 8));
    QVERIFY(path.contains(QPointF(63.5, 16.5))); // next to the right angle
    QVERIFY(!path.contains(QPointF(56.5, 9.5))); // beyond the long side

    const QImage image = DrawOnWhite(thumbnail, QSize(80, 40), [](const ScreenSurface& surface) {
        FillCornerTriangle(surface, 112, 18);
    });
    // Adds up the ink of the whole image. The expected area is 8 * 8 / 2 = 32, and an outline
    // drawn around the filling, or legs one pixel too long, would go past the tolerance.
    double area = 0;
    for (int y = 0; y < image.height(); ++y)
        area += CoverageOfRow(image, y, 0, image.width() - 1);
    QVERIFY2(qAbs(area - 32.0) < 0.5, qPrintable(QString::number(area)));
}

void TestPreview::penWidthFollowsScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("width");

    // The pen scales without rounding: at half size a pen of 3 must cover 1.5 pixels, not 1 or 2.
    QTest::newRow("large, pen 3") << 1.0 << 3.0;
    QTest::newRow("thumbnail, pen 3") << 0.5 << 1.5;
}

void TestPreview::penWidthFollowsScale()
{
    QFETCH(double, scale);
    QFETCH(double, width);
    const PreviewSlot slot{QRect(), QPoint(0, 0), scale};
    const QImage image = DrawOnWhite(slot, QSize(400, 300), [](const ScreenSurface& surface) {
        DrawRoundedFrame(surface, 0, 3, 100, 100, 200, 100);
    });
    // Across the middle of the left side the ink adds up to the pen's width.
    const int left = int(100 * scale);
    const int middle = int(150 * scale);
    // Five pixels to either side take in the whole stroke, which reaches at most 1.5 beyond the
    // edge, and stay far from the frame's other side. Halfway down the side the rounded corners
    // play no part.
    const double ink = CoverageOfRow(image, middle, left - 5, left + 5);
    QVERIFY2(qAbs(ink - width) < 0.1, qPrintable(QString::number(ink)));
}

void TestPreview::badgeTextPoint_data()
{
    QTest::addColumn<QRect>("badge");
    QTest::addColumn<QSizeF>("measured");
    QTest::addColumn<QPoint>("expected");

    // 25.7 truncates to 25 and halves to 12; rounding would give 13.
    QTest::newRow("C1") << QRect(10, 10, 38, 35) << QSizeF(25.7, 34.9) << QPoint(17, 10);
    // Badge and text are halved separately in whole numbers. For 37.9 this is 19 - 18 = 1, giving
    // x = 11; for C1 it is 19 - 12 = 7, whereas halving the difference, (38 - 25) / 2 = 6, would
    // come out one pixel further left.
    QTest::newRow("wider text") << QRect(10, 10, 38, 35) << QSizeF(37.9, 34.2) << QPoint(11, 10);
    QTest::newRow("thumbnail") << QRect(5, 5, 19, 17) << QSizeF(13.3, 17.6) << QPoint(8, 5);
}

void TestPreview::badgeTextPoint()
{
    QFETCH(QRect, badge);
    QFETCH(QSizeF, measured);
    QFETCH(QPoint, expected);
    QCOMPARE(BadgeTextPoint(badge, measured), expected);
}

void TestPreview::badgeTextIsCentred()
{
    ThemeColours colours{};
    colours[RoleIndex(ColourRole::InformationIconsBackground)] = MakeColour(0, 0, 255);
    colours[RoleIndex(ColourRole::InformationIconsForeground)] = MakeColour(255, 255, 0);
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const PreviewSlot slot{QRect(), QPoint(0, 0), LargeScale};
        DrawCellBadge(ScreenSurface{painter, slot, colours, DpiFactor(image)}, 1, 20, 20);
    }
    // The text's ink, wherever it is yellowish, lies in the badge and about its middle.
    int inkLeft = image.width();
    int inkRight = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Yellow has much red and little blue. The blue badge fails on red and the white
            // surroundings fail on blue, so just the glyphs pass.
            if (qRed(pixel) > 128 && qBlue(pixel) < 128) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    }
    QVERIFY(inkRight > inkLeft);
    QVERIFY(inkLeft >= 20 && inkRight < 58);
    // The badge spans x = 20 to 58, so its middle is 39. The + 1 counts the last inked pixel to
    // its right edge, and the tolerance leaves room for the uneven side bearings of glyphs.
    const double inkMiddle = (inkLeft + inkRight + 1) / 2.0;
    QVERIFY2(qAbs(inkMiddle - 39.0) <= 3.0, qPrintable(QString::number(inkMiddle)));
}

void TestPreview::valueText()
{
    const double one[] = {0.7};
    const double three[] = {0.69, 0.69, 0.7};
    // Values get two decimals, with trailing zeros kept, and one blank between them and none at
    // the ends.
    QCOMPARE(FormatValues(one), QStringLiteral("0.70"));
    QCOMPARE(FormatValues(three), QStringLiteral("0.69 0.69 0.70"));
}

void TestPreview::textIsSetAtItsExactSize()
{
    // 22 points are 29.33 pixels: a size rounded to whole pixels (29, and 59 at twice the
    // scale) would not double exactly.
    const QImage image(10, 10, QImage::Format_RGB32);
    const QString text = QStringLiteral("0.69 0.69 0.70");
    const QSizeF single =
        MeasureScreenText(ScreenFont(NominalSize::Small, 1.0, DpiFactor(image), TextStyle::Regular),
                          image, text, ScreenTextSamples());
    const QSizeF twice =
        MeasureScreenText(ScreenFont(NominalSize::Small, 2.0, DpiFactor(image), TextStyle::Regular),
                          image, text, ScreenTextSamples());
    QVERIFY2(qAbs(twice.width() - 2 * single.width()) < 1e-6,
             qPrintable(QStringLiteral("%1 and %2").arg(single.width()).arg(twice.width())));
    QVERIFY2(qAbs(twice.height() - 2 * single.height()) < 1e-6,
             qPrintable(QStringLiteral("%1 and %2").arg(single.height()).arg(twice.height())));
}

void TestPreview::everyScreenTextEndsInsideTheScreen_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("large preview") << LargeScale;
    QTest::newRow("thumbnail") << ThumbnailScale;
}

void TestPreview::everyScreenTextEndsInsideTheScreen()
{
    QFETCH(double, scale);
    // "SET POINT SWITCH" on screen 3 once ran past the right edge in a stand-in face.
    const QImage image(10, 10, QImage::Format_RGB32);
    const std::vector<ScreenTextSample> samples = ScreenTextSamples();
    // Guards the loop below: with an empty or badly shortened list it would pass without checking
    // much.
    QVERIFY(samples.size() > 30);
    for (const ScreenTextSample& sample : samples) {
        const QFont font = ScreenFont(sample.nominal, scale, DpiFactor(image), sample.style);
        // Points times 4/3 are pixels at 96 dots per inch, and a sixth of that is the blank margin
        // that the measured width holds behind the ink. For 22 points at full scale it is about
        // 4.9 pixels.
        const double margin = sample.nominal * scale * 4.0 / 3.0 / 6.0;
        const double inkEnd = sample.x * scale +
                              MeasureScreenText(font, image, sample.text, samples).width() - margin;
        // The limit is the screen's width less an inset, scaled like the text. The small allowance
        // absorbs rounding in the floating-point sums.
        QVERIFY2(inkEnd <= (ScreenCanvas::Width - ScreenTextInset) * scale + 1e-6,
                 qPrintable(QStringLiteral("\"%1\" ends at %2").arg(sample.text).arg(inkEnd)));
    }
}

void TestPreview::textStaysInItsBox_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("role");
    QTest::addColumn<QRect>("box"); // canvas pixels
    QTest::addColumn<double>("scale");

    // The cell-error digits once sat on the box's lower edge and below it.
    QTest::newRow("cell error, large") << 2 << 13 << QRect(12, 59, 120, 55) << LargeScale;
    QTest::newRow("cell error, thumbnail") << 2 << 13 << QRect(12, 59, 120, 55) << ThumbnailScale;
    QTest::newRow("cell warning, large") << 2 << 3 << QRect(10, 180, 380, 45) << LargeScale;
    QTest::newRow("cell warning, thumbnail") << 2 << 3 << QRect(10, 180, 380, 45) << ThumbnailScale;
}

void TestPreview::textStaysInItsBox()
{
    QFETCH(int, screen);
    QFETCH(int, role);
    QFETCH(QRect, box);
    QFETCH(double, scale);

    const ThemeColours colours = DistinctColours();
    // The thumbnail's placeholder is half the large one in each direction, so the border around
    // the screen shrinks in step, from 40 to 20 pixels.
    const QImage image = scale == LargeScale
                             ? RenderLarge(screen, colours, -1)
                             : RenderThumbnail(screen, colours, QRect(0, 0, 240, 160));
    const PreviewSlot slot = PreviewSlot::CentredIn(
        scale == LargeScale ? QRect(0, 0, 480, 320) : QRect(0, 0, 240, 160), scale);
    const QRect screenRect = ScreenRect(slot);
    const QRect boxRect = ScaledRect(slot, box.x(), box.y(), box.width(), box.height());
    const QRgb ink = RoleRgb(colours, role);
    // Compares the role's pixels in the box with those on the whole screen, so text that strays
    // over the edge makes the two counts differ. The search stops at the screen's edge, which
    // leaves out markers in the same colour beyond it.
    const int inside = CountPixels(image, boxRect, ink);
    const int all = CountPixels(image, screenRect, ink);
    QVERIFY2(inside > 0, "the text is drawn");
    QVERIFY2(all == inside, qPrintable(QStringLiteral("%1 pixels outside").arg(all - inside)));
}

void TestPreview::markerVisibility_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QList<int>>("screens");

    // The screen numbers run from 0 to 4. Each row lists the screens on which the role's marker
    // appears, and the unnamed roles 18 to 20 have none.
    const QList<int> all{0, 1, 2, 3, 4};
    QTest::newRow("0 background") << 0 << all;
    QTest::newRow("1 general foreground text") << 1 << all;
    QTest::newRow("2 warning background") << 2 << QList<int>{2};
    QTest::newRow("3 warning text") << 3 << QList<int>{2};
    QTest::newRow("4 setpoint, icons and frames") << 4 << all;
    QTest::newRow("5 battery master frame") << 5 << all;
    QTest::newRow("6 battery block normal") << 6 << all;
    QTest::newRow("7 battery block low") << 7 << all;
    QTest::newRow("8 scrubber normal, not on 1") << 8 << QList<int>{0, 2, 3, 4};
    QTest::newRow("9 scrubber low, only on 1") << 9 << QList<int>{1};
    QTest::newRow("10 information background") << 10 << all;
    QTest::newRow("11 information foreground") << 11 << all;
    QTest::newRow("12 cell error background") << 12 << QList<int>{2};
    QTest::newRow("13 cell error text") << 13 << QList<int>{2};
    QTest::newRow("14 deco nst text") << 14 << QList<int>{0};
    QTest::newRow("15 deco tts text") << 15 << QList<int>{1};
    QTest::newRow("16 menu item text") << 16 << QList<int>{3};
    QTest::newRow("17 diluent label") << 17 << QList<int>{4};
    QTest::newRow("18 unnamed") << 18 << QList<int>{};
    QTest::newRow("19 unnamed") << 19 << QList<int>{};
    QTest::newRow("20 unnamed") << 20 << QList<int>{};
}

void TestPreview::markerVisibility()
{
    QFETCH(int, role);
    QFETCH(QList<int>, screens);
    for (int screen = 0; screen < ScreenCount; ++screen)
        QCOMPARE(RoleMarkers()[role].IsShownOn(screen), screens.contains(screen));
    // A screen number just past the last one must give false and not read beyond the table of
    // flags.
    QCOMPARE(RoleMarkers()[role].IsShownOn(ScreenCount), false);
}

void TestPreview::lowestScreenShowing_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("screen");

    QTest::newRow("background") << 0 << 0;
    QTest::newRow("scrubber low") << 9 << 1;
    QTest::newRow("warning text") << 3 << 2;
    QTest::newRow("deco tts") << 15 << 1;
    QTest::newRow("menu item") << 16 << 3;
    QTest::newRow("diluent label") << 17 << 4;
    // Both a role without a marker and the role number -1, meaning nothing is selected, give -1
    // rather than a screen.
    QTest::newRow("unnamed role") << 20 << -1;
    QTest::newRow("no role") << -1 << -1;
}

void TestPreview::lowestScreenShowing()
{
    QFETCH(int, role);
    QFETCH(int, screen);
    QCOMPARE(LowestScreenShowing(RoleMarkers(), role), screen);
}

void TestPreview::markerHit_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("role");

    // Role 0's marker is centred on (460, 71) with the screen at (40, 40).
    QTest::newRow("centre") << 0 << QPointF(460, 71) << 0;
    QTest::newRow("r to the right") << 0 << QPointF(470, 71) << 0;
    QTest::newRow("r to the left") << 0 << QPointF(450, 71) << 0;
    QTest::newRow("r below") << 0 << QPointF(460, 81) << 0;
    QTest::newRow("r above") << 0 << QPointF(460, 61) << 0;
    QTest::newRow("just beyond r") << 0 << QPointF(470.01, 71) << -1;
    // The radius is 10 and the edge belongs to the circle. For (467, 78) the squared distance is
    // 49 + 49 = 98, within 100; for (468, 78) it is 64 + 49 = 113, outside, although the enclosing
    // square would hold it.
    QTest::newRow("diagonal inside") << 0 << QPointF(467, 78) << 0;
    QTest::newRow("square corner, outside circle") << 0 << QPointF(468, 78) << -1;
    QTest::newRow("scrubber low hidden on 0") << 0 << QPointF(293, 20) << -1;
    QTest::newRow("scrubber low on 1") << 1 << QPointF(293, 20) << 9;
    // Roles 14 and 15 have their markers in the same place but on different screens, so the answer
    // depends on the screen number as well as on the point.
    QTest::newRow("shared spot on 0") << 0 << QPointF(104, 300) << 14;
    QTest::newRow("shared spot on 1") << 1 << QPointF(104, 300) << 15;
    QTest::newRow("on the screen") << 0 << QPointF(200, 150) << -1;
}

void TestPreview::markerHit()
{
    QFETCH(int, screen);
    QFETCH(QPointF, point);
    QFETCH(int, role);
    QCOMPARE(MarkerAt(RoleMarkers(), screen, LargeOrigin, point), role);
}

void TestPreview::overlappingMarkersLastWins()
{
    RoleMarkerTable markers{};
    // The two circles lie 5 pixels apart and overlap. At (3, 0) both are hit and the higher role
    // wins; (-6, 0) is 6 from the first centre and 11 from the second, so it hits only the first.
    markers[3] = RoleMarker{true, QPoint(0, 0), QPoint(0, 20), {true, true, true, true, true}};
    markers[7] = RoleMarker{true, QPoint(5, 0), QPoint(5, 20), {true, true, true, true, true}};
    QCOMPARE(MarkerAt(markers, 0, QPoint(0, 0), QPointF(3, 0)), 7);
    QCOMPARE(MarkerAt(markers, 0, QPoint(0, 0), QPointF(-6, 0)), 3);
    // A marker hidden on this screen must not catch the click, so the one beneath it is found.
    markers[7].visible[0] = false;
    QCOMPARE(MarkerAt(markers, 0, QPoint(0, 0), QPointF(3, 0)), 3);
}

void TestPreview::elementRoles_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("role");

    // These elements look the same on all screens, so each gets a row per screen. The points lie
    // within solid areas, because a smoothed edge pixel would match no role exactly.
    for (int screen = 0; screen < ScreenCount; ++screen) {
        const QByteArray s = "screen " + QByteArray::number(screen) + ": ";
        QTest::newRow(s + "badge box") << screen << QPoint(29, 42) << 10;
        QTest::newRow(s + "corner triangle") << screen << QPoint(126, 32) << 4;
        QTest::newRow(s + "scrubber frame") << screen << QPoint(140, 25) << 4;
        QTest::newRow(s + "battery frame") << screen << QPoint(283, 25) << 5;
        QTest::newRow(s + "battery nub") << screen << QPoint(280, 24) << 5;
        QTest::newRow(s + "battery inside") << screen << QPoint(293, 25) << 0;
        QTest::newRow(s + "low block") << screen << QPoint(315, 25) << 7;
        QTest::newRow(s + "second gauge frame") << screen << QPoint(335, 25) << 4;
        QTest::newRow(s + "normal block 1") << screen << QPoint(353, 25) << 6;
        QTest::newRow(s + "normal block 2") << screen << QPoint(363, 25) << 6;
        QTest::newRow(s + "separator") << screen << QPoint(200, 52) << 4;
        QTest::newRow(s + "screen corner") << screen << QPoint(2, 237) << 0;
    }
    QTest::newRow("screen 0: scrubber bar") << 0 << QPoint(200, 25) << 8;
    QTest::newRow("screen 1: short scrubber bar") << 1 << QPoint(253, 25) << 9;
    // The same spot that shows the full bar on screens 0 and 2 must show the background here,
    // where the bar is short.
    QTest::newRow("screen 1: no full bar") << 1 << QPoint(200, 25) << 0;
    QTest::newRow("screen 2: scrubber bar") << 2 << QPoint(200, 25) << 8;
    QTest::newRow("screen 0: information box") << 0 << QPoint(200, 160) << 10;
    QTest::newRow("screen 1: information box") << 1 << QPoint(200, 160) << 10;
    QTest::newRow("screen 2: cell error box") << 2 << QPoint(14, 111) << 12;
    QTest::newRow("screen 2: badge C1 box") << 2 << QPoint(174, 162) << 10;
    QTest::newRow("screen 2: badge C2 box") << 2 << QPoint(219, 162) << 10;
    QTest::newRow("screen 2: warning bar") << 2 << QPoint(370, 200) << 2;
    QTest::newRow("screen 3: down chevron") << 3 << QPoint(47, 217) << 6;
    QTest::newRow("screen 3: up chevron") << 3 << QPoint(348, 200) << 6;
    QTest::newRow("screen 4: arrow stem") << 4 << QPoint(200, 190) << 6;
    QTest::newRow("screen 4: arrow head") << 4 << QPoint(182, 203) << 6;
}

void TestPreview::elementRoles()
{
    QFETCH(int, screen);
    QFETCH(QPoint, point);
    QFETCH(int, role);
    const ThemeColours colours = DistinctColours();
    const QImage image = RenderLarge(screen, colours, -1);
    // The points are relative to the screen's corner, so the origin is added: (29, 42) is looked
    // up at (69, 82) in the image.
    QCOMPARE(image.pixel(LargeOrigin + point), RoleRgb(colours, role));
}

void TestPreview::textRoles_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("role");

    // Each area encloses one piece of text in canvas pixels. Text cannot be tested at a single
    // point, since the position of its strokes depends on the font.
    QTest::newRow("screen 0: setpoint") << 0 << QRect(50, 9, 58, 36) << 4;
    QTest::newRow("screen 0: badge text") << 0 << QRect(10, 10, 38, 35) << 11;
    QTest::newRow("screen 0: readings") << 0 << QRect(8, 55, 380, 60) << 1;
    QTest::newRow("screen 0: dive time") << 0 << QRect(20, 126, 90, 34) << 1;
    QTest::newRow("screen 0: DIL1") << 0 << QRect(120, 126, 90, 34) << 11;
    QTest::newRow("screen 0: depth") << 0 << QRect(315, 126, 80, 34) << 4;
    QTest::newRow("screen 0: 999") << 0 << QRect(20, 175, 80, 55) << 14;
    QTest::newRow("screen 0: NST") << 0 << QRect(102, 187, 60, 34) << 14;
    QTest::newRow("screen 1: 38") << 1 << QRect(20, 175, 60, 55) << 15;
    QTest::newRow("screen 1: TTS") << 1 << QRect(82, 187, 60, 34) << 15;
    QTest::newRow("screen 1: 38.2") << 1 << QRect(155, 175, 100, 55) << 15;
    QTest::newRow("screen 2: failed cell") << 2 << QRect(12, 59, 120, 55) << 13;
    QTest::newRow("screen 2: warning text") << 2 << QRect(55, 180, 300, 45) << 3;
    QTest::newRow("screen 3: menu title") << 3 << QRect(25, 118, 370, 50) << 1;
    QTest::newRow("screen 3: menu item") << 3 << QRect(125, 172, 180, 55) << 16;
    QTest::newRow("screen 4: DIL") << 4 << QRect(118, 188, 50, 34) << 17;
    QTest::newRow("screen 4: O2") << 4 << QRect(220, 188, 45, 34) << 6;
}

void TestPreview::textRoles()
{
    QFETCH(int, screen);
    QFETCH(QRect, area);
    QFETCH(int, role);
    const ThemeColours colours = DistinctColours();
    const QImage image = RenderLarge(screen, colours, -1);
    const int count = CountPixels(image, area.translated(LargeOrigin), RoleRgb(colours, role));
    // Most glyph pixels may be blended at the edges, so a handful in the pure colour is taken as
    // proof that the text was drawn in this role.
    QVERIFY2(count >= 4, qPrintable(QStringLiteral("%1 pixels").arg(count)));
}

void TestPreview::markersOnScreen2_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("shown");

    // On screen 2 the markers of roles 0 to 13 are shown except 9, and those of 14 to 17 are not.
    // This repeats the visibility table, but is checked on drawn pixels.
    for (int role = 0; role < NamedRoleCount; ++role)
        QTest::newRow(qPrintable(RoleLabel(role))) << role << (role <= 13 && role != 9);
}

void TestPreview::markersOnScreen2()
{
    QFETCH(int, role);
    QFETCH(bool, shown);
    const ThemeColours colours = DistinctColours();
    const QImage image = RenderLarge(2, colours, -1);
    // Left of the centre: the circles of roles 3 and 14 touch, and 14's centre lies on 3's edge.
    const QPoint inside = LargeOrigin + RoleMarkers()[role].centre - QPoint(4, 0);
    // Where a marker is hidden, the pixel must show the form's background, not the image's white
    // filling, as the border is painted too.
    QCOMPARE(image.pixel(inside), shown ? RoleRgb(colours, role) : FormBackgroundColour.rgb());
}

void TestPreview::selectionRing()
{
    const ThemeColours colours = DistinctColours();
    // Role 4's marker is centred on (102, 20); its ring's stroke runs through x = 116.
    const QPoint onRing(116, 20);
    const QImage none = RenderLarge(0, colours, -1);
    const QImage selected = RenderLarge(0, colours, 4);
    QCOMPARE(none.pixel(onRing), FormBackgroundColour.rgb());
    const QRgb ring = selected.pixel(onRing);
    // The ring is translucent: grey 105 with an alpha of 122 over the background's 240 gives (105
    // * 122 + 240 * 133) / 255 = 175. The check allows a difference of 2 for the painter's
    // rounding.
    const int grey = (105 * 122 + 240 * (255 - 122)) / 255;
    QVERIFY2(qAbs(qRed(ring) - grey) <= 2 && qRed(ring) == qGreen(ring) &&
                 qGreen(ring) == qBlue(ring),
             qPrintable(QColor(ring).name()));

    // Warning background's marker is not on screen 0, so selecting it draws nothing more.
    QCOMPARE(RenderLarge(0, colours, 2), none);
}

void TestPreview::thumbnailHasNoMarkers()
{
    const ThemeColours colours = DistinctColours();
    const QRect placeholder(0, 0, 260, 180);
    const QImage image = RenderThumbnail(0, colours, placeholder);
    // The screen of 200 x 120 is centred in 260 x 180, which leaves 30 pixels on each side.
    const QRect screen(30, 30, 200, 120);
    QCOMPARE(image.pixel(screen.topLeft()), RoleRgb(colours, 0));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel left white fails as well, so this also shows that the whole placeholder is
            // painted, not merely free of markers.
            if (!screen.contains(x, y) && image.pixel(x, y) != FormBackgroundColour.rgb())
                QFAIL(
                    qPrintable(QStringLiteral("drawn outside the screen at %1, %2").arg(x).arg(y)));
        }
    }
}

void TestPreview::unnamedRolesChangeNothing()
{
    ThemeColours plain = DistinctColours();
    ThemeColours extra = plain;
    // Changes just the three unnamed roles to striking colours. Role 0 is selected in both
    // drawings, so markers and ring are part of the comparison.
    extra[18] = MakeColour(1, 2, 3);
    extra[19] = MakeColour(250, 0, 250);
    extra[20] = MakeColour(0, 250, 0);
    for (int screen = 0; screen < ScreenCount; ++screen)
        QCOMPARE(RenderLarge(screen, extra, 0), RenderLarge(screen, plain, 0));
}

void TestPreview::sameOnEveryResolution()
{
    const ThemeColours colours = DistinctColours();
    const auto render = [&colours](int dotsPerInch) {
        QImage image(200, 120, QImage::Format_RGB32);
        // QImage stores its resolution in dots per metre, so an inch value is divided by 0.0254:
        // 96 becomes 3780 and 192 becomes 7559.
        image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        QPainter painter(&image);
        DrawHandsetScreen(painter, PreviewSlot::CentredIn(image.rect(), ThumbnailScale), 0, colours,
                          -1, false);
        return image;
    };
    const QImage atScreen = render(96);
    const QImage atPrinter = render(192);
    // Makes sure that the image really took on the higher resolution. Otherwise the two drawings
    // would be equal without proving anything about fonts sized in points.
    QCOMPARE(atPrinter.logicalDpiX(), 192);
    QCOMPARE(atPrinter.pixel(0, 0), atScreen.pixel(0, 0));
    QVERIFY(atPrinter == atScreen);
}

// A slot as the designer places one: a placeholder away from the surface's origin.
void AddSlotRows()
{
    QTest::addColumn<QRect>("placeholder");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("screen");
    QTest::addColumn<qreal>("ratio");
    for (int screen = 0; screen < ScreenCount; ++screen) {
        // Each slot lies away from (0, 0), so an area worked out without the slot's origin misses
        // its target: the large screen starts at 231 + 77 = 308 and 140 + 44 = 184.
        QTest::addRow("large, screen %d", screen)
            << QRect(231, 140, 554, 328) << LargeScale << screen << qreal(1);
        QTest::addRow("thumbnail, screen %d", screen)
            << QRect(795, 10, 218, 138) << ThumbnailScale << screen << qreal(1);
    }
    // A screen of higher resolution, where a logical pixel is four of the device's.
    QTest::addRow("large, screen 0, pixel ratio 2")
        << QRect(231, 140, 554, 328) << LargeScale << 0 << qreal(2);
}

QImage DrawSlot(const PreviewSlot& slot, int screen, const ThemeColours& colours, int selectedRole,
                qreal ratio)
{
    const QSize size(slot.placeholder.bottomRight().x() + 1,
                     slot.placeholder.bottomRight().y() + 1);
    // The size is in logical pixels and the image holds ratio times as many in each direction.
    // Setting the device pixel ratio lets the same drawing coordinates fill it, so it has to come
    // before the painter is created.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Markers go with the large scale only, the same rule by which the tests below build their
    // layouts. The two must agree, or the layout would describe another drawing.
    DrawHandsetScreen(painter, slot, screen, colours, selectedRole, slot.scale == LargeScale);
    return image;
}

// Every pixel that changes with a role's colour lies in the role's area: a partial redraw of that
// area leaves nothing stale.
void TestPreview::roleAreaHoldsTheRolesPixels_data()
{
    AddSlotRows();
}

void TestPreview::roleAreaHoldsTheRolesPixels()
{
    QFETCH(QRect, placeholder);
    QFETCH(double, scale);
    QFETCH(int, screen);
    QFETCH(qreal, ratio);
    const PreviewSlot slot = PreviewSlot::CentredIn(placeholder, scale);
    const ThemeColours colours = DistinctColours();
    const ScreenLayout layout(DrawSlot(slot, screen, colours, -1, ratio), slot, screen,
                              scale == LargeScale);
    for (int role = 0; role < ColourRoleCount; ++role) {
        ThemeColours changed = colours;
        // Flipping the top bit moves each component by 128, a change large enough to show even in
        // faintly covered edge pixels.
        changed[role] ^= 0x808080;
        const QRegion area = layout.RoleArea(role);
        // Also with the role selected: its ring is drawn over what lies beneath it.
        for (int selected : {-1, role}) {
            const QImage before = DrawSlot(slot, screen, colours, selected, ratio);
            const QImage after = DrawSlot(slot, screen, changed, selected, ratio);
            for (int y = 0; y < before.height(); ++y) {
                for (int x = 0; x < before.width(); ++x) {
                    // Areas are in logical pixels, so a device pixel is mapped back first: at
                    // ratio 2 the columns 2 and 3 both belong to logical column 1.
                    const QPoint logical(int(x / ratio), int(y / ratio));
                    if (before.pixel(x, y) != after.pixel(x, y) && !area.contains(logical))
                        QFAIL(qPrintable(
                            QStringLiteral(
                                "role %1 (selected %2) changes (%3, %4) outside its area")
                                .arg(role)
                                .arg(selected)
                                .arg(x)
                                .arg(y)));
                }
            }
        }
    }
}

void TestPreview::partsDrawnExactlyOnlyAtWholeRatios_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("exact");
    QTest::newRow("1") << qreal(1) << true;
    QTest::newRow("2") << qreal(2) << true;
    QTest::newRow("3") << qreal(3) << true;
    // At 1.5 an edge between logical pixels can fall in the middle of a device pixel, which a clip
    // then covers only in part.
    QTest::newRow("1.5") << qreal(1.5) << false;
}

// At a fractional ratio a clipped redraw leaves seams where the clip cuts smoothed device pixels:
// a large preview redrawn in parts after every role's colour changed differs from a fresh one.
void TestPreview::partsDrawnExactlyOnlyAtWholeRatios()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, exact);
    const PreviewSlot slot = PreviewSlot::CentredIn(QRect(231, 140, 554, 328), LargeScale);
    ThemeColours colours = DistinctColours();
    QImage kept = DrawSlot(slot, 2, colours, -1, ratio);
    // Compares the rule that callers can ask for with what drawing really does, tested at the end
    // of this function.
    QCOMPARE(ScreenLayout::DrawsPartsExactly(kept), exact);
    const ScreenLayout layout(kept, slot, 2, true);
    QPainter painter(&kept);
    for (int role = 0; role < NamedRoleCount; ++role) {
        // Every role changes in turn and just its own area is redrawn, so the kept image gathers
        // up any seams left at the clip edges.
        colours[role] ^= 0x408040;
        DrawHandsetScreen(painter, layout, colours, -1, layout.RoleArea(role));
    }
    painter.end();
    // The result must differ where exact is false. The test therefore also fails if the rule
    // refuses a ratio at which redrawing in parts would have worked.
    QCOMPARE(kept == DrawSlot(slot, 2, colours, -1, ratio), exact);
}

void TestPreview::partialDrawingMatchesFullDrawing_data()
{
    AddSlotRows();
}

// A drawing brought up to date by redrawing the areas of the changed roles and of the moved ring
// equals a drawing made afresh.
void TestPreview::partialDrawingMatchesFullDrawing()
{
    QFETCH(QRect, placeholder);
    QFETCH(double, scale);
    QFETCH(int, screen);
    QFETCH(qreal, ratio);
    const PreviewSlot slot = PreviewSlot::CentredIn(placeholder, scale);
    const bool markers = scale == LargeScale;
    ThemeColours colours = DistinctColours();
    QImage kept = DrawSlot(slot, screen, colours, -1, ratio);
    const ScreenLayout layout(kept, slot, screen, markers);
    int selected = -1;
    for (int role = 0; role < NamedRoleCount; ++role) {
        // Red is mirrored, green halved and blue set to 200, so each role ends up with another
        // colour than the one in the kept drawing.
        colours[role] = MakeColour(255 - RedOf(colours[role]), GreenOf(colours[role]) / 2, 200);
        QRegion area = layout.RoleArea(role);
        // The selection moves to the changed role if its marker is on this screen. The old ring
        // has to be wiped and the new one drawn, so both marker areas join the role's own;
        // otherwise the former ring would stay behind.
        if (RoleMarkers()[role].IsShownOn(screen)) {
            if (selected >= 0)
                area += layout.MarkerArea(selected);
            area += layout.MarkerArea(role);
            selected = role;
        }
        QPainter painter(&kept);
        DrawHandsetScreen(painter, layout, colours, selected, area);
        // A second colour for the same role, whose ring (if it has one) stays where it is.
        colours[role] ^= 0x408040;
        // The selection has not moved, so the role's area alone must do, even though the ring lies
        // over part of it and is blended with what is beneath.
        DrawHandsetScreen(painter, layout, colours, selected, layout.RoleArea(role));
        // Ends the painter before comparing, and a new one is opened for the next role. Comparing
        // after each role names the first one that leaves something stale, where a check at the
        // end would just show that some role did.
        painter.end();
        QVERIFY2(kept == DrawSlot(slot, screen, colours, selected, ratio),
                 qPrintable(QStringLiteral("after role %1").arg(role)));
    }
}

// Unlike the guiless main, this one creates a GUI application, which Qt needs for fonts and for
// drawing text even into a QImage.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
