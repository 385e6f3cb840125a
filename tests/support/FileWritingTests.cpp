/*
 * Runs ReplaceFileContents() on real files, in a temporary folder or on a small file system filled
 * to the brim, and looks at the bytes left at the path and often at the entries beside it. The
 * failing cases expect a false result, the old bytes unharmed and no leftover temporary. Two
 * further tests use the same helpers for StatusLog's rotation on a full disk and for links in
 * CDiskObject's listing. Cases that need root or Unix skip themselves elsewhere.
 */
#include "tst_support.h"

#include "common/TestHelpers.h"
#include "support/CDiskObject.h"
#include "support/FileWriting.h"
#include "support/StatusLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

using TestHelpers::FullFileSystem;
using TestHelpers::ReadBytes;
using TestHelpers::WriteBytes;

// Every entry of the folder but the filler a full file system holds.
QStringList EntriesOf(const QString& folder)
{
    // Hidden and System are asked for so that nothing left behind is missed: on Unix, QDir lists
    // FIFOs and dangling links only with System.
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("filler"));
    return entries;
}

} // namespace

void TestSupport::replaceWritesWholeContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Night.thm"));
    QVERIFY(ReplaceFileContents(path, "first"));
    QCOMPARE(ReadBytes(path), QByteArray("first"));
    // The mode is set by hand so that the check below compares with a known value and not with
    // what the umask gave the first file. Reading by others must survive, and writing by others
    // must not appear.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QVERIFY(ReplaceFileContents(path, "second, longer"));
    QCOMPARE(ReadBytes(path), QByteArray("second, longer"));
    // The replaced file keeps what others may do with it, and nothing else is left beside it.
    QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther),
             QFile::ReadOther);
    QCOMPARE(EntriesOf(dir.path()), QStringList{QStringLiteral("Night.thm")});
}

void TestSupport::replaceFollowsLinkToFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("real.thm"));
    const QString link = dir.filePath(QStringLiteral("link.thm"));
    QVERIFY(WriteBytes(file, "old"));
    QVERIFY(QFile::link(file, link));
    QVERIFY(ReplaceFileContents(link, "new"));
    // A rename onto the link's own path would turn it into a regular file. That it is still a link
    // while real.thm has the new bytes shows that the link was followed first.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadBytes(file), QByteArray("new"));
}

void TestSupport::replaceRefusesOtherEntries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("directory") << "directory";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("link to a FIFO") << "link to fifo";
}

void TestSupport::replaceRefusesOtherEntries()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Made in every row, used or not, so that the folder holds exactly two entries each time: fifo
    // and target.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkdir(target));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), target));
    else
        QVERIFY(QFile::link(fifo, target));
    const QFileInfo before(target);

    // Opening a FIFO for writing waits until someone reads from it, so the refusal has to come
    // before any such open; otherwise the FIFO rows would hang here.
    const FileWriteResult written = ReplaceFileContents(target, "bytes");
    QVERIFY(!written);
    QVERIFY(!written.error.isEmpty());
    const QFileInfo after(target);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    // isFile() follows links, so it would turn true if the write had created the missing file
    // behind the dangling link. That file would also raise the count below to three.
    QCOMPARE(after.isFile(), false);
    QCOMPARE(EntriesOf(dir.path()).size(), 2);
#else
    QSKIP("FIFOs are a Unix matter");
#endif
}

void TestSupport::replaceRemovesStaleTemporaries()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Night.thm"));
    // What a write killed before its rename leaves, and names that only look alike.
    const QStringList stale{QStringLiteral("Night.thm.~a1B2c3"),
                            QStringLiteral("Night.thm.~zzzzzz")};
    // Each name misses the form of a temporary in one way: no tilde, three characters in place of
    // six, six characters with a hyphen among them, and the right ending on another file's name.
    const QStringList kept{QStringLiteral("Night.thm.backup"), QStringLiteral("Night.thm.~abc"),
                           QStringLiteral("Night.thm.~abc-12"), QStringLiteral("Day.thm.~a1B2c3")};
    for (const QString& name : stale + kept)
        QVERIFY(WriteBytes(dir.filePath(name), "x"));
    QVERIFY(ReplaceFileContents(path, "theme"));
    QStringList expected = kept + QStringList{QStringLiteral("Night.thm")};
    // QDir sorts without regard to letter case and QStringList::sort() with it, so both lists are
    // put in order by the same rule before they are compared.
    expected.sort();
    QStringList entries = EntriesOf(dir.path());
    entries.sort();
    QCOMPARE(entries, expected);
}

void TestSupport::replaceOnFullDiskKeepsOldFile()
{
    FullFileSystem disk;
    if (!disk.IsMounted())
        QSKIP("mounting a small file system needs root");
    const QString path = disk.FilePath(QStringLiteral("Night.thm"));
    QVERIFY(WriteBytes(path, "the old theme"));
    // The old theme goes in before the filler, as there would be no room for it afterwards.
    QVERIFY(disk.Fill());

    // Writing straight into the old file would empty it before the lack of room showed. The old
    // bytes survive only if the new ones are written elsewhere first.
    const FileWriteResult written = ReplaceFileContents(path, QByteArray(300, 'n'));
    QVERIFY(!written);
    QVERIFY2(written.error.contains(QStringLiteral("space")), qPrintable(written.error));
    QCOMPARE(ReadBytes(path), QByteArray("the old theme"));
    QCOMPARE(EntriesOf(disk.FilePath(QString())), QStringList{QStringLiteral("Night.thm")});
}

void TestSupport::replaceBeyondFileSizeLimitKeepsOldFile()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Night.thm"));
    QVERIFY(WriteBytes(path, "old"));
    // A write past the limit raises SIGXFSZ, which ends the process by default. This call has to
    // come first so that the write returns an error instead.
    ReportFileSizeLimitAsError();
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit goes down. A process without privileges could not raise a lowered hard
    // limit again, and the restore below would fail. With 1000 bytes against a limit of 100, the
    // new content cannot be written whole.
    small.rlim_cur = 100;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWriteResult written = ReplaceFileContents(path, QByteArray(1000, 'n'));
    // Restored before the result is checked: a failing QVERIFY returns at once and would leave the
    // limit in force for the tests that follow.
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);

    QVERIFY(!written);
    QCOMPARE(ReadBytes(path), QByteArray("old"));
    QCOMPARE(EntriesOf(dir.path()), QStringList{QStringLiteral("Night.thm")});
#else
    QSKIP("file-size limits are a Unix matter");
#endif
}

void TestSupport::rotationOnFullDiskKeepsGenerations()
{
    FullFileSystem disk;
    if (!disk.IsMounted())
        QSKIP("mounting a small file system needs root");
    const QString folder = disk.FilePath(QStringLiteral("log"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(WriteBytes(folder + QStringLiteral("/StatusLog.txt"), "current run\r\n"));
    QVERIFY(WriteBytes(folder + QStringLiteral("/StatusLog01.txt"), "run before\r\n"));
    QVERIFY(disk.Fill());

    StatusLog log;
    log.StartIn(folder);
    // A rename needs no room: every generation moves on whole.
    QCOMPARE(ReadBytes(folder + QStringLiteral("/StatusLog01.txt")), QByteArray("current run\r\n"));
    // The older log has to leave the name 01 before the current one takes it, or its bytes would
    // be overwritten.
    QCOMPARE(ReadBytes(folder + QStringLiteral("/StatusLog02.txt")), QByteArray("run before\r\n"));
    QVERIFY(!log.WriteLine(QStringLiteral("no room for this")));
}

void TestSupport::listingLeavesOutBrokenLinks()
{
    QTemporaryDir dir;
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("Real.thm")), "x"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Real.thm")),
                        dir.filePath(QStringLiteral("Link.thm"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Gone.thm.target")),
                        dir.filePath(QStringLiteral("Dangling.thm"))));
    // A link to itself fails to resolve because of the loop, not because its target is missing, so
    // it is a second way for a link to be broken.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Loop.thm")),
                        dir.filePath(QStringLiteral("Loop.thm"))));
    QStringList files;
    QVERIFY(CDiskObject().ListFilesMatching(QStringLiteral("*.thm"), dir.path(), files));
    const QString prefix = QDir::toNativeSeparators(dir.path()) + QDir::separator();
    QCOMPARE(files, (QStringList{prefix + QStringLiteral("Link.thm"),
                                 prefix + QStringLiteral("Real.thm")}));
}
