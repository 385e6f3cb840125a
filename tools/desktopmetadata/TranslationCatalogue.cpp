/*
 * Reads a .ts file in one forward pass and collects the finished translations of one named
 * context. The nested readers share a single XML stream: each consumes its element up to the end
 * tag before handing control back, which keeps the levels in step. A parse error makes all their
 * loops end, and it is reported once, at the end of the outermost function.
 */
#include "TranslationCatalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// One <message> of the reader's current context: its source and, when finished, its translation.
void ReadMessage(QXmlStreamReader& xml, bool keep, TranslationCatalogue& catalogue)
{
    QString source;
    QString translation;
    bool finished = false;
    // Ends at the message's own end tag, provided each child is consumed whole, by reading its
    // text or skipping it.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // A type such as "unfinished" or "vanished" rules the entry out. The attribute has to
            // be read before readElementText() leaves the start tag.
            finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            translation = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
    // Messages of other contexts are parsed as well but dropped here. If a source text occurs
    // twice, the later translation replaces the earlier one.
    if (keep && finished && !translation.isEmpty())
        catalogue.translations.insert(source, translation);
}

void ReadContext(QXmlStreamReader& xml, const QString& context, TranslationCatalogue& catalogue)
{
    // Stays false until a matching name is read, so messages count when they come after the
    // context's name.
    bool ours = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name"))
            ours = xml.readElementText() == context;
        else if (xml.name() == QLatin1String("message"))
            ReadMessage(xml, ours, catalogue);
        else
            xml.skipCurrentElement();
    }
}

} // namespace

TranslationCatalogueResult ReadTranslationCatalogue(const QString& path, const QString& context)
{
    TranslationCatalogueResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return result;
    }
    QXmlStreamReader xml(&file);
    // Input that is not XML at all ends here too, with the same message.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        result.error = QStringLiteral("%1: not a Qt translation file").arg(path);
        return result;
    }
    // Taken while the reader still stands on the TS start tag; the loop below moves it away.
    result.catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("context"))
            ReadContext(xml, context, result.catalogue);
        else
            xml.skipCurrentElement();
    }
    // On an error the catalogue may be partly filled, so test the result before using it.
    if (xml.hasError())
        result.error = QStringLiteral("%1:%2: %3")
                           .arg(path, QString::number(xml.lineNumber()), xml.errorString());
    else if (result.catalogue.language.isEmpty())
        result.error = QStringLiteral("%1: the file names no language").arg(path);
    return result;
}
