#include "tst_shell.h"

#include <QDir>
#include <QFile>
#include <QSettings>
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
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    UseStoreIn(m_dir->filePath(QStringLiteral("store")));
}

void TestShell::UseStoreIn(const QString& folder)
{
    m_storeFolder = folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       folder + QStringLiteral("-system"));
}

void TestShell::UseBrokenStore()
{
    // A plain file where the store's folder would have to be.
    const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    UseStoreIn(blocker);
}

bool TestShell::StoreIsEmpty() const
{
    return QDir(m_storeFolder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QTEST_GUILESS_MAIN(TestShell)
