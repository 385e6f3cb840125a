/*
 * Follows the document's signals to keep one recovery file in step with its unsaved changes. A
 * change starts a one-shot timer, whose timeout writes the copy; saving or discarding deletes the
 * file, while leaving changes behind only forgets its name. The state shared by these steps is
 * m_currentFile: while it is empty, the next write picks a new name.
 */
#include "RecoveryKeeper.h"

#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/RecoveryCopy.h"
#include "support/CDiskObject.h"
#include "support/FileWriting.h"
#include "support/StatusLog.h"

#include <QDateTime>
#include <QFile>

RecoveryKeeper::RecoveryKeeper(CZQTesselThemeDesignerDoc& document, const QString& folder,
                               QObject* parent)
    : QObject(parent), m_document(document), m_folder(folder)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(WriteDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::WriteCopy);

    using Doc = CZQTesselThemeDesignerDoc;
    connect(&document, &Doc::EditedColoursChanged, this, &RecoveryKeeper::ScheduleWrite);
    // Becoming unmodified clears the file name without deleting the file. Discard can delete it
    // only while the name is still set, so Saved or ChangesDiscarded has to arrive before this
    // signal.
    connect(&document, &Doc::ModifiedChanged, this, [this](bool modified) {
        if (modified)
            ScheduleWrite();
        else
            LeaveBehind();
    });
    connect(&document, &Doc::Saved, this, &RecoveryKeeper::Discard);
    connect(&document, &Doc::ChangesDiscarded, this, &RecoveryKeeper::Discard);
    // The copy is written first; in the other order the changes would go into a new file that
    // stays the current one.
    connect(&document, &Doc::UnsavedChangesLeft, this, [this] {
        WriteCopy();
        LeaveBehind();
    });
}

RecoveryKeeper::~RecoveryKeeper()
{
    // A waiting write reads the document, so the document has to outlive the keeper.
    WritePending();
}

QStringList RecoveryKeeper::KeptCopies() const
{
    QStringList copies = RecoveryCopyFiles(m_folder);
    copies.removeAll(m_currentFile);
    return copies;
}

void RecoveryKeeper::Adopt(const QString& file)
{
    m_currentFile = file;
}

void RecoveryKeeper::WritePending()
{
    if (m_timer.isActive())
        WriteCopy();
}

void RecoveryKeeper::ScheduleWrite()
{
    // A burst of changes is written once, at the end of the delay that its first change started.
    if (m_document.IsModified() && !m_timer.isActive())
        m_timer.start();
}

void RecoveryKeeper::WriteCopy()
{
    // Direct calls can come while the timer runs; stopping it avoids a second write of the same
    // change.
    m_timer.stop();
    if (!m_document.IsModified() || m_folder.isEmpty())
        return;
    // The name is picked once and then reused, so later writes replace the same file.
    if (m_currentFile.isEmpty())
        m_currentFile = NewRecoveryCopyFile(m_folder);

    const RecoveryCopy copy{m_document.Title(),           m_document.PathName(),
                            m_document.IsBuiltInLoaded(), m_document.ThemeName(),
                            m_document.EditedColours(),   QDateTime::currentDateTime()};
    CDiskObject disk;
    FileWriteResult written;
    if (!disk.MakeDirectoryPath(m_folder))
        written.error = disk.ErrorText();
    else
        written = ReplaceFileContents(m_currentFile, FormatRecoveryCopy(copy));
    // A failure is only logged and the name is kept, so the next change tries the same file again.
    if (!written) {
        StatusLog::Global().WriteLine(QStringLiteral("Unable to keep a recovery copy in %1: %2")
                                          .arg(m_currentFile, written.error));
    }
}

void RecoveryKeeper::Discard()
{
    m_timer.stop();
    if (!m_currentFile.isEmpty())
        QFile::remove(m_currentFile);
    m_currentFile.clear();
}

void RecoveryKeeper::LeaveBehind()
{
    m_timer.stop();
    m_currentFile.clear();
}
