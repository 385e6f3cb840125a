#pragma once

#include <QListWidget>

// A list widget in which an entry whose text changes but not its height is drawn again alone;
// the list view itself lays out and repaints every entry on any change of one.
class EntryListWidget : public QListWidget
{
public:
    explicit EntryListWidget(QWidget* parent = nullptr);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;
};
