/*
 * Measures and paints the text-only entries of an item view, keeping sizes and finished pictures
 * so that an entry that looks the same is not laid out or drawn again. Both methods first fill in
 * the option from the index, then look for a kept item with the same style and look, and ask the
 * style only when none matches. Entries the cache cannot stand for go to the base class unchanged.
 */
#include "designer/KeptItemDelegate.h"

#include "controls/KeepLatest.h"
#include "designer/KeptPictures.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace {

// Enough for the entries of two check runs in turn, as when a colour is tried back and forth.
constexpr std::size_t KeptCount = 32;

// Whether the style draws both options alike, their places aside.
bool SameLook(const QStyleOptionViewItem& a, const QStyleOptionViewItem& b)
{
    // Only the size of the rectangle counts, so an entry scrolled from y 0 to y 40 still matches
    // its kept picture.
    return a.text == b.text && a.state == b.state && a.rect.size() == b.rect.size() &&
           a.direction == b.direction && a.font == b.font && a.fontMetrics == b.fontMetrics &&
           a.palette == b.palette && a.features == b.features &&
           a.displayAlignment == b.displayAlignment &&
           a.decorationAlignment == b.decorationAlignment && a.textElideMode == b.textElideMode &&
           a.decorationPosition == b.decorationPosition && a.decorationSize == b.decorationSize &&
           a.showDecorationSelected == b.showDecorationSelected && a.checkState == b.checkState &&
           a.icon.cacheKey() == b.icon.cacheKey() && a.viewItemPosition == b.viewItemPosition &&
           a.backgroundBrush == b.backgroundBrush && a.locale == b.locale && a.widget == b.widget;
}

// Entries of text alone on plain colours, which the style draws from the option and nothing else.
bool TextOnly(const QStyleOptionViewItem& option)
{
    const auto others =
        QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    // The widget is required because the painting path asks it for the background.
    return !(option.features & others) && option.backgroundBrush.style() == Qt::NoBrush &&
           option.palette.brush(QPalette::Highlight).style() == Qt::SolidPattern && option.widget;
}

const QStyle* StyleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// The view's background under its entries when it is one opaque colour; invalid otherwise.
QColor PlainBackground(const QWidget* view)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(view);
    const QWidget* viewport = area ? area->viewport() : nullptr;
    if (!viewport || !viewport->autoFillBackground())
        return {};
    const QBrush brush = viewport->palette().brush(viewport->backgroundRole());
    // The picture is filled with this colour and covers what lies beneath, so a gradient, texture
    // or translucent colour cannot be used.
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
        return {};
    return brush.color();
}

} // namespace

QSize KeptItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A size set by the model takes precedence over the style's, and the base class returns it.
    if (index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!TextOnly(item))
        return QStyledItemDelegate::sizeHint(option, index);

    const QStyle* style = StyleOf(item);
    // The style is compared as well, since another style may measure the same option differently.
    const auto found = std::find_if(m_sizes.begin(), m_sizes.end(), [&](const KeptSize& kept) {
        return kept.style == style && SameLook(kept.option, item);
    });
    if (found != m_sizes.end())
        return found->size;
    const QSize size =
        style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget);
    Keep(m_sizes, KeptSize{item, style, size}, KeptCount);
    return size;
}

void KeptItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QColor background = TextOnly(item) ? PlainBackground(item.widget) : QColor();
    // An empty rectangle would give a null image, on which no painter can work.
    if (!background.isValid() || !CopiesExactly(*painter) || item.rect.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    const QPainter::RenderHints hints = painter->renderHints();
    const QStyle* style = StyleOf(item);
    // Render hints and background change the pixels without being part of the option, so they are
    // compared separately.
    auto found = std::find_if(m_pictures.begin(), m_pictures.end(), [&](const KeptPicture& kept) {
        return kept.style == style && kept.hints == hints && kept.background == background &&
               SameLook(kept.option, item);
    });
    if (found == m_pictures.end()) {
        QImage picture(item.rect.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(background);
        QPainter artwork(&picture);
        // As the view's painter stands when the entry is drawn.
        artwork.setRenderHints(~QPainter::RenderHints(), false);
        artwork.setRenderHints(hints);
        artwork.setPen(painter->pen());
        artwork.setBrush(painter->brush());
        artwork.setFont(painter->font());
        artwork.setBackground(painter->background());
        artwork.setBackgroundMode(painter->backgroundMode());
        artwork.setLayoutDirection(painter->layoutDirection());
        // The style draws at the entry's place in the view: with a top left of (0, 40), this shift
        // brings it to (0, 0) in the picture.
        artwork.translate(-item.rect.topLeft());
        style->drawControl(QStyle::CE_ItemViewItem, &item, &artwork, item.widget);
        // The painter must let go of the image before it is moved into the cache.
        artwork.end();
        Keep(m_pictures, KeptPicture{item, style, hints, background, std::move(picture)},
             KeptCount);
        // Adding may invalidate the earlier iterator, so it is taken afresh; this relies on the
        // newest picture being last.
        found = std::prev(m_pictures.end());
    }
    painter->drawImage(item.rect.topLeft(), found->picture);
}
