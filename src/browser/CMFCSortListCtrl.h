#pragma once

#include <QTableWidget>

// A list in report form whose header shows a sort arrow. Rows are sorted only by the owner's
// comparison, never by Qt's own; each row carries a sort key and, for a file row, the path of the
// file it was listed from. Rows whose column 1 reads exactly "Internal" are drawn in bold.
class CMFCSortListCtrl : public QTableWidget
{
    Q_OBJECT

public:
    using Comparison = int (*)(const QString& key1, const QString& key2, int parameter);

    explicit CMFCSortListCtrl(QWidget* parent = nullptr);

    // Deletes every row and column.
    void Clear();
    void SetColumns(const QStringList& headers);
    // Adds a row at the end.
    void AddRow(const QString& name, const QString& type, const QString& sortKey,
                const QString& filePath = {});

    QString Text(int row, int column) const;
    QString SortKey(int row) const;
    QString FilePath(int row) const;
    // The selected rows from the lowest index up.
    QList<int> SelectedRows() const;

    // Sorts the rows with the comparison and its parameter; equal rows keep their order and
    // selected rows stay selected.
    void SortRows(Comparison compare, int parameter);
    // Shows the arrow on one column; a column of -1 clears every arrow.
    void SetSortArrow(int column, Qt::SortOrder order);
    int SortedColumn() const;
    Qt::SortOrder SortOrder() const;

    // The type column's text of a built-in theme, which is drawn bold.
    static QString InternalType() { return tr("Internal"); }

signals:
    // A click on a header item, after the item's arrow has flipped: ascending becomes descending,
    // unsorted or descending becomes ascending.
    void HeaderClicked(int column, Qt::SortOrder order);

private:
    void MarkSortedColumn();
};
