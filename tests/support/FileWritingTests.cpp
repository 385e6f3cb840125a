/*
 * Writes real files in temporary folders through ReplaceFileContents and checks what is left on
 * disk: the bytes, the folder's entries, the mode, the owner and the inode. Failures late in a
 * write are forced through a shared probe, which ProbeSetting installs for one scope and clears
 * again; other tests let the system itself fail, with a full disk or a file-size limit. The probe
 * also reveals the name of a write's temporary file, from which the clean-up test builds leftovers
 * and lookalikes. Two last tests cover log rotation on a full disk and a folder listing with
 * broken links.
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
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

namespace {

using TestHelpers::EntriesOf;
using TestHelpers::FullFileSystem;
using TestHelpers::ReadBytes;
using TestHelpers::WriteBytes;

// Sets the probe of the late write steps for one test case.
class ProbeSetting
{
public:
    // The probe is asked at the late steps of a write: 0 lets the step go on, and an errno value
    // makes the write fail with that error.
    explicit ProbeSetting(LateWriteProbe probe) { SetLateWriteProbe(std::move(probe)); }
    // Clearing in the destructor also covers the early return of a failed QVERIFY. A probe left
    // behind would be called by later tests, with references to locals that no longer exist.
    ~ProbeSetting() { SetLateWriteProbe({}); }
    // With two copies, the first to be destroyed would clear the probe while the other still
    // relied on it.
    ProbeSetting(const ProbeSetting&) = delete;
    ProbeSetting& operator=(const ProbeSetting&) = delete;
};

// The name a write of the target gives its temporary file, seen at its last step; empty when the
// write fails.
QString TemporaryNameOf(const QString& target)
{
    QString name;
    const ProbeSetting probe([&name](LateWriteStep step, const QString& temporary) {
        // The probe is called for earlier steps too; the name is taken at the rename, when the
        // temporary is about to become the target.
        if (step == LateWriteStep::Rename)
            name = QFileInfo(temporary).fileName();
        return 0;
    });
    // The write is a real one. On success the target stays in the folder with the content "probe",
    // so a caller that lists the folder has to count it.
    return ReplaceFileContents(target, "probe") ? name : QString();
}

#ifdef Q_OS_UNIX
// Uses lstat, so a link is described itself and not what it points to. It does not open the entry
// either, which matters for a FIFO, where opening could block.
struct stat StatusOf(const QString& path)
{
    // Zeroed first, so that a path that does not exist gives no indeterminate values.
    struct stat status = {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}
#endif

} // namespace

void TestSupport::replaceWritesWholeContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Night.thm"));
    // This first call finds no file and has to create it; the call after the change of permissions
    // takes the replacing path.
    QVERIFY(ReplaceFileContents(path, "first"));
    QCOMPARE(ReadBytes(path), QByteArray("first"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QVERIFY(ReplaceFileContents(path, "second, longer"));
    QCOMPARE(ReadBytes(path), QByteArray("second, longer"));
    // The replaced file keeps what others may do with it, and nothing else is left beside it.
    QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther),
             QFile::ReadOther);
    QCOMPARE(EntriesOf(dir.path()), QStringList{QStringLiteral("Night.thm")});
}

// A rename straight onto the link would turn it into a plain file and leave the real one with its
// old content. The write therefore has to go to the link's target, and both halves are checked:
// the link is still a link, and the file behind it has the new bytes.
void TestSupport::replaceFollowsLinkToFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("real.thm"));
    const QString link = dir.filePath(QStringLiteral("link.thm"));
    QVERIFY(WriteBytes(file, "old"));
    QVERIFY(QFile::link(file, link));
    QVERIFY(ReplaceFileContents(link, "new"));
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
    // Made for every kind, needed or not, so that the folder holds two entries in each row: this
    // FIFO and the target.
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

    const FileWriteResult written = ReplaceFileContents(target, "bytes");
    QVERIFY(!written);
    // A refusal must carry a text, since the caller has nothing else to show for it.
    QVERIFY(!written.error.isEmpty());
    const QFileInfo after(target);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    // isFile() follows links, so it is false for each of the four kinds as set up. It would turn
    // true if the write had put a regular file in the target's place.
    QCOMPARE(after.isFile(), false);
    // Still the FIFO and the target; a third entry would be a temporary left by the refused write.
    QCOMPARE(EntriesOf(dir.path()).size(), 2);
#else
    QSKIP("FIFOs are a Unix matter");
#endif
}

// Fills a folder with one true leftover and many entries that resemble it, then lets one ordinary
// write do its clean-up. The names are derived from a name that a real write used, so the test
// follows the naming scheme without spelling it out.
void TestSupport::replaceRemovesOnlyLeftOverTemporaries()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString target = dir.filePath(QStringLiteral("Night.thm"));
    const QString name = TemporaryNameOf(target);
    QVERIFY(!name.isEmpty());
    const QString otherTargets = TemporaryNameOf(dir.filePath(QStringLiteral("Day.thm")));
    QVERIFY(!otherTargets.isEmpty() && otherTargets != name);
    // The last eight characters are the part the test varies: stem plus eight of its own, such as
    // "HeldHeld" or "Folder00", has the length of a real temporary name.
    const QString stem = name.chopped(8);

    // What a write killed before its rename leaves: a temporary of this target that nobody holds.
    QVERIFY(WriteBytes(dir.filePath(name), "left by a killed write"));
    // Names that only look like one, another target's leftover and the old form of the name.
    const QStringList lookalikes{name.chopped(1),
                                 name + QLatin1Char('x'),
                                 name.chopped(1) + QLatin1Char('-'),
                                 name.chopped(1) + QStringLiteral("\u00e9"),
                                 name.left(2) + QLatin1Char('X') + name.mid(3),
                                 otherTargets,
                                 QStringLiteral("Night.thm.~a1B2c3")};
    // Seven files that must survive: a name one character short, one a character long, two with a
    // last character that does not belong there, one with its third character changed, the
    // temporary of Day.thm and the old form.
    for (const QString& lookalike : lookalikes)
        QVERIFY(WriteBytes(dir.filePath(lookalike), "keep"));
    // A temporary that a writer still holds, and entries of a temporary's name that are no file.
    const QString held = dir.filePath(stem + QStringLiteral("HeldHeld"));
    QVERIFY(WriteBytes(held, "in progress"));
    // flock ties the lock to this open file description, so another open of the same file
    // conflicts with it even inside this process. The descriptor has to stay open until the write
    // below is done, because closing it gives up the lock.
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(holder >= 0);
    QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
    // Kept in a second folder, so that it does not show up in the listing and any damage done
    // through the link can be told apart.
    const QString precious = elsewhere.filePath(QStringLiteral("precious.thm"));
    QVERIFY(WriteBytes(precious, "precious"));
    const QString link = dir.filePath(stem + QStringLiteral("LinkLink"));
    QVERIFY(QFile::link(precious, link));
    const QString dangling = dir.filePath(stem + QStringLiteral("Dangling"));
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("gone")), dangling));
    const QString fifo = dir.filePath(stem + QStringLiteral("FifoFifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(stem + QStringLiteral("Folder00"));
    QVERIFY(QDir().mkdir(folder));

    // The clean-up under test happens within this call, while the lock is still held.
    QVERIFY(ReplaceFileContents(target, "theme"));
    ::close(holder);

    // The 14 entries that must remain are the seven lookalikes, the two themes, the held file, the
    // two links, the FIFO and the folder. Before the write there were 15; the one not listed here
    // is the unheld leftover.
    QStringList expected = lookalikes;
    expected << QStringLiteral("Night.thm") << QStringLiteral("Day.thm")
             << QFileInfo(held).fileName() << QFileInfo(link).fileName()
             << QFileInfo(dangling).fileName() << QFileInfo(fifo).fileName()
             << QFileInfo(folder).fileName();
    // Both lists are sorted the same way, so the comparison does not depend on the order in which
    // the folder is read.
    expected.sort();
    QStringList entries = EntriesOf(dir.path());
    entries.sort();
    QCOMPARE(entries, expected);
    QCOMPARE(ReadBytes(target), QByteArray("theme"));
    QCOMPARE(ReadBytes(held), QByteArray("in progress"));
    QCOMPARE(QFileInfo(link).symLinkTarget(), precious);
    QCOMPARE(ReadBytes(precious), QByteArray("precious"));
    // isSymLink() is still true for a link whose target is missing, where exists() would be false.
    QVERIFY(QFileInfo(dangling).isSymLink());
    QVERIFY(S_ISFIFO(StatusOf(fifo).st_mode));
#else
    QSKIP("links, FIFOs and file locks as tested here are a Unix matter");
#endif
}

void TestSupport::replaceLeavesAnotherWritersFile()
{
    // A second writer of the same target starts and ends while the first is at its last steps.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Night.thm"));
    QVERIFY(WriteBytes(target, "old"));
    FileWriteResult inner;
    // The nested write passes through the same probe and reaches its own Sync step. The flag is
    // set before the nested call, as otherwise each write would start another without end.
    bool started = false;
    {
        const ProbeSetting probe([&](LateWriteStep step, const QString&) {
            if (step == LateWriteStep::Sync && !started) {
                started = true;
                // Runs from start to end while the outer temporary is written but not yet renamed,
                // so the inner clean-up meets a temporary that is in use and has to leave it
                // alone.
                inner = ReplaceFileContents(target, "second");
            }
            return 0;
        });
        const FileWriteResult outer = ReplaceFileContents(target, "first");
        QVERIFY2(outer, qPrintable(outer.error));
    }
    QVERIFY(started);
    QVERIFY2(inner, qPrintable(inner.error));
    // The content goes from "old" to "second" to "first": the outer write renames last, so it
    // wins.
    QCOMPARE(ReadBytes(target), QByteArray("first"));
    QCOMPARE(EntriesOf(dir.path()), QStringList{QStringLiteral("Night.thm")});
}

// 244 + 4 and 251 + 4 characters give 248 and 255 bytes; 125 two-byte characters and 5 plain ones
// give 255 bytes in only 130 characters. File names commonly end at 255 bytes, so a temporary name
// made by lengthening the target's would not fit.
void TestSupport::replaceLongNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("248 bytes") << QString(244, QLatin1Char('a')) + QStringLiteral(".thm");
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('a')) + QStringLiteral(".thm");
    QTest::newRow("255 bytes of UTF-8") << QString(125, QChar(0xe4)) + QStringLiteral("a.thm");
}

void TestSupport::replaceLongNames()
{
    QFETCH(QString, name);
    QCOMPARE(QFile::encodeName(name).size() <= 255, true);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The first round creates the file and the second replaces it, as both need a temporary beside
    // the long name.
    for (const QByteArray& content : {QByteArray("new"), QByteArray("replaced")}) {
        const FileWriteResult written = ReplaceFileContents(path, content);
        QVERIFY2(written, qPrintable(written.error));
        QCOMPARE(ReadBytes(path), content);
        QCOMPARE(EntriesOf(dir.path()), QStringList{name});
    }
}

void TestSupport::replaceFailingLateKeepsOldFile_data()
{
    QTest::addColumn<LateWriteStep>("step");
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("existing");

    // Three failing steps, with and without an old file, make six rows. The failure is an errno
    // value that the probe hands back at the chosen step.
    for (const bool existing : {true, false}) {
        const char* target = existing ? "replacing a file" : "a new file";
        QTest::addRow("sync fails, %s", target) << LateWriteStep::Sync << EIO << existing;
        QTest::addRow("close fails, %s", target) << LateWriteStep::Close << EDQUOT << existing;
        QTest::addRow("rename fails, %s", target) << LateWriteStep::Rename << EBUSY << existing;
    }
}

void TestSupport::replaceFailingLateKeepsOldFile()
{
    QFETCH(LateWriteStep, step);
    QFETCH(int, failure);
    QFETCH(bool, existing);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Night.thm"));
    if (existing) {
        QVERIFY(WriteBytes(path, "the old theme"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }
#ifdef Q_OS_UNIX
    // Taken after the permissions are set, since changing them later would alter the status. For a
    // new file there is nothing to describe, and the value is not used.
    const struct stat before = StatusOf(path);
#endif
    QStringList stepsSeen;
    FileWriteResult written;
    {
        const ProbeSetting probe([&](LateWriteStep seen, const QString& temporary) {
            // Noted at every call, so that the test can tell a probed failure from a write that
            // never reached the probe.
            stepsSeen << QFileInfo(temporary).fileName();
            return seen == step ? failure : 0;
        });
        written = ReplaceFileContents(path, "the new theme, never seen");
    }

    QVERIFY(!written);
    // The reported text must belong to the injected error; a clean-up step that overwrote errno on
    // the way would show up here.
    QCOMPARE(written.error, qt_error_string(failure));
    QVERIFY(!stepsSeen.isEmpty());
    // With no old file the folder must end up empty: neither a half-made target nor the temporary
    // may stay.
    QCOMPARE(EntriesOf(dir.path()),
             existing ? QStringList{QStringLiteral("Night.thm")} : QStringList());
    if (existing) {
        QCOMPARE(ReadBytes(path), QByteArray("the old theme"));
#ifdef Q_OS_UNIX
        const struct stat after = StatusOf(path);
        // An equal inode shows that the old file was not swapped for another; the equal
        // modification time, down to nanoseconds, shows that it was not rewritten in place either.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
#endif
    }
}

// The read-only row works because a rename needs write permission on the folder and not on the
// file it replaces.
void TestSupport::replaceKeepsMode_data()
{
    QTest::addColumn<uint>("mode");
    QTest::newRow("0600") << 0600u;
    QTest::newRow("0640") << 0640u;
    QTest::newRow("0604") << 0604u;
    QTest::newRow("0444, read-only") << 0444u;
    QTest::newRow("0755") << 0755u;
}

void TestSupport::replaceKeepsMode()
{
#ifdef Q_OS_UNIX
    QFETCH(uint, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Night.thm"));
    QVERIFY(WriteBytes(path, "old"));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
    QVERIFY(ReplaceFileContents(path, "new"));
    QCOMPARE(ReadBytes(path), QByteArray("new"));
    // The mask drops the file type from st_mode and keeps the permission and special bits: 0100640
    // becomes 0640.
    QCOMPARE(uint(StatusOf(path).st_mode & 07777), mode);
#else
    QSKIP("file modes are a Unix matter");
#endif
}

void TestSupport::replaceKeepsOwner()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        QSKIP("giving a file to another owner needs root");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Night.thm"));
    QVERIFY(WriteBytes(path, "old"));
    // The two numbers differ from each other and from root's 0, so a swapped or forgotten owner or
    // group is noticed.
    constexpr uid_t Owner = 4321;
    constexpr gid_t Group = 4322;
    QCOMPARE(::chown(QFile::encodeName(path).constData(), Owner, Group), 0);
    QVERIFY(ReplaceFileContents(path, "new"));
    QCOMPARE(StatusOf(path).st_uid, Owner);
    QCOMPARE(StatusOf(path).st_gid, Group);
#else
    QSKIP("file owners are a Unix matter");
#endif
}

void TestSupport::replaceOnFullDiskKeepsOldFile()
{
    FullFileSystem disk;
    if (!disk.IsMounted())
        QSKIP("mounting a small file system needs root");
    const QString path = disk.FilePath(QStringLiteral("Night.thm"));
    // The old file has to be written before the disk is filled, or there would be no room for it.
    QVERIFY(WriteBytes(path, "the old theme"));
    QVERIFY(disk.Fill());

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
    // Needed before the limit is lowered: by default, writing past it raises SIGXFSZ, which ends
    // the process instead of failing the write.
    ReportFileSizeLimitAsError();
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit goes down to 100 bytes, well below the 1000 to be written. The hard
    // limit stays, so the old value can be set again without special rights.
    small.rlim_cur = 100;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWriteResult written = ReplaceFileContents(path, QByteArray(1000, 'n'));
    // Restored before the result is checked, because a failing check returns at once and would
    // leave the limit on the rest of the test program.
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
    QCOMPARE(ReadBytes(folder + QStringLiteral("/StatusLog02.txt")), QByteArray("run before\r\n"));
    // The rotation only renamed files, but a line needs room for its bytes, so the write must
    // report failure.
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
    // A link to itself can never be resolved; it has to be left out like the dangling one and must
    // not trap the listing.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Loop.thm")),
                        dir.filePath(QStringLiteral("Loop.thm"))));
    QStringList files;
    QVERIFY(CDiskObject().ListFilesMatching(QStringLiteral("*.thm"), dir.path(), files));
    const QString prefix = QDir::toNativeSeparators(dir.path()) + QDir::separator();
    // The order counts in this comparison: Link.thm comes before Real.thm although it was created
    // later.
    QCOMPARE(files, (QStringList{prefix + QStringLiteral("Link.thm"),
                                 prefix + QStringLiteral("Real.thm")}));
}
