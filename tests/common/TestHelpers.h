#pragma once

#include <QByteArray>
#include <QString>

// Helpers every test executable shares: files in and out, theme lines of a chosen shape, and the
// form of a failed zqtheme run.
namespace TestHelpers {

// The file's bytes; empty when it cannot be read.
QByteArray ReadBytes(const QString& path);
// Writes the bytes, replacing the file; false when that fails.
bool WriteBytes(const QString& path, const QByteArray& bytes);

// A theme line with the given number of fields: the tag, the name, colour fields holding the value
// and, as the last field, "0". Fewer than three fields give the first ones only; none gives an
// empty line.
QByteArray ThemeLineWithFields(int fieldCount, const QByteArray& name = "Test",
                               const QByteArray& tag = "ZQ", const QByteArray& value = "10");

struct ProgramRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A zqtheme run that failed as every failure must: the exit status, nothing on stdout, and one
// line on stderr that starts with "zqtheme: " and holds the text. With usage, the usage follows
// that line. Reports through QTest; check QTest::currentTestFailed() afterwards.
void ExpectZqthemeFailure(const ProgramRun& run, int exitCode, const QByteArray& messageHolds,
                          bool withUsage = false);

} // namespace TestHelpers
