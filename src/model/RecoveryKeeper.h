#pragma once

#include "model/RecoveryCopy.h"

#include <QObject>
#include <QString>
#include <QTimer>

class CZQTesselThemeDesignerDoc;

// Keeps a recovery copy of the document while it holds unsaved changes, so that a program that
// ends without saving them (killed, crashed, or moving on past an invalid theme or a cancelled
// Save As) loses nothing. The copy is written shortly after a change, never on the drawing path,
// and removed when the changes are saved or the user chooses to discard them. Changes left
// behind without that choice keep their copy; the next changes get one of their own. The copy
// being kept is held, so that another designer on the same profile neither offers nor writes it.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // How long after the first change of a burst its copy is written: at most a few writes a
    // second, however long the burst goes on.
    static constexpr int WriteDelayMs = 300;

    RecoveryKeeper(CZQTesselThemeDesignerDoc& document, const QString& folder,
                   QObject* parent = nullptr);
    // A change still waiting for its copy gets it now; the copy stays for the next start to offer.
    ~RecoveryKeeper() override;

    QString Folder() const { return m_folder; }
    // Copies left by earlier runs or earlier changes that no running designer holds, newest
    // first; the current one is not among them.
    QStringList KeptCopies() const;

    // A restored copy, held by this designer, goes on as the current one: later changes replace
    // it, a save removes it.
    void Adopt(RecoveryCopyHold hold);
    // Writes the copy now when a change is waiting for it.
    void WritePending();

signals:
    // Keeping copies stopped working, with the reason, or works again (the reason empty); said
    // once for each change, not for every write.
    void KeepingChanged(bool keeping, const QString& reason);

private:
    void ScheduleWrite();
    void WriteCopy();
    void Discard();
    void LeaveBehind();
    void SetKeeping(bool keeping, const QString& reason);

    CZQTesselThemeDesignerDoc& m_document;
    QString m_folder;
    RecoveryCopyHold m_current;
    QTimer m_timer;
    bool m_keeping = true;
};
