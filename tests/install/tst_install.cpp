/*
 * Installs the finished build into a temporary prefix and checks that tree as a desktop would meet
 * it. The set-up redirects the home and shared data folders, runs the CMake install, then builds a
 * private MIME database from an installed package; the tests afterwards read those shared folders
 * or run the installed programs. Helpers in unnamed namespaces turn key files, help texts, manual
 * pages and XML into lists that can be compared, so that two descriptions of the same thing must
 * agree. Several tests start external tools, such as xdg-mime, gio, man and appstreamcli, and fail
 * where these cannot be run.
 */
#include "common/TestHelpers.h"
#include "resources/icons/ApplicationIcon.h"
#include "upload_ui/UploadCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Qt Test runs the private slots in the order of their declaration, with initTestCase first. A
// slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once for each row. The tests share the three temporary folders but otherwise leave nothing
// behind for one another.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here stops the whole run, since every later test would otherwise report the
    // same missing tree.
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void programsRun();
    void designerFindsTheInstalledManual();
    void desktopEntryOpensBothFileTypes();
    void desktopEntryAndMetainfoNameOneApplication();
    void fileTypeFollowsContent_data();
    void fileTypeFollowsContent();
    void desktopMetadataSpeaksEachLanguage_data();
    void desktopMetadataSpeaksEachLanguage();
    void manualPageListsTheCommandsOfHelp();
    void manualPagesListTheOptionsOfHelp_data();
    void manualPagesListTheOptionsOfHelp();
    void manualPagesFormatWithoutWarnings_data();
    void manualPagesFormatWithoutWarnings();
    void desktopMetadataValidates_data();
    void desktopMetadataValidates();
    void thumbnailerDrawsThemeAndUploadFiles_data();
    void thumbnailerDrawsThemeAndUploadFiles();
    void iconHasEverySize();
    void scalableIcons_data();
    void scalableIcons();

private:
    // Takes a path relative to the prefix, such as "bin/zqtheme", and gives its place in the
    // temporary tree. It does not check that anything exists there.
    QString Installed(const QString& relative) const { return m_prefix.filePath(relative); }
    // Makes the helpers run the zqtheme of the temporary prefix, so that the tests exercise the
    // installed program and not another copy.
    TestHelpers::ZqthemeSetup InstalledZqtheme() const
    {
        return TestHelpers::ZqthemeSetup().Program(Installed(QStringLiteral("bin/zqtheme")));
    }
    bool BuildFileTypeDatabase();

    // Filled once by initTestCase. QTemporaryDir removes the folder with the object, so the tree
    // lives as long as the test object.
    QTemporaryDir m_prefix;
    // The home and the shared data folders, in place of the user's and the machine's, so that a
    // designer installed on the machine is never what the test finds.
    QTemporaryDir m_home;
    // A MIME database of the desktop's own types and ours, as a desktop session would see it.
    QTemporaryDir m_mime;
};

// The order matters: the environment is changed before any child process starts, because children
// inherit it, and the tree is installed before the MIME database copies a file out of it.
void TestInstall::initTestCase()
{
    QVERIFY(m_home.isValid());
    // XDG_DATA_DIRS must name something: when it is unset or empty, the standard fallback is the
    // machine's own /usr/local/share and /usr/share. An empty folder of the test's own shuts those
    // out.
    const QString shared = m_home.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(shared));
    // Qt's test mode moves the writable standard locations to places meant for tests, in addition
    // to the changed HOME.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    // The prefix given on the command line overrides the one the build was configured with. The
    // error output is merged into the normal output, so that a failing install shows its whole
    // report in the test's message.
    install.start(QStringLiteral(ZQ_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(ZQ_BUILD_DIR),
                   QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
    // This comes last because it needs the installed MIME package.
    QVERIFY(BuildFileTypeDatabase());
}

// False, with the reason as a warning, when the database cannot be built.
bool TestInstall::BuildFileTypeDatabase()
{
    // Returns a bool instead of using QVERIFY, which on failure does a plain return and so fits
    // only functions without a return value. The folder "data" is laid out like a shared data
    // folder, with mime/packages below it, so that XDG_DATA_DIRS can point straight at it.
    const QDir packages(m_mime.filePath(QStringLiteral("data/mime/packages")));
    // The conditions run from left to right and stop at the first failure, so the copies are tried
    // only once the folder exists. QFile::copy does not overwrite, so this works once for each
    // temporary folder. The desktop's own package is needed for types such as image/jpeg, which
    // the content tests expect.
    if (!m_mime.isValid() || !packages.mkpath(QStringLiteral(".")) ||
        !QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                     packages.filePath(QStringLiteral("freedesktop.org.xml"))) ||
        !QFile::copy(Installed(QStringLiteral("share/mime/packages/zq-tessel-theme-designer.xml")),
                     packages.filePath(QStringLiteral("zq-tessel-theme-designer.xml")))) {
        qWarning("the MIME packages cannot be copied into a folder of the test's own");
        return false;
    }
    QProcess update;
    update.setProcessChannelMode(QProcess::MergedChannels);
    // Compiles the XML files under packages into the lookup files that xdg-mime and GIO read;
    // copying the packages alone would have no effect.
    update.start(QStringLiteral("update-mime-database"),
                 {m_mime.filePath(QStringLiteral("data/mime"))});
    if (!update.waitForFinished(60000)) {
        qWarning("update-mime-database (shared-mime-info) did not run");
        return false;
    }
    if (update.exitStatus() != QProcess::NormalExit || update.exitCode() != 0) {
        qWarning("update-mime-database failed: %s", update.readAll().constData());
        return false;
    }
    return true;
}

// Each row is a path relative to the prefix and whether the file must have its executable bit. A
// file newly added to the install needs a row here to be covered.
void TestInstall::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("designer") << "bin/zq-tessel-theme-designer" << true;
    QTest::newRow("zqtheme") << "bin/zqtheme" << true;
    QTest::newRow("manual") << "share/ZQ/ZQ Tessel Theme Designer/ZQ Tessel Theme Designer.pdf"
                            << false;
    QTest::newRow("desktop entry")
        << "share/applications/com.zq.TesselThemeDesigner.desktop" << false;
    QTest::newRow("theme file type") << "share/mime/packages/zq-tessel-theme-designer.xml" << false;
    QTest::newRow("zqtheme manual page") << "share/man/man1/zqtheme.1.gz" << false;
    QTest::newRow("designer manual page")
        << "share/man/man1/zq-tessel-theme-designer.1.gz" << false;
    QTest::newRow("metainfo") << "share/metainfo/com.zq.TesselThemeDesigner.metainfo.xml" << false;
    QTest::newRow("bash completion") << "share/bash-completion/completions/zqtheme" << false;
    QTest::newRow("zsh completion") << "share/zsh/vendor-completions/_zqtheme" << false;
    QTest::newRow("fish completion") << "share/fish/vendor_completions.d/zqtheme.fish" << false;
    QTest::newRow("theme file icon")
        << "share/icons/hicolor/scalable/mimetypes/application-x-zq-tessel-theme.svg" << false;
    QTest::newRow("upload file icon")
        << "share/icons/hicolor/scalable/mimetypes/application-x-zq-tessel-upload.svg" << false;
    QTest::newRow("scalable icon")
        << "share/icons/hicolor/scalable/apps/zq-tessel-theme-designer.svg" << false;
    QTest::newRow("symbolic icon")
        << "share/icons/hicolor/symbolic/apps/zq-tessel-theme-designer-symbolic.svg" << false;
    QTest::newRow("thumbnailer") << "share/thumbnailers/zq-tessel-theme-designer.thumbnailer"
                                 << false;
    QTest::newRow("lintian overrides")
        << "share/lintian/overrides/zq-tessel-theme-designer" << false;
    // The arg call replaces both places marked %1, so size 16 gives
    // "hicolor/16x16/apps/zq-tessel-theme-designer.png".
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path =
            QStringLiteral("share/icons/hicolor/%1x%1/apps/zq-tessel-theme-designer.png").arg(size);
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size))) << path << false;
    }
}

void TestInstall::installedFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    // A missing file and a folder of that name both fail isFile, and the size check catches a file
    // that was installed empty.
    const QFileInfo file(Installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    // The comparison works in both directions: a program without its executable bit fails, and so
    // does a data file that has one.
    QCOMPARE(file.isExecutable(), executable);
}

// Starting the program from the prefix shows that it finds its libraries there as well, which the
// check of the file alone cannot tell.
void TestInstall::programsRun()
{
    const TestHelpers::ProgramRun run =
        TestHelpers::Zqtheme({QStringLiteral("--version")}, InstalledZqtheme());
    QCOMPARE(run.exitCode, 0);
    // The version is written out here, so this line has to change together with the version of the
    // program.
    QCOMPARE(run.out.trimmed(), QByteArray("zqtheme 1.0.3.2"));
}

void TestInstall::designerFindsTheInstalledManual()
{
    // The test's own home and shared data folders keep the user's and the machine's out of the
    // search.
    const QString manual = LocateUserManual(Installed(QStringLiteral("bin")));
    // Canonical paths are compared because the search may reach the manual through ".." or a
    // symbolic link, which would make equal files differ as text.
    QCOMPARE(QFileInfo(manual).canonicalFilePath(),
             QFileInfo(Installed(QStringLiteral(
                           "share/ZQ/ZQ Tessel Theme Designer/ZQ Tessel Theme Designer.pdf")))
                 .canonicalFilePath());
}

namespace {

// These names are the common measure for the MIME package, the desktop entry, the thumbnailer and
// the detected types. A renamed type has to change here and in all of those installed files
// together.
const QString ThemeType = QStringLiteral("application/x-zq-tessel-theme");
const QString UploadType = QStringLiteral("application/x-zq-tessel-upload");
const QString DesktopEntryPath =
    QStringLiteral("share/applications/com.zq.TesselThemeDesigner.desktop");
const QString MetainfoPath =
    QStringLiteral("share/metainfo/com.zq.TesselThemeDesigner.metainfo.xml");

// The keys of a desktop-entry style file whose first line is the group; empty when the file
// cannot be read or starts with another group.
QHash<QString, QString> KeyFileEntries(const QString& path, const QString& group)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Splitting an empty text still gives one empty line, so constFirst below has an element even
    // for an empty file.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.constFirst() != group)
        return {};
    QHash<QString, QString> entry;
    for (const QString& line : lines) {
        // Only the first "=" divides key from value, so a value may contain more of them. Lines
        // without one, such as group headers, and lines that begin with one are passed over. When
        // a key occurs twice the later line wins, also when it stands in a later group.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    return entry;
}

// The first line of every upload file, then a short second and third line: enough for the type.
QByteArray UploadFileStart()
{
    return ":QKV434F4C4F55525448454D4EBC0000000000000000000000000000000000000000ZQ\r\n"
           ":QKVBC,ZQ,A,ZQ,B,ZQ\r\n" +
           QByteArray("FF,FF,17,").repeated(21) + "00," + QByteArray("00,00,17,").repeated(21) +
           "00\r\n";
}

} // namespace

void TestInstall::desktopEntryOpensBothFileTypes()
{
    const QHash<QString, QString> entry =
        KeyFileEntries(Installed(DesktopEntryPath), QStringLiteral("[Desktop Entry]"));
    // KeyFileEntries answers every failure with an empty table, so this one check covers a missing
    // file and a wrong first group.
    QVERIFY(!entry.isEmpty());
    // Started from the entry, the designer says in a box why a file cannot be opened.
    QCOMPARE(entry.value(QStringLiteral("Exec")),
             QStringLiteral("zq-tessel-theme-designer --from-desktop %f"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("zq-tessel-theme-designer"));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));

    // Our own types of the MIME package, with their globs and icons; the package also gives the
    // camera thumbnails' name to JPEG.
    QFile types(Installed(QStringLiteral("share/mime/packages/zq-tessel-theme-designer.xml")));
    QVERIFY(types.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&types);
    // Keeps the types in the order of the document, because that order is compared below with the
    // desktop entry's MimeType list.
    QStringList ours;
    QHash<QString, QString> globs;
    QHash<QString, QString> icons;
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The type stays set while the children of its element are read, so that a glob or icon
        // further down is filed under the mime-type that encloses it. It is updated before the
        // filter below, so that another type such as image/jpeg ends the run of our own.
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        // Skips elements of foreign types, and also those before the first mime-type, when the
        // type is still empty.
        if (!type.startsWith(QLatin1String("application/x-zq-tessel-")))
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            ours << type;
        else if (xml.name() == QLatin1String("glob"))
            globs.insert(type, xml.attributes().value(QLatin1String("pattern")).toString());
        else if (xml.name() == QLatin1String("icon"))
            icons.insert(type, xml.attributes().value(QLatin1String("name")).toString());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Compares the whole list, so a third type with our prefix, a missing one or a changed order
    // fails here.
    QCOMPARE(ours, (QStringList{ThemeType, UploadType}));
    QCOMPARE(globs.value(ThemeType), QStringLiteral("*.thm"));
    QCOMPARE(globs.value(UploadType), QStringLiteral("*.ccr"));
    // Each type is followed by a semicolon, the last one too, as desktop entries write lists:
    // "application/x-zq-tessel-theme;application/x-zq-tessel-upload;".
    QCOMPARE(entry.value(QStringLiteral("MimeType")),
             ours.join(QLatin1Char(';')) + QLatin1Char(';'));
    // The icon each type names is installed where the icon theme looks for it.
    for (const QString& ourType : ours) {
        const QString icon =
            Installed(QStringLiteral("share/icons/hicolor/scalable/mimetypes/%1.svg")
                          .arg(icons.value(ourType)));
        QVERIFY2(QFileInfo(icon).isFile(), qPrintable(icon));
    }
}

// One id: the entry is installed under the metainfo's id, the metainfo launches it, and the
// designer names it as its desktop file.
void TestInstall::desktopEntryAndMetainfoNameOneApplication()
{
    QFile metainfo(Installed(MetainfoPath));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    QString id;
    QString launchable;
    // readNextStartElement goes down into an element when called right after its start and returns
    // false at the end of the enclosing one. The loop thus visits the direct children of component
    // and stops at its closing tag.
    while (xml.readNextStartElement()) {
        // Continuing without reading or skipping enters the root element. The other branches must
        // each consume their element up to its end, or the loop would go down into it and stop at
        // its end.
        if (xml.name() == QLatin1String("component"))
            continue;
        if (xml.name() == QLatin1String("id"))
            id = xml.readElementText();
        else if (xml.name() == QLatin1String("launchable"))
            launchable = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, QStringLiteral("com.zq.TesselThemeDesigner"));
    // The three names are tied in a chain: the fixed id, then the launchable as that id plus
    // ".desktop", then the file name of the installed entry.
    QCOMPARE(launchable, id + QStringLiteral(".desktop"));
    QCOMPARE(QFileInfo(Installed(DesktopEntryPath)).fileName(), launchable);
    // An entry under the program's plain name would show the application a second time in the
    // menu.
    QVERIFY(!QFileInfo::exists(
        Installed(QStringLiteral("share/applications/zq-tessel-theme-designer.desktop"))));
}

void TestInstall::fileTypeFollowsContent_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    const QString jpeg = QStringLiteral("image/jpeg");
    // The start of a camera's JPEG thumbnail: FF D8 FF, then its JFIF segment.
    const QByteArray thumbnail = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000");
    // A theme is a line of text, and its file has the same extension as a camera thumbnail. The
    // rows therefore pair the same kind of name with different contents and expect different
    // types.
    const QByteArray line("ZQ,Night,0,0,0,255,255,255,16,16,16,0");
    // The cases of the extension vary because cameras and file systems write it in capitals, while
    // the globs of the package are in lower case.
    QTest::newRow("camera thumbnail") << "MVI_0001.THM" << thumbnail << jpeg;
    QTest::newRow("camera thumbnail, lower case") << "mvi_0002.thm" << thumbnail << jpeg;
    QTest::newRow("theme") << "Night.thm" << line << ThemeType;
    QTest::newRow("theme, upper case") << "Night.THM" << line << ThemeType;
    QTest::newRow("theme, mixed case") << "Night.Thm" << line << ThemeType;
    // Neither the first field nor the number of fields matches the other theme rows, so the type
    // must not depend on that exact line.
    QTest::newRow("theme with another tag")
        << "Old.thm" << QByteArray("T7,Old,1,2,3,0") << ThemeType;
    const QByteArray upload = UploadFileStart();
    QTest::newRow("upload") << "Colour Theme - A - B.ccr" << upload << UploadType;
    QTest::newRow("upload, upper case") << "COLOUR.CCR" << upload << UploadType;
    QTest::newRow("upload, mixed case")
        << "Colour Theme - A - B - 0001.Ccr" << upload << UploadType;
    // Without its name, the first line tells an upload file from other text.
    QTest::newRow("upload renamed") << "upload-for-the-dive" << upload << UploadType;
}

// As the desktop types a file: xdg-mime under a GNOME session, and GIO, which file managers use.
void TestInstall::fileTypeFollowsContent()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    // A new folder for each row lets the file bear exactly the name under test, and it is removed
    // when the row ends.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    // Closing writes the buffered bytes to disk. The programs started below would otherwise find
    // an empty file and judge it without its content.
    file.close();

    // Both read the database built above and nothing of the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    // This folder is not created by the test, so no user-level types are added to those of the
    // database in "data".
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_mime.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), m_mime.filePath(QStringLiteral("data")));
    // Keeps GIO to its built-in local file access, so that the answer does not depend on a running
    // desktop file service.
    environment.insert(QStringLiteral("GIO_USE_VFS"), QStringLiteral("local"));
    QProcess query;
    query.setProcessEnvironment(environment);
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("filetype"), file.fileName()});
    QVERIFY2(query.waitForFinished(30000), "xdg-mime (xdg-utils) did not run");
    QCOMPARE(query.exitCode(), 0);
    // xdg-mime prints the bare type and a newline, hence the trimming before the exact comparison.
    QCOMPARE(QString::fromUtf8(query.readAllStandardOutput()).trimmed(), type);

    QProcess gio;
    gio.setProcessEnvironment(environment);
    gio.start(QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("--attributes"),
                                      QStringLiteral("standard::content-type"), file.fileName()});
    QVERIFY2(gio.waitForFinished(30000), "gio (libglib2.0-bin) did not run");
    QCOMPARE(gio.exitCode(), 0);
    const QString info = QString::fromUtf8(gio.readAllStandardOutput());
    // gio prints other lines around the attribute, so the text is searched. The newline at the end
    // of the pattern keeps a longer type that merely begins with the expected one from matching.
    QVERIFY2(info.contains(QStringLiteral("standard::content-type: ") + type + QLatin1Char('\n')),
             qPrintable(info));
}

namespace {

// The command names of zqtheme --help: the words at the start of its "Commands:" lines (their
// continuation lines are indented further).
QStringList CommandsOfHelp(const QString& help)
{
    // Exactly two spaces and then a lower-case word: "  render ..." gives "render", while a line
    // indented further has a space in the third place and does not match.
    static const QRegularExpression commandLine(QStringLiteral("^  ([a-z]+)\\b"));
    QStringList commands;
    const QStringList lines = help.split(QLatin1Char('\n'));
    qsizetype i = lines.indexOf(QStringLiteral("Commands:"));
    // When the heading is missing, indexOf gives -1, the increment makes it 0, and the condition i
    // > 0 ends the loop at once with an empty list. Otherwise the loop starts on the line after
    // the heading and runs to the first empty line.
    for (++i; i > 0 && i < lines.size() && !lines[i].isEmpty(); ++i) {
        const QRegularExpressionMatch match = commandLine.match(lines[i]);
        if (match.hasMatch())
            commands << match.captured(1);
    }
    commands.sort();
    return commands;
}

// The command names of a manual page: the first word of each tagged paragraph of COMMANDS.
QStringList CommandsOfManualPage(const QString& page)
{
    QStringList commands;
    const QStringList lines = page.split(QLatin1Char('\n'));
    qsizetype i = lines.indexOf(QStringLiteral(".SH COMMANDS"));
    // Uses the same step from -1 to 0 for a missing section. The bound is i + 1 because the line
    // after a ".TP" is read, and the next ".SH" ends the section.
    for (++i; i > 0 && i + 1 < lines.size() && !lines[i].startsWith(QLatin1String(".SH")); ++i) {
        if (lines[i] != QLatin1String(".TP"))
            continue;
        // The tag line: a font macro, then the command name.
        const QStringList words = lines[i + 1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A tag such as ".B render" has the command as its second word; a line with fewer words
        // has no command to take.
        if (words.size() >= 2)
            commands << words[1];
    }
    commands.sort();
    return commands;
}

// The options named in text: "-o", "--screen".
QStringList OptionsIn(const QString& text)
{
    // The look-behind refuses a dash that follows a letter, a digit, an underscore or another
    // dash. "[--size N] [-o FILE]" therefore gives "--size" and "-o", while "read-only" gives
    // nothing and "--size" is not found a second time from its second dash.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z0-9-]*)"));
    QStringList options;
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        options << match.captured(1);
    // Sorted and without duplicates, so that two results can be compared directly, whatever the
    // order in which the texts name the options.
    options.removeDuplicates();
    options.sort();
    return options;
}

// A line of a manual page as it reads: "\-" a dash, font changes and quotes dropped.
QString PlainManualLine(QString line)
{
    // Matches the font escapes of the page source: "\fB\-o\fR" reads "-o" once this function is
    // through with it. Without that, the letter of the escape would stand before the dash and
    // OptionsIn would pass the option over.
    static const QRegularExpression font(QStringLiteral("\\\\f[RBIP]"));
    return line.replace(QLatin1String("\\-"), QLatin1String("-"))
        .remove(font)
        .remove(QLatin1Char('"'));
}

// The tag lines of the tagged paragraphs of one section of a manual page, as they read.
QStringList TagsOfSection(const QString& page, const QString& section)
{
    QStringList tags;
    const QStringList lines = page.split(QLatin1Char('\n'));
    // The section name must be the whole rest of the heading line. A section that is not found
    // gives an empty list, by way of the same index 0 as above.
    qsizetype i = lines.indexOf(QStringLiteral(".SH ") + section);
    for (++i; i > 0 && i + 1 < lines.size() && !lines[i].startsWith(QLatin1String(".SH")); ++i) {
        // The font macro at the start of the tag stays in the result, so a command's name is the
        // second word of the line.
        if (lines[i] == QLatin1String(".TP"))
            tags << PlainManualLine(lines[i + 1]);
    }
    return tags;
}

// Gives the standard output alone. A program that does not start, takes longer than 30 seconds or
// returns another code than 0 gives an empty result, so callers have to check that they received
// text.
QByteArray Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

void TestInstall::manualPageListsTheCommandsOfHelp()
{
    const QString help =
        QString::fromUtf8(TestHelpers::Zqtheme({QStringLiteral("--help")}, InstalledZqtheme()).out);
    const QString page = QString::fromUtf8(
        Output(QStringLiteral("gzip"),
               {QStringLiteral("-dc"), Installed(QStringLiteral("share/man/man1/zqtheme.1.gz"))}));
    const QStringList helpCommands = CommandsOfHelp(help);
    // One command known to exist proves that the help was read and its heading recognised. Without
    // it, two empty lists would agree and the test would pass on nothing.
    QVERIFY2(helpCommands.contains(QStringLiteral("builtins")), qPrintable(help));
    const QStringList pageCommands = CommandsOfManualPage(page);
    // The differences are collected in both directions before the check, so that one failure names
    // every command missing on either side.
    QStringList onlyInPage;
    for (const QString& command : pageCommands) {
        if (!helpCommands.contains(command))
            onlyInPage << command;
    }
    QStringList onlyInHelp;
    for (const QString& command : helpCommands) {
        if (!pageCommands.contains(command))
            onlyInHelp << command;
    }
    QVERIFY2(
        onlyInPage.isEmpty() && onlyInHelp.isEmpty(),
        qPrintable(QStringLiteral("only in the manual page: %1; only in --help: %2")
                       .arg(onlyInPage.join(QLatin1Char(' ')), onlyInHelp.join(QLatin1Char(' ')))));
}

void TestInstall::manualPagesListTheOptionsOfHelp_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("command"); // empty: the program's own options
    const QString zqtheme = QStringLiteral("zqtheme");
    // The rows come from the installed program itself, so a new command is tested without a change
    // here. This works because Qt Test calls initTestCase, which installs the program, before any
    // _data function.
    for (const QString& command : CommandsOfHelp(QString::fromUtf8(
             Output(Installed(QStringLiteral("bin/zqtheme")), {QStringLiteral("--help")}))))
        QTest::addRow("zqtheme %s", qPrintable(command)) << zqtheme << zqtheme << command;
    QTest::newRow("designer") << "zq-tessel-theme-designer"
                              << "zq-tessel-theme-designer" << QString();
}

// Each command's tag in the manual page names the options its usage shows, and the OPTIONS section
// describes every option of the usage and no other.
void TestInstall::manualPagesListTheOptionsOfHelp()
{
    QFETCH(QString, page);
    QFETCH(QString, program);
    QFETCH(QString, command);
    const QString text = QString::fromUtf8(Output(
        QStringLiteral("gzip"),
        {QStringLiteral("-dc"), Installed(QStringLiteral("share/man/man1/%1.1.gz").arg(page))}));
    // Output gives an empty text on failure, and this check keeps a page that could not be
    // unpacked from being mistaken for one without options.
    QVERIFY(!text.isEmpty());
    const QString executable = Installed(QStringLiteral("bin/") + program);

    QStringList usage;
    if (command.isEmpty()) {
        // The designer's help lists its options one a line under "Options:".
        const QString help = QString::fromUtf8(Output(executable, {QStringLiteral("--help")}));
        QVERIFY2(help.contains(QLatin1String("Options:")), qPrintable(help));
        // Cut at the heading so that options mentioned in the introduction above it are not
        // counted.
        const QString options = help.mid(help.indexOf(QLatin1String("Options:")));
        for (const QString& line : options.split(QLatin1Char('\n'))) {
            // The line is divided at double spaces. In "  -o, --output  Text" the part before the
            // indent is empty and has number 0, so part 1 is "-o, --output", and options mentioned
            // in the description are left out.
            if (line.startsWith(QLatin1String("  -")))
                usage += OptionsIn(line.section(QStringLiteral("  "), 1, 1));
        }
    } else {
        const QString help =
            QString::fromUtf8(Output(executable, {QStringLiteral("help"), command}));
        // The usage line and its continuation lines, before the description.
        usage = OptionsIn(help.left(help.indexOf(QLatin1String("\n\n"))));
        // The command is the second word of the tag, after the font macro. Should several tags
        // name the same command, the last one is used.
        QString tag;
        for (const QString& line : TagsOfSection(text, QStringLiteral("COMMANDS"))) {
            if (line.section(QLatin1Char(' '), 1, 1) == command)
                tag = line;
        }
        QVERIFY2(!tag.isEmpty(), qPrintable(command));
        // Compared before the common options are added below, because the tags in COMMANDS list
        // only what the usage of the command shows.
        QCOMPARE(OptionsIn(tag), usage);
        // These belong to the program as a whole and are added by hand, so that OPTIONS must
        // describe them for every command.
        usage << QStringLiteral("--help") << QStringLiteral("--version") << QStringLiteral("-h")
              << QStringLiteral("-v");
    }
    usage.removeDuplicates();
    usage.sort();
    QVERIFY(usage.contains(QStringLiteral("--help")));

    // Every option of the usage has its paragraph; every paragraph is an option of some usage.
    QStringList described;
    QStringList unknown;
    // The OPTIONS section of zqtheme is shared by its commands. A paragraph may therefore describe
    // an option that this row's command lacks, provided that another command's usage has it; the
    // designer has only its own usage.
    QStringList allUsages = usage;
    if (!command.isEmpty()) {
        for (const QString& other :
             CommandsOfHelp(QString::fromUtf8(Output(executable, {QStringLiteral("--help")})))) {
            const QString help =
                QString::fromUtf8(Output(executable, {QStringLiteral("help"), other}));
            // Ends at the first empty line, like the usage above. Duplicates do no harm, since
            // this list is only searched.
            allUsages += OptionsIn(help.left(help.indexOf(QLatin1String("\n\n"))));
        }
    }
    for (const QString& tag : TagsOfSection(text, QStringLiteral("OPTIONS"))) {
        const QStringList options = OptionsIn(tag);
        described += options;
        // One known option is enough for a paragraph, so a tag with a short and a long form passes
        // when the usages name just one of them. The first check, on undescribed options, still
        // requires each option of the usage to stand in some tag.
        bool known = false;
        for (const QString& option : options)
            known = known || allUsages.contains(option);
        // A tag without any option in it is no option paragraph and is passed over.
        if (!options.isEmpty() && !known)
            unknown << tag;
    }
    QStringList undescribed;
    for (const QString& option : usage) {
        if (!described.contains(option))
            undescribed << option;
    }
    QVERIFY2(undescribed.isEmpty() && unknown.isEmpty(),
             qPrintable(
                 QStringLiteral("not described in OPTIONS: %1; described but in no usage: %2")
                     .arg(undescribed.join(QLatin1Char(' ')), unknown.join(QStringLiteral("; ")))));
}

void TestInstall::manualPagesFormatWithoutWarnings_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("zqtheme") << "zqtheme";
    QTest::newRow("designer") << "zq-tessel-theme-designer";
}

// As lintian formats them: every warning of the formatter is a fault of the page.
void TestInstall::manualPagesFormatWithoutWarnings()
{
    QFETCH(QString, page);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed width keeps line breaks, and the warnings that come from them, the same in every
    // terminal.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    QProcess man;
    man.setProcessEnvironment(environment);
    // The -l makes man format the named file instead of searching its own paths, where a page
    // installed on the machine could be found.
    man.start(QStringLiteral("man"),
              {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
               QStringLiteral("-l"),
               Installed(QStringLiteral("share/man/man1/%1.1.gz").arg(page))});
    QVERIFY2(man.waitForFinished(60000), "man (man-db) did not run");
    // The two output channels are kept apart here: the warnings arrive on the error output and the
    // formatted page on the normal one.
    const QByteArray warnings = man.readAllStandardError();
    QCOMPARE(man.exitCode(), 0);
    // Shows that the page was really formatted as far as this section. An empty page would give no
    // warnings either.
    QVERIFY(man.readAllStandardOutput().contains("ENVIRONMENT"));
    QVERIFY2(warnings.isEmpty(), warnings.constData());
}

void TestInstall::desktopMetadataValidates_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList{
                                     "validate", "--no-net",
                                     "share/metainfo/com.zq.TesselThemeDesigner.metainfo.xml"};
    QTest::newRow("desktop entry")
        << "desktop-file-validate"
        << QStringList{"share/applications/com.zq.TesselThemeDesigner.desktop"};
}

void TestInstall::desktopMetadataValidates()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    QProcess validate;
    // The paths in the table are relative to the prefix, so the validators have to be started
    // there.
    validate.setWorkingDirectory(m_prefix.path());
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, arguments);
    QVERIFY2(validate.waitForFinished(60000),
             qPrintable(validator + QStringLiteral(" did not run")));
    const QByteArray report = validate.readAll();
    QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0,
             report.constData());
    // Both validators pass with warnings; we keep none.
    QVERIFY2(!report.contains("W:") && !report.contains("warning"), report.constData());
}

// The names hold spaces, "#" and "&", which break a command line that is put together as text and
// split afterwards. The capitals in the last row check that the program also accepts an upload
// file with an upper-case extension.
void TestInstall::thumbnailerDrawsThemeAndUploadFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("size");
    // The normal and large sizes of the freedesktop thumbnail cache.
    QTest::newRow("theme, normal") << "Deep Blue #2.thm" << 128;
    QTest::newRow("theme, large") << "Deep Blue #2.thm" << 256;
    QTest::newRow("upload, normal") << "Colour Theme - ZQ Smart - ZQ Candy.ccr" << 128;
    QTest::newRow("upload in upper case, large") << "SMART & CANDY.CCR" << 256;
}

void TestInstall::thumbnailerDrawsThemeAndUploadFiles()
{
    QFETCH(QString, fileName);
    QFETCH(int, size);
    const QHash<QString, QString> entry = KeyFileEntries(
        Installed(QStringLiteral("share/thumbnailers/zq-tessel-theme-designer.thumbnailer")),
        QStringLiteral("[Thumbnailer Entry]"));
    QVERIFY(!entry.isEmpty());
    QCOMPARE(entry.value(QStringLiteral("MimeType")),
             ThemeType + QLatin1Char(';') + UploadType + QLatin1Char(';'));

    // As a file manager runs it: the programs found on its PATH, the command line split as a
    // shell would, and %i, %o and %s each replaced by one whole argument.
    const QStringList path{Installed(QStringLiteral("bin"))};
    // Searches only the bin folder of the prefix, so a copy installed on the machine cannot
    // satisfy TryExec.
    QVERIFY(
        !QStandardPaths::findExecutable(entry.value(QStringLiteral("TryExec")), path).isEmpty());
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString input = work.filePath(fileName);
    // The thumbnail the file should get: its theme's (Custom 1's) screen, drawn as the handset
    // shows the colours, since that is what an upload file carries.
    QStringList expectedSource{QStringLiteral("Internal - ZQ Smart"), QStringLiteral("--device")};
    // The comparison is case-sensitive: a row for a theme needs the lower-case ".thm", because any
    // other name takes the upload branch.
    if (fileName.endsWith(QLatin1String(".thm"))) {
        QVERIFY(TestHelpers::WriteBytes(input, TestHelpers::ThemeLineWithFields(66, "Deep Blue")));
        expectedSource = QStringList{input};
    } else {
        // The upload file is made by the installed program from two built-in themes, the first of
        // which is the one the thumbnail has to show. The program picks the file name itself, from
        // the names of both themes.
        const TestHelpers::ProgramRun upload =
            TestHelpers::Zqtheme({QStringLiteral("upload"), QStringLiteral("Internal - ZQ Smart"),
                                  QStringLiteral("Internal - ZQ Candy"), work.path()},
                                 InstalledZqtheme());
        QVERIFY2(upload.exitCode == 0, upload.err.constData());
        const QString written =
            work.filePath(QStringLiteral("Colour Theme - ZQ Smart - ZQ Candy.ccr"));
        // Renames only when the row asks for another name; in the first upload row the two paths
        // are the same and nothing needs to be done.
        QVERIFY(written == input || QFile::rename(written, input));
    }
    // The output folder has a space in its name too, so %o is tested in the same way as %i. It is
    // created beforehand, as a file manager's cache folder would be.
    const QString output = work.filePath(QStringLiteral("thumbnail cache/x.png"));
    QVERIFY(QDir().mkpath(QFileInfo(output).path()));
    // The split has to come before the placeholders are replaced. The other way round, "Deep Blue
    // #2.thm" would fall apart at its spaces into three arguments.
    QStringList arguments = QProcess::splitCommand(entry.value(QStringLiteral("Exec")));
    QVERIFY(!arguments.isEmpty());
    // takeFirst also removes the program name from the list, so that just the arguments remain for
    // the loop and the run below.
    const QString program = QStandardPaths::findExecutable(arguments.takeFirst(), path);
    QVERIFY(!program.isEmpty());
    for (QString& argument : arguments) {
        argument.replace(QLatin1String("%i"), input)
            .replace(QLatin1String("%o"), output)
            .replace(QLatin1String("%s"), QString::number(size));
    }

    const TestHelpers::ProgramRun run =
        TestHelpers::Zqtheme(arguments, TestHelpers::ZqthemeSetup().Program(program));
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QImage image;
    QVERIFY(image.load(output, "PNG"));
    QCOMPARE(image.width(), size);
    // The drawing keeps the proportion of 200 to 120 and its width fills the requested size: 128
    // gives 76.8, rounded to 77, and 256 gives 153.6, rounded to 154.
    QCOMPARE(image.height(), qRound(size * 120.0 / 200.0));

    const QString expectedPath = work.filePath(QStringLiteral("expected.png"));
    // Renders the same theme through the ordinary render command at the same size. The test then
    // needs no stored picture and follows a deliberate change of the drawing by itself.
    const TestHelpers::ProgramRun reference = TestHelpers::Zqtheme(
        QStringList{QStringLiteral("render")} + expectedSource +
            QStringList{QStringLiteral("--thumbnail"), QStringLiteral("--size"),
                        QString::number(size), QStringLiteral("-o"), expectedPath},
        InstalledZqtheme());
    QVERIFY2(reference.exitCode == 0, reference.err.constData());
    QImage expected;
    QVERIFY(expected.load(expectedPath, "PNG"));
    // Compares the images pixel by pixel, so the thumbnailer must take the right theme out of the
    // file and not merely produce a picture of the right size.
    QCOMPARE(image, expected);
}

void TestInstall::iconHasEverySize()
{
    // Tests the icon built into the program, not the files of the prefix. Drawing the pixmap needs
    // a GUI application object, which QTEST_MAIN creates.
    const QIcon icon = ApplicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 32, 48, 256})
        QVERIFY(sizes.contains(QSize(size, size)));
    QVERIFY(!icon.pixmap(48).isNull());
}

void TestInstall::scalableIcons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("symbolic");
    QTest::newRow("application") << "share/icons/hicolor/scalable/apps/zq-tessel-theme-designer.svg"
                                 << false;
    QTest::newRow("application, symbolic")
        << "share/icons/hicolor/symbolic/apps/zq-tessel-theme-designer-symbolic.svg" << true;
    QTest::newRow("theme file")
        << "share/icons/hicolor/scalable/mimetypes/application-x-zq-tessel-theme.svg" << false;
    QTest::newRow("upload file")
        << "share/icons/hicolor/scalable/mimetypes/application-x-zq-tessel-upload.svg" << false;
}

// Each is an SVG drawing with a square view box; a symbolic icon is of one colour, without
// gradients, so that the desktop can paint it in the colour of its text.
void TestInstall::scalableIcons()
{
    QFETCH(QString, path);
    QFETCH(bool, symbolic);
    QFile file(Installed(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("svg"));
    QCOMPARE(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
    // Expects the four numbers of the view box divided by single spaces; commas or double spaces
    // would change the number of parts and fail the check below.
    const QStringList box =
        xml.attributes().value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
    QCOMPARE(box.size(), 4);
    QVERIFY(box[2].toDouble() > 0);
    // The width and height are compared as text, so they must be written alike: "64" and "64.0"
    // would count as different.
    QCOMPARE(box[2], box[3]);

    // A set counts each spelling of a colour once, so "#fff" and "#ffffff" would be two colours. A
    // symbolic icon has to write its one colour in the same way throughout.
    QSet<QString> colours;
    int shapes = 0;
    bool gradient = false;
    // Reading goes on after the root element, so fill and stroke are collected from the elements
    // inside it and not from the svg element.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Covers linearGradient and radialGradient with one test; once set, the flag stays set.
        gradient = gradient || xml.name().contains(QLatin1String("Gradient"));
        if (xml.name() == QLatin1String("path") || xml.name() == QLatin1String("rect"))
            ++shapes;
        for (const QString& attribute : {QStringLiteral("fill"), QStringLiteral("stroke")}) {
            const QString colour = xml.attributes().value(attribute).toString();
            // An absent attribute reads as empty, and "none" paints nothing, so neither counts as
            // a colour.
            if (!colour.isEmpty() && colour != QLatin1String("none"))
                colours.insert(colour);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(shapes > 0);
    // The full-colour icons must have more than one colour, which tells them from a symbolic
    // drawing installed in the wrong place.
    if (symbolic) {
        QVERIFY(!gradient);
        QCOMPARE(colours.size(), 1);
    } else {
        QVERIFY(colours.size() > 1);
    }
}

void TestInstall::desktopMetadataSpeaksEachLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("desktop entry") << DesktopEntryPath;
    QTest::newRow("metainfo") << MetainfoPath;
    QTest::newRow("file types") << "share/mime/packages/zq-tessel-theme-designer.xml";
}

namespace {

// The finished translations of the metadata's texts in the German translation file.
QHash<QString, QString> GermanDesktopTexts()
{
    QFile file(QStringLiteral(ZQ_GERMAN_TS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // In a translation file the name of a context comes before its messages, and each source
    // before its translation. Remembering the last name and source is therefore enough to file a
    // translation when it is reached.
    QXmlStreamReader xml(&file);
    QHash<QString, QString> texts;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") &&
                 context == QLatin1String("DesktopMetadata"))
            texts.insert(source, xml.readElementText());
    }
    return texts;
}

// Each translated text of the file, paired as (English, German): Key= then Key[de]= in a desktop
// entry, an element then its xml:lang="de" copy in a metainfo or a MIME package. A text that has no
// German partner pairs with an empty one.
QList<QPair<QString, QString>> TranslatedPairs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QPair<QString, QString>> pairs;
    if (path.endsWith(QLatin1String(".desktop"))) {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList keys{QStringLiteral("Name"), QStringLiteral("GenericName"),
                               QStringLiteral("Comment"), QStringLiteral("Keywords")};
        // Always gives four pairs, one for each key. A key the entry lacks leaves an empty text in
        // its pair, which the test then reports, so all four are required in English and German.
        for (const QString& key : keys) {
            const QString english = key + QLatin1Char('=');
            const QString german = key + QStringLiteral("[de]=");
            const auto find = [&lines](const QString& start) {
                // The prefix has to stand at the start of the line, so "Name=" finds neither
                // "GenericName=" nor "Name[de]=". The first match is used, and what follows the
                // prefix is the value.
                for (const QString& line : lines) {
                    if (line.startsWith(start))
                        return line.mid(start.size());
                }
                return QString();
            };
            pairs.append({find(english), find(german)});
        }
        return pairs;
    }
    const QStringList elements{QStringLiteral("name"),    QStringLiteral("summary"),
                               QStringLiteral("p"),       QStringLiteral("li"),
                               QStringLiteral("keyword"), QStringLiteral("caption"),
                               QStringLiteral("comment")};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || !elements.contains(xml.name().toString()))
            continue;
        const QString language = xml.attributes().value(QLatin1String("xml:lang")).toString();
        // Line breaks and indentation inside a paragraph become single spaces, so that the text
        // equals the one-line source in the translation file.
        const QString text = xml.readElementText().simplified();
        // An element without a language opens a new pair, and a German one completes the last pair
        // if that is still open. A name "A" followed by its German "B" gives (A, B); other
        // languages are passed over. The German copy must therefore come before the next English
        // text.
        if (language.isEmpty())
            pairs.append({text, QString()});
        else if (language == QLatin1String("de") && !pairs.isEmpty() &&
                 pairs.constLast().second.isEmpty())
            pairs.last().second = text;
    }
    return pairs;
}

} // namespace

// The German of the desktop entry and the metainfo is the translation file's: every text the
// desktop shows has its German beside it, taken from the same file as the designer's texts.
void TestInstall::desktopMetadataSpeaksEachLanguage()
{
    QFETCH(QString, file);
    const QHash<QString, QString> german = GermanDesktopTexts();
    // An empty table means that the translation file could not be read or has no texts in the
    // expected context.
    QVERIFY(!german.isEmpty());
    const QList<QPair<QString, QString>> pairs = TranslatedPairs(Installed(file));
    // An unreadable file gives no pairs, and the loop below would then pass without having checked
    // anything.
    QVERIFY(pairs.size() >= 2);
    for (const auto& [english, translation] : pairs) {
        QVERIFY2(!english.isEmpty(), qPrintable(file));
        // Asked separately because value gives an empty text for an unknown key. A text missing
        // from both the file and the translations would otherwise compare as equal.
        QVERIFY2(german.contains(english), qPrintable(english));
        QCOMPARE(translation, german.value(english));
    }
}

// Supplies main with the application object. The moc file is included below because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestInstall)
#include "tst_install.moc"
