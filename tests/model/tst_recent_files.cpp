#include "model/RecentFileList.h"
#include "shell/ProgramSettings.h"

#include "common/TestHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// Run as a child: adds one file to the recent-file list of the profile in the folder and ends.
const char AddRecentArgument[] = "--add-recent";

int AddRecentInChild(int argc, char** argv)
{
    if (argc < 4 || std::strcmp(argv[1], AddRecentArgument) != 0)
        return -1;
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TestHelpers::UseSettingsIn(QString::fromLocal8Bit(argv[2]));
    RecentFileList list;
    list.Add(QString::fromLocal8Bit(argv[3]));
    return 0;
}

} // namespace

// The recent-file list of several designers on one profile: each change is made to the stored
// list, so that one window's entries survive another's.
class TestRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void otherWindowsEntriesStay_data();
    void otherWindowsEntriesStay();
    void removingKeepsOtherWindowsEntries();
    void storedDuplicatesAndSurplusGo();
    void reloadTakesInOtherWindowsEntries();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // The file added to the list by another designer: in this process or in a process of its
    // own.
    bool AddElsewhere(const QString& path, bool process);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecentFiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestRecentFiles::init()
{
    m_dir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_dir);
}

bool TestRecentFiles::AddElsewhere(const QString& path, bool process)
{
    if (!process) {
        RecentFileList other;
        other.Add(path);
        return true;
    }
    QProcess child;
    child.start(
        QCoreApplication::applicationFilePath(),
        {QString::fromLatin1(AddRecentArgument), m_dir->filePath(QStringLiteral("store")), path});
    return child.waitForFinished(20000) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == 0;
}

void TestRecentFiles::otherWindowsEntriesStay_data()
{
    QTest::addColumn<bool>("process");
    QTest::newRow("two lists in one process") << false;
    QTest::newRow("two processes") << true;
}

// A's entries must not vanish when B opens a file, nor B's when A opens the next one.
void TestRecentFiles::otherWindowsEntriesStay()
{
    QFETCH(bool, process);
    RecentFileList first;
    first.Add(Path(QStringLiteral("A1.thm")));
    QVERIFY(AddElsewhere(Path(QStringLiteral("B1.thm")), process));
    QCOMPARE(ReadRecentFiles(RecentFileList::Capacity),
             (QStringList{Path(QStringLiteral("B1.thm")), Path(QStringLiteral("A1.thm"))}));

    first.Add(Path(QStringLiteral("A2.thm")));
    const QStringList expected{Path(QStringLiteral("A2.thm")), Path(QStringLiteral("B1.thm")),
                               Path(QStringLiteral("A1.thm"))};
    QCOMPARE(first.Entries(), expected);
    QCOMPARE(ReadRecentFiles(RecentFileList::Capacity), expected);

    // The newest four, whoever added them; a file added again moves to the front.
    QVERIFY(AddElsewhere(Path(QStringLiteral("B2.thm")), process));
    QVERIFY(AddElsewhere(Path(QStringLiteral("A1.thm")), process));
    first.Add(Path(QStringLiteral("A3.thm")));
    QCOMPARE(first.Entries(),
             (QStringList{Path(QStringLiteral("A3.thm")), Path(QStringLiteral("A1.thm")),
                          Path(QStringLiteral("B2.thm")), Path(QStringLiteral("A2.thm"))}));
}

void TestRecentFiles::removingKeepsOtherWindowsEntries()
{
    RecentFileList first;
    first.Add(Path(QStringLiteral("Gone.thm")));
    first.Add(Path(QStringLiteral("A.thm")));
    QVERIFY(AddElsewhere(Path(QStringLiteral("B.thm")), false));

    // Index 1 of this window's list is the file that has gone, wherever the stored list has it.
    first.Remove(1);
    const QStringList expected{Path(QStringLiteral("B.thm")), Path(QStringLiteral("A.thm"))};
    QCOMPARE(first.Entries(), expected);
    QCOMPARE(ReadRecentFiles(RecentFileList::Capacity), expected);
}

// A list edited by hand may repeat a file or hold more than it shows; a write keeps it in shape.
void TestRecentFiles::storedDuplicatesAndSurplusGo()
{
    QVERIFY(WriteRecentFiles({Path(QStringLiteral("X.thm")), Path(QStringLiteral("Y.thm")),
                              Path(QStringLiteral("X.thm")), Path(QStringLiteral("Z.thm")),
                              Path(QStringLiteral("W.thm"))},
                             5));
    RecentFileList list;
    list.Add(Path(QStringLiteral("New.thm")));
    const QStringList expected{Path(QStringLiteral("New.thm")), Path(QStringLiteral("X.thm")),
                               Path(QStringLiteral("Y.thm")), Path(QStringLiteral("Z.thm"))};
    QCOMPARE(list.Entries(), expected);
    QCOMPARE(ReadRecentFiles(RecentFileList::Capacity), expected);
}

void TestRecentFiles::reloadTakesInOtherWindowsEntries()
{
    RecentFileList first;
    first.Add(Path(QStringLiteral("A.thm")));
    QVERIFY(!first.Reload());
    QVERIFY(AddElsewhere(Path(QStringLiteral("B.thm")), true));
    QVERIFY(first.Reload());
    QCOMPARE(first.Entries(),
             (QStringList{Path(QStringLiteral("B.thm")), Path(QStringLiteral("A.thm"))}));
}

int main(int argc, char* argv[])
{
    if (const int status = AddRecentInChild(argc, argv); status >= 0)
        return status;
    QCoreApplication app(argc, argv);
    TestRecentFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recent_files.moc"
