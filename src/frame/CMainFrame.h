#pragma once

#include "frame/ApplicationLooks.h"
#include "frame/CustomizeDialog.h"
#include "frame/FramePrompts.h"
#include "frame/LockKeys.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "shell/CRegistryStringValue.h"
#include "upload_ui/UploadPrompts.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStatusBar>
#include <QStringList>

class CLeftView;
class CZQTesselThemeDesignerView;
class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QSplitter;
class QTimer;
class QToolBar;

// The designer's one top-level window: menu bar, the "Standard" toolbar and the status bar around
// a splitter that holds the theme list (column 0) and the designer view (column 1). It holds the
// program's three text settings and applies the stored look.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(CZQTesselThemeDesignerDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The action of a command of the menus, the toolbar or the keys, by command id; null for an
    // id the frame does not know. Commands whose handlers live elsewhere are connected and
    // enabled by their owners.
    QAction* Action(int command) const;

    CRegistryStringValue& ThemeDirectorySetting() { return m_themeDirectorySetting; }
    CRegistryStringValue& UplinkerPathSetting() { return m_uplinkerPathSetting; }
    CRegistryStringValue& TargetDirectorySetting() { return m_targetDirectorySetting; }

    int ApplicationLook() const { return m_applicationLook; }
    const ApplicationLookDescription& CurrentLook() const { return m_currentLook; }

    // Replaces the message boxes and dialogs, for the frame and the document; not owned. Null
    // brings the dialogs back.
    void SetPrompts(FramePrompts* prompts);
    // The prompts the frame and the document ask through.
    FramePrompts& Prompts();
    // Replaces the upload dialog's answers and the desktop services of the upload, uploader and
    // manual commands; not owned. Null brings the real ones back.
    void SetUploadPrompts(UploadPrompts* prompts) { m_uploadPrompts = prompts; }

    QSplitter& Splitter() { return *m_splitter; }
    CLeftView& ThemeList() { return *m_themeList; }
    CZQTesselThemeDesignerView& DesignerView() { return *m_designerView; }
    QToolBar& StandardToolbar() { return *m_toolbar; }

    // The bars' context menu: the bars, each shown or hidden there, then "Customize...".
    QMenu* createPopupMenu() override;

    // Shows the lock keys' states in the status bar's key panes; none when unknown.
    void ShowLockKeys(const std::optional<LockKeyStates>& states);

    static inline const QString TitleSuffix = QStringLiteral(" - ZQ Tessel Theme Designer");

public slots:
    void ApplyApplicationLook(int look);
    void SelectThemeDirectory();
    void ShowCustomizeDialog();
    // Every view of the document brings itself up to date; the theme list rebuilds.
    void UpdateAllDocumentViews();
    // Moves the theme directory's file of that theme name (name + ".thm") to the trash, or
    // deletes it where there is none; then loads the default theme and updates every view,
    // whether or not the file went.
    void DeleteThemeFile(const QString& name);
    // As DeleteThemeFile for the file the theme list showed, whatever the letter case of its
    // extension.
    void DeleteListedThemeFile(const QString& filePath);

    // Says the text in the message pane in place of "Ready" until the next standing notice; an
    // empty text brings "Ready" back. Status tips show over it and it comes back after them.
    void ShowStandingNotice(const QString& text);
    // Says the text in the message pane for durationMs, then the standing notice again.
    void ShowPassingNotice(const QString& text, int durationMs);

    // The file a drag carries that the window opens when it is dropped: exactly one local file,
    // a theme file (".thm") or an upload file (".ccr"), in any letter case. Empty otherwise.
    static QString DroppedFile(const QMimeData* data);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* AddAction(int command, const QString& text);
    void CreateActions();
    void CreateMenuBar();
    void CreateToolbar();
    void CreateStatusBar();
    void CreateClientArea();
    void ConnectDocument();

    void RebuildToolbar();
    void SetToolbarButtonShown(int command, bool shown);
    void UpdateCommandStates();
    void UpdateRecentFiles();
    void UpdateTitle();
    void UpdateLockIndicators();
    void SetThemeListWidth(int width);
    void MovePaneFocus(int step);
    void OpenRecentFile(int index);
    void SaveLayout() const;
    void RestoreLayout();
    UploadPrompts& UploadCommandPrompts();

    CZQTesselThemeDesignerDoc& m_document;
    DialogPrompts m_dialogPrompts{this};
    FramePrompts* m_prompts = nullptr;
    WidgetUploadPrompts m_widgetUploadPrompts{
        [this](const QString& text) { statusBar()->showMessage(text); }};
    UploadPrompts* m_uploadPrompts = nullptr;

    QSplitter* m_splitter = nullptr;
    CLeftView* m_themeList = nullptr;
    CZQTesselThemeDesignerView* m_designerView = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentAnchor = nullptr;
    QList<QAction*> m_recentActions;
    QLabel* m_readyLabel = nullptr;
    QTimer* m_noticeTimer = nullptr;
    QString m_standingNotice;
    QList<QLabel*> m_lockIndicators;
    QStringList m_lockIndicatorTexts;
    QPointer<CustomizeDialog> m_customizeDialog;
    QHash<int, QAction*> m_actions;
    QSet<int> m_hiddenButtons;

    CRegistryStringValue m_themeDirectorySetting;
    CRegistryStringValue m_uplinkerPathSetting;
    CRegistryStringValue m_targetDirectorySetting;

    int m_applicationLook;
    ApplicationLookDescription m_currentLook;
};
