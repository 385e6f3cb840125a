#pragma once

#include "browser/CMFCListView.h"
#include "model/CZQTesselThemeDesignerDoc.h"

#include <QItemSelection>
#include <QString>

#include <functional>

class QAction;

// The theme list: the document's built-in themes and the theme directory's ".thm" files, one row
// each, built-in rows first and in bold. Every update that concerns it rebuilds it from scratch;
// each newly selected row loads its theme into the document, and a file row offers "Delete" on
// its context menu.
class CLeftView : public CMFCListView
{
    Q_OBJECT

public:
    // The source gives the theme directory at each use.
    CLeftView(CZQTesselThemeDesignerDoc& document, std::function<QString()> themeDirectory,
              QWidget* parent = nullptr);

    // Rebuilds the list; false when there is no theme directory, which leaves it without rows.
    bool FillThemeList();

    // True when the first selected row is a file row, the only kind that has a context menu.
    bool HasContextMenu() const;
    // "Delete" of the "Explorer" menu.
    QAction* DeleteAction() const { return m_deleteAction; }

    static QString NameHeader() { return tr("Theme Name"); }
    static QString TypeHeader() { return tr("Type"); }
    static QString FileType() { return tr("File"); }
    static inline const QString ThemeFilePattern = QStringLiteral("*.thm");

signals:
    // The width of the name column, for the pane that holds the list.
    void IdealWidthChanged(int width);
    // The user asked to delete the file theme that was listed from this path.
    void DeleteThemeFileRequested(const QString& filePath);

public slots:
    // Deletes the first selected row's file theme; built-in rows are kept.
    void OnDelete();

private:
    void OnUpdate(CZQTesselThemeDesignerDoc::View leaveOut);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnHeaderClicked(int column, Qt::SortOrder order);
    void OnContextMenu(const QPoint& position);

    CZQTesselThemeDesignerDoc& m_document;
    std::function<QString()> m_themeDirectory;
    QAction* m_deleteAction;
    // Set while the list changes its rows or selection itself, which loads nothing.
    bool m_quiet = false;
    int m_rebuilds = 0;
};
