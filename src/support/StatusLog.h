#pragma once

#include "support/RunLock.h"

#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

// The program's plain-text diagnostic log, StatusLog.txt, beside the logs of the ten previous
// runs (StatusLog01.txt newest to StatusLog10.txt oldest). Each line, or each block of lines
// written together, is opened, appended and closed on its own, so other programs may read or move
// the file between two writes. Lines are one byte a character and end in CR LF on every platform.
// Programs that run at the same time share one log: each line or block is appended whole in one
// write, and only a program that starts while no other runs begins a new log.
class StatusLog
{
public:
    StatusLog() = default;
    StatusLog(const StatusLog&) = delete;
    StatusLog& operator=(const StatusLog&) = delete;

    // The one log of the program.
    static StatusLog& Global();

    // The shared application-data folder's "ZQ/ZQ Tessel Theme Designer"; empty when the
    // platform has no such folder.
    static QString DefaultFolder();

    // Turns the log on and begins this run's log in the default folder, moving the older logs
    // one generation on; while another program runs with that log, this run's lines join its log
    // instead. Failures are silent: later writes then report them.
    void Start();
    // As Start in the given folder, which is created when missing. An empty folder leaves the log
    // unstarted.
    void StartIn(const QString& folder);

    // Appends one line formatted as the C formatting functions do. True when written or while the
    // log is off; false before Start, for a null format or an empty message, and when the file
    // cannot be written. Text arguments (%s) are UTF-8.
    bool Write(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    // As Write for a finished text, which is never read as a format.
    bool WriteLine(const QString& message);
    // As WriteLine for each message in turn, appended in one go: a block such as a check run's
    // costs one opening of the file instead of one a line. Empty messages are left out and make
    // the result false.
    bool WriteLines(const QStringList& messages);

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    // Puts the local time, "dd/MM/yyyy HH:mm:ss : ", in front of each line.
    void SetTimestamp(bool timestamp) { m_timestamp = timestamp; }
    bool HasTimestamp() const { return m_timestamp; }

    // Empty until the log has been started.
    QString LogPath() const { return m_logPath; }

    static constexpr int Generations = 10;
    // Longer messages are cut to this many characters.
    static constexpr qsizetype MaximumMessageLength = 2999;

private:
    bool Append(const QString& message);
    QString Line(const QString& message) const;
    QString Timestamp() const;
    bool AppendBytes(const QByteArray& bytes);

    QRecursiveMutex m_lock;
    // Held from Start to the end of the run, shared with the other programs that run with the log.
    RunLock m_runLock;
    QString m_logPath;
    bool m_enabled = false;
    bool m_timestamp = false;
    // The last timestamp written and the second it stands for.
    mutable QString m_stamp;
    mutable qint64 m_stampSecond = -1;
};
