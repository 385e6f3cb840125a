/*
 * Builds the main window around one document: menus, toolbar, status bar, and a splitter with the
 * theme list beside the designer view. The actions, kept by command id in m_actions, are the
 * shared core; menus, toolbar, shortcuts and the customise dialog look them up there, so they are
 * created first. Commands are passed on, for example to the document or the designer view, and the
 * document's signals come back to refresh the title, the enabled states and the recent files.
 * Stored settings are read while the window is built, and the layout is written when it closes.
 */
#include "CMainFrame.h"

#include "browser/CLeftView.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "frame/CommandTables.h"
#include "frame/DesktopLook.h"
#include "frame/LockKeys.h"
#include "frame/ToolbarAccessible.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "resources/icons/ToolbarIcons.h"
#include "shell/ProgramSettings.h"
#include "support/CDiskObject.h"
#include "support/StatusLog.h"
#include "upload_ui/UploadCommands.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <memory>

namespace {

// A lock key's indicator can lag behind the key by up to this quarter of a second.
constexpr int LockKeyPollInterval = 250; // milliseconds
// Long enough to be read after the click that failed, without standing for good.
constexpr int OpenFailedNoticeMs = 30000;

// Commands that are in the menus and the toolbar but whose handlers come with the About box;
// disabled until it connects them.
constexpr int CommandsOfOtherOwners[] = {Ids::AppAbout};

// A write-protected file stays, as the read-only attribute keeps a file where the platform has
// one; otherwise the file goes to the desktop's trash, so that a slip of the mouse loses nothing.
bool RemoveThemeFile(const QString& filePath)
{
    const QFileInfo file(filePath);
    // A missing file and one its owner may not write both end here, with nothing touched.
    if (!file.exists() || !file.permissions().testFlag(QFileDevice::WriteOwner))
        return false;
    // Without the desktop's data folder the trash would be made in the current directory.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (QFile::moveToTrash(filePath))
        return true;
    // Reached only when the move to the trash fails; the result is then that of this call.
    return CDiskObject().DeleteFileAt(filePath);
}

// A single ampersand marks a menu's access key, so those in the path are doubled. Index 0 with
// /t/a&b.thm gives "&1 /t/a&&b.thm", which the menu shows with a single ampersand in the path.
QString RecentFileText(int index, const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path goes in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

// Without a tooltip text the label is made from the menu text by dropping the key, the ampersand
// and the dots: "&Open...\tCtrl+O" becomes "&Open...", then "Open...", then "Open".
QString ButtonLabel(const QAction& action)
{
    const QString tip = ToolTipOf(action.data().toInt());
    if (!tip.isEmpty())
        return tip;
    QString text = action.text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

} // namespace

// The order of the steps matters. Menus and toolbar need the actions, ConnectDocument needs the
// file menu and its anchor, and RestoreLayout needs the toolbar and the splitter.
CMainFrame::CMainFrame(CZQTesselThemeDesignerDoc& document, QWidget* parent)
    : QMainWindow(parent), m_document(document), m_applicationLook(ReadApplicationLook())
{
    CreateActions();
    CreateMenuBar();
    CreateToolbar();
    CreateStatusBar();
    ApplyApplicationLook(m_applicationLook);

    // Set before CreateClientArea, because the theme list reads its folder through this setting.
    m_themeDirectorySetting = CRegistryStringValue(ThemeDirectorySettingPath, DefaultDirectory());
    m_targetDirectorySetting = CRegistryStringValue(TargetDirectorySettingPath, DefaultDirectory());
    m_uplinkerPathSetting = CRegistryStringValue(UplinkerPathSettingPath, QString());

    CreateClientArea();
    ConnectDocument();
    setAcceptDrops(true);
    // The theme list's initial update; the pane width kept from the last run then wins.
    m_themeList->FillThemeList();
    RestoreLayout();
}

// The document is not owned here and can outlive the frame. Its prompts may be a member of the
// frame and its directory source captures this, so both are withdrawn.
CMainFrame::~CMainFrame()
{
    m_document.SetPrompts(nullptr);
    m_document.SetThemeDirectorySource({});
}

// Gives null for a command that has no action. The callers here use the result directly, so a
// command they name must first have been added in CreateActions.
QAction* CMainFrame::Action(int command) const
{
    return m_actions.value(command);
}

// Null brings back the frame's own dialogs. The document is handed the outcome of Prompts(), so
// frame and document ask through the same object.
void CMainFrame::SetPrompts(FramePrompts* prompts)
{
    m_prompts = prompts;
    m_document.SetPrompts(&Prompts());
}

FramePrompts& CMainFrame::Prompts()
{
    return m_prompts ? *m_prompts : m_dialogPrompts;
}

// Called when a command is triggered, not once at start, so prompts exchanged later are picked up.
UploadPrompts& CMainFrame::UploadCommandPrompts()
{
    return m_uploadPrompts ? *m_uploadPrompts : m_widgetUploadPrompts;
}

// The id also travels in the action's data, where ButtonLabel reads it. Adding a command a second
// time would replace its entry in m_actions and leave the earlier action out of reach of Action().
QAction* CMainFrame::AddAction(int command, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setData(command);
    const QString statusTip = StatusTipOf(command);
    if (!statusTip.isEmpty())
        action->setStatusTip(statusTip);
    // Without a text of its own the action keeps the tooltip Qt derives from its menu text.
    const QString toolTip = ToolTipOf(command);
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    m_actions.insert(command, action);
    return action;
}

void CMainFrame::CreateActions()
{
    for (const MenuPopup& popup : MainMenu()) {
        for (const MenuItem& item : popup.items) {
            // Command 0 stands for a separator, which needs no action.
            if (item.command != 0)
                AddAction(item.command, item.text);
        }
    }
    // Starts at 1 because the first recent-file action comes from the menu table. With a capacity
    // of 4 this adds 1 to 3, and the next loop collects 0 to 3 in order.
    for (int i = 1; i < RecentFileList::Capacity; ++i)
        AddAction(Ids::FileRecentFirst + i, QString());
    for (int i = 0; i < RecentFileList::Capacity; ++i) {
        QAction* recent = Action(Ids::FileRecentFirst + i);
        m_recentActions.append(recent);
        // The action is tied to a position, not a path; OpenRecentFile looks the path up on the
        // click, so nothing is reconnected when the list changes.
        connect(recent, &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
    }
    AddAction(Ids::NextPane, QString());
    AddAction(Ids::PreviousPane, QString());
    AddAction(Ids::ToolbarCustomize, ResourceString(Ids::CustomizeText));

    for (const Accelerator& key : MainAccelerators()) {
        QAction* action = Action(key.command);
        action->setShortcut(key.key);
        // Keys work whether or not the menus and the toolbar show their actions.
        addAction(action);
    }
    // Has to follow the loop above. If the table gives Ctrl+Z and this list Alt+Backspace, the
    // action ends with both, Ctrl+Z first; in the other order setShortcut would replace the pair
    // with a single key.
    for (const Accelerator& key : StandardSecondKeys()) {
        QAction* action = Action(key.command);
        // The first key stays the table's, even when that is none: it is the one a menu shows.
        action->setShortcuts({action->shortcut(), key.key});
        addAction(action);
    }
    for (const auto& [command, action] : m_actions.asKeyValueRange()) {
        if (QIcon icon = ToolbarIcon(command); !icon.isNull())
            action->setIcon(icon);
    }

    connect(Action(Ids::FileNew), &QAction::triggered, this, [this] { m_document.OnFileNew(); });
    connect(Action(Ids::FileOpen), &QAction::triggered, this, [this] { m_document.OnFileOpen(); });
    connect(Action(Ids::FileSave), &QAction::triggered, this, [this] { m_document.OnFileSave(); });
    connect(Action(Ids::FileSaveAs), &QAction::triggered, this,
            [this] { m_document.OnFileSaveAs(); });
    // Closing the window rather than quitting outright leads through closeEvent, which asks about
    // unsaved changes and stores the layout.
    connect(Action(Ids::AppExit), &QAction::triggered, this, &QWidget::close);
    connect(Action(Ids::SelectThemeDirectory), &QAction::triggered, this,
            &CMainFrame::SelectThemeDirectory);
    connect(Action(Ids::NextPane), &QAction::triggered, this, [this] { MovePaneFocus(1); });
    connect(Action(Ids::PreviousPane), &QAction::triggered, this, [this] { MovePaneFocus(-1); });
    connect(Action(Ids::ToolbarCustomize), &QAction::triggered, this,
            &CMainFrame::ShowCustomizeDialog);
    connect(Action(Ids::GenerateUploadFile), &QAction::triggered, this, [this] {
        OpenUploadDialog(m_document, m_themeDirectorySetting, m_targetDirectorySetting,
                         UploadCommandPrompts(), this);
    });
    connect(Action(Ids::UploadUsingUplinker), &QAction::triggered, this,
            [this] { LaunchUplinker(m_uplinkerPathSetting, UploadCommandPrompts()); });
    connect(Action(Ids::UserManual), &QAction::triggered, this, [this] {
        OpenUserManual(UploadCommandPrompts(), QCoreApplication::applicationDirPath());
    });
    for (int command : CommandsOfOtherOwners)
        Action(command)->setEnabled(false);
}

void CMainFrame::CreateMenuBar()
{
    QMenuBar* bar = menuBar();
    for (const MenuPopup& popup : MainMenu()) {
        QMenu* menu = bar->addMenu(popup.title);
        // Set after the first recent file has been added and read one round later, so the anchor
        // is whatever entry comes next, a separator included. UpdateRecentFiles puts the further
        // files in front of it.
        bool afterRecentFiles = false;
        for (const MenuItem& item : popup.items) {
            // addSeparator has already put the separator into the menu, so only commands are added
            // below.
            QAction* added = item.command == 0 ? menu->addSeparator() : Action(item.command);
            if (item.command != 0)
                menu->addAction(added);
            if (afterRecentFiles) {
                m_recentAnchor = added;
                afterRecentFiles = false;
            }
            if (item.command == Ids::FileRecentFirst) {
                m_fileMenu = menu;
                afterRecentFiles = true;
            }
        }
    }
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bar, &QWidget::customContextMenuRequested, this, [this, bar](const QPoint& position) {
        // createPopupMenu makes a new menu for each call and the caller owns it; exec returns once
        // the menu has closed, and the pointer then deletes it.
        const std::unique_ptr<QMenu> menu(createPopupMenu());
        menu->exec(bar->mapToGlobal(position));
    });
}

void CMainFrame::CreateToolbar()
{
    m_toolbar = new QToolBar(ResourceString(Ids::ToolbarTitle), this);
    // The name under which the window layout keeps the toolbar's place.
    m_toolbar->setObjectName(QStringLiteral("Standard"));
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolbar->setMovable(true);
    m_toolbar->setFloatable(true);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    MakeToolbarButtonsAccessible(*m_toolbar);
    // No button is hidden yet at this point; RestoreLayout fills the bar again once the stored
    // choice is known.
    RebuildToolbar();
}

void CMainFrame::RebuildToolbar()
{
    // The command actions belong to the frame, so clearing the bar takes them out without deleting
    // them.
    m_toolbar->clear();
    // A separator is only noted here and added when a visible button follows. For A | B | C with B
    // hidden the result is A | C with one separator; with A hidden the bar is still empty at the
    // first one, so none leads.
    bool separatorDue = false;
    for (int command : StandardToolbarButtons()) {
        if (command == 0) {
            separatorDue = !m_toolbar->actions().isEmpty();
            continue;
        }
        if (m_hiddenButtons.contains(command))
            continue;
        if (separatorDue)
            m_toolbar->addSeparator();
        separatorDue = false;
        m_toolbar->addAction(Action(command));
    }
}

void CMainFrame::SetToolbarButtonShown(int command, bool shown)
{
    if (shown)
        m_hiddenButtons.remove(command);
    else
        m_hiddenButtons.insert(command);
    // Filling the bar anew puts a button that returns back in its standard place instead of at the
    // end.
    RebuildToolbar();
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    // A normal status-bar widget: status tips hide it while they show and it comes back after,
    // so "Ready" is the idle text.
    m_readyLabel = new QLabel(ResourceString(Ids::ReadyText), bar);
    m_readyLabel->setTextFormat(Qt::PlainText);
    bar->addWidget(m_readyLabel, 1);
    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setSingleShot(true);
    // The standing notice is read when the time is up, so one set before the passing notice comes
    // back, or the idle text if there is none.
    connect(m_noticeTimer, &QTimer::timeout, this,
            [this] { ShowStandingNotice(m_standingNotice); });
    for (int id : {Ids::CapsLockIndicator, Ids::NumLockIndicator, Ids::ScrollLockIndicator}) {
        auto* indicator = new QLabel(bar);
        indicator->setObjectName(ResourceSourceString(id));
        indicator->setAlignment(Qt::AlignCenter);
        // Room for the full text is kept because the label is empty while its key is off;
        // otherwise the status bar would shift with every change.
        indicator->setMinimumWidth(indicator->fontMetrics().horizontalAdvance(ResourceString(id)) +
                                   12);
        m_lockIndicatorTexts.append(ResourceString(id));
        bar->addPermanentWidget(indicator);
        m_lockIndicators.append(indicator);
    }
    // Shows the states at once instead of after the first tick, and needs the three labels to be
    // in the list already.
    UpdateLockIndicators();
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &CMainFrame::UpdateLockIndicators);
    poll->start(LockKeyPollInterval);
}

// Takes over at once from a passing notice, whose timer is stopped so that it cannot fire later.
// An empty text brings back the idle one.
void CMainFrame::ShowStandingNotice(const QString& text)
{
    m_standingNotice = text;
    m_noticeTimer->stop();
    m_readyLabel->setText(text.isEmpty() ? ResourceString(Ids::ReadyText) : text);
}

// Leaves m_standingNotice alone so that it can return. A second notice restarts the clock: two of
// 30 seconds, the second shown at 20, leave the text up until 50.
void CMainFrame::ShowPassingNotice(const QString& text, int durationMs)
{
    m_readyLabel->setText(text);
    m_noticeTimer->start(durationMs);
}

void CMainFrame::UpdateLockIndicators()
{
    ShowLockKeys(QueryLockKeys());
}

// A key's pane is empty while the key is off, so a screen reader is told its state in words.
// Where the platform does not tell, the panes have nothing to say and are left out.
void CMainFrame::ShowLockKeys(const std::optional<LockKeyStates>& states)
{
    // Without states the left side is false, so no field is read and all three count as off.
    const bool on[] = {states && states->capsLock, states && states->numLock,
                       states && states->scrollLock};
    // The rows must keep the order of on[] and of the labels made in CreateStatusBar. The key's
    // state picks the column: off is 0, on is 1.
    const QString names[][2] = {{tr("Caps Lock off"), tr("Caps Lock on")},
                                {tr("Num Lock off"), tr("Num Lock on")},
                                {tr("Scroll Lock off"), tr("Scroll Lock on")}};
    for (int i = 0; i < m_lockIndicators.size(); ++i) {
        QLabel* indicator = m_lockIndicators.at(i);
        indicator->setText(on[i] ? m_lockIndicatorTexts.at(i) : QString());
        // Polled every tick: a screen reader hears of a name only when it changes.
        if (const QString& name = names[i][on[i]]; indicator->accessibleName() != name)
            indicator->setAccessibleName(name);
        indicator->setHidden(!states);
    }
}

void CMainFrame::CreateClientArea()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    m_splitter->setChildrenCollapsible(false);
    // The list gets a function instead of a path, so a folder chosen later is what it reads the
    // next time it asks.
    m_themeList = new CLeftView(
        m_document, [this] { return m_themeDirectorySetting.GetValue(); }, m_splitter);
    m_designerView = new CZQTesselThemeDesignerView(m_document, m_splitter);
    m_designerView->setFocusPolicy(Qt::StrongFocus);
    m_themeList->resize(100, 100);
    m_designerView->resize(100, 100);
    m_splitter->addWidget(m_themeList);
    m_splitter->addWidget(m_designerView);
    // The list keeps its width when the window is resized.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    setCentralWidget(m_splitter);

    // Connected here and not in CreateActions, because the view that handles them did not exist
    // then.
    connect(Action(Ids::EditUndo), &QAction::triggered, m_designerView,
            &CZQTesselThemeDesignerView::OnEditUndo);
    connect(Action(Ids::EditRedo), &QAction::triggered, m_designerView,
            &CZQTesselThemeDesignerView::OnEditRedo);
    connect(m_themeList, &CLeftView::IdealWidthChanged, this, &CMainFrame::SetThemeListWidth);
    connect(m_themeList, &CLeftView::DeleteThemeFileRequested, this,
            &CMainFrame::DeleteListedThemeFile);
}

void CMainFrame::ConnectDocument()
{
    m_document.SetPrompts(&Prompts());
    m_document.SetThemeDirectorySource([this] { return m_themeDirectorySetting.GetValue(); });
    connect(&m_document, &CZQTesselThemeDesignerDoc::TitleChanged, this, &CMainFrame::UpdateTitle);
    connect(&m_document, &CZQTesselThemeDesignerDoc::CommandStatesChanged, this,
            &CMainFrame::UpdateCommandStates);
    connect(&m_document, &CZQTesselThemeDesignerDoc::ModifiedChanged, this,
            &CMainFrame::UpdateCommandStates);
    connect(&m_document, &CZQTesselThemeDesignerDoc::RecentFilesChanged, this,
            &CMainFrame::UpdateRecentFiles);
    // A failed open changes nothing else, so the notice is all there is to see of it; it stays
    // through status tips, which would wipe a temporary message at the next hover.
    connect(&m_document, &CZQTesselThemeDesignerDoc::OpenFailed, this,
            [this](const QString& shown, const QString& logged) {
                StatusLog::Global().WriteLine(logged);
                ShowPassingNotice(shown, OpenFailedNoticeMs);
            });
    // Other windows on the same profile add their files too.
    connect(m_fileMenu, &QMenu::aboutToShow, &m_document,
            &CZQTesselThemeDesignerDoc::ReloadRecentFiles);
    // The signals tell only of later changes, so the first state is fetched by hand.
    UpdateTitle();
    UpdateCommandStates();
    UpdateRecentFiles();
}

void CMainFrame::UpdateCommandStates()
{
    Action(Ids::FileSave)->setEnabled(m_document.CanSave());
    Action(Ids::FileSaveAs)->setEnabled(m_document.CanSaveAs());
    Action(Ids::EditUndo)->setEnabled(m_document.CanUndo());
    Action(Ids::EditRedo)->setEnabled(m_document.CanRedo());
}

void CMainFrame::UpdateRecentFiles()
{
    const QStringList& entries = m_document.RecentFiles().Entries();
    // The first entry stays in the menu: "Recent File", greyed, while the list is empty.
    QAction* first = m_recentActions.first();
    first->setText(entries.isEmpty() ? MenuTextOf(Ids::FileRecentFirst)
                                     : RecentFileText(0, entries.first()));
    first->setEnabled(!entries.isEmpty());
    // Each action is taken out before it may go back in. All go in front of the same anchor, so
    // ascending order keeps them in sequence: with three files, positions 1 and 2 return in that
    // order and the others stay out.
    for (int i = 1; i < m_recentActions.size(); ++i) {
        QAction* recent = m_recentActions.at(i);
        m_fileMenu->removeAction(recent);
        if (i < entries.size()) {
            recent->setText(RecentFileText(i, entries.at(i)));
            m_fileMenu->insertAction(m_recentAnchor, recent);
        }
    }
}

void CMainFrame::OpenRecentFile(int index)
{
    // The list can be shorter than when the menu was filled; value() then gives an empty string
    // instead of reading past the end.
    const QString path = m_document.RecentFiles().Entries().value(index);
    if (path.isEmpty())
        return;
    // An entry whose file has gone is dropped; one that only failed to read stays.
    if (!m_document.OpenDocumentFile(path) && !QFileInfo::exists(path))
        m_document.RemoveRecentFile(index);
}

void CMainFrame::UpdateTitle()
{
    // Qt adds the application's display name only to titles that do not already end with it.
    setWindowTitle(m_document.Title() + TitleSuffix);
}

// With panes of 300 and 700, a width of 250 gives 250 and 750. The list never gets less than its
// minimum hint. If it asks for more than half the total, the right pane is given the same figure
// and the splitter scales both to fit.
void CMainFrame::SetThemeListWidth(int width)
{
    const QList<int> sizes = m_splitter->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    const int minimum = m_themeList->minimumSizeHint().width();
    const int left = std::max(width, minimum);
    m_splitter->setSizes({left, std::max(total - left, left)});
}

void CMainFrame::MovePaneFocus(int step)
{
    const QList<QWidget*> panes{m_themeList, m_designerView};
    int current = -1;
    for (int i = 0; i < panes.size(); ++i) {
        // The focus usually sits on a control inside a pane, so ancestors count as well as the
        // pane itself.
        if (panes.at(i) == focusWidget() || panes.at(i)->isAncestorOf(focusWidget()))
            current = i;
    }
    const int count = int(panes.size());
    // Adding count before the second remainder keeps the index from going negative: from pane 0
    // with step -1, -1 % 2 is -1, plus 2 is 1, so focus goes to pane 1. With focus outside both
    // panes it goes to the first.
    const int next = current < 0 ? 0 : ((current + step) % count + count) % count;
    panes.at(next)->setFocus(Qt::ShortcutFocusReason);
}

void CMainFrame::ApplyApplicationLook(int look)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_applicationLook = look;
    // Set before the branches below, which read the description from the member.
    m_currentLook = DescribeApplicationLook(look);
    if (m_currentLook.desktop) {
        DesktopLook::Show();
    } else {
        // A name for the member, not a copy, so the palette callback reads the look the frame
        // holds.
        const ApplicationLookDescription& chosen = m_currentLook;
        DesktopLook::ShowOwn(chosen.styleName, [&chosen](const QPalette& standard) {
            return ApplicationLookPalette(chosen, standard);
        });
    }
    // Smart docking: bars and panes move with animated guidance.
    setAnimated(m_currentLook.smartDocking);
    update();
    // The id is stored as given, even one the table does not name. The constructor comes through
    // here too and writes back the id it has just read.
    WriteApplicationLook(look);
    QApplication::restoreOverrideCursor();
}

void CMainFrame::SelectThemeDirectory()
{
    const QString folder = Prompts().ChooseFolder(tr("Select the theme directory"),
                                                  m_themeDirectorySetting.GetValue());
    // An empty answer means no folder was chosen, so the old one stays; the views are refreshed in
    // both cases.
    if (!folder.isEmpty())
        m_themeDirectorySetting.SetValue(folder);
    UpdateAllDocumentViews();
}

void CMainFrame::ShowCustomizeDialog()
{
    // One dialog at a time: asking again brings the open one forward.
    if (m_customizeDialog) {
        m_customizeDialog->raise();
        m_customizeDialog->activateWindow();
        return;
    }
    // The dialog receives the state as it is now. Its changes come back through the signals
    // connected below and take effect while it is still open.
    QList<CustomizeDialog::Button> buttons;
    for (int command : StandardToolbarButtons()) {
        if (command == 0)
            continue;
        const QAction* action = Action(command);
        buttons.append(
            {command, ButtonLabel(*action), action->icon(), !m_hiddenButtons.contains(command)});
    }
    auto* dialog =
        new CustomizeDialog(buttons, m_toolbar->toolButtonStyle() == Qt::ToolButtonTextUnderIcon,
                            QApplication::isEffectEnabled(Qt::UI_AnimateMenu), this);
    // The dialog deletes itself on closing. m_customizeDialog has to become null with it, or the
    // test at the top would raise a deleted dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_customizeDialog = dialog;
    connect(dialog, &CustomizeDialog::ButtonShownChanged, this, &CMainFrame::SetToolbarButtonShown);
    connect(dialog, &CustomizeDialog::TextLabelsChanged, this, [this](bool on) {
        m_toolbar->setToolButtonStyle(on ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    });
    // This effect belongs to the whole application, not just to this window's menus.
    connect(dialog, &CustomizeDialog::MenuAnimationsChanged, this,
            [](bool on) { QApplication::setEffectEnabled(Qt::UI_AnimateMenu, on); });
    dialog->show();
}

void CMainFrame::UpdateAllDocumentViews()
{
    // The frame updates the document's views on the document's behalf, none left out.
    emit m_document.UpdateRequested(CZQTesselThemeDesignerDoc::View::None);
}

// Takes a theme's bare name: "night" with the folder /themes stands for /themes/night.thm.
void CMainFrame::DeleteThemeFile(const QString& name)
{
    DeleteListedThemeFile(
        QDir(m_themeDirectorySetting.GetValue()).filePath(name + QStringLiteral(".thm")));
}

void CMainFrame::DeleteListedThemeFile(const QString& filePath)
{
    // A file that stays is not reported; the list still shows it after the rebuild.
    RemoveThemeFile(filePath);
    // Done whether or not the file went, and before the views are told, so they refresh with the
    // default theme already loaded.
    m_document.LoadDefaultTheme();
    UpdateAllDocumentViews();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A false answer means the document is not ready to be let go, so the window stays open and
    // the stored layout is not touched.
    if (!m_document.SaveModified()) {
        event->ignore();
        return;
    }
    SaveLayout();
    event->accept();
}

// Gives the path of a single local file ending in thm or ccr, in either case, and an empty string
// for anything else. All three drag handlers ask it, so what is accepted on entry is also what a
// drop opens. Only the part after the last dot counts: "night.v2.THM" passes.
QString CMainFrame::DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    const QString extension = QFileInfo(path).suffix();
    const bool known = extension.compare(QLatin1String("thm"), Qt::CaseInsensitive) == 0 ||
                       extension.compare(QLatin1String("ccr"), Qt::CaseInsensitive) == 0;
    return known ? path : QString();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    // The event and its data end with this call, so the queued lambda carries its own copy of the
    // path.
    event->acceptProposedAction();
    // The questions the open may ask must not hold the program the file was dragged from.
    QMetaObject::invokeMethod(
        this, [this, path] { m_document.OpenDroppedFile(path); }, Qt::QueuedConnection);
}

QMenu* CMainFrame::createPopupMenu()
{
    QMenu* menu = QMainWindow::createPopupMenu();
    // Qt returns null when the window has no bar or dock to list; the customise entry must be
    // offered even then.
    if (!menu)
        menu = new QMenu(this);
    menu->addSeparator();
    menu->addAction(Action(Ids::ToolbarCustomize));
    return menu;
}

void CMainFrame::SaveLayout() const
{
    FrameLayout layout;
    layout.geometry = saveGeometry();
    layout.barState = saveState();
    layout.splitterState = m_splitter->saveState();
    layout.hiddenButtons = m_hiddenButtons.values();
    // A set has no fixed order; sorting makes the same choice of buttons store the same value.
    std::sort(layout.hiddenButtons.begin(), layout.hiddenButtons.end());
    layout.textLabels = m_toolbar->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
    WriteFrameLayout(layout);
}

void CMainFrame::RestoreLayout()
{
    const FrameLayout layout = ReadFrameLayout();
    // Fails on empty or unusable data, as on a first run, and the default size is used.
    if (!restoreGeometry(layout.geometry))
        resize(1280, 800);
    // Finds the toolbar by its object name, so the toolbar must already exist under the name the
    // state was saved with.
    restoreState(layout.barState);
    m_splitter->restoreState(layout.splitterState);
    for (int command : layout.hiddenButtons) {
        // Drops stored ids that are no longer standard buttons. Zero needs its own test, because
        // the standard list contains it as the separator.
        if (command != 0 && StandardToolbarButtons().contains(command))
            m_hiddenButtons.insert(command);
    }
    // The toolbar was first filled before the hidden buttons were known.
    RebuildToolbar();
    if (layout.textLabels)
        m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}
