/*
 * Paints the scroll bar from a short list of looks already drawn, found by comparing the option
 * the style would draw from. A look not in the list is first drawn into two images to learn
 * whether it covers the whole bar, and is then kept with its picture or with a null one. A null
 * picture sends the drawing back to the style on each paint.
 */
#include "designer/KeptScrollBar.h"

#include "controls/KeepLatest.h"
#include "designer/KeptPictures.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace {

constexpr std::size_t KeptCount = 8;

bool SameLook(const QStyleOptionSlider& a, const QStyleOptionSlider& b)
{
    // The size alone is compared, not the position, since the picture is copied to the bar's own
    // origin.
    return a.rect.size() == b.rect.size() && a.state == b.state && a.direction == b.direction &&
           a.palette == b.palette && a.fontMetrics == b.fontMetrics &&
           a.orientation == b.orientation && a.minimum == b.minimum && a.maximum == b.maximum &&
           a.sliderPosition == b.sliderPosition && a.sliderValue == b.sliderValue &&
           a.singleStep == b.singleStep && a.pageStep == b.pageStep &&
           a.upsideDown == b.upsideDown && a.subControls == b.subControls &&
           a.activeSubControls == b.activeSubControls && a.tickPosition == b.tickPosition &&
           a.tickInterval == b.tickInterval && a.notchTarget == b.notchTarget &&
           a.dialWrapping == b.dialWrapping && a.keyboardModifiers == b.keyboardModifiers &&
           a.styleObject == b.styleObject;
}

} // namespace

void KeptScrollBar::paintEvent(QPaintEvent* event)
{
    // Pressed or pointed at, the bar shows the part concerned as QScrollBar alone knows it.
    if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (!CopiesExactly(painter)) {
        // QScrollBar opens its own painter on this widget, so this one has to end first.
        painter.end();
        QScrollBar::paintEvent(event);
        return;
    }
    // As QScrollBar draws itself with no part pressed or hovered.
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;

    auto found = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& kept) {
        return kept.style == style() && SameLook(kept.look, option);
    });
    if (found == m_kept.end()) {
        // Drawn on black and on white: where both agree, the bar covers every pixel, and its
        // picture shows the same whatever lies beneath.
        QImage onBlack(size(), QImage::Format_ARGB32_Premultiplied);
        onBlack.fill(Qt::black);
        QImage onWhite(size(), QImage::Format_ARGB32_Premultiplied);
        onWhite.fill(Qt::white);
        for (QImage* picture : {&onBlack, &onWhite}) {
            QPainter artwork(picture);
            artwork.setPen(painter.pen());
            artwork.setBrush(painter.brush());
            artwork.setFont(painter.font());
            // A new painter starts with hints of its own; they are cleared so that exactly the
            // widget painter's hints apply.
            artwork.setRenderHints(~QPainter::RenderHints(), false);
            artwork.setRenderHints(painter.renderHints());
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &artwork, this);
        }
        // A look that leaves pixels uncovered is kept too, with a null picture, which spares the
        // double drawing next time.
        Keep(m_kept, Kept{option, style(), onBlack == onWhite ? onBlack : QImage()}, KeptCount);
        // Relies on Keep putting the new entry last.
        found = std::prev(m_kept.end());
    }
    if (found->picture.isNull())
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    else
        painter.drawImage(0, 0, found->picture);
}
