/*
 * Checks how desktop texts are merged with a German translation, from the functions up to the
 * finished command line tool. The desktop entry and XML tests feed byte arrays, a small fixed
 * catalogue and a list of known texts to the localizing functions and compare both the output and
 * the error. The catalogue test reads a translation file it has just written. The last test starts
 * the tool on files and checks its exit code, its messages and what becomes of an output file that
 * already exists.
 */
#include "LocalizedMetadata.h"
#include "TranslationCatalogue.h"
#include "common/TestHelpers.h"
#include "resources/linux/DesktopTexts.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The keyword list is one entry, semicolons included, so it is looked up and replaced as a whole
// and not word by word.
TranslationCatalogue German()
{
    return {QStringLiteral("de"),
            {{QStringLiteral("Designer"), QStringLiteral("Gestalter")},
             {QStringLiteral("Design themes"), QStringLiteral("Designs gestalten")},
             {QStringLiteral("theme;colour;"), QStringLiteral("Design;Farbe;")}}};
}

// The last text is listed here but has no entry in German(). That keeps two refusals apart: a text
// outside this list, and a listed text that has no translation.
const QStringList Texts{QStringLiteral("Designer"), QStringLiteral("Design themes"),
                        QStringLiteral("theme;colour;"), QStringLiteral("Untranslated")};

} // namespace

class TestMetadata : public QObject
{
    Q_OBJECT

private slots:
    void desktopEntry_data();
    void desktopEntry();
    void metainfo_data();
    void metainfo();
    void catalogueTakesFinishedTextsOfItsContext();
    void toolRefusesAndKeepsNoHalfFile_data();
    void toolRefusesAndKeepsNoHalfFile();
};

void TestMetadata::desktopEntry_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("written"); // empty: refused
    QTest::addColumn<QString>("error");
    // The German line follows directly after its key, and Exec, which is no text to translate,
    // passes through without a copy.
    QTest::newRow("each translated key gets its line")
        << QByteArray("[Desktop Entry]\nName=Designer\nExec=designer %f\nComment=Design "
                      "themes\nKeywords=theme;colour;\n")
        << QByteArray("[Desktop Entry]\nName=Designer\nName[de]=Gestalter\nExec=designer "
                      "%f\nComment=Design themes\nComment[de]=Designs gestalten\n"
                      "Keywords=theme;colour;\nKeywords[de]=Design;Farbe;\n")
        << "";
    // "New" is not in Texts, so looking it up would refuse the entry. The empty error shows that
    // keys after the second group header are passed over.
    QTest::newRow("only the main group")
        << QByteArray("[Desktop Entry]\nName=Designer\n\n[Desktop Action New]\nName=New\n")
        << QByteArray("[Desktop Entry]\nName=Designer\nName[de]=Gestalter\n\n"
                      "[Desktop Action New]\nName=New\n")
        << "";
    // Lines are counted from 1 with the group header included: the header is 1, Name is 2 and
    // GenericName is 3.
    QTest::newRow("a text left out of the list")
        << QByteArray("[Desktop Entry]\nName=Designer\nGenericName=Theme tool\n") << QByteArray()
        << "line 3: \"Theme tool\" is not among the translated desktop texts";
    QTest::newRow("a text not yet translated")
        << QByteArray("[Desktop Entry]\nComment=Untranslated\n") << QByteArray()
        << "line 2: \"Untranslated\" has no finished translation into de";
}

void TestMetadata::desktopEntry()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, written);
    QFETCH(QString, error);
    const LocalizedMetadataResult result = LocalizeDesktopEntry(entry, {German()}, Texts);
    // A refusal has to give the error and an empty text together, so no partly translated entry
    // comes back. The error is compared first because it tells more when a row fails.
    QCOMPARE(result.error, error);
    QCOMPARE(result.text, written);
}

void TestMetadata::metainfo_data()
{
    QTest::addColumn<QByteArray>("metainfo");
    QTest::addColumn<QByteArray>("written"); // empty: refused
    QTest::addColumn<QString>("error");
    // The paragraph is spread over several lines, and its white space is reduced to "Design
    // themes" before the lookup; both copies are then written on one line. The caption already has
    // a language and the url is no text to translate, so neither is looked up, although neither
    // content is in Texts.
    QTest::newRow("a copy in German after each text")
        << QByteArray("<?xml version=\"1.0\"?>\n<component>\n  <name>Designer</name>\n"
                      "  <description>\n    <p>\n      Design\n      themes\n    </p>\n"
                      "  </description>\n  <url type=\"homepage\">https://zq.com/</url>\n"
                      "  <caption xml:lang=\"fr\">Concepteur</caption>\n</component>\n")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<component>\n"
                      "  <name>Designer</name>\n  <name xml:lang=\"de\">Gestalter</name>\n"
                      "  <description>\n    <p>Design themes</p>\n"
                      "    <p xml:lang=\"de\">Designs gestalten</p>\n  </description>\n"
                      "  <url type=\"homepage\">https://zq.com/</url>\n"
                      "  <caption xml:lang=\"fr\">Concepteur</caption>\n</component>\n")
        << "";
    // The copy must stand in the same default namespace without a new prefix or declaration, and
    // the XML comment must survive the rewriting.
    QTest::newRow("a file type keeps its namespace")
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <!-- A comment of the template. -->\n"
               "  <mime-type type=\"application/x-test\">\n"
               "    <comment>Designer</comment>\n    <glob pattern=\"*.t\"/>\n"
               "  </mime-type>\n</mime-info>\n")
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <!-- A comment of the template. -->\n"
               "  <mime-type type=\"application/x-test\">\n"
               "    <comment>Designer</comment>\n"
               "    <comment xml:lang=\"de\">Gestalter</comment>\n"
               "    <glob pattern=\"*.t\"/>\n  </mime-type>\n</mime-info>\n")
        << "";
    // A paragraph with an element inside has no single text to look up, so the whole file is
    // refused instead of losing the markup.
    QTest::newRow("markup in a paragraph")
        << QByteArray("<component>\n<description><p>Design <em>themes</em></p></description>\n"
                      "</component>")
        << QByteArray() << "line 2: Expected character data.";
    QTest::newRow("a text left out of the list")
        << QByteArray("<component><summary>Pick colours</summary></component>") << QByteArray()
        << "line 1: \"Pick colours\" is not among the translated desktop texts";
    QTest::newRow("not well-formed") << QByteArray("<component><name>Designer</name>")
                                     << QByteArray() << "line 1: Premature end of document.";
}

void TestMetadata::metainfo()
{
    QFETCH(QByteArray, metainfo);
    QFETCH(QByteArray, written);
    QFETCH(QString, error);
    const LocalizedMetadataResult result = LocalizeXmlMetadata(metainfo, {German()}, Texts);
    QCOMPARE(result.error, error);
    QCOMPARE(result.text, written);
}

void TestMetadata::catalogueTakesFinishedTextsOfItsContext()
{
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString ts = folder.filePath(QStringLiteral("de.ts"));
    // "Designer" stands in two contexts with different translations, so taking the wrong one would
    // give "Anderes". The unfinished and the vanished message have translations too, which must
    // not be used. In the first of these the bytes c3 a4 are the UTF-8 form of one letter; the
    // escape ends there because t is no hexadecimal digit.
    QVERIFY(TestHelpers::WriteBytes(
        ts, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
            "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n"
            "<context><name>Other</name>\n"
            "  <message><source>Designer</source><translation>Anderes</translation></message>\n"
            "</context>\n<context><name>DesktopMetadata</name>\n"
            "  <message><source>Designer</source><translation>Gestalter</translation></message>\n"
            "  <message><source>Later</source><translation type=\"unfinished\">Sp\xc3\xa4ter"
            "</translation></message>\n"
            "  <message><source>Gone</source><translation type=\"vanished\">Weg</translation>"
            "</message>\n"
            "  <message><source>Handset&apos;s</source><translation>des Handsets"
            "</translation></message>\n"
            "</context>\n</TS>\n"));
    const TranslationCatalogueResult read =
        ReadTranslationCatalogue(ts, QStringLiteral("DesktopMetadata"));
    QVERIFY2(read, qPrintable(read.error));
    QCOMPARE(read.catalogue.language, QStringLiteral("de"));
    // The whole table is compared, so an extra entry fails as well as a lost one. The key with the
    // apostrophe shows that &apos; is decoded before it is stored.
    const QHash<QString, QString> expected{
        {QStringLiteral("Designer"), QStringLiteral("Gestalter")},
        {QStringLiteral("Handset's"), QStringLiteral("des Handsets")}};
    QCOMPARE(read.catalogue.translations, expected);

    const TranslationCatalogueResult missing = ReadTranslationCatalogue(
        folder.filePath(QStringLiteral("none.ts")), QStringLiteral("DesktopMetadata"));
    QVERIFY(!missing);
    // The error opens with the path, so a failed build names the file at fault.
    QVERIFY(missing.error.startsWith(folder.filePath(QStringLiteral("none.ts"))));
}

void TestMetadata::toolRefusesAndKeepsNoHalfFile_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QByteArray>("templateText");
    QTest::addColumn<int>("exitCode");
    // The project's own templates with its own translation, as the build writes them.
    QTest::newRow("the desktop entry")
        << "com.zq.TesselThemeDesigner.desktop.in" << QByteArray() << 0;
    QTest::newRow("the metainfo") << "com.zq.TesselThemeDesigner.metainfo.xml.in" << QByteArray()
                                  << 0;
    QTest::newRow("an untranslated text")
        << "new.desktop.in" << QByteArray("[Desktop Entry]\nName=Not in the list\n") << 1;
    QTest::newRow("an unknown kind of template")
        << "new.service.in" << QByteArray("[D-BUS Service]\n") << 1;
}

// A template it cannot translate leaves the output as it was: the build keeps no half file.
void TestMetadata::toolRefusesAndKeepsNoHalfFile()
{
    QFETCH(QString, templateName);
    QFETCH(QByteArray, templateText);
    QFETCH(int, exitCode);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString templatePath = QDir(QStringLiteral(ZQ_METADATA_TEMPLATES)).filePath(templateName);
    if (!templateText.isEmpty()) {
        templatePath = folder.filePath(templateName);
        QVERIFY(TestHelpers::WriteBytes(templatePath, templateText));
    }
    const QString output = folder.filePath(QStringLiteral("output"));
    // The output exists beforehand with known content, so the test can tell an untouched file from
    // one that was emptied, cut short or removed.
    QVERIFY(TestHelpers::WriteBytes(output, "earlier"));

    QProcess tool;
    tool.start(QStringLiteral(ZQ_LOCALIZE_TOOL),
               {templatePath, output, QStringLiteral(ZQ_GERMAN_TS)});
    // This is false as well when the tool could not be started, so the exit code below belongs to
    // a run that ended.
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), exitCode);
    const QByteArray errors = tool.readAllStandardError();
    const QByteArray written = TestHelpers::ReadBytes(output);
    if (exitCode == 0) {
        QVERIFY2(errors.isEmpty(), errors.constData());
        // Desktop entries mark a translation with [de]= and XML files with xml:lang, so one check
        // serves both rows. "earlier" holds neither mark, so success also proves that the output
        // was written.
        QVERIFY(written.contains("[de]=") || written.contains("xml:lang=\"de\""));
    } else {
        QVERIFY2(errors.startsWith("zq_localize_metadata: " + templatePath.toUtf8()),
                 errors.constData());
        QCOMPARE(written, QByteArray("earlier"));
    }
}

QTEST_GUILESS_MAIN(TestMetadata)
#include "tst_metadata.moc"
