/*
 * Turns a template into its translated form: each translatable text is copied as it stands and
 * followed by one translation per catalogue, in catalogue order. The desktop entry is handled line
 * by line, the XML as a stream of reader events passed on to a writer. Both paths ask the same
 * translator for their texts and stop at the first one it refuses, so a failed result carries an
 * error with a line number and no text. The catalogues are expected to be filled beforehand, since
 * nothing here reads translation files.
 */
#include "LocalizedMetadata.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

namespace {

// Looks the texts up in every catalogue; the first text that cannot be translated is the error.
class MetadataTranslator
{
public:
    // Both lists are kept by reference, so they have to outlive the translator; do not pass
    // temporaries.
    MetadataTranslator(const QList<TranslationCatalogue>& catalogues, const QStringList& texts)
        : m_catalogues(catalogues), m_texts(texts)
    {}

    // The translations of text, one per catalogue in their order; nothing when one is missing.
    std::optional<QStringList> Translate(const QString& text)
    {
        // Checked apart from the catalogues, so that a text missing from the list gets a different
        // message from one that merely lacks a translation.
        if (!m_texts.contains(text)) {
            m_error = QStringLiteral("\"%1\" is not among the translated desktop texts").arg(text);
            return std::nullopt;
        }
        QStringList translations;
        for (const TranslationCatalogue& catalogue : m_catalogues) {
            // value() gives an empty string for an unknown text, and ReadMessage stores no empty
            // translations, so empty means missing here.
            const QString translation = catalogue.translations.value(text);
            if (translation.isEmpty()) {
                // Both values go into one arg() call, so a "%2" inside the text itself is not
                // taken for a placeholder.
                m_error = QStringLiteral("\"%1\" has no finished translation into %2")
                              .arg(text, catalogue.language);
                return std::nullopt;
            }
            translations.append(translation);
        }
        return translations;
    }

    // Meaningful after Translate has returned nothing; a later success does not clear it.
    QString Error() const { return m_error; }

private:
    const QList<TranslationCatalogue>& m_catalogues;
    const QStringList& m_texts;
    QString m_error;
};

// The match is exact: a key that already carries a language, such as "Name[de]", is not in the
// list, and its line is copied without additions.
bool IsTranslatedKey(const QString& key)
{
    static const QStringList keys{QStringLiteral("Name"), QStringLiteral("GenericName"),
                                  QStringLiteral("Comment"), QStringLiteral("Keywords")};
    return keys.contains(key);
}

// Containers such as "description" or "ul" are not listed, so they are copied and the elements
// inside them are still visited.
bool IsTranslatedElement(QStringView name)
{
    static const QStringList names{QStringLiteral("name"),    QStringLiteral("summary"),
                                   QStringLiteral("p"),       QStringLiteral("li"),
                                   QStringLiteral("keyword"), QStringLiteral("caption"),
                                   QStringLiteral("comment")};
    return names.contains(name.toString());
}

} // namespace

LocalizedMetadataResult LocalizeDesktopEntry(const QByteArray& entry,
                                             const QList<TranslationCatalogue>& catalogues,
                                             const QStringList& texts)
{
    MetadataTranslator translator(catalogues, texts);
    LocalizedMetadataResult result;
    // split() returns at least one element even for empty input, which is what allows constLast()
    // below.
    QStringList lines = QString::fromUtf8(entry).split(QLatin1Char('\n'));
    // A file that ends with a line end splits into one empty line more.
    const bool endsWithLineEnd = lines.constLast().isEmpty();
    if (endsWithLineEnd)
        lines.removeLast();
    QStringList written;
    bool mainGroup = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // The source line goes out before any check, so its translations land directly beneath it
        // and all other lines pass through unchanged.
        written.append(line);
        if (line.startsWith(QLatin1Char('['))) {
            // Another group header, such as "[Desktop Action New]", switches translation off until
            // the main group's header comes again.
            mainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // indexOf() gives -1 without an equals sign and 0 for an empty key; neither line has
        // anything to translate.
        if (!mainGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (!IsTranslatedKey(key))
            continue;
        // The value is split at the first equals sign, so "Name = A=B" looks up "A=B" under the
        // key "Name".
        const std::optional<QStringList> translations =
            translator.Translate(line.mid(equals + 1).trimmed());
        if (!translations) {
            // The line number is filled in first, so percent signs in the error text are not
            // treated as placeholders.
            result.error = QStringLiteral("line %1: %2").arg(i + 1).arg(translator.Error());
            return result;
        }
        // With catalogues "de" and "fr", a Name line is followed by Name[de]= and Name[fr]=; index
        // c fits both lists because Translate keeps their order.
        for (qsizetype c = 0; c < catalogues.size(); ++c)
            written.append(QStringLiteral("%1[%2]=%3")
                               .arg(key, catalogues.at(c).language, translations->at(c)));
    }
    result.text = written.join(QLatin1Char('\n')).toUtf8();
    if (endsWithLineEnd)
        result.text.append('\n');
    return result;
}

LocalizedMetadataResult LocalizeXmlMetadata(const QByteArray& metadata,
                                            const QList<TranslationCatalogue>& catalogues,
                                            const QStringList& texts)
{
    MetadataTranslator translator(catalogues, texts);
    LocalizedMetadataResult result;
    QXmlStreamReader reader(metadata);
    QXmlStreamWriter writer(&result.text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    // The writer fills result.text as it goes, so the part written so far is dropped before the
    // error is returned.
    const auto fail = [&](const QString& why) {
        result.text.clear();
        result.error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(why);
        return result;
    };
    // atEnd() also becomes true after a parse error, hence the check behind the loop.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        case QXmlStreamReader::Characters:
            // The writer indents by itself; passing on the template's white space between elements
            // would add to that.
            if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::StartElement: {
            // Name and attributes are copied because readElementText() below moves the reader on,
            // past the element they belong to.
            const QString name = reader.qualifiedName().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            // An element that already has a language is copied as it is, its text arriving later
            // as a Characters event.
            if (!IsTranslatedElement(name) || attributes.hasAttribute(QStringLiteral("xml:lang"))) {
                writer.writeStartElement(name);
                // The names are written as the template spells them, so are its declarations.
                for (const QXmlStreamNamespaceDeclaration& declaration :
                     reader.namespaceDeclarations()) {
                    if (declaration.prefix().isEmpty())
                        writer.writeDefaultNamespace(declaration.namespaceUri().toString());
                    else
                        writer.writeAttribute(QStringLiteral("xmlns:") +
                                                  declaration.prefix().toString(),
                                              declaration.namespaceUri().toString());
                }
                writer.writeAttributes(attributes);
                break;
            }
            // Reads through the end tag, so the EndElement case does not see this element and the
            // lambda below closes it itself. A child element inside the text is a reader error.
            // Line breaks and indentation collapse: "Edit", a line break and "themes" become "Edit
            // themes".
            const QString text = reader.readElementText().simplified();
            if (reader.hasError())
                return fail(reader.errorString());
            const std::optional<QStringList> translations = translator.Translate(text);
            if (!translations)
                return fail(translator.Error());
            // An empty language stands for the source text, which gets no xml:lang; two catalogues
            // thus give three elements with the same attributes.
            const auto write = [&](const QString& language, const QString& content) {
                writer.writeStartElement(name);
                writer.writeAttributes(attributes);
                if (!language.isEmpty())
                    writer.writeAttribute(QStringLiteral("xml:lang"), language);
                writer.writeCharacters(content);
                writer.writeEndElement();
            };
            write(QString(), text);
            for (qsizetype c = 0; c < catalogues.size(); ++c)
                write(catalogues.at(c).language, translations->at(c));
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError())
        return fail(reader.errorString());
    return result;
}
