#include "designer/EntryListWidget.h"

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>

EntryListWidget::EntryListWidget(QWidget* parent) : QListWidget(parent) {}

void EntryListWidget::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles)
{
    // The layout still holds for an entry of the same height at the width it is laid out in: only
    // its own place is repainted.
    if (topLeft == bottomRight && topLeft.isValid()) {
        const QRect place = visualRect(topLeft);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = place;
        if (!place.isEmpty() &&
            itemDelegateForIndex(topLeft)->sizeHint(option, topLeft).height() == place.height()) {
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
            return;
        }
    }
    QListWidget::dataChanged(topLeft, bottomRight, roles);
}
