#pragma once

#include <QString>
#include <QStringList>

// Splits one line at a separator into fields numbered from 1; field 0 is the whole line.
// A line that ends with the separator gets a last, empty field; nothing is trimmed or unquoted.
class CSParser
{
public:
    CSParser(QString line, char separator);
    virtual ~CSParser() = default;

    void SetLine(QString line, char separator);
    int Split();
    int GetCount() const { return m_count; }
    // Index 0 is the whole line; an index past the count gives OutOfRangeText.
    QString GetField(int index) const;
    QString GetLine() const;

    static inline const QString OutOfRangeText = QStringLiteral("ERROR: Array index out of range.");

private:
    QStringList m_fields;
    int m_count = 0;
    char m_separator = 0;
};
