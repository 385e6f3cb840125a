#include "FrameOnDesktop.h"
#include "common/DesignerFixture.h"
#include "common/FocusContrast.h"
#include "common/ScriptedFramePrompts.h"
#include "common/TestHelpers.h"
#include "common/WindowContrast.h"
#include "controls/CXColorStatic.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "designer/HandsetPreview.h"
#include "frame/CMainFrame.h"
#include "frame/FramePrompts.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "shell/ProgramSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>
#include <memory>

using TestHelpers::Desktop;

namespace {

constexpr int Foreground = 1;
const QColor Yellow(255, 255, 0);
// How far around a control its picture reaches: the colours beside a ring at its edge.
constexpr int Margin = 3;

using ScriptedPrompts = TestHelpers::ScriptedFramePrompts;

} // namespace

// The keyboard focus of the role column, the palette and the thumbnails, measured on pictures of
// the window in every look on a light, a dark and a high-contrast desktop.
class TestFrameFocus : public QObject, private FrameOnDesktop
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void focusStandsOut_data();
    void focusStandsOut();
    void swatchFocusLeavesTheCurrentFrame_data();
    void swatchFocusLeavesTheCurrentFrame();

private:
    // The window in the fetched look on the fetched desktop, the foreground role selected.
    bool ShowFetchedLook();
    QImage PictureAround(QWidget* control) const;
    // The control's picture with the focus elsewhere and on it; null ones when it takes none.
    std::pair<QImage, QImage> FocusPictures(QWidget* control);
    CZQTesselThemeDesignerView& View() const { return m_frame->DesignerView(); }

    ScriptedPrompts m_prompts;
};

void TestFrameFocus::initTestCase()
{
    RememberDesktop();
}

void TestFrameFocus::init()
{
    QVERIFY(OpenProfile());
}

void TestFrameFocus::cleanup()
{
    CloseAndRestoreDesktop();
}

bool TestFrameFocus::ShowFetchedLook()
{
    QFETCH(int, look);
    QFETCH(Desktop, desktop);
    QApplication::setPalette(TestHelpers::DesktopPalette(desktop));
    if (!ShowFrame(look, m_prompts))
        return false;
    m_frame->activateWindow();
    if (!QTest::qWaitForWindowActive(m_frame.get()))
        return false;
    QTest::mouseClick(View().Label(Foreground), Qt::LeftButton);
    return m_document->SelectedRole() == Foreground;
}

QImage TestFrameFocus::PictureAround(QWidget* control) const
{
    QWidget* form = View().Form();
    const QRect area = QRect(control->mapTo(form, QPoint(0, 0)), control->size())
                           .adjusted(-Margin, -Margin, Margin, Margin);
    return form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

std::pair<QImage, QImage> TestFrameFocus::FocusPictures(QWidget* control)
{
    View().DisplayButton()->setFocus(Qt::OtherFocusReason);
    const QImage unfocused = PictureAround(control);
    control->setFocus(Qt::TabFocusReason);
    if (!control->hasFocus())
        return {};
    return {unfocused, PictureAround(control)};
}

void TestFrameFocus::focusStandsOut_data()
{
    AddLooksOnDesktops();
}

// Every role label, swatch and thumbnail shows its focus as a ring of at least 3:1 against the
// colours beside it, whatever the swatch's colour, and on the current colour's swatch too.
void TestFrameFocus::focusStandsOut()
{
    QVERIFY(ShowFetchedLook());
    QTest::mouseClick(View().ColourBar()->Swatch(TestHelpers::SwatchOf(Yellow)), Qt::LeftButton);
    QVERIFY(View().ColourBar()->Swatch(TestHelpers::SwatchOf(Yellow))->isChecked());

    QList<std::pair<QString, QWidget*>> controls;
    for (int role = 0; role < NamedRoleCount; ++role)
        controls.append({QStringLiteral("role %1").arg(role), View().Label(role)});
    for (int index = 0; index < int(CColourBar::StandardColours().size()); ++index)
        controls.append(
            {QStringLiteral("swatch %1").arg(index), View().ColourBar()->Swatch(index)});
    for (int slot = 1; slot < CZQTesselThemeDesignerView::SlotCount; ++slot)
        controls.append({QStringLiteral("thumbnail %1").arg(slot - 1), View().Preview(slot)});

    QStringList faint;
    for (const auto& [name, control] : std::as_const(controls)) {
        const auto [unfocused, focused] = FocusPictures(control);
        QVERIFY2(!focused.isNull(), qPrintable(name + QStringLiteral(" takes no focus")));
        const QRect inPicture(Margin, Margin, control->width(), control->height());
        const TestHelpers::FocusMeasure measure =
            TestHelpers::MeasureFocus(unfocused, focused, inPicture);
        if (measure.contrast < 3.0) {
            faint << QStringLiteral("%1: best ring %2 at %3:1")
                         .arg(name, QColor(measure.tone).name())
                         .arg(measure.contrast, 0, 'f', 2);
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("\n"))));
}

void TestFrameFocus::swatchFocusLeavesTheCurrentFrame_data()
{
    AddLooksOnDesktops();
}

// The current colour's frame and the focus ring never share a pixel: on the current swatch both
// show, and the one is never taken for the other.
void TestFrameFocus::swatchFocusLeavesTheCurrentFrame()
{
    QVERIFY(ShowFetchedLook());
    CColourBar* bar = View().ColourBar();
    QAbstractButton* swatch = bar->Swatch(TestHelpers::SwatchOf(Yellow));
    const QColor noSwatch(1, 2, 3);
    bar->SetCurrentColour(noSwatch);
    View().DisplayButton()->setFocus(Qt::OtherFocusReason);
    const QImage plain = PictureAround(swatch);
    bar->SetCurrentColour(Yellow);
    QVERIFY(swatch->isChecked());
    const auto [current, currentFocused] = FocusPictures(swatch);
    QVERIFY(!currentFocused.isNull());

    const std::set<TestHelpers::Pixel> frame = TestHelpers::ChangedPixels(plain, current);
    const std::set<TestHelpers::Pixel> ring = TestHelpers::ChangedPixels(current, currentFocused);
    QVERIFY(!frame.empty());
    QVERIFY(!ring.empty());
    std::vector<TestHelpers::Pixel> shared;
    std::set_intersection(frame.begin(), frame.end(), ring.begin(), ring.end(),
                          std::back_inserter(shared));
    QVERIFY(shared.empty());
    // Without the current colour, the focus is the same ring.
    bar->SetCurrentColour(noSwatch);
    const auto [other, otherFocused] = FocusPictures(swatch);
    QVERIFY(TestHelpers::ChangedPixels(other, otherFocused) == ring);
}

QTEST_MAIN(TestFrameFocus)
#include "tst_frame_focus.moc"
