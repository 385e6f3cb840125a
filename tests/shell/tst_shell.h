#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class StatusLog;

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Settings store
    void storeIsRedirected();
    void freshStoreGivesDefaults_data();
    void freshStoreGivesDefaults();
    void fullPathSplit_data();
    void fullPathSplit();
    void settingsLocation_data();
    void settingsLocation();
    void storedValueIsFound_data();
    void storedValueIsFound();
    void setValueWritesOnlyChanges_data();
    void setValueWritesOnlyChanges();
    void onlyTheUsersOwnValueCounts();
    void foundValueIsCached();
    void absentValueIsLookedUpAgain();
    void failedReadKeepsCache();
    void failedWriteKeepsNewText_data();
    void failedWriteKeepsNewText();
    void copyTakesCacheAndFlag();
    void defaultConstructedNeverTouchesStore();
    void applicationLook_data();
    void applicationLook();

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
    // Points the per-user store at a folder of its own for the current test.
    void UseStoreIn(const QString& folder);
    // A store whose files can neither be created nor written.
    void UseBrokenStore();
    bool StoreIsEmpty() const;
    // A started log of its own in a fresh folder, without timestamps.
    void StartLog(StatusLog& log);
    QString LogFolder() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_storeFolder;
};
