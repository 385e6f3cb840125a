/*
 * Holds the theme being edited with its path, title, modified flag, validity and undo history, and
 * carries out new, open, save and undo on them. AskToSave only asks and returns what becomes of
 * the changes, and Leave announces that. When a file is opened, Leave waits until the file has
 * been read, so a failed or cancelled open loses nothing. Edits run as commands through Record.
 * The setters at the end emit the change signals, and AnnounceCommandStates tells listeners when
 * save, save as, undo or redo becomes possible or impossible.
 */
#include "CZQTesselThemeDesignerDoc.h"

#include "model/ColourChangeCommand.h"
#include "model/ThemeChangeCommand.h"
#include "model/ThemeFile.h"
#include "shell/ProgramSettings.h"
#include "support/CDiskObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

// The application's name, which titles its questions and messages.
const QString ApplicationName = QStringLiteral("ZQTesselThemeDesigner");
const QString InvalidThemeCaption = QStringLiteral("ZQ Tessel Theme Designer.");
// These texts are only marked for translation and stay in the source language. Tr looks them up at
// the time of use, so the context named here must match the one in Tr.
const char* const InvalidThemeText =
    QT_TRANSLATE_NOOP("CZQTesselThemeDesignerDoc", "Unable to save invalid theme.");
const char* const SaveChangesText =
    QT_TRANSLATE_NOOP("CZQTesselThemeDesignerDoc", "Save changes to %1?");
const char* const BuiltInThemeWording = QT_TRANSLATE_NOOP("CZQTesselThemeDesignerDoc", "the theme");
const char* const UntitledWording = QT_TRANSLATE_NOOP("CZQTesselThemeDesignerDoc", "Untitled");
const char* const ReplaceText = QT_TRANSLATE_NOOP("CZQTesselThemeDesignerDoc",
                                                  "%1 already exists.\nDo you want to replace it?");
const char* const ThemeFileFilter = QT_TRANSLATE_NOOP(
    "CZQTesselThemeDesignerDoc", "ZQ Tessel Theme files (*.thm);;All Files (*.*)");
const QString ThemeFilePattern = QStringLiteral("*.thm");
const char* const OpenUploadFileCaption =
    QT_TRANSLATE_NOOP("CZQTesselThemeDesignerDoc", "Open Upload File");
const char* const ChooseUploadThemeText = QT_TRANSLATE_NOOP(
    "CZQTesselThemeDesignerDoc", "%1 carries two themes. Which one do you want to open?");
const char* const OpenCaption = QT_TRANSLATE_NOOP("CZQTesselThemeDesignerDoc", "Open");
const char* const SaveAsCaption = QT_TRANSLATE_NOOP("CZQTesselThemeDesignerDoc", "Save As");
const char* const CannotOpenText =
    QT_TRANSLATE_NOOP("CZQTesselThemeDesignerDoc", "Unable to open %1: %2");
const char* const TooFewFieldsText = QT_TRANSLATE_NOOP(
    "CZQTesselThemeDesignerDoc", "its first line has %1 fields; a theme needs %2");

// A text of the document's questions and dialogs in the user's language.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CZQTesselThemeDesignerDoc", text);
}

// Stands in until the main window offers its prompts: declines and cancels everything.
class DecliningPrompts : public DocumentPrompts
{
public:
    void Warn(const QString&, const QString&) override {}
    // With this answer AskToSave lets the changes of a valid theme go as discarded.
    bool AskYesNo(const QString&, const QString&) override { return false; }
    QString ChooseFileToOpen(const FileDialogRequest&) override { return {}; }
    QString ChooseFileToSave(const FileDialogRequest&) override { return {}; }
    int ChooseOne(const QString&, const QString&, const QStringList&) override { return -1; }
};

bool IsNamedRole(int role)
{
    return role >= 0 && role < NamedRoleCount;
}

bool NamedRolesDiffer(const ThemeColours& first, const ThemeColours& second)
{
    // Entries from NamedRoleCount on are not compared, so two themes that differ only there count
    // as equal.
    return !std::equal(first.begin(), first.begin() + NamedRoleCount, second.begin());
}

// The chosen path with the theme file extension: a name without ".thm" (in any case) loses its
// own extension and gets ".thm". Empty when the path cannot name a file.
QString ThemeFilePath(const QString& chosen)
{
    CDiskObject disk;
    // "sky.THM" comes back untouched, while "sky.txt" becomes "sky.thm". SaveAsThroughDialog
    // compares the result with the choice to see whether the file name was altered.
    if (disk.ExtensionPart(chosen).toUpper() == QLatin1String("THM"))
        return chosen;
    if (disk.FileNamePart(chosen).isEmpty())
        return {};
    return disk.DirectoryPart(chosen) + QDir::separator() + ThemeNameForPath(chosen) +
           QStringLiteral(".thm");
}

} // namespace

CZQTesselThemeDesignerDoc::CZQTesselThemeDesignerDoc(QObject* parent)
    : QObject(parent), m_themeDirectory(DefaultDirectory)
{}

CZQTesselThemeDesignerDoc::~CZQTesselThemeDesignerDoc() = default;

void CZQTesselThemeDesignerDoc::SetPrompts(DocumentPrompts* prompts)
{
    // The pointer is kept as it is, so the object must stay alive while it is set. With null,
    // Prompts falls back to the declining ones.
    m_prompts = prompts;
}

void CZQTesselThemeDesignerDoc::SetThemeDirectorySource(std::function<QString()> source)
{
    m_themeDirectory = std::move(source);
}

void CZQTesselThemeDesignerDoc::SetUploadFileReader(OfferedThemesReader reader)
{
    m_uploadFileReader = std::move(reader);
}

bool CZQTesselThemeDesignerDoc::OnFileNew()
{
    if (!SaveModified() || !OnNewDocument())
        return false;
    emit InitialUpdateRequested();
    return true;
}

bool CZQTesselThemeDesignerDoc::OpenDocumentFile(const QString& path)
{
    // The prompt runs once here; the read itself must not ask a second time.
    const SaveAnswer answer = AskToSave();
    // goOn is false only when the user wanted to save and the save failed or was cancelled; the
    // file is then not read at all.
    if (!answer.goOn || ReadDocument(path, answer.leaving) != ReadOutcome::Read)
        return false;
    emit InitialUpdateRequested();
    return true;
}

// Resets without asking about changes; OnFileNew asks beforehand. The table has to be refilled
// before LoadDefaultTheme, which copies its first slot.
bool CZQTesselThemeDesignerDoc::OnNewDocument()
{
    SetPathName(QString());
    SetModifiedFlag(false);
    m_table = BuiltInThemes();
    LoadDefaultTheme();
    m_selectedRole = -1;
    ClearHistory();
    // The views start afresh on the new document with their initial update; an update of their
    // own before it would run the checks twice.
    return true;
}

bool CZQTesselThemeDesignerDoc::OnOpenDocument(const QString& path, bool* cancelled)
{
    // Only the fate of the changes is taken from the answer, so a save that failed does not stop
    // the read. An unmodified document skips AskToSave and with it the warning about an invalid
    // theme.
    const Leaving leaving = m_modified ? AskToSave().leaving : Leaving::Nothing;
    const ReadOutcome outcome = ReadDocument(path, leaving);
    if (cancelled)
        *cancelled = outcome == ReadOutcome::Cancelled;
    return outcome == ReadOutcome::Read;
}

// Nothing of the document changes before the file has been read: a file that cannot be read
// leaves the edited theme, its flags and the checks' verdict as they were.
CZQTesselThemeDesignerDoc::ReadOutcome CZQTesselThemeDesignerDoc::ReadDocument(const QString& path,
                                                                               Leaving leaving)
{
    // The upload reader gets the path first. An empty result means it does not take the file,
    // which is then read as a theme file; a result without themes is an error and ends the
    // attempt.
    if (m_uploadFileReader) {
        if (const std::optional<OfferedThemes> offered = m_uploadFileReader(path))
            return OpenOfferedTheme(path, *offered, leaving);
    }

    const ThemeFileReadResult read = ReadThemeFile(path);
    if (!read) {
        ReportOpenFailure(path, read);
        return ReadOutcome::Failed;
    }

    Leave(leaving);
    // The old verdict says nothing about the new colours. CanSave and CanSaveAs stay false until
    // SetThemeValid is called with true.
    SetThemeValid(false);
    m_editedColours = read.colours;
    m_builtInLoaded = false;
    m_themeName.clear();
    m_selectedRole = -1;
    SetPathName(path);
    SetModifiedFlag(false);
    ClearHistory();
    emit UpdateRequested(View::ThemeList);
    return ReadOutcome::Read;
}

// The chosen theme becomes an unsaved theme of its own name: saving it asks for a theme file.
CZQTesselThemeDesignerDoc::ReadOutcome
CZQTesselThemeDesignerDoc::OpenOfferedTheme(const QString& path, const OfferedThemes& offered,
                                            Leaving leaving)
{
    // Neither this return nor the cancelled one below reaches Leave, so the edited theme and its
    // pending changes stay.
    if (offered.themes.isEmpty()) {
        Prompts().Warn(ApplicationName, offered.error);
        return ReadOutcome::Failed;
    }
    QStringList choices;
    for (const OfferedTheme& theme : offered.themes)
        choices.append(theme.choice);
    const int chosen =
        Prompts().ChooseOne(Tr(OpenUploadFileCaption),
                            Tr(ChooseUploadThemeText).arg(QFileInfo(path).fileName()), choices);
    // Covers the -1 of a cancelled dialog as well as an index outside the list, which would be
    // invalid for the access that follows.
    if (chosen < 0 || chosen >= offered.themes.size())
        return ReadOutcome::Cancelled;

    const OfferedTheme& theme = offered.themes.at(chosen);
    Leave(leaving);
    LoadUnsavedTheme(theme.colours, theme.name);
    return ReadOutcome::Read;
}

bool CZQTesselThemeDesignerDoc::OpenNewTheme(const ThemeColours& colours, const QString& name)
{
    if (!SaveModified())
        return false;
    LoadUnsavedTheme(colours, name);
    emit InitialUpdateRequested();
    return true;
}

void CZQTesselThemeDesignerDoc::LoadUnsavedTheme(const ThemeColours& colours, const QString& name)
{
    SetThemeValid(false);
    m_editedColours = colours;
    m_builtInLoaded = false;
    m_themeName = name;
    m_selectedRole = -1;
    SetPathName(QString());
    // SetPathName leaves the title alone when the path is empty, so it is set here.
    SetTitle(name.isEmpty() ? Tr(UntitledWording) : name);
    // The theme is in no file yet: the flag makes leaving it ask first, and the empty path sends
    // OnFileSave to the Save As dialog.
    SetModifiedFlag(true);
    ClearHistory();
    emit UpdateRequested(View::ThemeList);
}

// Writes to the path without making it the document's own; SaveAsThroughDialog does that after
// success. On failure the modified flag stays set, so the changes can still be saved.
bool CZQTesselThemeDesignerDoc::OnSaveDocument(const QString& path)
{
    const ThemeFileWriteResult written = WriteThemeFile(path, m_editedColours);
    if (!written) {
        // A save that fails silently would leave the user believing the theme is stored.
        Prompts().Warn(ApplicationName, written.error);
        return false;
    }
    emit Saved();
    SetModifiedFlag(false);
    emit UpdateRequested(View::None);
    return true;
}

void CZQTesselThemeDesignerDoc::ReportOpenFailure(const QString& path,
                                                  const ThemeFileReadResult& read)
{
    const bool tooFewFields = read.status == ThemeFileReadResult::Status::TooFewFields;
    // Builds the message twice, once from the translated forms and once from the source texts,
    // because OpenFailed carries both. With 3 fields in the first line, the reason reads "its
    // first line has 3 fields; a theme needs" and then ThemeLineFieldCount.
    const auto message = [&](const QString& form, const QString& fieldsForm) {
        const QString reason =
            tooFewFields ? fieldsForm.arg(read.fieldCount).arg(ThemeLineFieldCount) : read.error;
        // Both values go in with one call, so a "%2" inside the path is not taken for the place of
        // the reason.
        return form.arg(QDir::toNativeSeparators(path), reason);
    };
    emit OpenFailed(message(Tr(CannotOpenText), Tr(TooFewFieldsText)),
                    message(QLatin1String(CannotOpenText), QLatin1String(TooFewFieldsText)));
}

// Announces the fate of the changes at once, which suits replacements that cannot fail afterwards.
// ReadDocument is handed the answer instead and announces it only after the read.
bool CZQTesselThemeDesignerDoc::SaveModified()
{
    const SaveAnswer answer = AskToSave();
    // Changes that stay on screen, unsaved, stay the current copy's too.
    if (answer.goOn)
        Leave(answer.leaving);
    return answer.goOn;
}

CZQTesselThemeDesignerDoc::SaveAnswer CZQTesselThemeDesignerDoc::AskToSave()
{
    // An invalid theme cannot be saved, so there is no question, only a warning. The caller may go
    // on, and changes count as left unsaved.
    if (!m_themeValid) {
        Prompts().Warn(InvalidThemeCaption, Tr(InvalidThemeText));
        return {true, m_modified ? Leaving::Unsaved : Leaving::Nothing};
    }
    if (!m_modified)
        return {};

    if (m_builtInLoaded) {
        if (!Prompts().AskYesNo(ApplicationName, Tr(SaveChangesText).arg(Tr(BuiltInThemeWording))))
            return {true, Leaving::Discarded};
        // A cancelled or failed Save As still lets the caller go on here, unlike the failed save
        // of a theme that is not built in, further down.
        return {true, OnFileSaveAs() ? Leaving::Nothing : Leaving::Unsaved};
    }

    const QString name = m_title.isEmpty() ? Tr(UntitledWording) : m_title;
    if (!Prompts().AskYesNo(ApplicationName, Tr(SaveChangesText).arg(name)))
        return {true, Leaving::Discarded};
    if (DoFileSave())
        return {};
    // A caller that goes on anyway replaces changes that were not saved: they are left behind.
    return {false, Leaving::Unsaved};
}

// Called while the old theme is still in place, so a directly connected slot that reads the
// document sees the theme being left.
void CZQTesselThemeDesignerDoc::Leave(Leaving leaving)
{
    switch (leaving) {
    case Leaving::Discarded:
        emit ChangesDiscarded();
        break;
    case Leaving::Unsaved:
        emit UnsavedChangesLeft();
        break;
    case Leaving::Nothing:
        break;
    }
}

bool CZQTesselThemeDesignerDoc::DoFileSave()
{
    const QFileInfo file(m_pathName);
    // A path whose file no longer exists is written again, but an existing file that is not
    // writable leads to the dialog, so that the user can pick another name.
    if (m_pathName.isEmpty() || (file.exists() && !file.isWritable()))
        return SaveAsThroughDialog();
    return OnSaveDocument(m_pathName);
}

void CZQTesselThemeDesignerDoc::OnFileOpen()
{
    // A cancelled dialog, like a failed open, leaves the changes as they were.
    const Leaving leaving = m_modified ? AskToSave().leaving : Leaving::Nothing;
    // The dialog opens even if the save asked for above did not succeed; those changes are then
    // reported as unsaved once a file has been read.
    const QString path = Prompts().ChooseFileToOpen(DialogRequest(Tr(OpenCaption)));
    if (!path.isEmpty())
        OpenChosenFile(path, leaving);
}

void CZQTesselThemeDesignerDoc::OpenDroppedFile(const QString& path)
{
    const Leaving leaving = m_modified ? AskToSave().leaving : Leaving::Nothing;
    OpenChosenFile(path, leaving);
}

void CZQTesselThemeDesignerDoc::OpenChosenFile(const QString& path, Leaving leaving)
{
    if (ReadDocument(path, leaving) == ReadOutcome::Read)
        emit InitialUpdateRequested();
}

bool CZQTesselThemeDesignerDoc::OnFileSave()
{
    if (!CanSave())
        return false;
    if (m_pathName.isEmpty())
        return OnFileSaveAs();
    if (!OnSaveDocument(m_pathName))
        return false;
    // Undo cannot reach back past a save: the stored state becomes the earliest one.
    ClearHistory();
    return true;
}

bool CZQTesselThemeDesignerDoc::OnFileSaveAs()
{
    if (!CanSaveAs())
        return false;
    return SaveAsThroughDialog();
}

bool CZQTesselThemeDesignerDoc::SaveAsThroughDialog()
{
    const QString chosen = Prompts().ChooseFileToSave(DialogRequest(Tr(SaveAsCaption)));
    if (chosen.isEmpty())
        return false;

    const QString path = ThemeFilePath(chosen);
    // An empty path means the choice cannot name a file, so the check is given the text as chosen.
    if (const QString problem = ThemeFileProblem(path.isEmpty() ? chosen : path);
        !problem.isEmpty()) {
        Prompts().Warn(ApplicationName, problem);
        return false;
    }
    // The dialog asked about the name as typed; the completed name is another file.
    if (path != chosen && CDiskObject().IsExistingFile(path) &&
        !Prompts().AskYesNo(Tr(SaveAsCaption),
                            Tr(ReplaceText).arg(CDiskObject().FileNamePart(path)))) {
        return false;
    }
    if (!OnSaveDocument(path))
        return false;

    // The path is taken over only after the write succeeded, so a failed Save As keeps the former
    // path and title.
    SetPathName(path);
    SetModifiedFlag(false);
    ClearHistory();
    emit UpdateRequested(View::DesignerView);
    return true;
}

void CZQTesselThemeDesignerDoc::LoadDefaultTheme()
{
    // Neither asks about changes nor touches the modified flag; OnNewDocument clears the flag
    // before it calls this.
    LoadTableSlot(0);
}

void CZQTesselThemeDesignerDoc::SelectBuiltInTheme(const QString& name)
{
    // Unused slots have empty names that must not match.
    int slot = 0;
    // The first used slot of that name wins. The search comes before the save question, so an
    // unknown name asks nothing.
    while (slot < ThemeTableSize && !(m_table[slot].used && m_table[slot].name == name))
        ++slot;
    // Without a match the edited theme stays, and with it its modified state.
    if (slot == ThemeTableSize)
        return;

    // The chosen theme is loaded whatever the answer was; if a wanted save failed, the changes are
    // announced as left unsaved.
    if (m_modified)
        Leave(AskToSave().leaving);
    SetModifiedFlag(false);
    LoadTableSlot(slot);
    m_selectedRole = -1;
    emit UpdateRequested(View::ThemeList);
}

// Replaces the edited theme without asking about changes. The verdict on validity is not part of
// what is restored here.
void CZQTesselThemeDesignerDoc::RestoreRecoveryCopy(const RecoveryCopy& copy)
{
    m_editedColours = copy.colours;
    m_builtInLoaded = copy.builtInLoaded;
    m_themeName = copy.themeName;
    m_selectedRole = -1;
    // The path is where a save goes, as before; the recent-file list already had it.
    m_pathName = copy.pathName;
    SetTitle(copy.title);
    ClearHistory();
    // Marked as modified because the recovered changes still have to be saved, so leaving the
    // theme asks about them.
    SetModifiedFlag(true);
    emit UpdateRequested(View::None);
    emit InitialUpdateRequested();
}

// The slot must lie from 0 to ThemeTableSize - 1; it is not checked. m_pathName keeps its value,
// but m_builtInLoaded makes CanSave false, so OnFileSave does not write the built-in theme over
// that file.
void CZQTesselThemeDesignerDoc::LoadTableSlot(int slot)
{
    m_editedColours = m_table[slot].colours;
    m_builtInLoaded = true;
    m_themeName = m_table[slot].name;
    SetTitle(m_themeName);
    // The recorded changes belong to the theme being replaced: undoing one would write its
    // colour into the newly loaded theme.
    ClearHistory();
}

bool CZQTesselThemeDesignerDoc::SetColour(int role, ColourValue colour)
{
    // The range test must come first, as it protects the array access after it. An unchanged
    // colour is refused so that it leaves no empty step in the history.
    if (!IsNamedRole(role) || m_editedColours[role] == colour)
        return false;
    Record(std::make_unique<ColourChangeCommand>(*this, m_selectedRole, role, m_editedColours[role],
                                                 colour));
    return true;
}

bool CZQTesselThemeDesignerDoc::SetColours(const ThemeColours& colours)
{
    if (!NamedRolesDiffer(m_editedColours, colours))
        return false;
    // One command covers the whole set, so it is undone as a single step instead of role by role.
    Record(std::make_unique<ThemeChangeCommand>(*this, m_selectedRole, m_editedColours, colours));
    return true;
}

void CZQTesselThemeDesignerDoc::Record(std::unique_ptr<UNDO::Command> command)
{
    // A new change makes the undone ones unreachable: after changes A and B and an undo of B,
    // recording C drops B and leaves A and C to undo. A command whose Execute returns false is not
    // kept and is destroyed here.
    m_history.ClearRedo();
    if (command->Execute())
        m_history.PushUndo(std::move(command));
    AnnounceCommandStates();
}

void CZQTesselThemeDesignerDoc::Undo()
{
    m_history.Undo();
    AnnounceCommandStates();
    emit UpdateRequested(View::ThemeList);
}

void CZQTesselThemeDesignerDoc::Redo()
{
    m_history.Redo();
    AnnounceCommandStates();
    emit UpdateRequested(View::ThemeList);
}

bool CZQTesselThemeDesignerDoc::CanSave() const
{
    // A changed built-in theme has no file to go back to, so it offers only Save As, which needs
    // nothing but a valid theme.
    return m_modified && m_themeValid && !m_builtInLoaded;
}

bool CZQTesselThemeDesignerDoc::CanSaveAs() const
{
    return m_themeValid;
}

void CZQTesselThemeDesignerDoc::SetThemeValid(bool valid)
{
    m_themeValid = valid;
    AnnounceCommandStates();
}

void CZQTesselThemeDesignerDoc::SetSelectedRole(int role)
{
    // -1 stands for no selection, and a role outside the named ones is stored as that.
    m_selectedRole = IsNamedRole(role) ? role : -1;
}

void CZQTesselThemeDesignerDoc::SetModifiedFlag(bool modified)
{
    if (m_modified != modified) {
        m_modified = modified;
        emit ModifiedChanged(modified);
    }
    // Runs even when the flag did not change, because CanSave also depends on m_builtInLoaded,
    // which is assigned directly, without a signal.
    AnnounceCommandStates();
}

void CZQTesselThemeDesignerDoc::RemoveRecentFile(int index)
{
    m_recentFiles.Remove(index);
    emit RecentFilesChanged();
}

void CZQTesselThemeDesignerDoc::ReloadRecentFiles()
{
    // Emits only if Reload returns true, whereas removing or adding a file emits in any case.
    if (m_recentFiles.Reload())
        emit RecentFilesChanged();
}

// Writes the colour without recording it; a change that should be undoable goes through SetColour.
// A role out of range or an equal colour changes nothing and emits nothing.
void CZQTesselThemeDesignerDoc::StoreColour(int role, ColourValue colour)
{
    if (IsNamedRole(role) && m_editedColours[role] != colour) {
        m_editedColours[role] = colour;
        emit EditedColoursChanged();
    }
}

void CZQTesselThemeDesignerDoc::StoreColours(const ThemeColours& colours)
{
    if (!NamedRolesDiffer(m_editedColours, colours))
        return;
    // Only the named roles are copied and the entries after them keep their values, in line with
    // what NamedRolesDiffer compares.
    std::copy_n(colours.begin(), NamedRoleCount, m_editedColours.begin());
    emit EditedColoursChanged();
}

void CZQTesselThemeDesignerDoc::ClearHistory()
{
    m_history.ClearUndo();
    m_history.ClearRedo();
    AnnounceCommandStates();
}

void CZQTesselThemeDesignerDoc::SetTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit TitleChanged(title);
}

void CZQTesselThemeDesignerDoc::SetPathName(const QString& path)
{
    m_pathName = path;
    // An empty path ends here, so the title and the recent files stay as they are and the caller
    // has to see to the title. "/themes/sky.thm" gives the title "sky.thm".
    if (path.isEmpty())
        return;
    SetTitle(QFileInfo(path).fileName());
    m_recentFiles.Add(path);
    emit RecentFilesChanged();
}

void CZQTesselThemeDesignerDoc::AnnounceCommandStates()
{
    const CommandStates states{CanSave(), CanSaveAs(), CanUndo(), CanRedo()};
    if (states == m_announcedStates)
        return;
    // Stored before the signal, so a slot that leads back here with the same states stops at the
    // comparison above.
    m_announcedStates = states;
    emit CommandStatesChanged();
}

FileDialogRequest CZQTesselThemeDesignerDoc::DialogRequest(const QString& title) const
{
    // The directory is asked for anew with each request, so a changed setting applies to the next
    // dialog. Calling an empty std::function would throw, hence the fallback.
    return {title, m_themeDirectory ? m_themeDirectory() : DefaultDirectory(), ThemeFilePattern,
            Tr(ThemeFileFilter)};
}

DocumentPrompts& CZQTesselThemeDesignerDoc::Prompts() const
{
    // One instance can serve all documents because it holds no state. Callers get a reference and
    // need no null check.
    static DecliningPrompts declining;
    return m_prompts ? *m_prompts : declining;
}
