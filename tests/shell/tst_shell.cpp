/*
 * Redirects HOME and Qt's standard paths to temporary places, then gives each test function and
 * data row a fresh folder with its own settings.
 */
#include "tst_shell.h"

#include "common/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

void TestShell::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestShell::init()
{
    m_dir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_dir);
    m_storeFolder = m_dir->filePath(QStringLiteral("store"));
}

bool TestShell::UseBrokenStore()
{
    // A plain file where the store's folder would have to be.
    const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    m_storeFolder = blocker;
    // Settings now point below a plain file, where no folder can be created, not even by root.
    TestHelpers::UseSettingsIn(blocker);
    return true;
}

bool TestShell::StoreIsEmpty() const
{
    return QDir(m_storeFolder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QTEST_GUILESS_MAIN(TestShell)
