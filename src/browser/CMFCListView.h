#pragma once

#include "browser/CMFCSortListCtrl.h"

#include <QWidget>

// A pane that holds one sortable list and keeps it filling the pane.
class CMFCListView : public QWidget
{
    Q_OBJECT

public:
    explicit CMFCListView(QWidget* parent = nullptr);

    CMFCSortListCtrl& ListCtrl() { return *m_list; }
    const CMFCSortListCtrl& ListCtrl() const { return *m_list; }

private:
    CMFCSortListCtrl* m_list;
};
