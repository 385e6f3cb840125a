/*
 * Checks CDiskObject and the bounded readers against real entries on disk, and holds the set-up
 * that TestSupport's other test functions share. HOME and Qt's standard paths are redirected once
 * for the whole run, while m_dir is new for each test function and data row. A CDiskObject reports
 * failure by its result and often by ErrorText(), which the tests read right after the call it
 * belongs to. The readers return a status, the bytes and an error text together in a
 * BoundedReadResult.
 */
#include "tst_support.h"

#include "common/TestHelpers.h"
#include "support/CDiskObject.h"
#include "support/FileReading.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using TestHelpers::ReadBytes;
using TestHelpers::WriteBytes;

// Held as a QString and not as a QChar, so that it can begin a concatenation with a plain literal,
// as in Sep + "t".
const QString Sep = QDir::separator();

} // namespace

void TestSupport::initTestCase()
{
    QVERIFY(m_home.isValid());
    // On Linux, Qt's test mode puts its locations below HOME, in .qttest. Changing both keeps the
    // user's real folders out of the run and makes the resulting paths predictable.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestSupport::init()
{
    // The assignment destroys the previous QTemporaryDir, which removes its folder and all it
    // holds. No test can build on files from an earlier one.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSupport::existence()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.thm"));
    QVERIFY(WriteBytes(file, "x"));
    CDiskObject disk;
    QVERIFY(disk.IsExistingFile(file));
    // The path exists but is a folder, so existing is not enough to count as a file.
    QVERIFY(!disk.IsExistingFile(dir.path()));
    QVERIFY(!disk.IsExistingFile(dir.filePath(QStringLiteral("missing.thm"))));
    QVERIFY(!disk.ErrorText().isEmpty());
    QVERIFY(disk.IsExistingDirectory(dir.path()));
    QVERIFY(!disk.IsExistingDirectory(file));
    // An empty path counts as a wrong call and not as a missing file, so it gets the fixed
    // internal text.
    QVERIFY(!disk.IsExistingFile(QString()));
    QCOMPARE(disk.ErrorText(), CDiskObject::InternalErrorText);
}

void TestSupport::refusedPatterns_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("question mark") << "a?.thm";
    QTest::newRow("star") << "*.thm";
}

void TestSupport::refusedPatterns()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(WriteBytes(path, "x")); // even an existing file of that name is refused
    CDiskObject disk;
    QVERIFY(!disk.IsExistingFile(path));
    QCOMPARE(disk.ErrorText(), CDiskObject::InternalErrorText);
    QCOMPARE(disk.FileNamePart(path), QString());
    QVERIFY(!disk.DeleteFileAt(path));
    // Asked through QFile, because CDiskObject refuses the name and so could not tell whether the
    // file is still there.
    QVERIFY(QFile::exists(path));
    QVERIFY(!disk.MakeDirectoryPath(dir.filePath(name + QStringLiteral("dir"))));
}

void TestSupport::refusedRelativePatterns_data()
{
    QTest::addColumn<QString>("path");
    // Once cleaned up, the first two rows both read a.thm with no pattern left in them. Only the
    // third would still show its star, so the check has to look at the path as it was given.
    QTest::newRow("star before a parent step") << "*/../a.thm";
    QTest::newRow("question mark before a parent step") << "./x?/../a.thm";
    QTest::newRow("star in the name") << "sub/*.thm";
}

// A relative path is resolved against the current directory; a pattern that the resolving would
// drop with the step before ".." is refused all the same.
void TestSupport::refusedRelativePatterns()
{
    QFETCH(QString, path);
    CDiskObject disk;
    QCOMPARE(disk.FileNamePart(path), QString());
    // An empty file name is also the plain answer for a path that ends in a separator. The error
    // text is what shows that this path was refused.
    QCOMPARE(disk.ErrorText(), CDiskObject::InternalErrorText);
    QCOMPARE(disk.DirectoryPart(path), QString());
    QCOMPARE(disk.ExtensionPart(path), QString());
}

void TestSupport::makeDirectoryPath()
{
    QTemporaryDir dir;
    const QString deep = dir.path() + Sep + "x" + Sep + "y" + Sep + "z";
    // With only x in place, the call meets both kinds of level: one that is there already and two
    // that it has to create.
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("x"))));
    CDiskObject disk;
    QVERIFY(disk.MakeDirectoryPath(deep));
    QVERIFY(QFileInfo(deep).isDir());
    QVERIFY(disk.MakeDirectoryPath(deep + Sep)); // existing levels are fine
    QVERIFY(disk.ErrorText().isEmpty());

    const QString file = dir.filePath(QStringLiteral("file"));
    QVERIFY(WriteBytes(file, "x"));
    // Nothing can be created below a plain file, whatever rights the user has, so this fails for
    // root as well.
    QVERIFY(!disk.MakeDirectoryPath(file + Sep + "sub"));
    QVERIFY(!disk.ErrorText().isEmpty());
}

void TestSupport::renameReplacesTarget()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.txt"));
    const QString old = dir.filePath(QStringLiteral("old.txt"));
    QVERIFY(WriteBytes(log, "new"));
    QVERIFY(WriteBytes(old, "older"));
    CDiskObject disk;
    // The second argument is a bare name in the source's own folder. Unlike QFile::rename(), which
    // refuses a name already in use, this call replaces the file that has it.
    QVERIFY(disk.RenameFileInPlace(log, QStringLiteral("old.txt")));
    QVERIFY(!QFile::exists(log));
    QCOMPARE(ReadBytes(old), QByteArray("new"));

    QVERIFY(!disk.RenameFileInPlace(log, QStringLiteral("other.txt"))); // missing source
    // After both failures the error text is empty, so a caller learns of a failed rename from the
    // result alone.
    QVERIFY(!disk.RenameFileInPlace(old, QString()));
    QVERIFY(disk.ErrorText().isEmpty());
}

void TestSupport::renameToOwnNameKeepsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("same.txt"));
    QVERIFY(WriteBytes(path, "kept"));
    CDiskObject disk;
    // Source and target are the same file here. Clearing the target out of the way before the
    // rename would delete the only copy.
    QVERIFY(disk.RenameFileInPlace(path, QStringLiteral("same.txt")));
    QCOMPARE(ReadBytes(path), QByteArray("kept"));
}

void TestSupport::copyIntoNewDirectory()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("s.txt"));
    QVERIFY(WriteBytes(source, "copy me"));
    const QString target = dir.path() + Sep + "new" + Sep + "deeper";
    CDiskObject disk;
    // Neither new nor deeper exists, so the copy has to create both levels before it can write the
    // file.
    QVERIFY(disk.CopyFileInto(source, target, QStringLiteral("t.txt")));
    QCOMPARE(ReadBytes(target + Sep + "t.txt"), QByteArray("copy me"));
    QVERIFY(QFile::exists(source));
}

void TestSupport::deleteFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone.thm"));
    QVERIFY(WriteBytes(path, "x"));
    CDiskObject disk;
    QVERIFY(disk.DeleteFileAt(path));
    QVERIFY(!QFile::exists(path));
    // Deleting a file that is already gone is a failure, not a silent success, and the message
    // ends with the path concerned.
    QVERIFY(!disk.DeleteFileAt(path));
    QVERIFY(disk.ErrorText().endsWith(path));
}

void TestSupport::listOrderAndMissingDirectory()
{
    QTemporaryDir dir;
    for (const char* name : {"B.thm", "a.thm", "C.thm", "notes.txt"})
        QVERIFY(WriteBytes(dir.filePath(QString::fromLatin1(name)), "x"));
    // Its name fits the pattern, but it is a folder and must stay out of the list.
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("sub.thm"))));

    CDiskObject disk;
    QStringList list;
    QVERIFY(disk.ListFilesMatching(QStringLiteral("*.thm"), dir.path(), list));
    const QString prefix = dir.path() + Sep;
    // Compared by code unit, B is 66, C is 67 and a is 97, so the small letter comes last. An
    // order that ignores letter case would give a, B, C.
    QCOMPARE(list, (QStringList{prefix + "B.thm", prefix + "C.thm", prefix + "a.thm"}));

    // Each path goes before the first entry that compares greater, whatever the list held.
    QStringList held{QStringLiteral("~last"), Sep};
    QVERIFY(disk.ListFilesMatching(QStringLiteral("a.thm"), dir.path(), held));
    // On Unix the new path begins with a slash, which is less than a tilde, so it goes in front of
    // the first entry. The search stops there, although the bare separator further on is less than
    // the path: a list that was out of order stays so.
    QCOMPARE(held, (QStringList{prefix + "a.thm", QStringLiteral("~last"), Sep}));

    QStringList missing;
    // A missing folder gives true and an empty list, whereas the existing folder without a match
    // further down gives false and an error text. Callers cannot take true to mean that something
    // was found.
    QVERIFY(disk.ListFilesMatching(QStringLiteral("*.thm"), dir.filePath(QStringLiteral("none")),
                                   missing));
    QVERIFY(missing.isEmpty());

    QTemporaryDir empty;
    QStringList none;
    QVERIFY(!disk.ListFilesMatching(QStringLiteral("*.thm"), empty.path(), none));
    QVERIFY(none.isEmpty());
    QVERIFY(!disk.ErrorText().isEmpty());
}

void TestSupport::pathParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("directory");

    const QString t = Sep + "t";
    // Only the last dot counts: the extension is "thm" and not "y.thm", while the file name keeps
    // both dots.
    QTest::newRow("two dots") << t + Sep + "x.y.thm"
                              << "x.y.thm"
                              << "thm" << t;
    // The extension is whatever follows the last dot of the whole path, not of the file name. Here
    // that dot sits in the folder's name, so the answer is "dir", the separator and "file".
    QTest::newRow("no extension, dotted directory") << Sep + "my.dir" + Sep + "file"
                                                    << "file"
                                                    << "dir" + Sep + "file" << Sep + "my.dir";
    // A separator at the end means that there is no file name. The directory is given without that
    // separator.
    QTest::newRow("directory form") << t + Sep << ""
                                    << "" << t;
}

void TestSupport::pathParts()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    QFETCH(QString, extension);
    QFETCH(QString, directory);

    CDiskObject disk;
    QCOMPARE(disk.FileNamePart(path), fileName);
    QCOMPARE(disk.ExtensionPart(path), extension);
    QCOMPARE(disk.DirectoryPart(path), directory);
}

void TestSupport::relativePaths()
{
    const QString before = QDir::currentPath();
    CDiskObject disk;
    // A bare name belongs to the current directory, so its directory part is the full path of that
    // folder and not an empty string.
    QCOMPARE(disk.DirectoryPart(QStringLiteral("x.thm")), QDir::toNativeSeparators(before));
    // The folder sub is not created here; the step into it and the step back cancel out.
    QCOMPARE(disk.FileNamePart(QStringLiteral("sub/../x.thm")), QStringLiteral("x.thm"));
    // An empty path is the current directory in its directory form.
    QCOMPARE(disk.FileNamePart(QString()), QString());
    QCOMPARE(disk.DirectoryPart(QString()), QDir::toNativeSeparators(before));
    // The current directory belongs to the whole process, so resolving a relative path must not
    // move it.
    QCOMPARE(QDir::currentPath(), before);
}

void TestSupport::leadingParentSteps_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("directory"); // below the test's folder; "" is the folder itself

    // The current directory is <folder>/a/b/c.
    QTest::newRow("one step up") << "../x.thm"
                                 << "a/b";
    QTest::newRow("two steps up") << "../../x.thm"
                                  << "a";
    QTest::newRow("three steps up") << "../../../x.thm"
                                    << "";
    // Two steps up from a/b/c lead to a, and d is then added. Only a/b/c is created, so the path
    // has to resolve without a/d being there.
    QTest::newRow("up, then down") << "../../d/x.thm"
                                   << "a/d";
    // Only a step of exactly two dots goes up. This folder's name merely begins with them, so
    // looking at the first two characters would not be enough.
    QTest::newRow("dots inside a name are no step") << "..x/x.thm"
                                                    << "a/b/c/..x";
}

void TestSupport::leadingParentSteps()
{
    QFETCH(QString, path);
    QFETCH(QString, directory);

    // The system reports the current directory with links resolved, while the temporary folder may
    // lie behind one, as it does on macOS. Without the canonical path the comparison would fail
    // there.
    const QString root = QDir(m_dir->path()).canonicalPath();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/a/b/c")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root + QStringLiteral("/a/b/c")));
    CDiskObject disk;
    // Both answers are stored and compared only after the old directory is back. A failing
    // QCOMPARE returns at once and would leave the process inside a folder that the next init()
    // deletes.
    const QString found = disk.DirectoryPart(QDir::toNativeSeparators(path));
    const QString name = disk.FileNamePart(path);
    QDir::setCurrent(before);

    // The root is a case of its own: adding a slash and an empty name would leave a separator at
    // the end, which DirectoryPart() does not return.
    QCOMPARE(found, QDir::toNativeSeparators(directory.isEmpty() ? root : root + '/' + directory));
    QCOMPARE(name, QStringLiteral("x.thm"));
}

void TestSupport::listMatchesAnyLetterCase()
{
    // The pattern matches as the platform's file dialogs do, whatever the letter case; the list is
    // still ordered code unit by code unit, capitals first.
    for (const char* name : {"b.thm", "A.THM", "c.Thm", "D.thmx", "e.txt"})
        QVERIFY(WriteBytes(m_dir->filePath(QString::fromLatin1(name)), "x"));
    CDiskObject disk;
    QStringList list;
    // D.thmx contains .thm but goes on after it, so it is missing from the result only if the
    // pattern has to fit the whole name.
    QVERIFY(disk.ListFilesMatching(QStringLiteral("*.thm"), m_dir->path(), list));
    const QString prefix = m_dir->path() + QDir::separator();
    QCOMPARE(list, (QStringList{prefix + "A.THM", prefix + "b.thm", prefix + "c.Thm"}));
}

void TestSupport::existingEntries()
{
    const QString file = m_dir->filePath(QStringLiteral("a.thm"));
    QVERIFY(WriteBytes(file, "x"));
    CDiskObject disk;
    QVERIFY(disk.IsExistingEntry(file));
    QVERIFY(disk.IsExistingEntry(m_dir->path()));
    QVERIFY(!disk.IsExistingEntry(m_dir->filePath(QStringLiteral("missing.thm"))));
    QVERIFY(!disk.IsExistingEntry(QString()));
    QCOMPARE(disk.ErrorText(), CDiskObject::InternalErrorText);
#ifdef Q_OS_UNIX
    // A dangling link is an entry too: a file created under that name would land elsewhere.
    const QString link = m_dir->filePath(QStringLiteral("link.ccr"));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nowhere")), link));
    QVERIFY(disk.IsExistingEntry(link));
    // The two questions part ways here: one asks whether the name is taken, the other follows the
    // link and finds no file.
    QVERIFY(!disk.IsExistingFile(link));
#endif
}

void TestSupport::nonRegularEntriesNeverBlock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
#ifdef Q_OS_UNIX
    // A plain open for reading would wait for a writer that never comes, so a missing check of the
    // kind shows up as a hang and not as a wrong value.
    QTest::newRow("FIFO without a writer") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    // The device never reaches an end of file and reports a size of zero, so neither would stop a
    // reader that relied on them.
    QTest::newRow("endless device") << "device";
#endif
}

void TestSupport::nonRegularEntriesNeverBlock()
{
    QFETCH(QString, kind);

    QString path = m_dir->filePath(QStringLiteral("entry.thm"));
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else {
#ifdef Q_OS_UNIX
        const QString fifo = m_dir->filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind == QLatin1String("fifo"))
            path = fifo;
        else
            QVERIFY(QFile::link(fifo, path));
#endif
    }

    CDiskObject disk;
    QVERIFY(!disk.IsExistingFile(path));
    QVERIFY2(disk.ErrorText().contains(QStringLiteral("not a regular file")),
             qPrintable(disk.ErrorText()));
    // The name is still taken, even though what stands there is no regular file.
    QVERIFY(disk.IsExistingEntry(path));

    // The status must be CannotOpen and not TooLarge, even for the endless device: the entry is
    // turned away for its kind, before the limit of 1024 bytes matters.
    for (const BoundedReadResult& read :
         {ReadWholeFile(path, 1024), ReadFirstLineBytes(path, 1024)}) {
        QCOMPARE(read.status, BoundedReadResult::Status::CannotOpen);
        QCOMPARE(read.error, QStringLiteral("not a regular file"));
        QVERIFY(read.bytes.isEmpty());
    }
}

void TestSupport::boundedReads_data()
{
    using Status = BoundedReadResult::Status;
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Status>("wholeStatus");
    QTest::addColumn<QByteArray>("whole");
    QTest::addColumn<Status>("lineStatus");
    QTest::addColumn<QByteArray>("line");

    // Every row reads with a limit of 4 bytes.
    QTest::newRow("empty") << QByteArray() << Status::Read << QByteArray() << Status::Read
                           << QByteArray();
    // The limit itself is still allowed: four bytes pass both readers and a fifth fails both.
    QTest::newRow("at the limit") << QByteArray("abcd") << Status::Read << QByteArray("abcd")
                                  << Status::Read << QByteArray("abcd");
    // Content over the limit gives no bytes at all, not the first four, so a caller cannot mistake
    // a piece for the whole.
    QTest::newRow("one byte over") << QByteArray("abcde") << Status::TooLarge << QByteArray()
                                   << Status::TooLarge << QByteArray();
    // The file has nine bytes and is too large as a whole, yet its first line can be read. The
    // line feed is returned but not counted, so five bytes come back under a limit of four.
    QTest::newRow("line at the limit, more after it")
        << QByteArray("abcd\nefgh") << Status::TooLarge << QByteArray() << Status::Read
        << QByteArray("abcd\n");
    QTest::newRow("line one byte over") << QByteArray("abcde\n") << Status::TooLarge << QByteArray()
                                        << Status::TooLarge << QByteArray();
    // The whole file is exactly four bytes. The line keeps its CR as well as its LF, so a caller
    // that wants bare text has to strip both.
    QTest::newRow("CR LF left to the caller")
        << QByteArray("a\r\nb") << Status::Read << QByteArray("a\r\nb") << Status::Read
        << QByteArray("a\r\n");
}

void TestSupport::boundedReads()
{
    QFETCH(QByteArray, content);
    QFETCH(BoundedReadResult::Status, wholeStatus);
    QFETCH(QByteArray, whole);
    QFETCH(BoundedReadResult::Status, lineStatus);
    QFETCH(QByteArray, line);

    const QString path = m_dir->filePath(QStringLiteral("read.txt"));
    QVERIFY(WriteBytes(path, content));

    const BoundedReadResult wholeRead = ReadWholeFile(path, 4);
    QCOMPARE(wholeRead.status, wholeStatus);
    QCOMPARE(wholeRead.bytes, whole);
    // The message names the limit passed in. The rows that succeed leave the error text unchecked.
    if (wholeStatus == BoundedReadResult::Status::TooLarge)
        QCOMPARE(wholeRead.error, QStringLiteral("the file is larger than 4 bytes"));

    const BoundedReadResult lineRead = ReadFirstLineBytes(path, 4);
    QCOMPARE(lineRead.status, lineStatus);
    QCOMPARE(lineRead.bytes, line);
    if (lineStatus == BoundedReadResult::Status::TooLarge)
        QCOMPARE(lineRead.error, QStringLiteral("the first line is longer than 4 bytes"));
}

// Needs no display, as it creates only a QCoreApplication. It runs every test slot of the class,
// including those defined in the other source files.
QTEST_GUILESS_MAIN(TestSupport)
