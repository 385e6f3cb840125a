#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;

// Writing files so that a failure loses nothing: a target is replaced only by complete content
// that has reached the disk, a full disk or a file-size limit is reported instead of leaving an
// empty file, and a device or FIFO that happens to carry the target's name is never replaced.

struct FileWriteResult
{
    bool ok = false;
    QString error;

    explicit operator bool() const { return ok; }
};

// Replaces the file at path with the bytes, or leaves whatever was there exactly as it was. An
// existing target must be a regular file or a link to one; a link keeps pointing at the file,
// which gets the new content and keeps its mode and, where the system allows, its owner and
// group. The bytes go to a temporary file beside the target, with a short name that fits beside
// a target name of any legal length, that only takes the target's name once it is complete on
// the disk. Its writer holds it locked until then, so that writers of one target at the same time
// never take each other's file for the leftover of a killed write; such leftovers of the same
// target, held by no writer, are removed first.
//
// A file that only this program writes may ask for a link at its name to be replaced by the new
// file instead, so that nothing is ever written through it.
enum class LinkAtTarget
{
    Followed,
    Replaced,
};
FileWriteResult ReplaceFileContents(const QString& path, const QByteArray& bytes,
                                    LinkAtTarget link = LinkAtTarget::Followed);

// The steps of ReplaceFileContents after the bytes are written, at which a disk may report its
// trouble only late.
enum class LateWriteStep
{
    Sync,
    Close,
    Rename,
};

// Called before each of those steps with the step and the temporary file's path; a result other
// than 0 makes the step fail with that error number, as the system would have. Tests set it to
// show such failures; an empty function, the default, lets every step run.
using LateWriteProbe = std::function<int(LateWriteStep step, const QString& temporary)>;
void SetLateWriteProbe(LateWriteProbe probe);

// Gives the file a new name, replacing a file of that name in one step; nothing is copied, so
// a full disk cannot leave a partial copy.
FileWriteResult RenameReplacing(const QString& from, const QString& to);

// Writes the bytes to an open file, makes sure they reached the disk and closes it: a short
// write, a failed flush, sync or close is an error, with its reason in error.
bool WriteSyncAndClose(QFile& file, const QByteArray& bytes, QString& error);

// Makes a write beyond the process's file-size limit fail with an error that is reported like
// any other, instead of ending the process.
void ReportFileSizeLimitAsError();
