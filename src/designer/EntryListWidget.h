#pragma once

#include <QListWidget>

// A list widget of entries one line high, each as wide as the list and elided to fit it: each
// entry is given EntrySize() as its size hint. The list view lays out and repaints every entry on
// any change of one; here a change of one entry moves no other, so only its own place is
// repainted.
class EntryListWidget : public QListWidget
{
public:
    explicit EntryListWidget(QWidget* parent = nullptr);

    // The size hint of an entry: one line of the list's font, the width left to the list.
    QSize EntrySize() const;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;
};
