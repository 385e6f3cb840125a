/*
 * Checks the translations from three sides: the texts a real start of the designer shows, the
 * completeness of the German translation file, and the output of zqtheme, which stays English. The
 * binary plays two parts. Started with a special option, it builds the designer's frame and prints
 * its texts; otherwise it runs the tests, and frameTexts starts the same binary again as that
 * child. The language is chosen through the child's environment, which is why each case gets a
 * process of its own.
 */
#include "application/CAboutDlg.h"
#include "application/CZQTesselThemeDesignerApp.h"
#include "common/TestHelpers.h"
#include "frame/CMainFrame.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// frameTexts passes this option and main looks for it before anything else is set up.
const char PrintFrameTextsOption[] = "--print-frame-texts";

// What the designer's own start-up makes of the user's language: the application object installs
// the translations, then the frame is built. One text a line: each menu's title and items, the
// toolbar's title and tooltips, the status bar's idle text; then the designer's form: the Suggest
// button, the names a screen reader gives the first role's chip, the large preview and the
// Readability list, the views Preview as offers and the list's entries for the new theme; the
// label of the longest role name and the first lines of its tooltip; the About box's title.
int PrintFrameTexts(int argc, char** argv)
{
    CZQTesselThemeDesignerApp app(argc, argv);
    // Test mode and the settings folder come before the document and the frame, so that these are
    // built without the user's own settings. The returned folder object has to live until the
    // texts are printed.
    QStandardPaths::setTestModeEnabled(true);
    const std::unique_ptr<QTemporaryDir> settings = TestHelpers::FolderWithOwnSettings();
    if (!settings)
        return 1;
    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    // Declared after the document it is built on, and therefore destroyed before it.
    CMainFrame frame(document);

    QStringList lines;
    // The order of printing is the order of the expected lists in frameTexts_data: a text added or
    // moved here has to be added or moved in both of them.
    for (const QAction* popup : frame.menuBar()->actions()) {
        lines << popup->text();
        for (const QAction* item : popup->menu()->actions()) {
            if (!item->isSeparator())
                lines << item->text();
        }
    }
    lines << frame.StandardToolbar().windowTitle();
    for (const QAction* button : frame.StandardToolbar().actions()) {
        if (!button->isSeparator())
            lines << button->toolTip();
    }
    // Without an object name findChild takes the first label it meets in the status bar.
    lines << frame.statusBar()->findChild<QLabel*>()->text();
    lines << frame.findChild<QPushButton*>(QStringLiteral("suggest"))->text();
    for (const char* name : {"chip0", "largePreview", "readability"})
        lines << frame.findChild<QWidget*>(QLatin1String(name))->accessibleName();
    const auto* previewAs = frame.findChild<QComboBox*>(QStringLiteral("previewAs"));
    for (int view = 0; view < previewAs->count(); ++view)
        lines << previewAs->itemText(view);
    const auto* readability = frame.findChild<QListWidget*>(QStringLiteral("readability"));
    for (int entry = 0; entry < readability->count(); ++entry)
        lines << readability->item(entry)->text();
    // The longest role name as its label shows it (where it is cut short, how much of it shows
    // depends on the font), and its tooltip's first lines.
    const auto* label = frame.findChild<QLabel*>(QStringLiteral("label10"));
    const QString whole = label->accessibleName();
    const QString shown = label->text();
    // A label counts as cut when it ends in an ellipsis and the rest is the start of the full
    // name. "Informationen & Symb…" has 21 characters; without the last one it begins the
    // 35-character "Informationen & Symbole Hintergrund", so the full name is printed after "cut
    // short: ". A lone ellipsis does not count and is printed as it is.
    const bool cut = shown.endsWith(QChar(0x2026)) && shown.size() > 1 &&
                     whole.startsWith(shown.chopped(1)) && shown.size() <= whole.size();
    // Up to two lines of the tooltip follow. For the cut German label these are the full name and
    // the contrast line; the English list expects the contrast line alone.
    lines << (cut ? QStringLiteral("cut short: ") + whole : shown)
          << label->toolTip().section(QLatin1Char('\n'), 0, 1);
    lines << CAboutDlg().windowTitle();
    const QByteArray out = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    return std::fwrite(out.constData(), 1, out.size(), stdout) == std::size_t(out.size()) ? 0 : 1;
}

// The number of each %N placeholder in the text, in order of the numbers.
QList<int> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    QList<int> numbers;
    // Sorting lets a translation reorder its placeholders: "%1 of %2" and "%2 von %1" both give 1,
    // 2. Repeats are kept, so "%1 %1" gives 1, 1 and does not match a single "%1".
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        numbers << match.captured(1).toInt();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void frameTexts_data();
    void frameTexts();
    void germanIsComplete();
    void zqthemeStaysEnglish();
};

void TestTranslations::frameTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("expected");

    // Compared as the widgets hold them, with the & of the mnemonic and, after a tab, the
    // shortcut's text.
    const QStringList english{
        "&File",
        "&New\tCtrl+N",
        "&Open...\tCtrl+O",
        "&Save\tCtrl+S",
        "Save &As...",
        "Recent File",
        "E&xit",
        "&Edit",
        "&Undo\tCtrl+Z",
        "&Redo\tCtrl+Y",
        "&Tools",
        "&Select Theme Directory",
        "&Generate Upload File",
        "&Upload Using ZQ Uplinker",
        "&Help",
        "&User Manual",
        "&About ZQ Tessel Theme Designer...",
        "Standard",
        "New",
        "Open",
        "Save",
        "Save As",
        "Undo",
        "Redo",
        "Generate Upload File",
        "ZQ Uplinker",
        "User Manual",
        "About ZQ Tessel Theme Designer",
        "Ready",
        "Suggest",
        "Background colour",
        "Large preview: Dive, no-stop time",
        "Readability",
        "Normal",
        "Device colours",
        "Protanopia",
        "Deuteranopia",
        "Tritanopia",
        "Achromatopsia",
        "Daylight (10,000 lx)",
        "Sunlight (100,000 lx)",
        "Hard to read: Main background - Menu annunciator foreground - "
        "contrast 2.44:1 - needs 3:1 (large text, 29 px)",
        "Hard to tell apart for protanopia: Deco NST Text - Deco TTS Text - "
        "CIEDE2000 3.2 - needs 10",
        "Hard to tell apart for deuteranopia: Deco NST Text - Deco TTS Text - "
        "CIEDE2000 3.6 - needs 10",
        "Legible in daylight up to 500 lx (an office): Cell error background - "
        "Cell error foreground",
        "Information & Icons Background",
        "Against Information & Icons Foreground: contrast 15.59:1, CIEDE2000 87.88, passes on the "
        "device",
        "About ZQ Tessel Theme Designer"};
    // Numbers follow the language as well: 2.44:1 becomes 2,44:1 and 10,000 lx becomes 10.000 lx.
    // This list has 49 entries against 48 in English, because the cut label brings its full name
    // along as an extra line.
    const QStringList german{
        "&Datei", "&Neu\tStrg+N", "Ö&ffnen...\tStrg+O", "&Speichern\tStrg+S", "Speichern &unter...",
        "Zuletzt geöffnete Datei", "&Beenden", "&Bearbeiten", "&Rückgängig\tStrg+Z",
        "&Wiederholen\tStrg+Y", "E&xtras", "Design&verzeichnis wählen", "Upload-Datei &erzeugen",
        "Mit ZQ Uplinker &hochladen", "&Hilfe", "&Benutzerhandbuch",
        "&Über ZQ Tessel Theme Designer...", "Standard", "Neu", "Öffnen", "Speichern",
        "Speichern unter", "Rückgängig", "Wiederholen", "Upload-Datei erzeugen", "ZQ Uplinker",
        "Benutzerhandbuch", "Über ZQ Tessel Theme Designer", "Bereit", "Vorschlagen",
        "Farbe Hintergrund", "Große Vorschau: Tauchgang, Nullzeit", "Lesbarkeit", "Normal",
        "Gerätefarben", "Protanopie", "Deuteranopie", "Tritanopie", "Achromatopsie",
        "Tageslicht (10.000 lx)", "Sonnenlicht (100.000 lx)",
        "Schwer lesbar: Haupthintergrund - Menüanzeige-Vordergrund - "
        "Kontrast 2,44:1 - braucht 3:1 (großer Text, 29 px)",
        "Schwer zu unterscheiden bei Protanopie: Deko-NST-Text - Deko-TTS-Text - "
        "CIEDE2000 3,2 - braucht 10",
        "Schwer zu unterscheiden bei Deuteranopie: Deko-NST-Text - "
        "Deko-TTS-Text - CIEDE2000 3,6 - braucht 10",
        "Bei Tageslicht lesbar bis 500 lx (ein Büro): Zellfehler-Hintergrund - "
        "Zellfehler-Vordergrund",
        // Too long for its label: cut short there, and whole in its tooltip.
        "cut short: Informationen & Symbole Hintergrund", "Informationen & Symbole Hintergrund",
        "Gegen Informationen & Symbole Vordergrund: Kontrast 15,59:1, CIEDE2000 87,88, besteht "
        "auf dem Gerät",
        "Über ZQ Tessel Theme Designer"};

    QTest::newRow("German") << "de"
                            << "de_DE.UTF-8" << german;
    // An empty language cell leaves LANGUAGE unset, so LANG decides on its own.
    QTest::newRow("German from LANG alone") << ""
                                            << "de_DE.UTF-8" << german;
    QTest::newRow("C") << ""
                       << "C" << english;
    QTest::newRow("English") << "en_GB"
                             << "en_GB.UTF-8" << english;
    // English is the language the texts are written in: listed first, it wins over German.
    QTest::newRow("English before German") << "en_GB:de"
                                           << "de_DE.UTF-8" << english;
    QTest::newRow("a language without a translation") << "fr"
                                                      << "fr_FR.UTF-8" << english;
}

void TestTranslations::frameTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QStringList, expected);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tester's own session must not choose the language: LC_ALL and LC_MESSAGES take
    // precedence over LANG, and LANGUAGE would come before the translations that LANG asks for.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LANG"), lang);
    // The child builds real widgets, and this platform lets it do so without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(PrintFrameTextsOption)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);

    // Skipping empty parts drops the tail after the final line end. It would drop an empty text of
    // the frame too, which then shows as a list that is one entry short.
    const QStringList texts = QString::fromUtf8(child.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(texts, expected);
}

// Every text of the German file is translated and keeps the placeholders of its source and, where
// the source is a prompt with a tooltip after "\n", keeps that split.
void TestTranslations::germanIsComplete()
{
    QFile file(QStringLiteral(ZQ_GERMAN_TS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    int messages = 0;
    // In the file a context's name comes before its messages and a source before its translation,
    // so context and source are current whenever a translation is reached.
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute is read first, because readElementText moves the reader on to the
            // closing tag, where the attributes are gone.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString translation = xml.readElementText();
            const QByteArray where = (context + QStringLiteral(": ") + source).toUtf8();
            // Vanished texts wait for their source to come back; none is left unfinished.
            QVERIFY2(type != QLatin1String("unfinished"), where.constData());
            QVERIFY2(!translation.isEmpty(), where.constData());
            QVERIFY2(Placeholders(translation) == Placeholders(source), where.constData());
            // The tab parts a menu text from its shortcut: "&New\tCtrl+N" and "&Neu\tStrg+N" hold
            // one each.
            QVERIFY2(translation.count(QLatin1Char('\t')) == source.count(QLatin1Char('\t')),
                     where.constData());
            // Outside this context a translation may break its lines differently from the source.
            if (context == QLatin1String("StringTable"))
                QVERIFY2(translation.count(QLatin1Char('\n')) == source.count(QLatin1Char('\n')),
                         where.constData());
            ++messages;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A file without a single translation would pass the loop untested.
    QVERIFY(messages > 0);
}

// Scripts read zqtheme's output, which is the same in every language.
void TestTranslations::zqthemeStaysEnglish()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // Both streams are joined, output before errors, so one helper serves the run that succeeds
    // and the one that is refused. After a timeout the checks below see whatever had arrived by
    // then.
    const auto run = [&](const QStringList& arguments) -> QByteArray {
        QProcess zqtheme;
        zqtheme.setProcessEnvironment(environment);
        zqtheme.start(QStringLiteral(ZQ_ZQTHEME_PATH), arguments);
        zqtheme.waitForFinished(30000);
        return zqtheme.readAllStandardOutput() + zqtheme.readAllStandardError();
    };

    const QByteArray created = run({QStringLiteral("upload"), QStringLiteral("Internal - ZQ Smart"),
                                    QStringLiteral("Internal - ZQ Candy"), folder.path()});
    QVERIFY2(created.startsWith("Created file ") && created.endsWith(" for upload.\n"),
             created.constData());
    // The theme takes its name from the file, here "a,b", and the comma would split that name into
    // two fields of the line.
    const QByteArray refused = run({QStringLiteral("export"), QStringLiteral("Internal - ZQ Smart"),
                                    folder.filePath(QStringLiteral("a,b.thm"))});
    QVERIFY2(refused.contains("The theme name \"a,b\" holds a comma, which a theme file cannot "
                              "store."),
             refused.constData());
}

int main(int argc, char** argv)
{
    // Decided before an application object exists: a process can hold one at a time, and the child
    // needs the designer's own while the tests need no more than a QCoreApplication.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], PrintFrameTextsOption) == 0)
            return PrintFrameTexts(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
