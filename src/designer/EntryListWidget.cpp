#include "designer/EntryListWidget.h"

#include <QStyle>
#include <QStyleOptionViewItem>

EntryListWidget::EntryListWidget(QWidget* parent) : QListWidget(parent)
{
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
}

QSize EntryListWidget::EntrySize() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    return {0, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height()};
}

// Every entry has the same size, so a changed one leaves the layout as it was.
void EntryListWidget::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}
