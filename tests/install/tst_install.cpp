#include "common/TestHelpers.h"
#include "resources/icons/ApplicationIcon.h"
#include "upload_ui/UploadCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void programsRun();
    void designerFindsTheInstalledManual();
    void desktopEntryOpensThemeFiles();
    void thumbnailerDrawsThemeFiles_data();
    void thumbnailerDrawsThemeFiles();
    void iconHasEverySize();

private:
    QString Installed(const QString& relative) const { return m_prefix.filePath(relative); }

    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(ZQ_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(ZQ_BUILD_DIR),
                   QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TestInstall::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("designer") << "bin/zq-tessel-theme-designer" << true;
    QTest::newRow("zqtheme") << "bin/zqtheme" << true;
    QTest::newRow("manual") << "share/ZQ/ZQ Tessel Theme Designer/ZQ Tessel Theme Designer.pdf"
                            << false;
    QTest::newRow("desktop entry")
        << "share/applications/zq-tessel-theme-designer.desktop" << false;
    QTest::newRow("theme file type") << "share/mime/packages/zq-tessel-theme-designer.xml" << false;
    QTest::newRow("thumbnailer") << "share/thumbnailers/zq-tessel-theme-designer.thumbnailer"
                                 << false;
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
    const QFileInfo file(Installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    QCOMPARE(file.isExecutable(), executable);
}

void TestInstall::programsRun()
{
    QProcess zqtheme;
    zqtheme.start(Installed(QStringLiteral("bin/zqtheme")), {QStringLiteral("--version")});
    QVERIFY(zqtheme.waitForFinished(30000));
    QCOMPARE(zqtheme.exitCode(), 0);
    QCOMPARE(zqtheme.readAllStandardOutput().trimmed(), QByteArray("zqtheme 1.0.3.2"));
}

void TestInstall::designerFindsTheInstalledManual()
{
    // The test mode keeps the user's own data folders out of the search.
    const QString manual = LocateUserManual(Installed(QStringLiteral("bin")));
    QCOMPARE(QFileInfo(manual).canonicalFilePath(),
             QFileInfo(Installed(QStringLiteral(
                           "share/ZQ/ZQ Tessel Theme Designer/ZQ Tessel Theme Designer.pdf")))
                 .canonicalFilePath());
}

void TestInstall::desktopEntryOpensThemeFiles()
{
    QFile desktop(Installed(QStringLiteral("share/applications/zq-tessel-theme-designer.desktop")));
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> entry;
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.constFirst(), QStringLiteral("[Desktop Entry]"));
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("zq-tessel-theme-designer %f"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("zq-tessel-theme-designer"));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));

    QFile types(Installed(QStringLiteral("share/mime/packages/zq-tessel-theme-designer.xml")));
    QVERIFY(types.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&types);
    QString type;
    QString glob;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("glob"))
            glob = xml.attributes().value(QLatin1String("pattern")).toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(glob, QStringLiteral("*.thm"));
    QCOMPARE(entry.value(QStringLiteral("MimeType")), type + QLatin1Char(';'));
}

void TestInstall::thumbnailerDrawsThemeFiles_data()
{
    QTest::addColumn<int>("size");
    // The normal and large sizes of the freedesktop thumbnail cache.
    QTest::newRow("normal") << 128;
    QTest::newRow("large") << 256;
}

void TestInstall::thumbnailerDrawsThemeFiles()
{
    QFETCH(int, size);
    QFile file(
        Installed(QStringLiteral("share/thumbnailers/zq-tessel-theme-designer.thumbnailer")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.constFirst(), QStringLiteral("[Thumbnailer Entry]"));
    QHash<QString, QString> entry;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    QCOMPARE(entry.value(QStringLiteral("MimeType")),
             QStringLiteral("application/x-zq-tessel-theme;"));

    // As a file manager runs it: the programs found on its PATH, the command line split as a
    // shell would, and %i, %o and %s each replaced by one whole argument.
    const QStringList path{Installed(QStringLiteral("bin"))};
    QVERIFY(
        !QStandardPaths::findExecutable(entry.value(QStringLiteral("TryExec")), path).isEmpty());
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString input = work.filePath(QStringLiteral("Deep Blue #2.thm"));
    const QString output = work.filePath(QStringLiteral("thumbnail cache/x.png"));
    QVERIFY(QDir().mkpath(QFileInfo(output).path()));
    QVERIFY(TestHelpers::WriteBytes(input, TestHelpers::ThemeLineWithFields(66, "Deep Blue")));
    QStringList arguments = QProcess::splitCommand(entry.value(QStringLiteral("Exec")));
    QVERIFY(!arguments.isEmpty());
    const QString program = QStandardPaths::findExecutable(arguments.takeFirst(), path);
    QVERIFY(!program.isEmpty());
    for (QString& argument : arguments) {
        argument.replace(QLatin1String("%i"), input)
            .replace(QLatin1String("%o"), output)
            .replace(QLatin1String("%s"), QString::number(size));
    }

    QProcess thumbnailer;
    thumbnailer.start(program, arguments);
    QVERIFY(thumbnailer.waitForFinished(30000));
    QVERIFY2(thumbnailer.exitCode() == 0, thumbnailer.readAllStandardError().constData());
    QImage image;
    QVERIFY(image.load(output, "PNG"));
    QCOMPARE(image.width(), size);
    QCOMPARE(image.height(), qRound(size * 120.0 / 200.0));
}

void TestInstall::iconHasEverySize()
{
    const QIcon icon = ApplicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 32, 48, 256})
        QVERIFY(sizes.contains(QSize(size, size)));
    QVERIFY(!icon.pixmap(48).isNull());
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
