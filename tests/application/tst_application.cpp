/*
 * Gives the application tests their common ground: one application object for the process, a new
 * folder for each test, and helpers that read the log and write a theme file. main first lets the
 * child-process mode take over and otherwise runs the tests. Around each of them init resets the
 * folder, splash permission and prompts, and cleanup ends a run that is still open.
 */
#include "tst_application.h"

#include "application/CSplashWnd.h"
#include "application/CZQTesselThemeDesignerApp.h"
#include "application/CommandLine.h"
#include "application/Translations.h"
#include "common/TestHelpers.h"
#include "model/ThemeFile.h"
#include "model/ThemeRecord.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

SpokenLanguage::SpokenLanguage(const QLocale& locale)
{
    // The translators to own are found by comparing the application's direct children before and
    // after the call, so those installed earlier stay untouched when this object goes.
    const QList<QTranslator*> before = qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    InstallTranslations(*qApp, locale);
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        if (!before.contains(translator))
            m_installed << translator;
    }
}

SpokenLanguage::~SpokenLanguage()
{
    for (QTranslator* translator : std::as_const(m_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestApplication::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestApplication::init()
{
    m_dir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_dir);
    CSplashWnd::SetSplashAllowed(true);
    // No test meets the changes another one left behind.
    CZQTesselThemeDesignerApp& app = App();
    app.SetRecoveryFolder(m_dir->filePath(QStringLiteral("state")));
    app.SetPrompts(nullptr);
}

CZQTesselThemeDesignerApp& App()
{
    return *static_cast<CZQTesselThemeDesignerApp*>(QCoreApplication::instance());
}

CommandLine Parse(const QStringList& arguments)
{
    return ParseCommandLine(QStringList{QStringLiteral("zq-tessel-theme-designer")} + arguments);
}

void TestApplication::cleanup()
{
    delete CSplashWnd::Current();
    // A case that failed half-way still ends its run, so that the next one starts afresh.
    CZQTesselThemeDesignerApp& app = App();
    if (app.MainFrame())
        app.ExitInstance(0);
}

QString TestApplication::LogFolder() const
{
    return m_dir->filePath(QStringLiteral("log"));
}

// The log's messages without their timestamps; every line must carry one.
QStringList TestApplication::LogMessages() const
{
    QFile file(QDir(LogFolder()).filePath(QStringLiteral("StatusLog.txt")));
    // A log that cannot be opened reads like one without messages.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList messages;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        // The timestamp has to fill exactly 19 characters; the message then starts at 22, after
        // the three of the separator. The first match counts, so a later " : " stays part of the
        // message. The closing carriage return is chopped off.
        const qsizetype separator = line.indexOf(" : ");
        if (!line.endsWith('\r') || separator != 19)
            return {QStringLiteral("malformed line: ") + QString::fromLatin1(line)};
        messages << QString::fromLatin1(line.mid(separator + 3).chopped(1));
    }
    return messages;
}

QString TestApplication::WriteTheme(const QString& fileName)
{
    const ThemeTable& table = BuiltInThemes();
    const QString path = m_dir->filePath(fileName);
    if (!WriteThemeFile(path, table[1].colours))
        return {};
    return path;
}

// One application object for the whole run, as in the program.
int main(int argc, char* argv[])
{
    CZQTesselThemeDesignerApp app(argc, argv);
    // Without the child's arguments this gives -1 and the tests run; 0 or more is the child's exit
    // status.
    if (const int status = EditThenWait(app, argc, argv); status >= 0)
        return status;
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}
