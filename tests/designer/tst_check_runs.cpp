/*
 * Counts the blocks that colour check runs leave in the status log, to pin down how many runs a
 * file command or a theme change causes. The first two tests open the designer, start the global
 * log in a temporary folder only afterwards so that the runs of the opening stay out, act, and
 * search the log file for the block's heading. The last test calls the check directly, on a
 * document and a log of its own, and follows the validity flag it stores.
 */
#include "common/DesignerFixture.h"
#include "common/ScriptedPrompts.h"
#include "common/TestHelpers.h"
#include "designer/DocumentChecks.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/ThemeFile.h"
#include "support/StatusLog.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// How often a command runs the colour checks, each run writing its block to the status log.
class TestCheckRuns : public QObject, private TestHelpers::DesignerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void checkRunsPerCommand_data();
    void checkRunsPerCommand();
    void checkRunsPerThemeChange_data();
    void checkRunsPerThemeChange();
    void runStoresTheDocumentsFlag();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    TestHelpers::ScriptedPrompts<> m_prompts;
};

void TestCheckRuns::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Runs after each data row too, so the next row opens its own designer on its own folder.
void TestCheckRuns::cleanup()
{
    CloseDesigner();
}

void TestCheckRuns::checkRunsPerCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("runs");
    // New: the initial update only. Open: the document's own update, then the initial update.
    QTest::newRow("File New") << "new" << 1;
    QTest::newRow("File Open") << "open" << 2;
}

void TestCheckRuns::checkRunsPerCommand()
{
    QFETCH(QString, command);
    QFETCH(int, runs);
    m_dir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_dir);
    QVERIFY(OpenDesigner());
    m_document->SetPrompts(&m_prompts);
    const QString theme = m_dir->filePath(QStringLiteral("Candy.thm"));
    QVERIFY(WriteThemeFile(theme, m_document->Table()[2].colours));
    m_prompts.files = {theme};

    StatusLog& log = StatusLog::Global();
    log.StartIn(m_dir->filePath(QStringLiteral("log")));
    log.SetTimestamp(false);
    log.SetEnabled(true);
    if (command == QLatin1String("new"))
        QVERIFY(m_document->OnFileNew());
    else
        m_document->OnFileOpen();

    const QByteArray written =
        TestHelpers::ReadBytes(m_dir->filePath(QStringLiteral("log/StatusLog.txt")));
    QCOMPARE(written.count("Colour Distance Checks\r\n"), runs);
}

void TestCheckRuns::checkRunsPerThemeChange_data()
{
    QTest::addColumn<QStringList>("steps"); // the last one is counted
    QTest::newRow("Fix All") << QStringList{"fix"};
    QTest::newRow("its Undo") << QStringList{"fix", "undo"};
    QTest::newRow("its Redo") << QStringList{"fix", "undo", "redo"};
}

// Each step of a theme change, however many roles it sets, runs the checks once.
void TestCheckRuns::checkRunsPerThemeChange()
{
    QFETCH(QStringList, steps);
    m_dir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_dir);
    QVERIFY(OpenDesigner());
    const int warningBackground = RoleIndex(ColourRole::WarningBackground);
    Select(warningBackground);
    // This pick leaves Fix All something to do, as the next line confirms, and is the first of the
    // two undo entries counted below.
    Pick(QColor(255, 255, 255));
    QVERIFY(m_view->FixAllButton()->isEnabled());

    StatusLog& log = StatusLog::Global();
    log.StartIn(m_dir->filePath(QStringLiteral("log")));
    log.SetTimestamp(false);
    for (const QString& step : steps) {
        // Addresses, not texts, are compared, so exactly the last element is logged: for fix,
        // undo, redo the log is off, off, then on.
        log.SetEnabled(&step == &steps.last());
        if (step == QLatin1String("fix"))
            QTest::mouseClick(m_view->FixAllButton(), Qt::LeftButton);
        else if (step == QLatin1String("undo"))
            m_view->OnEditUndo();
        else
            m_view->OnEditRedo();
    }
    log.SetEnabled(false);
    // The pick and Fix All make one entry each: 2 + 0 after the fix, 1 + 1 after its undo, 2 + 0
    // after its redo.
    QVERIFY(m_document->UndoCount() + m_document->RedoCount() == 2);

    const QByteArray written =
        TestHelpers::ReadBytes(m_dir->filePath(QStringLiteral("log/StatusLog.txt")));
    QCOMPARE(written.count("Colour Distance Checks\r\n"), 1);
}

void TestCheckRuns::runStoresTheDocumentsFlag()
{
    // Declared before the log, the folder is destroyed after it.
    QTemporaryDir dir;
    StatusLog log;
    log.StartIn(dir.path());
    CZQTesselThemeDesignerDoc document;
    QVERIFY(document.OnNewDocument());
    // A new document counts as not valid until a check run has stored its verdict.
    QVERIFY(!document.IsThemeValid());
    QVERIFY(CheckColourDistances(document, log).valid);
    QVERIFY(document.IsThemeValid());

    const int foreground = RoleIndex(ColourRole::GeneralForegroundText);
    document.SetSelectedRole(foreground);
    QVERIFY(document.SetColour(foreground, MakeColour(0, 0, 0)));
    const DistanceCheckResult result = CheckColourDistances(document, log);
    QVERIFY(!result.valid);
    QVERIFY(result.failed[0]);
    QVERIFY(!document.IsThemeValid());
}

QTEST_MAIN(TestCheckRuns)
#include "tst_check_runs.moc"
