#pragma once

#include "model/ThemeRecord.h"

#include <QString>

// The text that names a theme chosen for upload: "Internal - " and a built-in theme's name, or
// the path of a theme file.
namespace ThemeSource {

inline const QString InternalPrefix = QStringLiteral("Internal - ");

bool IsBuiltIn(const QString& source);
// The built-in name of an "Internal - " source.
QString BuiltInName(const QString& source);
QString ForBuiltIn(const QString& name);

struct Line
{
    enum class Status
    {
        Found,
        CannotOpen,  // a file source that cannot be read
        NoSuchTheme, // a built-in name no used table entry has
    };

    Status status = Status::CannotOpen;
    QString text;  // the ThemeLine, when found
    QString error; // why a file could not be opened

    explicit operator bool() const { return status == Status::Found; }
};

// The ThemeLine of a source: a file's first line, or a built-in theme's line built in memory.
// Among used entries of the name, the last one counts.
Line ThemeLineOf(const ThemeTable& table, const QString& source);

} // namespace ThemeSource
