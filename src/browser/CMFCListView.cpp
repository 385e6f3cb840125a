/*
 * Gives the list the whole pane, without margins, and hands it the pane's focus.
 */
#include "CMFCListView.h"

#include <QVBoxLayout>

CMFCListView::CMFCListView(QWidget* parent) : QWidget(parent), m_list(new CMFCSortListCtrl(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    setFocusProxy(m_list);
}
