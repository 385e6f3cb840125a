#include "advice/Contrast.h"
#include "common/DesignerFixture.h"
#include "common/DesktopLooks.h"
#include "controls/CXColorStatic.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "designer/HandsetPreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr int Foreground = 1;
const QColor Yellow(255, 255, 0);
// How far around a control its picture is taken: the colours beside a ring drawn at its edge.
constexpr int Margin = 3;

ColourValue ValueOf(QRgb rgb)
{
    return MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

struct Pixel
{
    int x;
    int y;
    auto operator<=>(const Pixel&) const = default;
};

// The pixels that differ between the two pictures.
std::set<Pixel> Changed(const QImage& before, const QImage& after)
{
    std::set<Pixel> changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed.insert({x, y});
        }
    }
    return changed;
}

// What a focus indicator achieves: the lowest contrast of its best colour against the colours
// beside it, 0 when none of its colours runs all round the control.
struct FocusMeasure
{
    double contrast = 0.0;
    QRgb tone = 0;
};

// The indicator is what the focus changes in the picture. One of its colours must run all round
// the control as a closed ring (every pixel of the ring's bounding rectangle's edge, which holds
// the inside of the control); that colour's contrast is the lowest against any pixel beside it
// that is not part of it.
FocusMeasure MeasureFocus(const QImage& unfocused, const QImage& focused, const QRect& control)
{
    std::map<QRgb, std::vector<Pixel>> tones;
    for (const Pixel& pixel : Changed(unfocused, focused))
        tones[focused.pixel(pixel.x, pixel.y) | 0xff000000u].push_back(pixel);
    FocusMeasure best;
    for (const auto& [tone, pixels] : tones) {
        QRect bounds;
        for (const Pixel& pixel : pixels)
            bounds |= QRect(pixel.x, pixel.y, 1, 1);
        const std::set<Pixel> ofTone(pixels.begin(), pixels.end());
        const auto toneAt = [&focused, tone](int x, int y) {
            return (focused.pixel(x, y) | 0xff000000u) == tone;
        };
        bool ring = bounds.contains(control.adjusted(2, 2, -2, -2));
        for (int x = bounds.left(); x <= bounds.right() && ring; ++x)
            ring = toneAt(x, bounds.top()) && toneAt(x, bounds.bottom());
        for (int y = bounds.top(); y <= bounds.bottom() && ring; ++y)
            ring = toneAt(bounds.left(), y) && toneAt(bounds.right(), y);
        if (!ring)
            continue;
        double lowest = 21.0;
        for (const Pixel& pixel : pixels) {
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint beside = QPoint(pixel.x, pixel.y) + step;
                // A colour beside the ring counts even where it is the ring's own.
                if (!focused.rect().contains(beside) || ofTone.contains({beside.x(), beside.y()}))
                    continue;
                lowest =
                    std::min(lowest, ContrastRatio(ValueOf(tone), ValueOf(focused.pixel(beside))));
            }
        }
        if (lowest > best.contrast)
            best = {lowest, tone};
    }
    return best;
}

} // namespace

// The keyboard focus on the role column, the palette and the thumbnails, measured on pictures of
// the form in every look on a light, a dark and a high-contrast desktop.
class TestDesignerFocus : public QObject, private TestHelpers::DesignerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void focusStandsOut_data();
    void focusStandsOut();
    void swatchFocusLeavesTheCurrentFrame_data();
    void swatchFocusLeavesTheCurrentFrame();

private:
    void AddLooksOnDesktops();
    void ShowFetchedLook();
    QImage PictureAround(QWidget* control) const;
    // The control's picture with the focus elsewhere and on it.
    std::pair<QImage, QImage> FocusPictures(QWidget* control);

    QPalette m_desktop;
    QString m_desktopStyle;
};

void TestDesignerFocus::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_desktop = QApplication::palette();
    m_desktopStyle = QApplication::style()->name();
    QVERIFY(OpenDesigner());
    m_view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
}

void TestDesignerFocus::init()
{
    QVERIFY(m_document->OnFileNew());
}

void TestDesignerFocus::cleanupTestCase()
{
    CloseDesigner();
    QApplication::setStyle(QStyleFactory::create(m_desktopStyle));
    QApplication::setPalette(m_desktop);
}

void TestDesignerFocus::AddLooksOnDesktops()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<QPalette>("desktop");
    for (const TestHelpers::DesktopPalette& desktop : TestHelpers::DesktopPalettes()) {
        for (int look : TestHelpers::LookIds())
            QTest::addRow("look %d, %s desktop", look, desktop.name) << look << desktop.palette;
    }
}

void TestDesignerFocus::ShowFetchedLook()
{
    QFETCH(int, look);
    QFETCH(QPalette, desktop);
    TestHelpers::ShowLookOnDesktop(look, desktop);
    QApplication::processEvents();
}

QImage TestDesignerFocus::PictureAround(QWidget* control) const
{
    const QRect area = QRect(control->mapTo(m_view->Form(), QPoint(0, 0)), control->size())
                           .adjusted(-Margin, -Margin, Margin, Margin);
    return m_view->Form()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

std::pair<QImage, QImage> TestDesignerFocus::FocusPictures(QWidget* control)
{
    m_view->DisplayButton()->setFocus(Qt::OtherFocusReason);
    const QImage unfocused = PictureAround(control);
    control->setFocus(Qt::TabFocusReason);
    if (!control->hasFocus())
        return {};
    return {unfocused, PictureAround(control)};
}

void TestDesignerFocus::focusStandsOut_data()
{
    AddLooksOnDesktops();
}

// Every role label, swatch and thumbnail shows its focus as a ring of at least 3:1 against the
// colours beside it, whatever the swatch's colour, and on the current colour's swatch too.
void TestDesignerFocus::focusStandsOut()
{
    ShowFetchedLook();
    Select(Foreground);
    Pick(Yellow);

    QList<std::pair<QString, QWidget*>> controls;
    for (int role = 0; role < NamedRoleCount; ++role)
        controls.append({QStringLiteral("role %1").arg(role), m_view->Label(role)});
    for (int index = 0; index < int(CColourBar::StandardColours().size()); ++index)
        controls.append(
            {QStringLiteral("swatch %1").arg(index), m_view->ColourBar()->Swatch(index)});
    for (int slot = 1; slot < CZQTesselThemeDesignerView::SlotCount; ++slot)
        controls.append({QStringLiteral("thumbnail %1").arg(slot - 1), m_view->Preview(slot)});

    for (const auto& [name, control] : std::as_const(controls)) {
        const auto [unfocused, focused] = FocusPictures(control);
        QVERIFY2(!focused.isNull(), qPrintable(name + QStringLiteral(" takes no focus")));
        const QRect inPicture(Margin, Margin, control->width(), control->height());
        const FocusMeasure measure = MeasureFocus(unfocused, focused, inPicture);
        QVERIFY2(measure.contrast >= ReadableContrast,
                 qPrintable(QStringLiteral("%1: best ring %2 at %3:1")
                                .arg(name, QColor(measure.tone).name())
                                .arg(measure.contrast, 0, 'f', 2)));
    }
}

void TestDesignerFocus::swatchFocusLeavesTheCurrentFrame_data()
{
    AddLooksOnDesktops();
}

// The current colour's frame and the focus ring never share a pixel: on the current swatch both
// show, and the one is never taken for the other.
void TestDesignerFocus::swatchFocusLeavesTheCurrentFrame()
{
    ShowFetchedLook();
    Select(Foreground);
    CColourBar* bar = m_view->ColourBar();
    QAbstractButton* swatch = bar->Swatch(TestHelpers::SwatchOf(Yellow));
    bar->SetCurrentColour(QColor(1, 2, 3));
    m_view->DisplayButton()->setFocus(Qt::OtherFocusReason);
    const QImage plain = PictureAround(swatch);
    bar->SetCurrentColour(Yellow);
    QVERIFY(swatch->isChecked());
    const auto [current, currentFocused] = FocusPictures(swatch);
    QVERIFY(!currentFocused.isNull());

    const std::set<Pixel> frame = Changed(plain, current);
    const std::set<Pixel> ring = Changed(current, currentFocused);
    QVERIFY(!frame.empty());
    QVERIFY(!ring.empty());
    std::vector<Pixel> shared;
    std::set_intersection(frame.begin(), frame.end(), ring.begin(), ring.end(),
                          std::back_inserter(shared));
    QVERIFY(shared.empty());
    // Without the current colour, the focus is the same ring.
    bar->SetCurrentColour(QColor(1, 2, 3));
    const auto [other, otherFocused] = FocusPictures(swatch);
    QVERIFY(Changed(other, otherFocused) == ring);
}

QTEST_MAIN(TestDesignerFocus)
#include "tst_designer_focus.moc"
