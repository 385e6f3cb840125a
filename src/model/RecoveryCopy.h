#pragma once

#include "model/ThemeRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What is kept of a modified theme so that it survives a program that ends without saving it:
// its colours and where they came from, not its undo history.
struct RecoveryCopy
{
    QString title;    // the document's title
    QString pathName; // the theme file it was opened from or saved to; empty otherwise
    bool builtInLoaded = false;
    QString themeName; // the built-in theme it started from
    ThemeColours colours{};
    QDateTime keptAt;

    friend bool operator==(const RecoveryCopy&, const RecoveryCopy&) = default;
};

QByteArray FormatRecoveryCopy(const RecoveryCopy& copy);
// The copy the bytes hold; nothing, with the reason, when they are no copy or a damaged one.
std::optional<RecoveryCopy> ParseRecoveryCopy(const QByteArray& bytes, QString* error = nullptr);

// The per-user state folder the copies are kept in.
QString DefaultRecoveryFolder();

// The copy files of a folder, newest first.
QStringList RecoveryCopyFiles(const QString& folder);

// One running designer's hold on a copy: while it lasts, no other designer offers the copy or
// writes it. The system lets go of it when the process ends, however it ends, so that the copy of
// a designer that was killed is offered at the next start. Held through a lock file beside the
// copy, which stays when the hold ends and goes with the copy.
class RecoveryCopyHold
{
public:
    RecoveryCopyHold();
    RecoveryCopyHold(RecoveryCopyHold&& other) noexcept;
    RecoveryCopyHold& operator=(RecoveryCopyHold&& other) noexcept;
    ~RecoveryCopyHold();

    // The hold of the copy file, whether or not the copy exists yet; an empty hold, with the
    // reason, when another designer holds it or the hold cannot be made.
    static RecoveryCopyHold Take(const QString& copyFile, QString* error = nullptr);
    // The hold of a new copy file in the folder, one no other copy has.
    static RecoveryCopyHold TakeNew(const QString& folder, QString* error = nullptr);

    bool IsHeld() const { return m_lock != nullptr; }
    QString CopyFile() const { return m_copyFile; }

    // Removes the copy and what belongs to it, then lets go.
    void RemoveCopy();

private:
    struct Lock;

    QString m_copyFile;
    std::unique_ptr<Lock> m_lock;
};

// True while a running designer holds the copy, this one included.
bool IsRecoveryCopyHeld(const QString& copyFile);

struct RecoveryCopyReadResult
{
    std::optional<RecoveryCopy> copy;
    QString error;
};

// The copy the file holds. A symbolic link is refused, not followed. A theme file that the copy
// names is kept only when it is an absolute path of a ".thm" file that is a regular file or does
// not exist; otherwise the copy comes back untitled, so that nothing is saved over a file the
// designer did not write without asking where.
RecoveryCopyReadResult ReadRecoveryCopy(const QString& path);
// Writes the copy to its file in one step, replacing the file (never writing through a link at
// its name); false, with the reason, when that fails. Only the copy's holder writes it.
bool WriteRecoveryCopy(const QString& path, const RecoveryCopy& copy, QString* error = nullptr);
