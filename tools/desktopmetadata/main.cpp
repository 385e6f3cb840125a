// Writes the desktop entry or the AppStream metainfo from its template with the translations of
// the given translation files added:
//     zq_localize_metadata TEMPLATE OUTPUT TS...
// A .desktop.in template is a desktop entry, a .xml.in template a metainfo or a MIME package. A
// text of the template without a finished translation stops the build, so no language is left half
// done.

#include "LocalizedMetadata.h"
#include "TranslationCatalogue.h"
#include "resources/linux/DesktopTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "zq_localize_metadata: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 3)
        return Fail(QStringLiteral("usage: zq_localize_metadata TEMPLATE OUTPUT TS..."));
    const QString templatePath = arguments.at(0);
    const QString outputPath = arguments.at(1);

    QList<TranslationCatalogue> catalogues;
    for (const QString& ts : arguments.mid(2)) {
        const TranslationCatalogueResult read =
            ReadTranslationCatalogue(ts, QString::fromLatin1(DesktopTexts::Context));
        if (!read)
            return Fail(read.error);
        catalogues.append(read.catalogue);
    }
    // The same file whatever order the build lists the translations in.
    std::sort(catalogues.begin(), catalogues.end(),
              [](const TranslationCatalogue& a, const TranslationCatalogue& b) {
                  return a.language < b.language;
              });

    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("%1: %2").arg(templatePath, source.errorString()));
    const QByteArray text = source.readAll();
    LocalizedMetadataResult localized;
    if (templatePath.endsWith(QLatin1String(".desktop.in")))
        localized = LocalizeDesktopEntry(text, catalogues, DesktopTexts::All());
    else if (templatePath.endsWith(QLatin1String(".xml.in")))
        localized = LocalizeXmlMetadata(text, catalogues, DesktopTexts::All());
    else
        return Fail(
            QStringLiteral("%1: neither a .desktop.in nor a .xml.in template").arg(templatePath));
    if (!localized)
        return Fail(QStringLiteral("%1: %2").arg(templatePath, localized.error));

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(localized.text) != localized.text.size() || !output.commit())
        return Fail(QStringLiteral("%1: %2").arg(outputPath, output.errorString()));
    return 0;
}
