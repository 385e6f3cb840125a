#pragma once

#include "model/ThemeRecord.h"

#include <QString>

#include <optional>

// The text that names a theme chosen for upload: "Internal - " and a built-in theme's name, one
// theme of an upload file ("PATH.ccr" or "PATH.ccr#1" for Custom 1, "PATH.ccr#2" for Custom 2,
// ".ccr" in any letter case), or the path of a theme file.
namespace ThemeSource {

inline const QString InternalPrefix = QStringLiteral("Internal - ");

bool IsBuiltIn(const QString& source);
// The built-in name of an "Internal - " source.
QString BuiltInName(const QString& source);
QString ForBuiltIn(const QString& name);

// Which theme of which upload file a source names.
struct UploadPart
{
    QString path;
    int custom = 1; // 1 or 2
};

// The upload file part of a source; none for a built-in or a theme file source.
std::optional<UploadPart> UploadFilePart(const QString& source);

struct Line
{
    enum class Status
    {
        Found,
        CannotOpen,    // a file source that cannot be read
        NoSuchTheme,   // a built-in name no used table entry has
        NotUploadFile, // an upload file source whose file the decoder refuses
    };

    Status status = Status::CannotOpen;
    QString text;  // the ThemeLine, when found
    QString error; // why a file could not be opened or decoded

    explicit operator bool() const { return status == Status::Found; }
};

// The ThemeLine of a source: a theme file's first line, or a line built in memory for a built-in
// theme (among used entries of the name, the last one counts) and for an upload file's theme
// (its tag and name, and its colours as the handset shows them).
Line ThemeLineOf(const ThemeTable& table, const QString& source);

} // namespace ThemeSource
