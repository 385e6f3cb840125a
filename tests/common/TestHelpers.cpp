/*
 * Reads and writes files, redirects settings and runs child processes for the tests, mostly
 * reporting trouble as an empty, null or false result. FolderWithOwnSettings makes a folder and
 * passes a path in it to UseSettingsIn, which changes where QSettings looks for the whole process.
 * FullFileSystem mounts in its constructor, so a test asks IsMounted() before it calls Fill(), and
 * EntriesOf hides the file Fill() leaves behind. Zqtheme turns a setup into one child process and
 * returns the ProgramRun that ExpectZqthemeFailure examines.
 */
#include "TestHelpers.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>

namespace TestHelpers {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QFile buffers what it is given, so a refused write may show only at the flush.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

std::unique_ptr<QTemporaryDir> FolderWithOwnSettings()
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return nullptr;
    UseSettingsIn(folder->filePath(QStringLiteral("store")));
    return folder;
}

void UseSettingsIn(const QString& store)
{
    // QSettings keeps a path for each pair of format and scope, so all four are set here.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, store);
        QSettings::setPath(format, QSettings::SystemScope, store + QStringLiteral("-system"));
    }
}

QString MakeFolderIn(const QTemporaryDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    return QDir().mkpath(path) ? path : QString();
}

QByteArray ThemeLineWithFields(int fieldCount, const QByteArray& name, const QByteArray& tag,
                               const QByteArray& value)
{
    if (fieldCount <= 0)
        return {};
    QByteArrayList fields{tag, name};
    // Stops one short to leave the last place for "0": five fields give tag, name, value, value,
    // 0. For one field nothing is added and mid() drops the name.
    while (fields.size() < fieldCount - 1)
        fields << value;
    if (fields.size() < fieldCount)
        fields << "0";
    return fields.mid(0, fieldCount).join(',');
}

FullFileSystem::FullFileSystem()
{
    if (!m_folder.isValid())
        return;
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=64k"), QStringLiteral("zq-full"), m_folder.path()});
    // A mount program that is missing, crashes or refuses leaves this false, and the destructor
    // then unmounts nothing.
    m_mounted = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit &&
                mount.exitCode() == 0;
}

FullFileSystem::~FullFileSystem()
{
    // This body runs before m_folder is destroyed, so the mount is detached before the folder is
    // removed.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder.path()});
}

QStringList EntriesOf(const QString& folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("filler"));
    entries.sort();
    return entries;
}

bool FullFileSystem::Fill()
{
    QFile filler(FilePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    // Whole blocks go first, then single bytes for what is smaller than a block. Unbuffered writes
    // make each result the file system's own answer.
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
    // Nothing more fits, not even one byte in a new file.
    QFile probe(FilePath(QStringLiteral("probe")));
    // The probe has to open and then be refused its byte; if it cannot be created, the result is
    // false.
    const bool full =
        probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && probe.write("x", 1) != 1;
    probe.remove();
    return full;
}

ProgramRun Zqtheme(const QStringList& arguments, const ZqthemeSetup& setup)
{
    const QString program = setup.program.isEmpty() ? QStringLiteral(ZQTHEME_PATH) : setup.program;
    QProcess process;
    process.setWorkingDirectory(setup.workingDirectory);
    process.setProcessEnvironment(setup.environment);
    if (!setup.standardOutputFile.isEmpty())
        process.setStandardOutputFile(setup.standardOutputFile);
    // The program arrives as $0 and the arguments as "$@", so sh does not parse them, and exec
    // makes the exit status the program's own.
    if (setup.shellSettings.isEmpty())
        process.start(program, arguments);
    else
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"),
                                  setup.shellSettings + QStringLiteral("; exec \"$0\" \"$@\""),
                                  program} +
                          arguments);
    if (setup.input) {
        process.write(*setup.input);
        process.closeWriteChannel();
    }
    // Also false when the program did not start. The empty result carries exit code -1.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

bool ExpectZqthemeFailure(const ProgramRun& run, int exitCode, const QByteArray& messageHolds,
                          bool withUsage)
{
    // The checks report through QTest; the result says whether all of them held.
    [&] {
        // A failed check returns from the function around it, here only the lambda, so the return
        // below is still reached.
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QVERIFY2(run.err.startsWith("zqtheme: "), run.err.constData());
        const QByteArray firstLine = run.err.left(run.err.indexOf('\n'));
        QVERIFY2(firstLine.contains(messageHolds), run.err.constData());
        const QByteArray rest = run.err.mid(firstLine.size());
        QCOMPARE(rest, withUsage ? QByteArray("\nTry 'zqtheme --help'.\n") : QByteArray("\n"));
    }();
    return !QTest::currentTestFailed();
}

} // namespace TestHelpers
