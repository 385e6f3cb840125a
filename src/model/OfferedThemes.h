#pragma once

#include "model/ThemeRecord.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A theme that a file other than a theme file carries, offered to be opened as an unsaved theme.
struct OfferedTheme
{
    QString choice; // how the user's choice names it, such as "Custom 1: ZQ Smart"
    QString name;
    ThemeColours colours{};
};

struct OfferedThemes
{
    QList<OfferedTheme> themes; // empty when the file could not be read
    QString error;              // what to tell the user when it could not
};

// The themes of a file that carries several (an upload file), or nothing when the path names a
// theme file.
using OfferedThemesReader = std::function<std::optional<OfferedThemes>(const QString& path)>;
