#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class StatusLog;

class TestSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // File-system helper
    void existence();
    void refusedPatterns_data();
    void refusedPatterns();
    void makeDirectoryPath();
    void renameReplacesTarget();
    void renameToOwnNameKeepsFile();
    void copyIntoNewDirectory();
    void deleteFile();
    void listOrderAndMissingDirectory();
    void pathParts_data();
    void pathParts();
    void relativePaths();

    // Status log
    void defaultLogFolder();
    void rotationWithAllGenerations();
    void rotationWithOnlyCurrentLog();
    void startCreatesMissingFolders();
    void writeBeforeStart();
    void emptyMessage();
    void disabledLogWritesNothing();
    void lineBytes_data();
    void lineBytes();
    void timestampedLine();
    void formattedLine();
    void longMessageIsCut_data();
    void longMessageIsCut();
    void linesAreAppendedOneByOne();
    void unwritableLog();

private:
    // A started log of its own in a fresh folder, without timestamps.
    void StartLog(StatusLog& log);
    QString LogFolder() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};
