/*
 * Shows rows of text whose order is decided by the owner's comparison instead of the table's own
 * sorting. The owner sets the columns, adds rows and then calls the sort, which lifts all cells
 * out, orders them by the key stored in column 0 and puts them back. A header click moves only the
 * arrow and the tint, then reports the click, so the rows stay put until the owner sorts them. The
 * header's sort indicator is the one record of the sorted column and order.
 */
#include "CMFCSortListCtrl.h"

#include <QHeaderView>

#include <algorithm>

namespace {

// Both roles are set on the cell in column 0 only, so key and path travel with that cell when rows
// are moved.
constexpr int SortKeyRole = Qt::UserRole;
constexpr int FilePathRole = Qt::UserRole + 1;

// One row lifted out of the table during a sort. A cell is null where the table had no item.
struct RowItems
{
    QList<QTableWidgetItem*> cells;
    bool selected = false;
};

} // namespace

CMFCSortListCtrl::CMFCSortListCtrl(QWidget* parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Section -1 means that no column carries the arrow until a sort or a click sets one.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // The header flips its own arrow before it reports the click.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        MarkSortedColumn();
        emit HeaderClicked(column, horizontalHeader()->sortIndicatorOrder());
    });
}

// Dropping the columns takes the header labels with them, so SetColumns must run again before rows
// are added.
void CMFCSortListCtrl::Clear()
{
    clearContents();
    setRowCount(0);
    setColumnCount(0);
}

void CMFCSortListCtrl::SetColumns(const QStringList& headers)
{
    setColumnCount(int(headers.size()));
    setHorizontalHeaderLabels(headers);
}

// Needs the columns to be set first: without column 0 no cell is created, and the key and path
// have nowhere to be stored.
void CMFCSortListCtrl::AddRow(const QString& name, const QString& type, const QString& sortKey,
                              const QString& filePath)
{
    const int row = rowCount();
    insertRow(row);
    const QStringList texts{name, type};
    QFont bold = font();
    bold.setBold(true);
    for (int column = 0; column < columnCount() && column < texts.size(); ++column) {
        auto* item = new QTableWidgetItem(texts.at(column));
        // The comparison is with the translated text, so a built-in row must be added with
        // InternalType() as its type.
        if (type == InternalType())
            item->setFont(bold);
        setItem(row, column, item);
    }
    if (QTableWidgetItem* first = item(row, 0)) {
        first->setData(SortKeyRole, sortKey);
        first->setData(FilePathRole, filePath);
    }
}

QString CMFCSortListCtrl::Text(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

QString CMFCSortListCtrl::SortKey(int row) const
{
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(SortKeyRole).toString() : QString();
}

QString CMFCSortListCtrl::FilePath(int row) const
{
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(FilePathRole).toString() : QString();
}

// The selection model promises no order for its rows, hence the sort.
QList<int> CMFCSortListCtrl::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Cells are taken out rather than copied, so the same items, with their fonts, keys and paths,
// return in new places.
void CMFCSortListCtrl::SortRows(Comparison compare, int parameter)
{
    // Read before the selection is cleared below; each row then carries its own flag to its new
    // index.
    const QList<int> selected = SelectedRows();
    QList<RowItems> rows(rowCount());
    for (int row = 0; row < rowCount(); ++row) {
        rows[row].selected = selected.contains(row);
        for (int column = 0; column < columnCount(); ++column)
            rows[row].cells.append(takeItem(row, column));
    }
    const auto key = [](const RowItems& row) {
        return row.cells.value(0) ? row.cells.value(0)->data(SortKeyRole).toString() : QString();
    };
    // A comparison that returns 0 for every pair leaves the order as it was, because the sort is
    // stable.
    std::stable_sort(rows.begin(), rows.end(), [&](const RowItems& a, const RowItems& b) {
        return compare(key(a), key(b), parameter) < 0;
    });

    // Moving rows must not read as a new selection.
    const QSignalBlocker blocker(selectionModel());
    clearSelection();
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].cells.size(); ++column)
            setItem(row, column, rows[row].cells.at(column));
        if (rows[row].selected)
            selectionModel()->select(model()->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    MarkSortedColumn();
    // With the selection model's signals blocked the view is not told of the moved selection, so
    // it is repainted here.
    viewport()->update();
}

// Qt's own sorting is not enabled on the table, so moving the arrow leaves the rows where they
// are.
void CMFCSortListCtrl::SetSortArrow(int column, Qt::SortOrder order)
{
    horizontalHeader()->setSortIndicator(column, order);
    MarkSortedColumn();
}

int CMFCSortListCtrl::SortedColumn() const
{
    return horizontalHeader()->sortIndicatorSection();
}

Qt::SortOrder CMFCSortListCtrl::SortOrder() const
{
    return horizontalHeader()->sortIndicatorOrder();
}

// Cells outside the sorted column get an empty brush, which removes an earlier tint; with column
// -1 this clears them all.
void CMFCSortListCtrl::MarkSortedColumn()
{
    // A light tint behind the column the rows are sorted by, translucent so that it suits light
    // and dark palettes alike.
    const QColor tint(0x80, 0x80, 0x80, 0x20);
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (QTableWidgetItem* cell = item(row, column))
                cell->setBackground(column == SortedColumn() ? QBrush(tint) : QBrush());
        }
    }
}
