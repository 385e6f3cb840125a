#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The finished translations of one context of a Qt translation file (.ts).
struct TranslationCatalogue
{
    // The language of the file, as its TS element names it ("de").
    QString language;
    // Source text to translation; unfinished and vanished entries are left out.
    QHash<QString, QString> translations;
};

struct TranslationCatalogueResult
{
    TranslationCatalogue catalogue;
    // Why the file cannot be read; empty on success.
    QString error;

    explicit operator bool() const { return error.isEmpty(); }
};

// Reads the messages of context from the .ts file at path.
TranslationCatalogueResult ReadTranslationCatalogue(const QString& path, const QString& context);
