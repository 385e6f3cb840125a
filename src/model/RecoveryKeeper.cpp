/*
 * Turns the document's signals into writes of one recovery file and decides what becomes of that
 * file. A change starts a single-shot timer, and its timeout runs WriteCopy, which takes a hold on
 * a new file if there is none yet. The hold then ends in one of two ways: Discard deletes the
 * copy, while LeaveBehind lets go and leaves a written copy on disk.
 */
#include "RecoveryKeeper.h"

#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/RecoveryCopy.h"
#include "support/CDiskObject.h"
#include "support/StatusLog.h"

#include <QDateTime>
#include <QFileInfo>

RecoveryKeeper::RecoveryKeeper(CZQTesselThemeDesignerDoc& document, const QString& folder,
                               QObject* parent)
    : QObject(parent), m_document(document), m_folder(folder)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(WriteDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::WriteCopy);

    using Doc = CZQTesselThemeDesignerDoc;
    connect(&document, &Doc::EditedColoursChanged, this, &RecoveryKeeper::ScheduleWrite);
    connect(&document, &Doc::ModifiedChanged, this, [this](bool modified) {
        if (modified)
            ScheduleWrite();
        else
            LeaveBehind();
    });
    connect(&document, &Doc::Saved, this, &RecoveryKeeper::Discard);
    connect(&document, &Doc::ChangesDiscarded, this, &RecoveryKeeper::Discard);
    // The write comes first because LeaveBehind stops the timer, which would drop a change still
    // inside its delay.
    connect(&document, &Doc::UnsavedChangesLeft, this, [this] {
        WriteCopy();
        LeaveBehind();
    });
}

RecoveryKeeper::~RecoveryKeeper()
{
    WritePending();
    LeaveBehind();
}

QStringList RecoveryKeeper::KeptCopies() const
{
    QStringList copies = RecoveryCopyFiles(m_folder);
    // The copy being written now is held too, so this filter also leaves it out.
    copies.removeIf([](const QString& file) { return IsRecoveryCopyHeld(file); });
    return copies;
}

void RecoveryKeeper::Adopt(RecoveryCopyHold hold)
{
    m_current = std::move(hold);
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
    // A direct call may come before the timeout; stopping the timer spares a second write.
    m_timer.stop();
    if (!m_document.IsModified() || m_folder.isEmpty())
        return;

    QString error;
    CDiskObject disk;
    // The hold outlasts the write, so later writes replace the same file. If taking it fails, the
    // next write tries again.
    if (!m_current.IsHeld()) {
        if (disk.MakeDirectoryPath(m_folder))
            m_current = RecoveryCopyHold::TakeNew(m_folder, &error);
        else
            error = disk.ErrorText();
    }
    const RecoveryCopy copy{m_document.Title(),           m_document.PathName(),
                            m_document.IsBuiltInLoaded(), m_document.ThemeName(),
                            m_document.EditedColours(),   QDateTime::currentDateTime()};
    // Without a hold the write is skipped, and the error still carries the reason from above.
    const bool written =
        m_current.IsHeld() && WriteRecoveryCopy(m_current.CopyFile(), copy, &error);
    SetKeeping(written, error);
}

void RecoveryKeeper::SetKeeping(bool keeping, const QString& reason)
{
    // Keeping starts out true, so a first success is silent and a first failure is reported.
    if (keeping == m_keeping)
        return;
    m_keeping = keeping;
    StatusLog::Global().WriteLine(keeping ? QStringLiteral("Unsaved changes are kept again.")
                                          : QStringLiteral("Unsaved changes cannot be kept: ") +
                                                reason);
    emit KeepingChanged(keeping, keeping ? QString() : reason);
}

void RecoveryKeeper::Discard()
{
    m_timer.stop();
    m_current.RemoveCopy();
}

void RecoveryKeeper::LeaveBehind()
{
    m_timer.stop();
    // A copy that could never be written leaves no lock file behind either.
    if (m_current.IsHeld() && !QFileInfo::exists(m_current.CopyFile()))
        m_current.RemoveCopy();
    // With the hold empty, the next write takes a new file instead of replacing this one.
    m_current = {};
}
