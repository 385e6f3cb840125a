#include "designer/HandsetPreview.h"

#include "controls/FocusRing.h"
#include "designer/PreviewAccessible.h"
#include "designer/ScreenNames.h"
#include "preview/RoleMarkers.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// A click on an edge of the placeholder still counts: the right and bottom edges lie one pixel
// past the placeholder's last column and row.
constexpr int ClickEdge = 1;

bool WithinEdges(const QRect& rect, QPoint point)
{
    return rect.left() <= point.x() && point.x() <= rect.left() + rect.width() &&
           rect.top() <= point.y() && point.y() <= rect.top() + rect.height();
}

int DotsPerMeter(int dotsPerInch)
{
    return qRound(dotsPerInch / 0.0254);
}

} // namespace

HandsetPreview::HandsetPreview(Kind kind, int screen, QSize placeholder, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_screen(screen), m_placeholder(placeholder)
{
    // The preview paints every pixel of itself, so the form is not filled beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallPreviewAccessibility();
    resize(sizeHint());
    PlaceSlot();
    UpdateAccessibleName();
}

HandsetPreview::~HandsetPreview() = default;

double HandsetPreview::Scale() const
{
    return m_kind == Kind::Large ? LargeScale : ThumbnailScale;
}

QSize HandsetPreview::sizeHint() const
{
    return m_placeholder + QSize(ClickEdge, ClickEdge);
}

QSize HandsetPreview::minimumSizeHint() const
{
    return sizeHint();
}

void HandsetPreview::SetScreen(int screen)
{
    if (screen == m_screen || screen < 0 || screen >= ScreenCount)
        return;
    m_screen = screen;
    UpdateAccessibleName();
    if (HasMarkers())
        AnnounceMarkersChanged(this);
    InvalidateAll();
}

void HandsetPreview::SetColours(const ThemeColours& colours)
{
    if (colours == m_colours)
        return;
    const ScreenLayout* layout = Layout();
    QRegion changed;
    for (int role = 0; role < ColourRoleCount && layout; ++role) {
        if (colours[role] != m_colours[role])
            changed += layout->RoleArea(role);
    }
    m_colours = colours;
    if (layout)
        Invalidate(changed);
    else
        InvalidateAll();
}

void HandsetPreview::SetSelectedRole(int role)
{
    if (role == m_selectedRole)
        return;
    const int before = m_selectedRole;
    m_selectedRole = role;
    if (!HasMarkers())
        return;
    const ScreenLayout* layout = Layout();
    if (!layout) {
        InvalidateAll();
        return;
    }
    QRegion rings;
    for (int ringed : {before, role}) {
        if (ringed >= 0 && ringed < ColourRoleCount)
            rings += layout->MarkerArea(ringed);
    }
    Invalidate(rings);
}

void HandsetPreview::UpdateAccessibleName()
{
    setAccessibleName(m_kind == Kind::Large
                          ? tr("Large preview: %1").arg(ScreenName(m_screen))
                          : tr("Thumbnail %1: %2").arg(m_screen + 1).arg(ScreenName(m_screen)));
}

void HandsetPreview::PressMarker(int role)
{
    if (HasMarkers() && role >= 0 && role < ColourRoleCount &&
        RoleMarkers()[role].IsShownOn(m_screen))
        emit MarkerClicked(role);
}

bool HandsetPreview::MarkersAnswer() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&HandsetPreview::MarkerClicked));
}

const ScreenLayout* HandsetPreview::Layout()
{
    if (m_drawing.isNull() || !ScreenLayout::DrawsPartsExactly(m_drawing))
        return nullptr;
    std::unique_ptr<ScreenLayout>& layout = m_layouts[m_screen];
    if (!layout)
        layout = std::make_unique<ScreenLayout>(m_drawing, m_slot, m_screen, HasMarkers());
    return layout.get();
}

void HandsetPreview::Invalidate(const QRegion& area)
{
    if (area.isEmpty())
        return;
    m_stale += area;
    update(area.translated(-pos()));
}

void HandsetPreview::InvalidateAll()
{
    Invalidate(QRegion(m_slot.placeholder));
}

void HandsetPreview::paintEvent(QPaintEvent* event)
{
    // The drawing is made on an image of the widget's own resolution, so that it holds the
    // pixels a drawing straight onto the widget would give. Every pixel of it is opaque, so it
    // has no alpha channel: in the window's own format it is copied, not converted.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(m_slot.placeholder.size()) * ratio).toSize();
    const int dpmX = DotsPerMeter(logicalDpiX());
    const int dpmY = DotsPerMeter(logicalDpiY());
    if (m_drawing.size() != pixels || m_drawing.devicePixelRatio() != ratio ||
        m_drawing.dotsPerMeterX() != dpmX || m_drawing.dotsPerMeterY() != dpmY) {
        m_drawing = QImage(pixels, QImage::Format_RGB32);
        m_drawing.setDevicePixelRatio(ratio);
        m_drawing.setDotsPerMeterX(dpmX);
        m_drawing.setDotsPerMeterY(dpmY);
        m_layouts = {};
        m_stale = QRegion(m_slot.placeholder);
    }
    if (!m_stale.isEmpty()) {
        QPainter painter(&m_drawing);
        painter.translate(-m_slot.placeholder.topLeft());
        if (const ScreenLayout* layout = Layout())
            DrawHandsetScreen(painter, *layout, m_colours, m_selectedRole, m_stale);
        else
            DrawHandsetScreen(painter, m_slot, m_screen, m_colours, m_selectedRole, HasMarkers());
        m_stale = QRegion();
    }
    // Every pixel of the drawing is opaque: copying it gives what blending it over would. The
    // parts are copied one rectangle at a time, which the painter does as a plain copy; through
    // a clip of several rectangles it would hand the rows to other threads and wait for them.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect drawn(QPoint(0, 0), m_slot.placeholder.size());
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(QPoint(0, 0), m_drawing);
    }
    // The edge a click still counts on, past the drawing, shows the form's background.
    painter.setClipping(false);
    for (const QRect& part : event->region() - drawn)
        painter.fillRect(part, palette().brush(QPalette::Window));
    if (hasFocus())
        DrawFocusRing(painter, rect(), palette().color(QPalette::Window));
}

void HandsetPreview::PlaceSlot()
{
    const QRect placeholder(pos(), size() - QSize(ClickEdge, ClickEdge));
    if (placeholder == m_slot.placeholder && !m_drawing.isNull())
        return;
    m_slot = PreviewSlot::CentredIn(placeholder, Scale());
    m_drawing = QImage();
    m_layouts = {};
    m_stale = QRegion();
    update();
}

void HandsetPreview::resizeEvent(QResizeEvent*)
{
    PlaceSlot();
}

void HandsetPreview::moveEvent(QMoveEvent*)
{
    PlaceSlot();
}

void HandsetPreview::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

// A released right button is consumed; the context menu comes with its own event.
void HandsetPreview::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint() + pos();
    if (m_kind == Kind::Large) {
        const int role = MarkerAt(RoleMarkers(), m_screen, m_slot.origin, QPointF(point));
        if (role >= 0)
            emit MarkerClicked(role);
    } else if (WithinEdges(m_slot.placeholder, point)) {
        emit ThumbnailClicked(m_screen);
    }
}
