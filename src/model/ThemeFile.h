#pragma once

#include "model/ThemeRecord.h"

#include <QString>

#include <optional>

// A theme file holds one ThemeLine of Latin-1 text with no line end:
// tag "ZQ", name, red, green and blue of the 21 colours, and a closing "0".
inline constexpr int ThemeLineFieldCount = 66;
// The longest first line a reader takes. A theme line is under 600 bytes; anything longer is no
// theme file, and is refused without reading further.
inline constexpr qint64 ThemeLineByteLimit = 64 * 1024;

QString FormatThemeLine(const QString& name, const ThemeColours& colours);

// A colour field as the readers take it: plain decimal conversion (leading white space, an
// optional sign, digits; anything after them ignored, no digits giving 0), low 8 bits kept.
int ThemeFieldValue(const QString& text);

struct ParsedThemeLine
{
    int fieldCount = 0;
    QString tag;
    QString name;
    ThemeColours colours{};

    bool IsComplete() const { return fieldCount >= ThemeLineFieldCount; }
};

// Takes a line apart at its commas; tag, name and colours are only filled when the line is
// complete. Fields after the 66th are counted but never kept.
ParsedThemeLine ParseThemeLine(const QString& line);

// The first line of a Latin-1 text file: up to the first line feed, a carriage return before it
// dropped. Empty optional, with the reason in error, when the file cannot be opened, is not a
// regular file or its first line is longer than ThemeLineByteLimit.
std::optional<QString> ReadFirstLine(const QString& path, QString* error = nullptr);

// The name a theme file gives its theme: the path's file name cut before its last full stop.
QString ThemeNameForPath(const QString& path);

// Why a theme of this name cannot be written, or empty when it can: a comma would split the line
// and a character beyond one byte cannot be stored.
QString ThemeNameProblem(const QString& name);

// Why a theme file cannot be written at this path, or empty when it can: the path must name a
// file the file-system helper accepts, and the name it gives must pass ThemeNameProblem.
QString ThemeFileProblem(const QString& path);

struct ThemeFileWriteResult
{
    bool ok = false;
    QString error;

    explicit operator bool() const { return ok; }
};

// Writes the colours under the name the path gives. An existing file is replaced only once the
// new line is complete; a name the file cannot hold is refused before anything is written.
ThemeFileWriteResult WriteThemeFile(const QString& path, const ThemeColours& colours);

struct ThemeFileReadResult
{
    enum class Status
    {
        Read,
        CannotOpen,
        TooFewFields,
    };

    Status status = Status::CannotOpen;
    QString name;
    ThemeColours colours{};
    int fieldCount = 0; // fields of the first line, when the file could be opened
    QString error;

    explicit operator bool() const { return status == Status::Read; }
};

ThemeFileReadResult ReadThemeFile(const QString& path);
