// Theme files: whatever a file holds, reading it never fails in a bad way, the field count is
// the line's, and a theme that was read is written and read back the same.
#include "FuzzSupport.h"

#include "model/ThemeFile.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    const QString source = ScratchFolder().filePath(QStringLiteral("input.thm"));
    {
        // The block closes the file, so buffered bytes are written out before ReadThemeFile opens
        // it.
        QFile file(source);
        Require(file.open(QIODevice::WriteOnly) && file.write(input) == input.size(),
                "the input can be written");
    }

    const ThemeFileReadResult read = ReadThemeFile(source);
    // The expected line is worked out here from the raw bytes, independently of the reader.
    // Without a line feed the whole input is the line; empty input has no comma and so counts as
    // one field.
    qsizetype lineEnd = input.indexOf('\n');
    if (lineEnd < 0)
        lineEnd = input.size();
    QByteArray line = input.left(lineEnd);
    // A carriage return is dropped only before a line feed: "a,b\r\n" leaves three bytes, "a,b\r"
    // keeps all four.
    if (lineEnd < input.size() && line.endsWith('\r'))
        line.chop(1);
    if (line.size() > ThemeLineByteLimit) {
        Require(read.status == ThemeFileReadResult::Status::CannotOpen,
                "a first line beyond the limit is refused");
        return 0;
    }
    Require(read.fieldCount == line.count(',') + 1, "the field count is the line's");
    Require(bool(read) == (read.fieldCount >= ThemeLineFieldCount),
            "a line is read exactly when it has 66 fields");
    if (!read)
        return 0;

    // WriteThemeFile receives only colours, so the name read back must come from the file name.
    const QString copy = ScratchFolder().filePath(QStringLiteral("Fuzz Copy.thm"));
    Require(bool(WriteThemeFile(copy, read.colours)), "a read theme can be written");
    const ThemeFileReadResult again = ReadThemeFile(copy);
    Require(bool(again), "a written theme reads back");
    // The input may have more than 66 fields, but its copy may not.
    Require(again.fieldCount == ThemeLineFieldCount, "a written line has 66 fields");
    Require(again.name == QStringLiteral("Fuzz Copy"), "the name is the file's");
    Require(again.colours == read.colours, "the colours read back the same");
    return 0;
}
