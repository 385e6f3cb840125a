#include "tst_support.h"

#include "support/CDiskObject.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

void Touch(const QString& path, const QByteArray& content = "x")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString Sep = QDir::separator();

} // namespace

void TestSupport::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestSupport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSupport::existence()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.thm"));
    Touch(file);
    CDiskObject disk;
    QVERIFY(disk.IsExistingFile(file));
    QVERIFY(!disk.IsExistingFile(dir.path()));
    QVERIFY(!disk.IsExistingFile(dir.filePath(QStringLiteral("missing.thm"))));
    QVERIFY(!disk.ErrorText().isEmpty());
    QVERIFY(disk.IsExistingDirectory(dir.path()));
    QVERIFY(!disk.IsExistingDirectory(file));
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
    Touch(path); // even an existing file of that name is refused
    CDiskObject disk;
    QVERIFY(!disk.IsExistingFile(path));
    QCOMPARE(disk.ErrorText(), CDiskObject::InternalErrorText);
    QCOMPARE(disk.FileNamePart(path), QString());
    QVERIFY(!disk.DeleteFileAt(path));
    QVERIFY(QFile::exists(path));
    QVERIFY(!disk.MakeDirectoryPath(dir.filePath(name + QStringLiteral("dir"))));
}

void TestSupport::makeDirectoryPath()
{
    QTemporaryDir dir;
    const QString deep = dir.path() + Sep + "x" + Sep + "y" + Sep + "z";
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("x"))));
    CDiskObject disk;
    QVERIFY(disk.MakeDirectoryPath(deep));
    QVERIFY(QFileInfo(deep).isDir());
    QVERIFY(disk.MakeDirectoryPath(deep + Sep)); // existing levels are fine
    QVERIFY(disk.ErrorText().isEmpty());

    const QString file = dir.filePath(QStringLiteral("file"));
    Touch(file);
    QVERIFY(!disk.MakeDirectoryPath(file + Sep + "sub"));
    QVERIFY(!disk.ErrorText().isEmpty());
}

void TestSupport::renameReplacesTarget()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.txt"));
    const QString old = dir.filePath(QStringLiteral("old.txt"));
    Touch(log, "new");
    Touch(old, "older");
    CDiskObject disk;
    QVERIFY(disk.RenameFileInPlace(log, QStringLiteral("old.txt")));
    QVERIFY(!QFile::exists(log));
    QCOMPARE(Content(old), QByteArray("new"));

    QVERIFY(!disk.RenameFileInPlace(log, QStringLiteral("other.txt"))); // missing source
    QVERIFY(!disk.RenameFileInPlace(old, QString()));
    QVERIFY(disk.ErrorText().isEmpty());
}

void TestSupport::renameToOwnNameKeepsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("same.txt"));
    Touch(path, "kept");
    CDiskObject disk;
    QVERIFY(disk.RenameFileInPlace(path, QStringLiteral("same.txt")));
    QCOMPARE(Content(path), QByteArray("kept"));
}

void TestSupport::copyIntoNewDirectory()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("s.txt"));
    Touch(source, "copy me");
    const QString target = dir.path() + Sep + "new" + Sep + "deeper";
    CDiskObject disk;
    QVERIFY(disk.CopyFileInto(source, target, QStringLiteral("t.txt")));
    QCOMPARE(Content(target + Sep + "t.txt"), QByteArray("copy me"));
    QVERIFY(QFile::exists(source));
}

void TestSupport::deleteFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone.thm"));
    Touch(path);
    CDiskObject disk;
    QVERIFY(disk.DeleteFileAt(path));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!disk.DeleteFileAt(path));
    QVERIFY(disk.ErrorText().endsWith(path));
}

void TestSupport::listOrderAndMissingDirectory()
{
    QTemporaryDir dir;
    for (const char* name : {"B.thm", "a.thm", "C.thm", "notes.txt"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("sub.thm"))));

    CDiskObject disk;
    QStringList list;
    QVERIFY(disk.ListFilesMatching(QStringLiteral("*.thm"), dir.path(), list));
    const QString prefix = dir.path() + Sep;
    QCOMPARE(list, (QStringList{prefix + "B.thm", prefix + "C.thm", prefix + "a.thm"}));

    // Each path goes before the first entry that compares greater, whatever the list held.
    QStringList held{QStringLiteral("~last"), Sep};
    QVERIFY(disk.ListFilesMatching(QStringLiteral("a.thm"), dir.path(), held));
    QCOMPARE(held, (QStringList{prefix + "a.thm", QStringLiteral("~last"), Sep}));

    QStringList missing;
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
    QTest::newRow("two dots") << t + Sep + "x.y.thm"
                              << "x.y.thm"
                              << "thm" << t;
    QTest::newRow("no extension, dotted directory") << Sep + "my.dir" + Sep + "file"
                                                    << "file"
                                                    << "dir" + Sep + "file" << Sep + "my.dir";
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
    QCOMPARE(disk.DirectoryPart(QStringLiteral("x.thm")), QDir::toNativeSeparators(before));
    QCOMPARE(disk.FileNamePart(QStringLiteral("sub/../x.thm")), QStringLiteral("x.thm"));
    // An empty path is the current directory in its directory form.
    QCOMPARE(disk.FileNamePart(QString()), QString());
    QCOMPARE(disk.DirectoryPart(QString()), QDir::toNativeSeparators(before));
    QCOMPARE(QDir::currentPath(), before);
}

QTEST_GUILESS_MAIN(TestSupport)
