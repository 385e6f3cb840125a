#pragma once

#include "model/ThemeRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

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
// A new file name for a copy in the folder, one no other copy has.
QString NewRecoveryCopyFile(const QString& folder);

struct RecoveryCopyReadResult
{
    std::optional<RecoveryCopy> copy;
    QString error;
};

RecoveryCopyReadResult ReadRecoveryCopy(const QString& path);
