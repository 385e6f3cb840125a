/*
 * Keeps the theme list in step with the document and turns selections in it into loaded themes.
 * Update signals from the document lead to a full rebuild, while a new selection goes the other
 * way and opens a file or picks a built-in theme. Because that loading can itself set off a
 * rebuild, m_quiet mutes the selection handler during the view's own changes and m_rebuilds shows
 * whether row numbers taken earlier still hold. The text in the type column decides throughout
 * whether a row is built-in or a file.
 */
#include "CLeftView.h"

#include "browser/CompareThemeRows.h"
#include "model/ThemeFile.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "support/CDiskObject.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

// Puts the built-in rows ahead of names that start with a letter or a digit.
const QString BuiltInKeyPrefix = QString(16, QLatin1Char('0'));

// A copy of what a row held before loading began, so it stays usable when the list is rebuilt
// halfway through.
struct RowChoice
{
    bool builtIn = false;
    QString name;
    QString filePath;
};

} // namespace

CLeftView::CLeftView(CZQTesselThemeDesignerDoc& document, std::function<QString()> themeDirectory,
                     QWidget* parent)
    : CMFCListView(parent), m_document(document), m_themeDirectory(std::move(themeDirectory)),
      m_deleteAction(new QAction(tr("Delete"), this))
{
    m_deleteAction->setData(Ids::DeleteThemeFile);
    connect(m_deleteAction, &QAction::triggered, this, &CLeftView::OnDelete);

    CMFCSortListCtrl& list = ListCtrl();
    list.setAccessibleName(tr("Themes"));
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&list, &QWidget::customContextMenuRequested, this, &CLeftView::OnContextMenu);
    connect(&list, &CMFCSortListCtrl::HeaderClicked, this, &CLeftView::OnHeaderClicked);
    // Tied to the selection model the list has at this moment; giving the list another model later
    // would cut this connection.
    connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CLeftView::OnSelectionChanged);

    connect(&m_document, &CZQTesselThemeDesignerDoc::UpdateRequested, this, &CLeftView::OnUpdate);
    connect(&m_document, &CZQTesselThemeDesignerDoc::InitialUpdateRequested, this,
            &CLeftView::FillThemeList);
}

bool CLeftView::FillThemeList()
{
    // Counted before the early return below, since clearing the list alone already makes old row
    // numbers invalid.
    CMFCSortListCtrl& list = ListCtrl();
    ++m_rebuilds;
    m_quiet = true;
    list.Clear();
    list.SetColumns({NameHeader(), TypeHeader()});
    m_quiet = false;

    // Without a directory the built-in themes are left out too: the list shows its headers and
    // nothing else.
    const QString directory = m_themeDirectory ? m_themeDirectory() : QString();
    if (directory.isEmpty())
        return false;

    // A missing folder or one without theme files lists nothing; that is not worth a word.
    CDiskObject disk;
    QStringList files;
    disk.ListFilesMatching(ThemeFilePattern, directory, files);

    // Unused table records get no row. A built-in "Aqua" sorts by sixteen zeros followed by
    // "Aqua", and its file path stays empty.
    for (const ThemeRecord& record : m_document.Table()) {
        if (record.used)
            list.AddRow(record.name, CMFCSortListCtrl::InternalType(),
                        BuiltInKeyPrefix + record.name);
    }
    for (const QString& file : files) {
        const QString name = ThemeNameForPath(file);
        list.AddRow(name, FileType(), name, file);
    }

    list.SetSortArrow(0, Qt::AscendingOrder);
    // SortAscending is 1000, so passing it alone means column 0 in ascending order, matching the
    // arrow set above.
    list.SortRows(CompareThemeRows, SortAscending);
    list.resizeColumnToContents(0);
    // The type column is hidden by zero width rather than removed, because its text is still read
    // to tell built-in rows from files.
    list.setColumnWidth(1, 0);
    // Room for the name column plus the frame on both sides: 140 with a frame of 1 asks for 142.
    emit IdealWidthChanged(list.columnWidth(0) + 2 * list.frameWidth());
    return true;
}

bool CLeftView::HasContextMenu() const
{
    const QList<int> rows = ListCtrl().SelectedRows();
    return !rows.isEmpty() && ListCtrl().Text(rows.first(), 1) != CMFCSortListCtrl::InternalType();
}

void CLeftView::OnDelete()
{
    const QList<int> rows = ListCtrl().SelectedRows();
    // Checked again here because the action is handed out by DeleteAction and can be triggered
    // without the context menu's own test.
    if (rows.isEmpty() || ListCtrl().Text(rows.first(), 1) == CMFCSortListCtrl::InternalType())
        return;
    emit DeleteThemeFileRequested(ListCtrl().FilePath(rows.first()));
}

void CLeftView::OnUpdate(CZQTesselThemeDesignerDoc::View leaveOut)
{
    // The sender names the view to skip; when that is this list, its rows and selection stay as
    // they are.
    if (leaveOut != CZQTesselThemeDesignerDoc::View::ThemeList)
        FillThemeList();
}

void CLeftView::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (m_quiet)
        return;
    // A selection is a set of cell ranges, so one row can turn up in several. Ranges 3 to 4 and 2
    // to 3 become rows 2, 3, 4 after sorting and removing repeats.
    QList<int> rows;
    for (const QItemSelectionRange& range : selected) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    // Loading a theme may rebuild the list (a save on the way), so the rows are read first.
    QList<RowChoice> choices;
    for (int row : rows) {
        choices.append({ListCtrl().Text(row, 1) == CMFCSortListCtrl::InternalType(),
                        ListCtrl().Text(row, 0), ListCtrl().FilePath(row)});
    }
    const int rebuildsBefore = m_rebuilds;
    bool loaded = false;
    QItemSelection failed;
    for (int i = 0; i < choices.size(); ++i) {
        const RowChoice& choice = choices.at(i);
        // The file that was listed, even where its extension is not spelt ".thm".
        if (choice.builtIn) {
            m_document.SelectBuiltInTheme(choice.name);
            loaded = true;
        } else if (m_document.OnOpenDocument(choice.filePath)) {
            loaded = true;
        } else {
            // After a rebuild this index may point at another row, but then the check below
            // returns before it is used.
            const QModelIndex index = ListCtrl().model()->index(rows.at(i), 0);
            failed.select(index, index);
        }
    }
    // A row whose file could not be opened does not stay selected: the selection keeps showing
    // the theme on screen. A rebuild on the way has cleared the selection already.
    if (failed.isEmpty() || m_rebuilds != rebuildsBefore)
        return;
    m_quiet = true;
    QItemSelectionModel* selection = ListCtrl().selectionModel();
    selection->select(failed, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    // The earlier selection comes back only if nothing was loaded. Moving from A to an unreadable
    // B selects A again; if one of two new rows opens, just the failed one is dropped. m_quiet
    // stops A from being loaded a second time.
    if (!loaded)
        selection->select(deselected, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_quiet = false;
}

void CLeftView::OnHeaderClicked(int column, Qt::SortOrder order)
{
    // Column 0 ascending becomes 1000 and descending becomes 0. Column 1 gives 1001 or 1, for
    // which the comparison orders nothing.
    ListCtrl().SortRows(CompareThemeRows,
                        order == Qt::AscendingOrder ? column + SortAscending : column);
}

void CLeftView::OnContextMenu(const QPoint& position)
{
    if (!HasContextMenu())
        return;
    QMenu menu(ResourceString(Ids::ExplorerMenuName), this);
    menu.addAction(m_deleteAction);
    // The position arrives in viewport coordinates, so the viewport and not the list has to map it
    // to the screen.
    menu.exec(ListCtrl().viewport()->mapToGlobal(position));
}
