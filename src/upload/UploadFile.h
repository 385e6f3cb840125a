#pragma once

#include "model/ThemeRecord.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The caption and the texts of an upload's messages as written; UploadResult carries them in the
// user's language.
inline constexpr char UploadCaption[] = QT_TRANSLATE_NOOP("UploadFile", "Upload File Creation");
inline constexpr char NoTargetDirectoryText[] = QT_TRANSLATE_NOOP(
    "UploadFile", "No target directory is set. Choose the directory for upload files first.");

// What one generation of an upload file came to, and what the user is to be told about it.
struct UploadResult
{
    enum class Outcome
    {
        Created,
        CannotOpenSource,  // a theme file or upload file cannot be read (silent)
        NotUploadFile,     // an upload file source that the decoder refuses (silent)
        TooFewFields,      // a theme line has fewer than 66 fields (silent)
        NoSuchTheme,       // a built-in name that no used table entry has (silent)
        NameNotStorable,   // a tag or name the file cannot hold; nothing written
        NoTargetDirectory, // the target directory is empty; nothing written
        CannotCreate,      // the file could not be created or written; nothing left behind
        NotVerified, // the written file did not read back as written, or its name came to lead
                     // elsewhere; the message says what is left
    };
    enum class Icon
    {
        None,
        Information,
        Error,
    };

    Outcome outcome = Outcome::CannotCreate;
    int source = 0;     // 1 or 2: the source that stopped the generation
    int fieldCount = 0; // fields of that source's theme line, for TooFewFields
    QString fileName;   // the upload file's full name, once one was chosen
    QString error;      // the system's reason, for CannotOpenSource, NotUploadFile, CannotCreate
    QString message;    // empty for the silent outcomes
    QString logLine;    // for the status log: how the read-back of a written file went
    QString caption;
    Icon icon = Icon::None;

    explicit operator bool() const { return outcome == Outcome::Created; }
};

// A theme name as it goes into the upload file's name: characters that would lead out of the
// target directory or that file names cannot hold become "_". The file's content keeps the name.
QString UploadFileNamePart(const QString& themeName);

// The longest file name, in bytes of the file system's encoding, that common file systems take.
inline constexpr qsizetype FileNameByteLimit = 255;

// The file name of one candidate: "Colour Theme - NAME1 - NAME2", then " - " and the counter
// ("%04d") unless the counter is negative, then ".ccr". When it would be longer than
// FileNameByteLimit, the longer of the two names is shortened first, and both names if need be;
// the counter and the extension stay whole.
QString UploadFileCandidateName(const QString& name1, const QString& name2, int counter);
// The full name of one candidate: the target directory text unchanged, the separator and the
// candidate's file name.
QString UploadFileCandidate(const QString& targetDirectory, const QString& name1,
                            const QString& name2, int counter);

// Called with the upload file's name between its write and its read-back.
using UploadWrittenHook = std::function<void(const QString& fileName)>;

// Writes a new upload file with the two sources' themes as Custom 1 and Custom 2 into the target
// directory, then reads it back with the decoder: a file that does not carry both themes exactly
// as the handset is to show them is removed, never left for the handset. The file is read back
// and removed through the folder and the file that were written, never by its name alone: when
// the name or the folder comes to lead to another file meanwhile, that file is neither trusted nor
// touched, and the file written goes. The first free name of the series (plain, then counter
// 0000, 0001, ...) is taken: anything already there under a name (a file, a directory, a FIFO) or
// that appears under it meanwhile moves the counter on, so nothing is ever overwritten. An empty
// target directory is refused rather than taken for the file-system root.
UploadResult GenerateUploadFile(const ThemeTable& table, const QString& source1,
                                const QString& source2, const QString& targetDirectory,
                                const UploadWrittenHook& written = {});
