#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class CZQTesselThemeDesignerDoc;
struct RecoveryCopy;

// Keeps a recovery copy of the document while it holds unsaved changes, so that a program that
// ends without saving them (killed, crashed, or moving on past an invalid theme or a cancelled
// Save As) loses nothing. The copy is written shortly after a change, never on the drawing path,
// and removed when the changes are saved or the user chooses to discard them. Changes left
// behind without that choice keep their copy; the next changes get one of their own.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // How long after a change the copy is written: at most a few writes a second.
    static constexpr int WriteDelayMs = 300;

    RecoveryKeeper(CZQTesselThemeDesignerDoc& document, const QString& folder,
                   QObject* parent = nullptr);
    // A change still waiting for its copy gets it now.
    ~RecoveryKeeper() override;

    QString Folder() const { return m_folder; }
    // Copies left by earlier runs or earlier changes, newest first; the current one is not among
    // them.
    QStringList KeptCopies() const;

    // A restored copy goes on as the current one: later changes replace it, a save removes it.
    void Adopt(const QString& file);
    // Writes the copy now when a change is waiting for it.
    void WritePending();

private:
    void ScheduleWrite();
    void WriteCopy();
    void Discard();
    void LeaveBehind();

    CZQTesselThemeDesignerDoc& m_document;
    QString m_folder;
    QString m_currentFile;
    QTimer m_timer;
};
