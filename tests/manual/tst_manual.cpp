/*
 * Checks the bookmarks of the PDF manual, both through the complete tool that turns Markdown into
 * a PDF and through AppendOutline on small PDFs made in memory. The results are read back with
 * qpdf, pdftotext and pdfinfo, so the writing code is not judged by itself. Titles and nesting are
 * compared with the headings Qt finds in the Markdown; pages are checked by looking for each title
 * in the text of the page its bookmark opens. The remaining tests make the work fail and require
 * the old bytes or the old file to be unchanged.
 */
#include "PdfOutline.h"
#include "common/TestHelpers.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using TestHelpers::ProgramRun;

namespace {

// Used for both the expected and the actual outline. Levels count from 1, the outermost.
struct Bookmark
{
    int level = 0;
    QString title;
    int page = 0; // from 1; 0 when the destination names no page

    // Compares all three fields, so the page has to be set to 0 on both sides when only titles and
    // levels matter.
    bool operator==(const Bookmark& other) const = default;
};

// How QCOMPARE shows a bookmark that differs.
char* toString(const Bookmark& bookmark)
{
    // Qt Test frees the returned text with delete[], so it must be a copy made by qstrdup and not
    // a pointer into the temporary string.
    return qstrdup(qPrintable(QStringLiteral("%1 \"%2\" p%3")
                                  .arg(bookmark.level)
                                  .arg(bookmark.title)
                                  .arg(bookmark.page)));
}

ProgramRun Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ProgramRun run;
    // A program that does not start, hangs or crashes gives a result with empty output and the
    // default exit code.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Adds an item before its children, which gives the order in which a reader shows the open
// outline. An item without "kids" yields an empty array, and that ends the recursion.
void CollectBookmarks(const QJsonArray& items, int level, QList<Bookmark>& bookmarks)
{
    for (const QJsonValue& item : items) {
        const QJsonObject object = item.toObject();
        // toInt gives 0 for a missing or null page, which is the value Bookmark uses for no page.
        bookmarks.append({level, object.value(QStringLiteral("title")).toString(),
                          object.value(QStringLiteral("destpageposfrom1")).toInt()});
        CollectBookmarks(object.value(QStringLiteral("kids")).toArray(), level + 1, bookmarks);
    }
}

// The PDF's outline as an independent reader sees it, depth first.
QList<Bookmark> ReadBookmarks(const QString& pdf)
{
    const ProgramRun run =
        Run(QStringLiteral("qpdf"),
            {QStringLiteral("--json=2"), QStringLiteral("--json-key=outlines"), pdf});
    // qpdf also returns a code other than 0 for warnings, so a damaged file gives an empty list
    // and fails the comparison.
    if (run.exitCode != 0)
        return {};
    QList<Bookmark> bookmarks;
    CollectBookmarks(
        QJsonDocument::fromJson(run.out).object().value(QStringLiteral("outlines")).toArray(), 1,
        bookmarks);
    return bookmarks;
}

// The ## and ### headings as the manual shows them: ## at the top, ### beneath the ## before
// it. The pages are left open.
QList<Bookmark> ExpectedBookmarks(const QByteArray& markdown)
{
    // Reading the Markdown through Qt removes inline markup: "`code` and *emphasis*" becomes "code
    // and emphasis", as a bookmark should show it.
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(markdown));
    QList<Bookmark> bookmarks;
    bool sectionSeen = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int heading = block.blockFormat().headingLevel();
        if (heading == 2)
            sectionSeen = true;
        // A ### that comes before the first ## has no parent and moves up to level 1. In
        // LongManual "Before every section" gets 1, while "Part 4 in detail" gets 2.
        if (heading == 2 || heading == 3)
            bookmarks.append({heading == 3 && sectionSeen ? 2 : 1, block.text().simplified(), 0});
    }
    return bookmarks;
}

// Pages count from 1, and the same number as first and last page limits the output to that page.
// The final simplified() joins lines, so a heading broken over two lines still matches its title.
QString PageText(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    const ProgramRun run =
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-enc"),
             QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Compatibility forms read ligatures such as "ﬁ" as the letters they join.
    return QString::fromUtf8(run.out).normalized(QString::NormalizationForm_KC).simplified();
}

// A manual of many pages whose headings land anywhere on a page, also right at its top.
QByteArray LongManual()
{
    const QByteArray sentence = "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do "
                                "eiusmod tempor incididunt ut labore et dolore magna aliqua. ";
    QByteArray markdown = "# A long manual\n\n### Before every section\n\nLorem ipsum.\n\n";
    // The amount of text varies by fixed arithmetic, so headings fall at many heights but the
    // result is the same on each call. Section 3 has 21 % 5 = 1, so two paragraphs; the range is
    // one to five.
    for (int section = 1; section <= 40; ++section) {
        markdown += "## Section " + QByteArray::number(section) + " of 40";
        // Letters outside ASCII must come through in the bookmark title.
        if (section == 3)
            markdown += ": Ölfarben, Ω and «quotes»";
        if (section == 5)
            markdown += ": `code` and *emphasis*";
        markdown += "\n\n";
        for (int paragraph = 0; paragraph < 1 + section * 7 % 5; ++paragraph)
            markdown += sentence.repeated(1 + (section + paragraph) % 6) + "\n\n";
        // Every fourth section gets a subsection. For section 4 it holds 4 % 7 + 1 = 5 sentences.
        if (section % 4 == 0) {
            markdown += "### Part " + QByteArray::number(section) + " in detail\n\n" +
                        sentence.repeated(section % 7 + 1) + "\n\n";
        }
    }
    return markdown;
}

// A PDF of three pages as the manual's writer makes them, before any outline.
QByteArray ThreePages()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block matters: the painter and then the writer are destroyed at its end, which
        // completes the PDF. Reading the buffer earlier would give an unfinished file.
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Three pages"));
        QPainter painter(&writer);
        for (int page = 1; page <= 3; ++page) {
            // The writer begins with a page of its own, so the first round must not ask for
            // another.
            if (page > 1)
                writer.newPage();
            painter.drawText(100, 100, QStringLiteral("Page %1").arg(page));
        }
    }
    return buffer.data();
}

// Returns an empty path when writing fails; callers check for that before using it.
QString Write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    return TestHelpers::WriteBytes(path, bytes) ? path : QString();
}

} // namespace

class TestManual : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bookmarksOpenTheirHeadings_data();
    void bookmarksOpenTheirHeadings();
    void outlineKeepsTitlesAndNesting();
    void unusablePdfStaysAsItWas_data();
    void unusablePdfStaysAsItWas();
    void fullDiskKeepsTheOldManual();

private:
    QTemporaryDir m_folder;
};

void TestManual::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    // Fails at once with the name of the missing program, instead of later with an empty outline
    // or page.
    for (const char* program : {"qpdf", "pdftotext"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(), program);
}

void TestManual::bookmarksOpenTheirHeadings_data()
{
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QByteArray>("markdown");

    const QByteArray manual = TestHelpers::ReadBytes(QStringLiteral(ZQ_MANUAL_SOURCE));
    QVERIFY(!manual.isEmpty());
    QTest::newRow("user manual") << QStringLiteral(ZQ_MANUAL_PDF) << manual;

    // The second row needs a PDF of its own, so the tool is run here, while the rows are made.
    // LongManual gives the same text on both calls, so the expected headings match the converted
    // source.
    const QString source = Write(m_folder, QStringLiteral("long.md"), LongManual());
    QVERIFY(!source.isEmpty());
    const QString pdf = m_folder.filePath(QStringLiteral("long.pdf"));
    const ProgramRun run =
        Run(QStringLiteral(ZQ_MANUAL_PDF_TOOL), {source, pdf, QStringLiteral(ZQ_MANUAL_PICTURES)});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QTest::newRow("long manual") << pdf << LongManual();
}

void TestManual::bookmarksOpenTheirHeadings()
{
    QFETCH(QString, pdf);
    QFETCH(QByteArray, markdown);

    const ProgramRun check = Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    QVERIFY2(check.exitCode == 0, (check.out + check.err).constData());
    QVERIFY2(check.out.contains("No syntax or stream encoding errors found"), check.out);

    const QList<Bookmark> bookmarks = ReadBookmarks(pdf);
    // ExpectedBookmarks cannot know the pages, so they are cleared in a copy and the real numbers
    // are kept for the loop below.
    QList<Bookmark> titles = bookmarks;
    for (Bookmark& bookmark : titles)
        bookmark.page = 0;
    QCOMPARE(titles, ExpectedBookmarks(markdown));

    // The title is normalised in the same way as the page text, so that ligatures and other
    // compatibility forms match.
    for (const Bookmark& bookmark : bookmarks) {
        QVERIFY2(
            PageText(pdf, bookmark.page)
                .contains(bookmark.title.normalized(QString::NormalizationForm_KC)),
            qPrintable(
                QStringLiteral("\"%1\" is not on page %2").arg(bookmark.title).arg(bookmark.page)));
    }

    // The trailer leads to the catalog: from "/Root 12 0 R" the number 12 is taken and that object
    // is shown next. The trailer must also still name the document information.
    const ProgramRun trailer =
        Run(QStringLiteral("qpdf"), {QStringLiteral("--show-object=trailer"), pdf});
    const QRegularExpressionMatch root = QRegularExpression(QStringLiteral("/Root (\\d+) 0 R"))
                                             .match(QString::fromLatin1(trailer.out));
    QVERIFY2(root.hasMatch(), trailer.out.constData());
    QVERIFY(QRegularExpression(QStringLiteral("/Info \\d+ 0 R"))
                .match(QString::fromLatin1(trailer.out))
                .hasMatch());
    const ProgramRun catalog =
        Run(QStringLiteral("qpdf"), {QStringLiteral("--show-object=") + root.captured(1), pdf});
    // This page mode asks viewers to show the bookmarks when the manual is opened.
    QVERIFY2(catalog.out.contains("/PageMode /UseOutlines"), catalog.out.constData());
    QVERIFY2(catalog.out.contains("/Type /Catalog") && catalog.out.contains("/Pages "),
             catalog.out.constData());
}

void TestManual::outlineKeepsTitlesAndNesting()
{
    const QByteArray original = ThreePages();
    QByteArray pdf = original;
    // Four bytes in UTF-8 and therefore two units in UTF-16, so the title tests a surrogate pair.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    // The level counts from 1 and the page index from 0. The first entry has level 2 with nothing
    // above it, and the second holds the backslash and brackets that have a meaning in PDF
    // strings.
    const QList<OutlineEntry> entries{
        {QStringLiteral("Before any section"), 2, 0, 800},
        {QStringLiteral("One (with a \\ and a ))"), 1, 0, 700},
        {QStringLiteral("Ölfarben — Ω ") + clef, 2, 1, 500},
        {QStringLiteral("Two"), 2, 2, 400},
        {QStringLiteral("Three"), 1, 2, 100},
    };
    const OutlineResult result = AppendOutline(pdf, entries);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY2(pdf.startsWith(original), "an incremental update leaves the old bytes alone");

    const QString path = Write(m_folder, QStringLiteral("three.pdf"), pdf);
    QVERIFY(!path.isEmpty());
    const ProgramRun check = Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    QVERIFY2(check.exitCode == 0, (check.out + check.err).constData());
    // The first entry moves up to level 1 because no parent comes before it. Page indexes 0, 1 and
    // 2 are read back as pages 1, 2 and 3.
    const QList<Bookmark> expected{
        {1, entries.at(0).title, 1}, {1, entries.at(1).title, 1}, {2, entries.at(2).title, 2},
        {2, entries.at(3).title, 3}, {1, entries.at(4).title, 3},
    };
    QCOMPARE(ReadBookmarks(path), expected);

    // The title was set by ThreePages and must outlast the new trailer.
    const ProgramRun info = Run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.out.contains("Three pages"), "the document information stays");
}

void TestManual::unusablePdfStaysAsItWas_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<int>("pageIndex");

    const QByteArray pdf = ThreePages();
    QByteArray outlined = pdf;
    // AppendOutline changes its argument in place, so the row with an existing outline gets its
    // own copy.
    QVERIFY(AppendOutline(outlined, {{QStringLiteral("One"), 1, 0, 0}}).ok);

    QTest::newRow("not a PDF") << QByteArray("hello\n") << 0;
    QTest::newRow("cut short") << pdf.left(pdf.size() / 2) << 0;
    // The last startxref is the one readers follow. Its 9 letters are replaced by the word and a
    // new number, so the offset read first is 9999999, far past the end of this small file.
    QTest::newRow("startxref points nowhere")
        << QByteArray(pdf).replace(pdf.lastIndexOf("startxref"), 9, "startxref\n9999999") << 0;
    // Three pages have the indexes 0 to 2, so 3 is the first one too high.
    QTest::newRow("page beyond the last") << pdf << 3;
    QTest::newRow("page before the first") << pdf << -1;
    QTest::newRow("outline already there") << outlined << 0;
}

void TestManual::unusablePdfStaysAsItWas()
{
    QFETCH(QByteArray, pdf);
    QFETCH(int, pageIndex);

    // A working copy, so that the bytes after the failed call can be compared with the row's own.
    QByteArray bytes = pdf;
    const OutlineResult result = AppendOutline(bytes, {{QStringLiteral("One"), 1, pageIndex, 0}});
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(bytes, pdf);
}

void TestManual::fullDiskKeepsTheOldManual()
{
    TestHelpers::FullFileSystem disk;
    if (!disk.IsMounted())
        QSKIP("mounting a small file system needs root");
    // The source lies outside the small disk, so that filling it affects the output alone.
    const QString source = Write(m_folder, QStringLiteral("short.md"), "## Only\n\nText.\n");
    QVERIFY(!source.isEmpty());
    const QString pdf = disk.FilePath(QStringLiteral("manual.pdf"));
    // Written before the disk is filled, since there would be no room afterwards.
    QVERIFY(TestHelpers::WriteBytes(pdf, "old manual"));
    QVERIFY(disk.Fill());

    const ProgramRun run =
        Run(QStringLiteral(ZQ_MANUAL_PDF_TOOL), {source, pdf, QStringLiteral(ZQ_MANUAL_PICTURES)});
    QCOMPARE(run.exitCode, 1);
    // The message must name the tool and the file it could not write.
    QVERIFY2(run.err.contains("zq_manual_pdf: " + pdf.toUtf8()), run.err.constData());
    // The old manual has to be complete, so the tool must not empty it before the new one is fully
    // written.
    QCOMPARE(TestHelpers::ReadBytes(pdf), QByteArray("old manual"));
}

// Creates a GUI application object, which drawing text into a PDF needs for its fonts.
QTEST_MAIN(TestManual)
#include "tst_manual.moc"
