/*
 * Runs the script/check-layers program as a child process and judges it by exit code and error
 * output. One test expects the real tree and an unchanged copy of it to pass. The other copies the
 * tree into a temporary folder, plants one forbidden include from its data row, and expects the
 * matching complaint. Both take the targets from the same build folder, so a planted fault changes
 * the sources but not the links.
 */
#include "common/TestHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestHelpers::ProgramRun;
using TestHelpers::ReadBytes;
using TestHelpers::WriteBytes;

const QString SourceDir = QStringLiteral(ZQ_SOURCE_DIR);

// The check reads the targets of this build; --source points it at a copy of the tree.
ProgramRun CheckLayers(const QString& tree = {})
{
    QStringList arguments{QStringLiteral("--build"), QStringLiteral(ZQ_BUILD_DIR)};
    if (!tree.isEmpty())
        arguments << QStringLiteral("--source") << tree;
    QProcess process;
    process.start(SourceDir + QStringLiteral("/script/check-layers"), arguments);
    // waitForFinished also returns false when the program could not be started, so a start failure
    // and a run past 60 seconds both end here with a default result.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The source tree without its build folders and history; false when a file cannot be copied.
bool CopySourceTree(const QString& target)
{
    const QDir source(SourceDir);
    QDirIterator it(SourceDir, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = source.relativeFilePath(it.next());
        // This is a plain prefix test on the path relative to the root: build/x.o and
        // build-debug/x.o are skipped, while src/build/x.cpp is kept.
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String(".")))
            continue;
        const QString copy = target + QLatin1Char('/') + relative;
        // QFile::copy neither makes folders nor overwrites a file, so the folder comes first and
        // the target must not hold these files yet.
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(it.filePath(), copy))
            return false;
    }
    return true;
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void realTreePasses();
    void plantedFaultFails_data();
    void plantedFaultFails();
};

void TestLayers::realTreePasses()
{
    const ProgramRun run = CheckLayers();
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(run.err.isEmpty());

    // The copy the faults are planted in passes as it is.
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    QVERIFY(CopySourceTree(tree.path()));
    const ProgramRun copy = CheckLayers(tree.path());
    // If the bare copy failed too, a planted row could fail because of the copy and not because of
    // its fault.
    QVERIFY2(copy.exitCode == 0, copy.err.constData());
}

void TestLayers::plantedFaultFails_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reported");

    QTest::newRow("a library it does not link")
        << "src/validation/ColourDistance.cpp" << QByteArray("#include \"designer/CColourBar.h\"")
        << QByteArray("src/validation/ColourDistance.cpp:");
    QTest::newRow("a library's private link")
        << "tests/upload/tst_upload.cpp" << QByteArray("#include \"support/StatusLog.h\"")
        << QByteArray("tst_upload includes \"support/StatusLog.h\" of zq_support, which it does "
                      "not link");
    QTest::newRow("a relative path into another folder")
        << "src/model/ThemeRecord.h" << QByteArray("#include \"../preview/ScreenGeometry.h\"")
        << QByteArray("of zq_preview, which it does not link");
    QTest::newRow("a header no target lists")
        << "src/upload/Planted.h" << QByteArray("#include \"frame/CMainFrame.h\"")
        << QByteArray("src/upload/Planted.h:2: zq_upload includes \"frame/CMainFrame.h\" of "
                      "zq_frame");
    QTest::newRow("a core library reaching Qt Widgets")
        << "src/preview/ScreenGeometry.h" << QByteArray("#include <QWidget>")
        << QByteArray("zq_preview includes the Qt Widgets header <QWidget>");
    QTest::newRow("zqtheme reaching Qt Widgets")
        << "cli/main.cpp" << QByteArray("#include <QtWidgets/QApplication>")
        << QByteArray("zqtheme includes the Qt Widgets header <QtWidgets/QApplication>");
    QTest::newRow("a command of zqtheme reaching Qt Widgets")
        << "cli/CheckCommand.cpp" << QByteArray("#include <QMessageBox>")
        << QByteArray("zq_cli includes the Qt Widgets header <QMessageBox>");
}

void TestLayers::plantedFaultFails()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reported);

    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    QVERIFY(CopySourceTree(tree.path()));
    const QString planted = tree.filePath(file);
    const QByteArray text = QFile::exists(planted) ? ReadBytes(planted) : "#pragma once\n";
    QVERIFY(!text.isEmpty());
    // The include goes at the end, so text has to end in a line break for it to stand on a line of
    // its own.
    QVERIFY(WriteBytes(planted, text + line + '\n'));

    const ProgramRun run = CheckLayers(tree.path());
    // The code must be 1 and not merely non-zero, so a script that ends with some other code does
    // not count as having found the fault.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(reported), run.err.constData());
    QVERIFY(run.err.endsWith(" problem(s)\n"));
}

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
