/*
 * Declares a Qt Test suite for file-system helpers, whole-file replacement, bounded reads and the
 * status log. Qt Test runs the private slots in the order they are declared, and a slot ending in
 * _data fills the table of rows for the slot of the same name without that ending. The tests share
 * two temporary folders, one kept as HOME for the whole run and one held through a replaceable
 * pointer.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Used here only as a reference parameter, so this declaration is enough.
class StatusLog;

class TestSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function and again before each data row, so what it sets
    // up is renewed for every row.
    void init();

    // File-system helper
    void existence();
    void refusedPatterns_data();
    void refusedPatterns();
    void refusedRelativePatterns_data();
    void refusedRelativePatterns();
    void makeDirectoryPath();
    void renameReplacesTarget();
    void renameToOwnNameKeepsFile();
    void copyIntoNewDirectory();
    void deleteFile();
    void listOrderAndMissingDirectory();
    void pathParts_data();
    void pathParts();
    void relativePaths();
    void leadingParentSteps_data();
    void leadingParentSteps();
    void listMatchesAnyLetterCase();
    void existingEntries();

    void listingLeavesOutBrokenLinks();

    // Writing files whole or not at all
    void replaceWritesWholeContent();
    void replaceFollowsLinkToFile();
    void replaceRefusesOtherEntries_data();
    void replaceRefusesOtherEntries();
    void replaceRemovesOnlyLeftOverTemporaries();
    void replaceLeavesAnotherWritersFile();
    void replaceLongNames_data();
    void replaceLongNames();
    void replaceFailingLateKeepsOldFile_data();
    void replaceFailingLateKeepsOldFile();
    void replaceKeepsMode_data();
    void replaceKeepsMode();
    void replaceKeepsOwner();
    void replaceOnFullDiskKeepsOldFile();
    void replaceBeyondFileSizeLimitKeepsOldFile();
    void rotationOnFullDiskKeepsGenerations();

    // Bounded reading of outside files
    void nonRegularEntriesNeverBlock_data();
    void nonRegularEntriesNeverBlock();
    void boundedReads_data();
    void boundedReads();

    // Status log
    void defaultLogFolder();
    void rotationWithAllGenerations();
    void rotationWithOnlyCurrentLog();
    void rotationWithAGapRemovesTheOldest();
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
    void blockOfLines();
    void unwritableLog();
    void laterLogWhileOneRunsDoesNotRotate();
    void runsStartedTogetherShareOneLog();
    void runBesideALaterOneIsNotSplit();

private:
    // A started log of its own in a fresh folder, without timestamps.
    bool StartLog(StatusLog& log);
    QString LogFolder() const;

    // HOME points here for the whole run, so the data folders are known paths.
    QTemporaryDir m_home;
    // Held by pointer so that one folder can be exchanged for another during the run; destroying a
    // QTemporaryDir removes its folder unless auto-removal is switched off.
    std::unique_ptr<QTemporaryDir> m_dir;
};
