#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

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

private:
    // A store whose files can neither be created nor written; false when it cannot be set up.
    bool UseBrokenStore();
    bool StoreIsEmpty() const;

    // HOME points here for the whole run, so the home folder is a known path.
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_storeFolder;
};
