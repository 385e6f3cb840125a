#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// Helpers every test executable shares: files in and out, a folder of its own for a test case,
// theme lines of a chosen shape, and the form of a failed zqtheme run.
namespace TestHelpers {

// The file's bytes; empty when it cannot be read.
QByteArray ReadBytes(const QString& path);
// Writes the bytes, replacing the file; false when that fails.
bool WriteBytes(const QString& path, const QByteArray& bytes);

// A new temporary folder whose "store" holds the per-user settings from now on (and
// "store-system" the machine's), so that what a test case saves reaches neither the user's
// settings nor the next case; null when no folder can be made.
std::unique_ptr<QTemporaryDir> FolderWithOwnSettings();
// Points the settings at the store folder as FolderWithOwnSettings does, for a folder that the
// test already has (a child process is handed its parent's).
void UseSettingsIn(const QString& store);
// A new empty folder of that name in the folder; its path, or empty when it cannot be made.
QString MakeFolderIn(const QTemporaryDir& folder, const QString& name);

// A theme line with the given number of fields: the tag, the name, colour fields holding the value
// and, as the last field, "0". Fewer than three fields give the first ones only; none gives an
// empty line.
QByteArray ThemeLineWithFields(int fieldCount, const QByteArray& name = "Test",
                               const QByteArray& tag = "ZQ", const QByteArray& value = "10");

// A small file system of its own that a test fills to the last byte: a 64 KiB tmpfs mounted in a
// temporary folder, unmounted again with the object. Mounting needs root; where it is refused,
// IsMounted() is false and the test skips.
class FullFileSystem
{
public:
    FullFileSystem();
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool IsMounted() const { return m_mounted; }
    QString FilePath(const QString& name) const { return m_folder.filePath(name); }
    // Takes up every byte that is left, so that the next write fails; false when the file
    // system still had room afterwards.
    bool Fill();

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

// Every entry of the folder, hidden ones included, in name order, but the filler a full file
// system holds.
QStringList EntriesOf(const QString& folder);

struct ProgramRun
{
    int exitCode = -1; // -1 when the program did not start, crashed or did not end in time
    QByteArray out;
    QByteArray err;
};

// How Zqtheme runs the program: a plain run unless a setter says otherwise.
struct ZqthemeSetup
{
    ZqthemeSetup& InFolder(const QString& folder)
    {
        workingDirectory = folder;
        return *this;
    }
    ZqthemeSetup& WithEnvironment(const QProcessEnvironment& variables)
    {
        environment = variables;
        return *this;
    }
    // Standard output goes to the file instead of being read back.
    ZqthemeSetup& OutputTo(const QString& file)
    {
        standardOutputFile = file;
        return *this;
    }
    // Shell commands that run first, under sh, such as a limit ("ulimit -f 0").
    ZqthemeSetup& UnderShell(const QString& settings)
    {
        shellSettings = settings;
        return *this;
    }
    // These bytes on standard input, which then ends; without them it is left open and empty.
    ZqthemeSetup& WithInput(const QByteArray& bytes)
    {
        input = bytes;
        return *this;
    }
    // Another zqtheme, such as an installed one, instead of the one of this build.
    ZqthemeSetup& Program(const QString& path)
    {
        program = path;
        return *this;
    }

    QString workingDirectory;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString standardOutputFile;
    QString shellSettings;
    QString program;
    std::optional<QByteArray> input;
};

// One run of zqtheme with the arguments, as every zqtheme test runs it.
ProgramRun Zqtheme(const QStringList& arguments, const ZqthemeSetup& setup = {});

// A zqtheme run that failed as every failure must: the exit status, nothing on stdout, and one
// line on stderr that starts with "zqtheme: " and holds the text. With usage, the line
// "Try 'zqtheme --help'." follows it. Reports what differs through QTest and returns whether the
// run failed so.
bool ExpectZqthemeFailure(const ProgramRun& run, int exitCode, const QByteArray& messageHolds,
                          bool withUsage = false);

} // namespace TestHelpers
