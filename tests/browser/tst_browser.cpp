/*
 * Works the theme list as a user would, with clicks, keys and theme files in a temporary folder,
 * and checks the rows, their order, the selection and what the document loads. Before each test a
 * new folder, document and view are made, and afterwards they are taken down again. The view asks
 * a callback for the theme directory, so a test can point it elsewhere before filling the list.
 * Most tests therefore write their files, call FillThemeList, act on rows found by name, and then
 * look at the list, the document or the signals recorded.
 */
#include "browser/CLeftView.h"
#include "browser/CompareThemeRows.h"
#include "common/TestHelpers.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/ThemeFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Doc = CZQTesselThemeDesignerDoc;

namespace {

// In the order the list shows them when ascending. The tests compare them as one block and
// arrowKeysLoadEachPassedRow uses the positions, so the order matters.
const QStringList BuiltInNames{
    QStringLiteral("ZQ Candy"),
    QStringLiteral("ZQ Colour Blind"),
    QStringLiteral("ZQ Monochrome Black"),
    QStringLiteral("ZQ Monochrome Green"),
    QStringLiteral("ZQ Monochrome White"),
    QStringLiteral("ZQ Smart"),
};

// Gives each role its own value, counting up from first: 0x102030, 0x102031 and so on. Two swapped
// or shifted roles would then show in a comparison.
ThemeColours Colours(ColourValue first)
{
    ThemeColours colours{};
    for (int i = 0; i < ColourRoleCount; ++i)
        colours[i] = first + ColourValue(i);
    return colours;
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and for each data row of one, so
// no row sees the files or the selection of another.
class TestBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void compareThemeRows_data();
    void compareThemeRows();

    void rows_data();
    void rows();
    void emptyThemeDirectoryLeavesListEmpty();
    void missingThemeDirectoryListsBuiltInsOnly();
    void rebuildReportsNameColumnWidth();

    void headerClicksFlipOrder();
    void selectingRowLoadsTheme_data();
    void selectingRowLoadsTheme();
    void listedFileIsOpenedAsListed();
    void clickingSelectedRowDoesNothing();
    void extendingSelectionLoadsEachNewRow();
    void arrowKeysLoadEachPassedRow();
    void documentUpdatesRebuildWithoutSelection();
    void loadingFromListKeepsSelection();

    void contextMenuOnlyForFileRows();
    void deleteNamesFirstSelectedFileRow();

private:
    bool WriteTheme(const QString& fileName);
    bool WriteOther(const QString& fileName);
    QStringList Names() const;
    int RowOf(const QString& name) const;
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ClickHeader(int column);
    CMFCSortListCtrl& List() { return m_view->ListCtrl(); }

    // The order matters for destruction, which runs from the bottom up: the view goes before the
    // document it refers to, and the folder goes last.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_themeDirectory;
    std::unique_ptr<Doc> m_document;
    std::unique_ptr<CLeftView> m_view;
};

void TestBrowser::initTestCase()
{
    // Keeps the standard paths away from the user's real folders; set once, before the first
    // document exists.
    QStandardPaths::setTestModeEnabled(true);
}

void TestBrowser::init()
{
    // A failed check in init makes Qt Test skip the test function, so the tests can use these
    // members without looking at them again.
    m_dir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_dir);
    m_themeDirectory = TestHelpers::MakeFolderIn(*m_dir, QStringLiteral("themes"));
    QVERIFY(!m_themeDirectory.isEmpty());

    m_document = std::make_unique<Doc>();
    m_document->OnNewDocument();
    // The callback reads the member at each call instead of keeping a copy. That is how a test
    // changes the directory after the view has been built.
    m_view = std::make_unique<CLeftView>(*m_document, [this] { return m_themeDirectory; });
    m_view->resize(300, 400);
    m_view->show();
    // The clicks are aimed at cell positions, which need a window that has been shown and laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestBrowser::cleanup()
{
    // Taken down in the reverse of the order in init, so the view never outlives its document or
    // the document its folder.
    m_view.reset();
    m_document.reset();
    m_dir.reset();
}

// Writes into the current theme directory, always with the colours that begin at 0x102030, which
// is what the loading tests compare with.
bool TestBrowser::WriteTheme(const QString& fileName)
{
    return bool(WriteThemeFile(QDir(m_themeDirectory).filePath(fileName), Colours(0x102030)));
}

bool TestBrowser::WriteOther(const QString& fileName)
{
    return TestHelpers::WriteBytes(QDir(m_themeDirectory).filePath(fileName), "not a theme");
}

// Reads the first column from top to bottom, so the result is the order shown and not the order of
// the files.
QStringList TestBrowser::Names() const
{
    QStringList names;
    for (int row = 0; row < m_view->ListCtrl().rowCount(); ++row)
        names << m_view->ListCtrl().Text(row, 0);
    return names;
}

// Gives -1 for a name that is not shown. The row holds only for the present order, so it has to be
// looked up again after a sort or a rebuild.
int TestBrowser::RowOf(const QString& name) const
{
    return int(Names().indexOf(name));
}

void TestBrowser::ClickRow(int row, Qt::KeyboardModifiers modifiers)
{
    // visualRect answers in coordinates of the viewport, so the click has to go to the viewport
    // and not to the list itself.
    const QRect cell = List().visualRect(List().model()->index(row, 0));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, modifiers, cell.center());
}

void TestBrowser::ClickHeader(int column)
{
    QHeaderView* header = List().horizontalHeader();
    // Aims at the middle of the section, since a press near its edge would start resizing the
    // column instead of sorting.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(x, header->height() / 2));
}

// The parameter holds the column, plus 1000 for ascending order: 1000 is column 0 ascending, 0 is
// column 0 descending, 1001 and 1 are the type column. The sign is negative when key1 goes first.
void TestBrowser::compareThemeRows_data()
{
    QTest::addColumn<QString>("key1");
    QTest::addColumn<QString>("key2");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("sign");

    QTest::newRow("ascending") << "Alpha"
                               << "Beta" << 1000 << -1;
    QTest::newRow("descending") << "Alpha"
                                << "Beta" << 0 << 1;
    QTest::newRow("letters fold") << "night"
                                  << "NIGHT" << 1000 << 0;
    // Shows that letters fold to lower case: 'A' (0x41) would come before '_' (0x5F), but 'a'
    // (0x61) comes after it.
    QTest::newRow("folded letter against '_'") << "A"
                                               << "_" << 1000 << 1;
    QTest::newRow("prefix first") << "Night"
                                  << "Nightfall" << 1000 << -1;
    QTest::newRow("prefix last descending") << "Night"
                                            << "Nightfall" << 0 << 1;
    // Letters outside ASCII do not fold, so the capital 0xC9 stays ahead of the small 0xE9.
    QTest::newRow("other letters keep case")
        << QString(QChar(0x00c9)) << QString(QChar(0x00e9)) << 1000 << -1;
    // The leading zeros hold the built-in themes together ahead of names that begin with a letter
    // or with the digits 1 to 9.
    QTest::newRow("built-in key before digit 1") << "0000000000000000ZQ Smart"
                                                 << "1night" << 1000 << -1;
    // A space (0x20) is lower than '0' (0x30), so such a file still goes ahead of the built-in
    // themes.
    QTest::newRow("space before built-in key") << " x"
                                               << "0000000000000000ZQ Candy" << 1000 << -1;
    // Rows count as equal in the type column, whatever their keys and the direction.
    QTest::newRow("type column ascending") << "Alpha"
                                           << "Beta" << 1001 << 0;
    QTest::newRow("type column descending") << "Alpha"
                                            << "Beta" << 1 << 0;
    QTest::newRow("equal") << "Same"
                           << "Same" << 0 << 0;
}

void TestBrowser::compareThemeRows()
{
    QFETCH(QString, key1);
    QFETCH(QString, key2);
    QFETCH(int, parameter);
    QFETCH(int, sign);
    const int result = CompareThemeRows(key1, key2, parameter);
    // Only the sign is fixed, not the size of the result: -32 becomes 0 - 1 = -1, and 5 becomes 1
    // - 0 = 1.
    QCOMPARE((result > 0) - (result < 0), sign);
}

void TestBrowser::rows_data()
{
    QTest::addColumn<QStringList>("themeFiles");
    QTest::addColumn<QStringList>("otherFiles");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("built-ins only") << QStringList() << QStringList() << BuiltInNames;
    QTest::newRow("Night after built-ins")
        << QStringList{"Night.thm"} << QStringList() << BuiltInNames + QStringList{"Night"};
    // Space (0x20), '(' (0x28) and '-' (0x2D) are all lower than the '0' (0x30) that starts a
    // built-in key, so these three lead in that order, while "b" follows the block.
    QTest::newRow("low characters ahead")
        << QStringList{"-x.thm", " x.thm", "(x.thm", "b.thm"} << QStringList()
        << QStringList{" x", "(x", "-x"} + BuiltInNames + QStringList{"b"};
    // Only the last extension is cut from the name shown.
    QTest::newRow("name with a dot")
        << QStringList{"a.b.thm"} << QStringList() << BuiltInNames + QStringList{"a.b"};
    QTest::newRow("letter case folded")
        << QStringList{"beta.thm", "Alpha.thm", "GAMMA.thm"} << QStringList()
        << BuiltInNames + QStringList{"Alpha", "beta", "GAMMA"};
    // "theme.thm.bak" is here because it holds ".thm" without ending in it.
    QTest::newRow("other files only")
        << QStringList() << QStringList{"notes.txt", "theme.thm.bak", "picture.png"}
        << BuiltInNames;
    QTest::newRow("extension in capitals")
        << QStringList{"Night.THM"} << QStringList() << BuiltInNames + QStringList{"Night"};
}

void TestBrowser::rows()
{
    QFETCH(QStringList, themeFiles);
    QFETCH(QStringList, otherFiles);
    QFETCH(QStringList, names);
    for (const QString& file : themeFiles)
        QVERIFY(WriteTheme(file));
    for (const QString& file : otherFiles)
        QVERIFY(WriteOther(file));
    // A directory with the right extension; no row of the table expects it, so listing it would
    // fail the comparison of names.
    QDir(m_themeDirectory).mkdir(QStringLiteral("folder.thm"));

    QVERIFY(m_view->FillThemeList());
    QCOMPARE(Names(), names);
    QCOMPARE(List().columnCount(), 2);
    QCOMPARE(List().horizontalHeaderItem(0)->text(), QStringLiteral("Theme Name"));
    QCOMPARE(List().horizontalHeaderItem(1)->text(), QStringLiteral("Type"));
    // The type column exists but is given no width, so its text can be read here and is not seen
    // by the user.
    QCOMPARE(List().columnWidth(1), 0);
    QCOMPARE(List().SortedColumn(), 0);
    QCOMPARE(List().SortOrder(), Qt::AscendingOrder);
    QVERIFY(List().SelectedRows().isEmpty());
    for (int row = 0; row < List().rowCount(); ++row) {
        const bool builtIn = BuiltInNames.contains(List().Text(row, 0));
        QCOMPARE(List().Text(row, 1),
                 builtIn ? QStringLiteral("Internal") : QStringLiteral("File"));
        QCOMPARE(List().item(row, 0)->font().bold(), builtIn);
        // A built-in row sorts by sixteen zeros and its name, such as "0000000000000000ZQ Candy";
        // a file row sorts by its name alone.
        QCOMPARE(List().SortKey(row), builtIn ? QString(16, QLatin1Char('0')) + List().Text(row, 0)
                                              : List().Text(row, 0));
    }
}

// An empty path is refused as a whole: not even the built-in themes are listed, though both
// columns are set up.
void TestBrowser::emptyThemeDirectoryLeavesListEmpty()
{
    m_themeDirectory.clear();
    QVERIFY(!m_view->FillThemeList());
    QCOMPARE(List().rowCount(), 0);
    QCOMPARE(List().columnCount(), 2);
}

// Unlike an empty path, a path that leads nowhere counts as a directory without theme files, so
// the fill succeeds.
void TestBrowser::missingThemeDirectoryListsBuiltInsOnly()
{
    m_themeDirectory = m_dir->filePath(QStringLiteral("nowhere"));
    QVERIFY(m_view->FillThemeList());
    QCOMPARE(Names(), BuiltInNames);
}

void TestBrowser::rebuildReportsNameColumnWidth()
{
    QSignalSpy widths(m_view.get(), &CLeftView::IdealWidthChanged);
    QVERIFY(m_view->FillThemeList());
    // The last signal is taken because only the final width matters, however often a fill reports
    // one.
    const int narrow = widths.takeLast().at(0).toInt();
    QVERIFY(narrow >= List().columnWidth(0));

    QVERIFY(WriteTheme(QStringLiteral("A rather long theme name that needs room to show.thm")));
    QVERIFY(m_view->FillThemeList());
    QVERIFY(widths.takeLast().at(0).toInt() > narrow);
}

void TestBrowser::headerClicksFlipOrder()
{
    // With " x" ahead of the built-in themes and Night behind them, both ends of the list change
    // when the order flips.
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(WriteTheme(QStringLiteral(" x.thm")));
    QVERIFY(m_view->FillThemeList());
    const QStringList ascending = Names();
    QStringList descending = ascending;
    // An exact reversal is expected because no two rows have equal keys.
    std::reverse(descending.begin(), descending.end());

    ClickHeader(0);
    QCOMPARE(List().SortOrder(), Qt::DescendingOrder);
    QCOMPARE(Names(), descending);
    ClickHeader(0);
    QCOMPARE(List().SortOrder(), Qt::AscendingOrder);
    QCOMPARE(Names(), ascending);
    ClickHeader(0);
    QCOMPARE(Names(), descending);

    // Every rebuild returns to ascending order.
    QVERIFY(m_view->FillThemeList());
    QCOMPARE(List().SortOrder(), Qt::AscendingOrder);
    QCOMPARE(Names(), ascending);
}

// The title of a built-in theme is its bare name, while that of a file keeps the extension. The
// file name is empty for the built-in row, which has no path to compare.
void TestBrowser::selectingRowLoadsTheme_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("built-in") << "ZQ Candy"
                              << "ZQ Candy" << true << QString();
    QTest::newRow("file") << "Night"
                          << "Night.thm" << false << "Night.thm";
    QTest::newRow("name with a dot") << "a.b"
                                     << "a.b.thm" << false << "a.b.thm";
}

void TestBrowser::selectingRowLoadsTheme()
{
    QFETCH(QString, row);
    QFETCH(QString, title);
    QFETCH(bool, builtIn);
    QFETCH(QString, fileName);
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(WriteTheme(QStringLiteral("a.b.thm")));
    QVERIFY(m_view->FillThemeList());

    ClickRow(RowOf(row));
    QCOMPARE(m_document->Title(), title);
    QCOMPARE(m_document->IsBuiltInLoaded(), builtIn);
    // The path and the known colours apply only to the files written above.
    if (!builtIn) {
        QCOMPARE(m_document->PathName(), QDir(m_themeDirectory).filePath(fileName));
        QCOMPARE(m_document->EditedColours(), Colours(0x102030));
    }
}

void TestBrowser::listedFileIsOpenedAsListed()
{
    QVERIFY(WriteTheme(QStringLiteral("Night.THM")));
    QVERIFY(m_view->FillThemeList());
    ClickRow(RowOf(QStringLiteral("Night")));
    // The spelling of the extension has to survive. A path put together from the name shown and
    // ".thm" would miss this file on a case-sensitive file system.
    QCOMPARE(m_document->PathName(), QDir(m_themeDirectory).filePath(QStringLiteral("Night.THM")));
    QCOMPARE(m_document->EditedColours(), Colours(0x102030));
}

void TestBrowser::clickingSelectedRowDoesNothing()
{
    QVERIFY(m_view->FillThemeList());
    ClickRow(RowOf(QStringLiteral("ZQ Candy")));
    // The spy is set up after the first click, so it records nothing but the effect of the second.
    QSignalSpy updates(m_document.get(), &Doc::UpdateRequested);
    ClickRow(RowOf(QStringLiteral("ZQ Candy")));
    QCOMPARE(updates.count(), 0);
}

void TestBrowser::extendingSelectionLoadsEachNewRow()
{
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(m_view->FillThemeList());
    QSignalSpy titles(m_document.get(), &Doc::TitleChanged);

    // The first click loads ZQ Candy. The Shift click adds the two rows down to ZQ Monochrome
    // Black, loaded from top to bottom, and the Ctrl click adds Night. That makes four titles,
    // with ZQ Candy not loaded a second time.
    ClickRow(RowOf(QStringLiteral("ZQ Candy")));
    ClickRow(RowOf(QStringLiteral("ZQ Monochrome Black")), Qt::ShiftModifier);
    ClickRow(RowOf(QStringLiteral("Night")), Qt::ControlModifier);

    QStringList seen;
    for (const QList<QVariant>& signal : titles)
        seen << signal.at(0).toString();
    // The parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(seen,
             (QStringList{"ZQ Candy", "ZQ Colour Blind", "ZQ Monochrome Black", "Night.thm"}));
    QCOMPARE(List().SelectedRows().size(), 4);
}

void TestBrowser::arrowKeysLoadEachPassedRow()
{
    QVERIFY(m_view->FillThemeList());
    // The click selects the first row and gives the arrow keys a place to start from.
    ClickRow(0);
    QTest::keyClick(&List(), Qt::Key_Down);
    QCOMPARE(m_document->Title(), BuiltInNames.at(1));
    QTest::keyClick(&List(), Qt::Key_Down);
    QCOMPARE(m_document->Title(), BuiltInNames.at(2));
}

void TestBrowser::documentUpdatesRebuildWithoutSelection()
{
    QVERIFY(m_view->FillThemeList());
    ClickRow(RowOf(QStringLiteral("ZQ Candy")));
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));

    // The signal is sent by hand: Night can turn up only if the view fills its list again in
    // answer to it.
    emit m_document->UpdateRequested(Doc::View::DesignerView);
    QCOMPARE(Names(), BuiltInNames + QStringList{"Night"});
    QVERIFY(List().SelectedRows().isEmpty());
    // The rebuild itself loads nothing.
    QCOMPARE(m_document->Title(), QStringLiteral("ZQ Candy"));
}

void TestBrowser::loadingFromListKeepsSelection()
{
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(m_view->FillThemeList());
    ClickRow(RowOf(QStringLiteral("Night")));
    ClickRow(RowOf(QStringLiteral("ZQ Candy")));
    // A rebuild would have cleared the selection, as the test above shows, so loading from the
    // list must not set one off.
    QCOMPARE(List().SelectedRows(), QList<int>{RowOf(QStringLiteral("ZQ Candy"))});
}

void TestBrowser::contextMenuOnlyForFileRows()
{
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(m_view->FillThemeList());
    // Three states are tried in turn: nothing selected, a built-in theme, then a file. Only the
    // last one offers the menu.
    QVERIFY(!m_view->HasContextMenu());
    ClickRow(RowOf(QStringLiteral("ZQ Smart")));
    QVERIFY(!m_view->HasContextMenu());
    ClickRow(RowOf(QStringLiteral("Night")));
    QVERIFY(m_view->HasContextMenu());
    QCOMPARE(m_view->DeleteAction()->text(), QStringLiteral("Delete"));
}

void TestBrowser::deleteNamesFirstSelectedFileRow()
{
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(WriteTheme(QStringLiteral("Day.thm")));
    QVERIFY(m_view->FillThemeList());
    QSignalSpy requests(m_view.get(), &CLeftView::DeleteThemeFileRequested);

    ClickRow(RowOf(QStringLiteral("ZQ Smart")));
    // With nothing but a built-in theme selected, the action does nothing when triggered.
    m_view->DeleteAction()->trigger();
    QCOMPARE(requests.count(), 0);

    // Night is clicked first, yet Day stands above it in the list. One request goes out for the
    // two files, and it names the upper row rather than the one clicked first.
    ClickRow(RowOf(QStringLiteral("Night")));
    ClickRow(RowOf(QStringLiteral("Day")), Qt::ControlModifier);
    m_view->DeleteAction()->trigger();
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).toString(),
             QDir(m_themeDirectory).filePath(QStringLiteral("Day.thm")));
}

// The tests show real widgets, so this main creates a full GUI application.
QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
