#pragma once

#include "model/DocumentPrompts.h"
#include "model/OfferedThemes.h"
#include "model/RecentFileList.h"
#include "model/RecoveryCopy.h"
#include "model/ThemeRecord.h"
#include "model/UndoHistory.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

struct ThemeFileReadResult;

// The single document: the built-in theme table, the edited theme with its flags and undo
// history, the file commands and the prompt before the edited theme is discarded. Views listen to
// its signals; whatever it asks of the user goes through DocumentPrompts.
class CZQTesselThemeDesignerDoc : public QObject
{
    Q_OBJECT

public:
    // The pane an update leaves out: the one that caused it, or the one it does not concern.
    enum class View
    {
        None,
        ThemeList,
        DesignerView,
    };
    Q_ENUM(View)

    static constexpr int UndoLimit = 10;

    explicit CZQTesselThemeDesignerDoc(QObject* parent = nullptr);
    ~CZQTesselThemeDesignerDoc() override;

    // Not owned; without prompts every question is declined and every dialog cancelled.
    void SetPrompts(DocumentPrompts* prompts);
    // Where the Open and Save As dialogs start; the settings' default directory until set.
    void SetThemeDirectorySource(std::function<QString()> source);
    // Reads upload files for every way of opening a file. Without it every file is read as a
    // theme file.
    void SetUploadFileReader(OfferedThemesReader reader);

    // File New as the application runs it: the save prompt, then a new document.
    bool OnFileNew();
    // Opening a named file (recent files, command line): the save prompt, then the file.
    bool OpenDocumentFile(const QString& path);

    bool OnNewDocument();
    // An upload file's theme, chosen by the user, opens as an unsaved theme without a path. When
    // the user cancels that choice nothing changes, false is returned and cancelled is set.
    bool OnOpenDocument(const QString& path, bool* cancelled = nullptr);
    bool OnSaveDocument(const QString& path);
    // True when the pending action that discards the edited theme may go on.
    bool SaveModified();

    void OnFileOpen();
    // A file dropped on the window: as File Open with the file already chosen.
    void OpenDroppedFile(const QString& path);
    bool OnFileSave();
    bool OnFileSaveAs();

    // A theme made in the designer opens as an opened upload file's theme does: after the save
    // question, as a modified theme of that name without a path and with an empty history.
    // False when the save question stopped it.
    bool OpenNewTheme(const ThemeColours& colours, const QString& name);

    void LoadDefaultTheme();
    void SelectBuiltInTheme(const QString& name);
    // Brings back changes kept from an earlier run: their colours as a modified document, titled
    // and placed as before, with an empty history.
    void RestoreRecoveryCopy(const RecoveryCopy& copy);

    // Applies a colour to a named role as a recorded change; false when the role already has it
    // or is not an editable role.
    bool SetColour(int role, ColourValue colour);
    // Applies the named roles of a whole theme as one recorded change, undone and redone as one;
    // false when every named role already has its colour. Roles 18 to 20 stay as they are.
    bool SetColours(const ThemeColours& colours);
    void Undo();
    void Redo();
    // Writes a named role's colour and records nothing: the step a recorded change, its undo and
    // its redo take. Anything else changes colours through SetColour.
    void StoreColour(int role, ColourValue colour);
    // The same for every named role at once, announced as one change.
    void StoreColours(const ThemeColours& colours);

    bool CanSave() const;
    bool CanSaveAs() const;
    bool CanUndo() const { return m_history.UndoSize() > 0; }
    bool CanRedo() const { return m_history.RedoSize() > 0; }
    int UndoCount() const { return m_history.UndoSize(); }
    int RedoCount() const { return m_history.RedoSize(); }

    const ThemeTable& Table() const { return m_table; }
    const ThemeColours& EditedColours() const { return m_editedColours; }
    bool IsThemeValid() const { return m_themeValid; }
    void SetThemeValid(bool valid);
    int SelectedRole() const { return m_selectedRole; }
    // Named roles 0 to 17, or -1 for none; anything else selects nothing.
    void SetSelectedRole(int role);
    bool IsBuiltInLoaded() const { return m_builtInLoaded; }
    QString ThemeName() const { return m_themeName; }

    QString PathName() const { return m_pathName; }
    QString Title() const { return m_title; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified);

    const RecentFileList& RecentFiles() const { return m_recentFiles; }
    void RemoveRecentFile(int index);
    // Takes in the entries other windows stored since.
    void ReloadRecentFiles();

signals:
    void UpdateRequested(CZQTesselThemeDesignerDoc::View leaveOut);
    // A new or opened document through File New, File Open, a recent file or the command line:
    // every view starts afresh on it (after the update that carried its colours).
    void InitialUpdateRequested();
    void TitleChanged(const QString& title);
    void ModifiedChanged(bool modified);
    // Save, Save As, Undo or Redo may have changed from enabled to disabled or back.
    void CommandStatesChanged();
    void RecentFilesChanged();
    // One of the edited colours changed through a recorded change, its undo or its redo.
    void EditedColoursChanged();
    // The edited colours were written to a theme file.
    void Saved();
    // The user answered No to the save question and the pending action went on: the changes
    // are to go.
    void ChangesDiscarded();
    // A pending action goes on past changes that were neither saved nor discarded by the user:
    // the theme was invalid, or Save As was cancelled or failed.
    void UnsavedChangesLeft();
    // A file could not be opened and the document stayed as it was. Both texts name the file and
    // the reason: shown in the user's language, logged in English.
    void OpenFailed(const QString& shown, const QString& logged);

private:
    struct CommandStates
    {
        bool save = false;
        bool saveAs = false;
        bool undo = false;
        bool redo = false;

        friend bool operator==(const CommandStates&, const CommandStates&) = default;
    };

    enum class ReadOutcome
    {
        Read,
        Failed,
        Cancelled,
    };

    // What becomes of unsaved changes once the pending action replaces them.
    enum class Leaving
    {
        Nothing,
        Discarded,
        Unsaved,
    };

    struct SaveAnswer
    {
        bool goOn = true;
        Leaving leaving = Leaving::Nothing;
    };

    // The save question without its consequence for the changes, which an open settles only
    // once the file has been read: a failed open keeps them as they were.
    SaveAnswer AskToSave();
    void Leave(Leaving leaving);
    ReadOutcome ReadDocument(const QString& path, Leaving leaving);
    ReadOutcome OpenOfferedTheme(const QString& path, const OfferedThemes& offered,
                                 Leaving leaving);
    void LoadUnsavedTheme(const ThemeColours& colours, const QString& name);
    void ReportOpenFailure(const QString& path, const ThemeFileReadResult& read);
    void OpenChosenFile(const QString& path, Leaving leaving);
    bool DoFileSave();
    bool SaveAsThroughDialog();
    void LoadTableSlot(int slot);
    void ClearHistory();
    void SetTitle(const QString& title);
    void SetPathName(const QString& path);
    void AnnounceCommandStates();
    // Applies a new change and keeps it for Undo; a new change ends what Redo could bring back.
    void Record(std::unique_ptr<UNDO::Command> command);
    FileDialogRequest DialogRequest(const QString& title) const;
    DocumentPrompts& Prompts() const;

    ThemeTable m_table{};
    ThemeColours m_editedColours{};
    UndoHistory m_history{UndoLimit};
    bool m_themeValid = false;
    int m_selectedRole = -1;
    bool m_builtInLoaded = false;
    QString m_themeName;

    QString m_pathName;
    QString m_title;
    bool m_modified = false;
    RecentFileList m_recentFiles;

    DocumentPrompts* m_prompts = nullptr;
    std::function<QString()> m_themeDirectory;
    OfferedThemesReader m_uploadFileReader;
    CommandStates m_announcedStates;
};
