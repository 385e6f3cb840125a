#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Bookmarks for a finished PDF: an incremental update appended to the file leaves every byte of
// it as it was and adds the outline, so no PDF parser or rewriter is needed.

struct OutlineEntry
{
    QString title;
    // 1 for a top-level bookmark; 2 for one nested under the level-1 bookmark before it.
    int level = 1;
    // The page the bookmark opens, counted from 0 in the document's page order.
    int pageIndex = 0;
    // Where the page opens: the height above the page's bottom edge in PDF units (points).
    qreal top = 0;
};

struct OutlineResult
{
    bool ok = false;
    QString error;

    explicit operator bool() const { return ok; }
};

// Appends an outline of the entries, in their order, to a complete PDF with a classic
// cross-reference table, and makes viewers open the file with the outline shown. The catalog
// keeps every entry it had. Without entries the PDF stays as it is. On failure the PDF is
// unchanged and the error says why.
OutlineResult AppendOutline(QByteArray& pdf, const QList<OutlineEntry>& entries);
