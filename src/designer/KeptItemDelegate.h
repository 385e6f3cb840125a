#pragma once

#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>

#include <deque>

// Draws the entries of an item view as the style does, and keeps the size and the picture of the
// entries it has drawn: a list refilled after every check run lays out and shapes its long lines
// again each time, which costs far more than copying what they looked like before. A kept picture
// is used only where it gives the very pixels the style draws: on the view's opaque plain
// background, without scaling, for entries of text alone.
class KeptItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct KeptSize
    {
        QStyleOptionViewItem option;
        const QStyle* style = nullptr;
        QSize size;
    };
    struct KeptPicture
    {
        QStyleOptionViewItem option;
        const QStyle* style = nullptr;
        QPainter::RenderHints hints;
        QColor background;
        QImage picture;
    };

    // The oldest are let go first.
    mutable std::deque<KeptSize> m_sizes;
    mutable std::deque<KeptPicture> m_pictures;
};
