#include "ThemeSource.h"

#include "model/ThemeFile.h"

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
    if (std::optional<QString> first = ReadFirstLine(source, &line.error)) {
        line.status = Line::Status::Found;
        line.text = *first;
    }
    return line;
}

} // namespace ThemeSource
