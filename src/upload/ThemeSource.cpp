/*
 * Turns the text that names a theme into that theme's line, whatever the theme's origin.
 * ThemeLineOf tests for the built-in prefix first, then for an upload file's extension, and takes
 * anything else as the path of a theme file. Built-in and upload file themes are formatted in
 * memory, so a caller can parse the three kinds alike. Failures come back as a status, with no
 * text.
 */
#include "ThemeSource.h"

#include "model/ThemeFile.h"
#include "upload/UploadFormat.h"

namespace {

// A theme line in memory with the upload file's own tag; FormatThemeLine always writes "ZQ".
QString UploadThemeLine(const DecodedUploadTheme& theme)
{
    const QString line = FormatThemeLine(theme.name, ShownColours(theme));
    // Cutting from the first comma drops the leading "ZQ" and keeps the comma: with tag "AB" and
    // name "Sea", "ZQ,Sea,..." becomes "AB,Sea,...".
    return theme.tag + line.mid(line.indexOf(QLatin1Char(',')));
}

} // namespace

namespace ThemeSource {

bool IsBuiltIn(const QString& source)
{
    return source.startsWith(InternalPrefix);
}

QString BuiltInName(const QString& source)
{
    return source.mid(InternalPrefix.size());
}

QString ForBuiltIn(const QString& name)
{
    return InternalPrefix + name;
}

std::optional<UploadPart> UploadFilePart(const QString& source)
{
    if (IsBuiltIn(source))
        return std::nullopt;
    const QLatin1String extension(".ccr");
    if (source.endsWith(extension, Qt::CaseInsensitive))
        return UploadPart{source, 1};
    // Only "#1" and "#2" directly after the extension count: "a.CCR#2" gives path "a.CCR" and
    // custom 2, while "a.ccr#3" matches neither and is read as a theme file's path.
    for (int custom : {1, 2}) {
        const QString mark = QStringLiteral("#%1").arg(custom);
        if (source.endsWith(mark) &&
            source.chopped(mark.size()).endsWith(extension, Qt::CaseInsensitive))
            return UploadPart{source.chopped(mark.size()), custom};
    }
    return std::nullopt;
}

Line ThemeLineOf(const ThemeTable& table, const QString& source)
{
    Line line;
    if (IsBuiltIn(source)) {
        const QString name = BuiltInName(source);
        line.status = Line::Status::NoSuchTheme;
        for (const ThemeRecord& record : table) {
            if (record.used && record.name == name) {
                line.status = Line::Status::Found;
                line.text = FormatThemeLine(record.name, record.colours);
            }
        }
        return line;
    }
    if (const std::optional<UploadPart> part = UploadFilePart(source)) {
        const UploadFileDecodeResult decoded = ReadUploadFile(part->path);
        switch (decoded.status) {
        case UploadFileDecodeResult::Status::CannotOpen:
            line.status = Line::Status::CannotOpen;
            break;
        case UploadFileDecodeResult::Status::Malformed:
            line.status = Line::Status::NotUploadFile;
            break;
        case UploadFileDecodeResult::Status::Decoded:
            line.status = Line::Status::Found;
            // custom is 1 or 2, while themes is indexed from 0.
            line.text = UploadThemeLine(decoded.themes[part->custom - 1]);
            break;
        }
        line.error = decoded.error;
        return line;
    }
    // A failed read leaves the status at its default, CannotOpen.
    if (std::optional<QString> first = ReadFirstLine(source, &line.error)) {
        line.status = Line::Status::Found;
        line.text = *first;
    }
    return line;
}

} // namespace ThemeSource
