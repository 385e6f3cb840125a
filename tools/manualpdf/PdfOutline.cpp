/*
 * Adds bookmarks to a finished PDF as an incremental update: the existing bytes stay as they are,
 * and new objects, a cross-reference section and a trailer go after them. PdfReader first follows
 * the cross-reference tables from the last startxref, then finds the catalog and collects the
 * pages in order. AppendOutline checks the entries against those pages, arranges them as a tree,
 * and builds the update in a separate buffer. The PDF is extended in the last step, so a failure
 * leaves it unchanged.
 */
#include "PdfOutline.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// An indirect reference. Text() writes it as it stands in a PDF, so number 12 with generation 0
// becomes "12 0 R".
struct ObjectRef
{
    int number = 0;
    int generation = 0;

    QByteArray Text() const
    {
        return QByteArray::number(number) + ' ' + QByteArray::number(generation) + " R";
    }
};

bool IsPdfSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// The end (one past the closing ">>") of the dictionary that opens at start, stepping over
// strings and comments so that their brackets do not count; -1 when it does not close.
qsizetype DictionaryEnd(const QByteArray& pdf, qsizetype start)
{
    int depth = 0;
    qsizetype i = start;
    while (i < pdf.size()) {
        const char c = pdf.at(i);
        // The two-character brackets must be tested before the single '<', or a nested dictionary
        // would be taken for a hex string.
        if (pdf.mid(i, 2) == "<<") {
            ++depth;
            i += 2;
        } else if (pdf.mid(i, 2) == ">>") {
            i += 2;
            if (--depth == 0)
                return i;
        } else if (c == '<') {
            // A hex string is skipped up to its own '>'. In "<</ID<AB>>>" the first '>' ends the
            // string and the remaining two close the dictionary.
            i = pdf.indexOf('>', i);
            if (i < 0)
                return -1;
            ++i;
        } else if (c == '(') {
            // Parentheses may nest inside a literal string, so the string ends when the count
            // returns to 0. A backslash also skips the next character, so an escaped parenthesis
            // does not count.
            int nesting = 1;
            for (++i; i < pdf.size() && nesting > 0; ++i) {
                if (pdf.at(i) == '\\')
                    ++i;
                else if (pdf.at(i) == '(')
                    ++nesting;
                else if (pdf.at(i) == ')')
                    --nesting;
            }
        } else if (c == '%') {
            while (i < pdf.size() && pdf.at(i) != '\n' && pdf.at(i) != '\r')
                ++i;
        } else {
            ++i;
        }
    }
    return -1;
}

// The dictionary that starts at or after from, with its "<<" and ">>"; empty when there is none.
QByteArray DictionaryAt(const QByteArray& pdf, qsizetype from)
{
    const qsizetype start = pdf.indexOf("<<", from);
    if (start < 0)
        return {};
    const qsizetype end = DictionaryEnd(pdf, start);
    return end < 0 ? QByteArray() : pdf.mid(start, end - start);
}

bool FindRef(const QByteArray& dictionary, const char* key, ObjectRef& ref)
{
    // White space must follow the key directly, so a longer key that merely begins with the same
    // letters does not match. On failure ref keeps its old value.
    const QRegularExpression pattern(QStringLiteral("/%1\\s+(\\d+)\\s+(\\d+)\\s+R").arg(key));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(dictionary));
    if (!match.hasMatch())
        return false;
    ref = {match.captured(1).toInt(), match.captured(2).toInt()};
    return true;
}

bool HasKey(const QByteArray& dictionary, const char* key)
{
    // The lookahead rejects a longer name that starts with the key, as "/Pages" would for the key
    // "Page".
    return QRegularExpression(QStringLiteral("/%1(?![A-Za-z0-9])").arg(key))
        .match(QString::fromLatin1(dictionary))
        .hasMatch();
}

// Reads a complete file's cross-reference tables, newest first, and its pages; the update is
// built from what it finds.
class PdfReader
{
public:
    // Keeps a reference, not a copy, so the array must outlive the reader and must not change
    // while Read() runs.
    explicit PdfReader(const QByteArray& pdf) : m_pdf(pdf) {}

    // Must succeed before the accessors mean anything. Each step needs the one before: the tables
    // give the trailer and the object offsets, the trailer leads to the catalog, and the catalog
    // leads to the page tree. At the first failure it stops, and error() holds the reason.
    bool Read()
    {
        // An updated file contains one startxref per update, and the last one belongs to the
        // newest table.
        const qsizetype keyword = m_pdf.lastIndexOf("startxref");
        if (keyword < 0)
            return Fail(QStringLiteral("no startxref"));
        bool ok = false;
        // Steps over the nine characters of "startxref" to the number behind it.
        qsizetype i = keyword + 9;
        m_lastXref = NextToken(i).toLongLong(&ok);
        if (!ok)
            return Fail(QStringLiteral("unreadable startxref"));
        if (!ReadXrefChain())
            return false;
        if (!FindRef(m_trailer, "Root", m_root))
            return Fail(QStringLiteral("the trailer has no /Root"));
        m_catalog = ObjectDictionary(m_root);
        if (m_catalog.isEmpty())
            return Fail(QStringLiteral("the catalog cannot be read"));
        ObjectRef pages;
        if (!FindRef(m_catalog, "Pages", pages))
            return Fail(QStringLiteral("the catalog has no /Pages"));
        return CollectPages(pages, 0);
    }

    QString error() const { return m_error; }
    const QByteArray& Trailer() const { return m_trailer; }
    qsizetype LastXref() const { return m_lastXref; }
    int Size() const { return m_size; }
    ObjectRef Root() const { return m_root; }
    const QByteArray& Catalog() const { return m_catalog; }
    const QList<ObjectRef>& Pages() const { return m_pages; }

private:
    bool Fail(const QString& error)
    {
        m_error = error;
        return false;
    }

    // Every table from the newest along /Prev; an object keeps the offset of its newest table.
    bool ReadXrefChain()
    {
        // Offsets already read are remembered, since a /Prev that points back to one of them would
        // keep the loop running forever.
        QSet<qsizetype> visited;
        qsizetype offset = m_lastXref;
        for (;;) {
            if (visited.contains(offset))
                return Fail(QStringLiteral("the cross-reference tables form a loop"));
            visited.insert(offset);
            QByteArray trailer;
            if (!ReadXrefTable(offset, trailer))
                return false;
            // The first trailer read is the newest. Its /Root and /Size describe the current state
            // of the file, so older trailers do not replace it.
            if (m_trailer.isEmpty()) {
                m_trailer = trailer;
                const QRegularExpressionMatch size =
                    QRegularExpression(QStringLiteral("/Size\\s+(\\d+)"))
                        .match(QString::fromLatin1(trailer));
                if (!size.hasMatch())
                    return Fail(QStringLiteral("the trailer has no /Size"));
                m_size = size.captured(1).toInt();
            }
            // Looks in the trailer just read, not in m_trailer, so that the chain moves on to the
            // next older table. A trailer without /Prev ends it.
            const QRegularExpressionMatch prev =
                QRegularExpression(QStringLiteral("/Prev\\s+(\\d+)"))
                    .match(QString::fromLatin1(trailer));
            if (!prev.hasMatch())
                return true;
            offset = prev.captured(1).toLongLong();
        }
    }

    // Returns the next run of characters without white space and leaves i just behind it. At the
    // end of the file the token is empty, which the callers' checks turn into an error.
    QByteArray NextToken(qsizetype& i) const
    {
        while (i < m_pdf.size() && IsPdfSpace(m_pdf.at(i)))
            ++i;
        const qsizetype start = i;
        while (i < m_pdf.size() && !IsPdfSpace(m_pdf.at(i)))
            ++i;
        return m_pdf.mid(start, i - start);
    }

    bool ReadXrefTable(qsizetype offset, QByteArray& trailer)
    {
        if (offset < 0 || offset >= m_pdf.size())
            return Fail(QStringLiteral("a cross-reference offset lies outside the file"));
        qsizetype i = offset;
        if (NextToken(i) != "xref")
            return Fail(QStringLiteral("no classic cross-reference table where startxref points"));
        for (;;) {
            // Each round reads either the header of a subsection, made of its first object number
            // and its entry count, or the trailer that ends the table.
            const QByteArray first = NextToken(i);
            if (first.startsWith("trailer")) {
                // The keyword may be joined to its dictionary. For the token "trailer<<", i is 9
                // past its start, and i - 9 + 7 goes back to the "<<".
                trailer = DictionaryAt(m_pdf, i - first.size() + 7);
                return trailer.isEmpty() ? Fail(QStringLiteral("unreadable trailer")) : true;
            }
            bool firstOk = false;
            bool countOk = false;
            const int number = first.toInt(&firstOk);
            const int count = NextToken(i).toInt(&countOk);
            if (!firstOk || !countOk || count < 0)
                return Fail(QStringLiteral("unreadable cross-reference table"));
            for (int k = 0; k < count; ++k) {
                bool offsetOk = false;
                const qsizetype objectOffset = NextToken(i).toLongLong(&offsetOk);
                // The second field is the generation. It is read only to move past it, because
                // ObjectDictionary() compares the generation with the object's own header.
                NextToken(i);
                const QByteArray type = NextToken(i);
                if (!offsetOk || (type != "n" && type != "f"))
                    return Fail(QStringLiteral("unreadable cross-reference entry"));
                // Tables are read newest first, so the first offset stored for an object stays. If
                // object 5 is at 900 in the newest table and at 100 in an older one, 900 is kept.
                if (type == "n" && !m_offsets.contains(number + k))
                    m_offsets.insert(number + k, objectOffset);
            }
        }
    }

    // Returns the dictionary of an object, or an empty array when its number has no usable offset,
    // its header does not match or its dictionary does not close.
    QByteArray ObjectDictionary(ObjectRef ref) const
    {
        const auto found = m_offsets.constFind(ref.number);
        if (found == m_offsets.cend() || *found < 0 || *found >= m_pdf.size())
            return {};
        const QByteArray header =
            QByteArray::number(ref.number) + ' ' + QByteArray::number(ref.generation) + " obj";
        qsizetype i = *found;
        while (i < m_pdf.size() && IsPdfSpace(m_pdf.at(i)))
            ++i;
        // Checks that the offset really leads to this object, for example to "12 0 obj". A wrong
        // offset would otherwise yield the dictionary of some other object.
        if (m_pdf.mid(i, header.size()) != header)
            return {};
        return DictionaryAt(m_pdf, i + header.size());
    }

    // Walks the tree depth first in /Kids order, so m_pages ends up in reading order and its index
    // is the zero-based page index used by the outline entries.
    bool CollectPages(ObjectRef node, int depth)
    {
        // The depth limit bounds the recursion, and the visited set stops a node that is reached a
        // second time, whether through a loop or through two parents.
        if (depth > 64 || m_visitedNodes.contains(node.number))
            return Fail(QStringLiteral("the page tree is not a tree"));
        m_visitedNodes.insert(node.number);
        const QByteArray dictionary = ObjectDictionary(node);
        if (dictionary.isEmpty())
            return Fail(QStringLiteral("page tree object %1 cannot be read").arg(node.number));
        const QString text = QString::fromLatin1(dictionary);
        // The lookahead tells a leaf, /Page, from an inner node, /Pages.
        if (QRegularExpression(QStringLiteral("/Type\\s*/Page(?![A-Za-z0-9])"))
                .match(text)
                .hasMatch()) {
            m_pages.append(node);
            return true;
        }
        const QRegularExpressionMatch kids =
            QRegularExpression(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]")).match(text);
        if (!kids.hasMatch())
            return Fail(QStringLiteral("page tree object %1 has no /Kids").arg(node.number));
        auto refs = QRegularExpression(QStringLiteral("(\\d+)\\s+(\\d+)\\s+R"))
                        .globalMatch(kids.captured(1));
        while (refs.hasNext()) {
            const QRegularExpressionMatch kid = refs.next();
            if (!CollectPages({kid.captured(1).toInt(), kid.captured(2).toInt()}, depth + 1))
                return false;
        }
        return true;
    }

    // Borrowed from the caller.
    const QByteArray& m_pdf;
    QString m_error;
    qsizetype m_lastXref = -1;
    // Object number to byte offset, filled from in-use entries.
    QHash<int, qsizetype> m_offsets;
    QByteArray m_trailer;
    int m_size = 0;
    ObjectRef m_root;
    QByteArray m_catalog;
    QSet<int> m_visitedNodes;
    QList<ObjectRef> m_pages;
};

// A text string that any viewer shows as written: UTF-16BE with its byte order mark, in hex.
QByteArray TextString(const QString& text)
{
    QByteArray hex = "<FEFF";
    // Works on UTF-16 units, so "A" becomes <FEFF0041>, and a character outside the basic plane is
    // written as its two surrogates. Hex also avoids escaping parentheses and backslashes.
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

QByteArray Number(qreal value)
{
    // Fixed notation with two decimals, since PDF numbers have no exponent form: 700.5 becomes
    // 700.50.
    return QByteArray::number(value, 'f', 2);
}

// One node of the tree. Parent and children are indexes into the node list, and a parent of -1
// marks the root.
struct OutlineNode
{
    int parent = -1;
    QList<int> children;
};

} // namespace

OutlineResult AppendOutline(QByteArray& pdf, const QList<OutlineEntry>& entries)
{
    // Without entries there is nothing to add, which counts as success and leaves the PDF as it
    // is.
    if (entries.isEmpty())
        return {true, {}};
    PdfReader reader(pdf);
    if (!reader.Read())
        return {false, reader.error()};
    // The catalog is extended by appending both keys, so one that is already there would end up
    // twice in the same dictionary.
    if (HasKey(reader.Catalog(), "Outlines") || HasKey(reader.Catalog(), "PageMode"))
        return {false, QStringLiteral("the catalog has an outline or page mode already")};
    for (const OutlineEntry& entry : entries) {
        if (entry.pageIndex < 0 || entry.pageIndex >= reader.Pages().size())
            return {false, QStringLiteral("\"%1\" is on page %2 of a PDF of %3 pages")
                               .arg(entry.title)
                               .arg(entry.pageIndex + 1)
                               .arg(reader.Pages().size())};
    }

    // Node 0 is the outline dictionary; entry i is node i + 1, nested under the level-1 entry
    // before it (a nested entry before any level-1 entry stays at the top).
    QList<OutlineNode> nodes(entries.size() + 1);
    int lastTop = -1;
    // Levels 1, 2, 2, 1 become nodes 1 to 4: nodes 2 and 3 go under node 1, while nodes 1 and 4 go
    // under the root. A level above 2 is also placed directly under lastTop, so the tree has two
    // levels of bookmarks.
    for (int i = 0; i < entries.size(); ++i) {
        const int node = i + 1;
        const bool nested = entries.at(i).level > 1 && lastTop > 0;
        nodes[node].parent = nested ? lastTop : 0;
        nodes[nodes[node].parent].children.append(node);
        if (!nested)
            lastTop = node;
    }
    // /Size is one more than the highest object number in use, so numbering from there cannot
    // collide with an existing object. Node n becomes object firstNumber + n.
    const int firstNumber = reader.Size();
    const auto ref = [firstNumber](int node) { return ObjectRef{firstNumber + node, 0}.Text(); };
    // Every bookmark is open, so each node counts all the bookmarks beneath it.
    const auto descendants = [&nodes](int node, const auto& self) -> int {
        int count = 0;
        for (const int child : nodes.at(node).children)
            count += 1 + self(child, self);
        return count;
    };

    QByteArray update;
    if (!pdf.endsWith('\n'))
        update += '\n';
    QList<qsizetype> offsets;
    const auto addObject = [&](int number, int generation, const QByteArray& body) {
        // The offset is taken before the object is added and counts from the start of the finished
        // file, hence the size of the untouched PDF plus that of the update so far.
        offsets.append(pdf.size() + update.size());
        update += QByteArray::number(number) + ' ' + QByteArray::number(generation) + " obj\n" +
                  body + "\nendobj\n";
    };

    const QByteArray catalog = reader.Catalog();
    // Writes the catalog again under its old number and generation, so the newer cross-reference
    // entry replaces the old one. Cutting two characters removes the closing ">>", which is added
    // again after the new keys. It must be the first object, because offsets.at(0) is used as its
    // entry below.
    addObject(reader.Root().number, reader.Root().generation,
              catalog.left(catalog.size() - 2) + "\n/Outlines " + ref(0) +
                  "\n/PageMode /UseOutlines\n>>");
    for (int node = 0; node < nodes.size(); ++node) {
        QByteArray body = "<<\n";
        if (node == 0) {
            body += "/Type /Outlines\n";
        } else {
            const OutlineEntry& entry = entries.at(node - 1);
            const QList<int>& siblings = nodes.at(nodes.at(node).parent).children;
            const qsizetype place = siblings.indexOf(node);
            body += "/Title " + TextString(entry.title) + "\n/Parent " +
                    ref(nodes.at(node).parent) + '\n';
            // The first sibling gets no /Prev and the last no /Next, which is how a viewer finds
            // the ends of the chain.
            if (place > 0)
                body += "/Prev " + ref(siblings.at(place - 1)) + '\n';
            if (place + 1 < siblings.size())
                body += "/Next " + ref(siblings.at(place + 1)) + '\n';
            // The page is shown with the given top position at the upper edge of the window, and
            // null leaves the zoom as it is.
            body += "/Dest [" + reader.Pages().at(entry.pageIndex).Text() + " /XYZ 0 " +
                    Number(entry.top) + " null]\n";
        }
        const QList<int>& children = nodes.at(node).children;
        if (!children.isEmpty()) {
            body += "/First " + ref(children.first()) + "\n/Last " + ref(children.last()) +
                    "\n/Count " + QByteArray::number(descendants(node, descendants)) + '\n';
        }
        addObject(firstNumber + node, 0, body + ">>");
    }

    // An entry must be exactly 20 bytes, because readers compute its position: 10 digits, a space,
    // 5 digits and the four characters " n \n". Offset 1234 becomes "0000001234 00000 n \n".
    const auto xrefEntry = [](qsizetype offset, int generation) {
        return QByteArray::number(offset).rightJustified(10, '0') + ' ' +
               QByteArray::number(generation).rightJustified(5, '0') + " n \n";
    };
    const qsizetype xref = pdf.size() + update.size();
    // Two subsections: one entry for the rewritten catalog, then one run for the outline nodes,
    // whose numbers are consecutive. The loop below relies on the objects having been added in
    // this order.
    update += "xref\n" + QByteArray::number(reader.Root().number) + " 1\n" +
              xrefEntry(offsets.at(0), reader.Root().generation) + QByteArray::number(firstNumber) +
              ' ' + QByteArray::number(nodes.size()) + '\n';
    for (qsizetype i = 1; i < offsets.size(); ++i)
        update += xrefEntry(offsets.at(i), 0);

    update += "trailer\n<<\n/Size " + QByteArray::number(firstNumber + nodes.size()) + "\n/Root " +
              reader.Root().Text();
    // A reader takes these values from the newest trailer, so /Info and /ID are carried over when
    // present.
    ObjectRef info;
    if (FindRef(reader.Trailer(), "Info", info))
        update += "\n/Info " + info.Text();
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"))
                                           .match(QString::fromLatin1(reader.Trailer()));
    // Latin-1 maps each byte to one character and back, so binary bytes in the matched /ID come
    // through unchanged.
    if (id.hasMatch())
        update += '\n' + id.captured(0).toLatin1();
    // /Prev links to the table that was newest until now, which still locates the objects this
    // update does not touch.
    update += "\n/Prev " + QByteArray::number(reader.LastXref()) + "\n>>\nstartxref\n" +
              QByteArray::number(xref) + "\n%%EOF\n";
    // The first change to the caller's PDF, made after the last use of the reader, which refers to
    // the same array.
    pdf += update;
    return {true, {}};
}
