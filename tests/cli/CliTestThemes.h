#pragma once

#include "model/ColourRole.h"
#include "model/ThemeFile.h"
#include "model/ThemeRecord.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// Themes the zqtheme tests write for a run, and the lines a run prints.

inline ThemeColours With(ThemeColours colours, ColourRole role, ColourValue colour)
{
    colours[RoleIndex(role)] = colour;
    return colours;
}

// Writes the colours as a theme file in the folder and gives its path.
inline QString WriteTheme(const QTemporaryDir& dir, const QString& name,
                          const ThemeColours& colours)
{
    const QString path = dir.filePath(name + QStringLiteral(".thm"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(FormatThemeLine(name, colours).toLatin1());
    return path;
}

inline QList<QByteArray> Lines(const QByteArray& out)
{
    QList<QByteArray> lines = out.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
