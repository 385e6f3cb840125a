/*
 * Keeps the line and its fields in one list, the line at index 0, so that a field's number is also
 * its list index. SetLine replaces the line and splits it; Split rebuilds the fields from the kept
 * line and can be repeated.
 */
#include "CSParser.h"

#include <QtGlobal>

#include <utility>

CSParser::CSParser(QString line, char separator)
{
    SetLine(std::move(line), separator);
}

void CSParser::SetLine(QString line, char separator)
{
    m_fields.clear();
    m_fields.squeeze();
    m_fields.append(std::move(line));
    m_separator = separator;
    m_count = 0;
    Split();
}

int CSParser::Split()
{
    const QString line = m_fields.first();
    m_fields.resize(1);
    m_count = 0;

    // A separator of 0 means no splitting: the whole line becomes field 1.
    if (m_separator == 0) {
        m_fields.append(line);
        m_count = 1;
        return m_count;
    }

    const QChar separator = QLatin1Char(m_separator);
    // The loop below ends at the line's end and so misses a last empty field: "a,b," gives "a" and
    // "b" there and the third field afterwards. An empty line gets one empty field.
    const bool trailing = line.isEmpty() || line.endsWith(separator);
    qsizetype start = 0;
    while (start < line.size()) {
        const qsizetype p = line.indexOf(separator, start);
        const qsizetype end = p < 0 ? line.size() : p;
        m_fields.append(line.mid(start, end - start));
        ++m_count;
        start = p < 0 ? line.size() : p + 1;
    }
    if (trailing) {
        m_fields.append(QString());
        ++m_count;
    }
    return m_count;
}

QString CSParser::GetField(int index) const
{
    Q_ASSERT_X(index >= 0, "CSParser::GetField", "negative field index");
    if (index < 0 || index > m_count)
        return OutOfRangeText;
    return m_fields.at(index);
}

QString CSParser::GetLine() const
{
    return m_fields.first();
}
